#include "ProjectPanel.h"

#include "App.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

ProjectPanel::ProjectPanel(App& app, QWidget* parent) : QGroupBox(parent), m_app(app) {
    setObjectName(QStringLiteral("GroupBox14"));
    setTitle(QStringLiteral("Проект"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #ffff80; }"));
    Memo1->setFixedSize(150, 70);

    Image7 = new QLabel(this);
    Image7->setObjectName(QStringLiteral("Image7"));
    Image7->setFixedSize(70, 70);
    Image7->setAlignment(Qt::AlignCenter);

    auto makeButton = [this](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoRaise(true);
        return b;
    };
    m_finish = makeButton("ToolButton69");
    m_open = makeButton("ToolButton46");
    m_saveCopy = makeButton("ToolButton47");

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_finish);
    buttons->addWidget(m_open);
    buttons->addWidget(m_saveCopy);
    buttons->addStretch();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addLayout(buttons);
    row->addWidget(Memo1);
    row->addWidget(Image7);

    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_renaming)
            return; // Action55: filling the editor changes nothing
        // Action56: the selected node takes the editor's text.
        m_app.handle([this] {
            m_app.tree.setText(m_app.edit.openNode ? m_app.edit.openNode : m_app.tree.selected(),
                               Memo1->toPlainText());
            m_app.HistoryCommand(HistoryCode::MarkModified);
        });
    });
}

void ProjectPanel::loadName(const QString& name) {
    m_renaming = false;
    Memo1->setPlainText(name);
    m_renaming = true;
}

void ProjectPanel::setPreview(const QImage& image) {
    if (image.isNull()) {
        Image7->clear();
        return;
    }
    Image7->setPixmap(
        QPixmap::fromImage(image.scaled(Image7->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void ProjectPanel::bindButtons(QAction* open, QAction* saveCopy, QAction* finish) {
    if (open)
        m_open->setDefaultAction(open);
    if (saveCopy)
        m_saveCopy->setDefaultAction(saveCopy);
    if (finish)
        m_finish->setDefaultAction(finish);
}
