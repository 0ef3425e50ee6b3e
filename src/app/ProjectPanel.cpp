#include "ProjectPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

ProjectPanel::ProjectPanel(QWidget* parent) : ToolPanel("GroupBox14", "ToolButton69", parent) {
    setTitle(QStringLiteral("Проект"));

    m_memo1 = new QPlainTextEdit(this);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #ffff80; }"));
    m_memo1->setFixedSize(150, 70);
    makeNameEditor(m_memo1);

    m_image7 = new QLabel(this);
    m_image7->setObjectName(QStringLiteral("Image7"));
    m_image7->setFixedSize(70, 70);
    m_image7->setAlignment(Qt::AlignCenter);

    m_open = newToolButton(this, "ToolButton46");
    m_saveCopy = newToolButton(this, "ToolButton47");

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(finishButton());
    buttons->addWidget(m_open);
    buttons->addWidget(m_saveCopy);
    buttons->addStretch();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addLayout(buttons);
    row->addWidget(m_memo1);
    row->addWidget(m_image7);

    // Filling the editor (Action55) changes nothing; the user's edit renames (Action56).
    connect(m_memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (m_renaming)
            emit nameEdited(m_memo1->toPlainText());
    });
}

void ProjectPanel::loadName(const QString& name) {
    m_renaming = false;
    m_memo1->setPlainText(name);
    m_renaming = true;
}

void ProjectPanel::setPreview(const QImage& image) {
    if (image.isNull()) {
        m_image7->clear();
        return;
    }
    m_image7->setPixmap(
        QPixmap::fromImage(image.scaled(m_image7->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void ProjectPanel::bindButtons(QAction* open, QAction* saveCopy) {
    if (open)
        m_open->setDefaultAction(open);
    if (saveCopy)
        m_saveCopy->setDefaultAction(saveCopy);
}
