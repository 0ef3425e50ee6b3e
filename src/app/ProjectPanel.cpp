/*
 * Builds the panel for a node's name and preview, with a column of buttons beside them. A name
 * reaches the editor through loadName, and what the user types leaves as the nameEdited signal;
 * one flag tells the two apart. The open and save-a-copy buttons stay unbound until bindButtons
 * gives them their actions.
 */
#include "ProjectPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

ProjectPanel::ProjectPanel(QWidget* parent) : ToolPanel("projectToolPanel", "projectFinishButton", parent) {
    setTitle(QStringLiteral("Проект"));

    m_projectNameEditor = new QPlainTextEdit(this);
    m_projectNameEditor->setObjectName(QStringLiteral("projectNameEditor"));
    m_projectNameEditor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #ffff80; }"));
    m_projectNameEditor->setFixedSize(150, 70);
    makeNameEditor(m_projectNameEditor);

    m_projectPreview = new QLabel(this);
    m_projectPreview->setObjectName(QStringLiteral("projectPreview"));
    m_projectPreview->setFixedSize(70, 70);
    m_projectPreview->setAlignment(Qt::AlignCenter);

    m_open = newToolButton(this, "projectOpenButton");
    m_saveCopy = newToolButton(this, "projectSaveCopyButton");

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
    row->addWidget(m_projectNameEditor);
    row->addWidget(m_projectPreview);

    // Filling the editor (fillNameEditorAction) changes nothing; the user's edit renames
    // (renameElementAction).
    connect(m_projectNameEditor, &QPlainTextEdit::textChanged, this, [this] {
        // The flag starts out false, so nothing is reported before the first loadName.
        if (m_renaming)
            emit nameEdited(m_projectNameEditor->toPlainText());
    });
}

void ProjectPanel::loadName(const QString& name) {
    // setPlainText emits textChanged before it returns, so the flag must be down around it;
    // otherwise merely showing a node would be reported as a rename.
    m_renaming = false;
    m_projectNameEditor->setPlainText(name);
    m_renaming = true;
}

void ProjectPanel::setPreview(const QImage& image) {
    if (image.isNull()) {
        m_projectPreview->clear();
        return;
    }
    // Scaled to fit the 70 by 70 label with proportions kept: a 200 by 100 image becomes 70 by 35
    // and is centred.
    m_projectPreview->setPixmap(QPixmap::fromImage(
        image.scaled(m_projectPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void ProjectPanel::bindButtons(QAction* open, QAction* saveCopy) {
    // A null action leaves its button as it was. A bound button takes its text, icon and enabled
    // state from the action.
    if (open)
        m_open->setDefaultAction(open);
    if (saveCopy)
        m_saveCopy->setDefaultAction(saveCopy);
}
