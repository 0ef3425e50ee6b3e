/*
 * Builds the editor, the actions and a two-row grid of buttons for one open text, and passes the
 * user's requests on as signals. Most buttons get an action made here; the editing buttons stay
 * empty until bindEditActions supplies the window's actions. User clicks are reported through
 * `triggered` or the button group, which setting a state from code does not set off, so the
 * setters can show a text's state without echoing it back. The editor differs: its text changes
 * are reported whoever makes them.
 */
#include "TextPanel.h"

#include "ui/Icons.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>

// Captions and patterns alternate, divided by bars. Qt's own file dialogs take another form, with
// the pattern in brackets and `;;` between the entries.
const char TextPanel::TextFilter[] = "Текстовые файлы (*.txt)|*.txt|Все файлы |*.*";

namespace {
// The alignments of the alignment actions and buttons, in their order.
constexpr TAlignment Alignments[] = {TAlignment::taLeftJustify, TAlignment::taCenter,
                                     TAlignment::taRightJustify};
} // namespace

TextPanel::TextPanel(QWidget* parent) : ToolPanel("textToolPanel", "textFinishButton", parent) {
    m_textEditor = new QPlainTextEdit(this);
    m_textEditor->setObjectName(QStringLiteral("textEditor"));
    m_textEditor->setAccessibleName(QStringLiteral("Текст надписи"));
    m_textEditor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #ffff80; }"));
    m_textEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_textEditor->setFixedSize(180, 70);
    m_textEditor->setLineWrapMode(QPlainTextEdit::NoWrap); // as a label that does not wrap
    // textChanged carries no text, so the whole text is read again each time. It also comes when
    // the text is set or cleared from code, so clearEditor is reported like typing.
    connect(m_textEditor, &QPlainTextEdit::textChanged, this,
            [this] { emit editorTextChanged(editorText()); });

    QAction* open = newPanelAction(this, "openTextFileAction", QStringLiteral("О&ткрыть ..."),
                                   QStringLiteral("Открыть"), commandIcon(QStringLiteral("open")));
    connect(open, &QAction::triggered, this, &TextPanel::openFileRequested);
    QAction* save = newPanelAction(this, "saveTextFileAction", QStringLiteral("Сохранить &как ..."),
                                   QStringLiteral("Сохранить как..."), commandIcon(QStringLiteral("save")));
    connect(save, &QAction::triggered, this, &TextPanel::saveFileRequested);
    QAction* font = newPanelAction(this, "textFontAction", QStringLiteral("Шрифт"),
                                   QStringLiteral("Изменение шрифта"), commandIcon(QStringLiteral("font")));
    connect(font, &QAction::triggered, this, &TextPanel::fontRequested);
    QAction* textColor = newPanelAction(this, "textColorAction", QString(), QStringLiteral("Цвет символов"),
                                        commandIcon(QStringLiteral("colorText")));
    connect(textColor, &QAction::triggered, this, &TextPanel::textColorRequested);
    QAction* backColor = newPanelAction(this, "textBackColorAction", QString(), QStringLiteral("Цвет фона"),
                                        commandIcon(QStringLiteral("colorBack")));
    connect(backColor, &QAction::triggered, this, &TextPanel::backColorRequested);
    QAction* transparent =
        newPanelAction(this, "textTransparentAction", QString(), QStringLiteral("Прозрачный фон"),
                       commandIcon(QStringLiteral("transparent")));
    transparent->setCheckable(true);
    // `triggered` rather than `toggled`: setTransparentChecked changes the check mark without
    // emitting this signal.
    connect(transparent, &QAction::triggered, this, &TextPanel::transparencyToggled);
    QAction* wrap = newPanelAction(this, "WordWrapAction", QString(), QStringLiteral("Перенос слов"),
                                   commandIcon(QStringLiteral("wordWrap")));
    wrap->setCheckable(true);
    // By now Qt has already switched the action, so setWordWrapChecked only has the editor left to
    // change. That happens before the signal, so a listener finds the editor in its new mode.
    connect(wrap, &QAction::triggered, this, [this](bool on) {
        setWordWrapChecked(on);
        emit wordWrapToggled(on);
    });
    const std::pair<const char*, int> aligns[] = {
        {"alignLeftAction", 39}, {"alignCenterAction", 40}, {"alignRightAction", 41}};
    // The actions are added in the order of Alignments, so one index serves Alignments,
    // m_alignments and m_alignButtons alike. The number beside each name picks the icon and is
    // also kept as the action's data.
    for (const auto& [name, icon] : aligns) {
        QAction* a = newPanelAction(this, name, QString(), QString(), morvIcon(icon));
        a->setCheckable(true);
        a->setData(icon);
        m_alignments << a;
    }

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(newToolButton(this, "textOpenButton", open), 0, 0);
    grid->addWidget(newToolButton(this, "textSaveButton", save), 0, 1);
    // Each pair is a button's name and the name of the action it will carry. m_editButtons keeps
    // the bare pointer to the second, which is fine for string literals, as they live as long as
    // the program.
    const char* const editButtons[][2] = {{"textCutButton", "editCutAction"},
                                          {"textCopyButton", "editCopyAction"},
                                          {"textPasteButton", "editPasteAction"},
                                          {"textUndoButton", "editUndoAction"},
                                          {"textSelectAllButton", "editSelectAllAction"},
                                          {"textDeleteButton", "editDeleteAction"}};
    // Columns 0 and 1 hold open and save; the six editing buttons take 2 to 7, which leaves 8 for
    // word wrap. Another editing button would land on that one.
    int col = 2;
    for (const auto& eb : editButtons) {
        QToolButton* b = newToolButton(this, eb[0]);
        m_editButtons << std::pair{b, eb[1]};
        grid->addWidget(b, 0, col++);
    }
    grid->addWidget(newToolButton(this, "textFontButton", font), 1, 0);
    grid->addWidget(newToolButton(this, "textColorButton", textColor), 1, 1);
    grid->addWidget(newToolButton(this, "textBackColorButton", backColor), 1, 2);
    m_transparentButton = newToolButton(this, "textTransparentButton", transparent);
    grid->addWidget(m_transparentButton, 1, 3);
    // Exactly one alignment button is down. The group reports the user's clicks
    // only: Qt also triggers the action of a button the group lets up, which is
    // not the user's choice.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    const char* const alignButtons[] = {"alignLeftButton", "alignCenterButton", "alignRightButton"};
    const QString alignNames[] = {QStringLiteral("По левому краю"), QStringLiteral("По центру"),
                                  QStringLiteral("По правому краю")};
    for (int i = 0; i < 3; ++i) {
        QToolButton* b = newToolButton(this, alignButtons[i], m_alignments[i]);
        b->setAccessibleName(alignNames[i]);
        // The id is the index into Alignments: a click on the centre button reports id 1, which
        // becomes taCenter. The same index gives the column, 4 to 6 in the second row, just before
        // the finish button in column 7.
        group->addButton(b, i);
        grid->addWidget(b, 1, 4 + i);
        m_alignButtons << b;
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int i) { emit alignmentChosen(Alignments[i]); });
    m_wordWrapButton = newToolButton(this, "WordWrapButton", wrap);
    grid->addWidget(m_wordWrapButton, 0, 8);
    grid->addWidget(finishButton(), 1, 7);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addLayout(grid);
    row->addWidget(m_textEditor);
}

// The callback is asked once for each editing button, by action name. Where it returns null the
// button stays as it was; otherwise the button takes over the action's icon, tooltip and enabled
// state and triggers it when clicked.
void TextPanel::bindEditActions(const std::function<QAction*(const QString&)>& action) {
    for (const auto& [b, name] : m_editButtons)
        if (QAction* a = action(QString::fromLatin1(name)))
            b->setDefaultAction(a);
}

// setPlainText also drops the editor's undo history and selection, so the user cannot undo back
// into the text that was there before.
void TextPanel::setEditorText(const QString& text) {
    m_textEditor->setPlainText(text);
}

// Call this after setEditorText, not before, because replacing the text would lose the selection.
void TextPanel::startTyping() {
    m_textEditor->setFocus(Qt::OtherFocusReason);
    m_textEditor->selectAll();
}

void TextPanel::clearEditor() {
    m_textEditor->clear();
}

QString TextPanel::editorText() const {
    return m_textEditor->toPlainText();
}

// The buttons are read, the actions set: Qt can leave a grouped button down
// while its action is unchecked, and the button is what the user sees.
bool TextPanel::isTransparentChecked() const {
    return m_transparentButton->isChecked();
}

// The button follows its default action, so setting the action is enough to move both.
void TextPanel::setTransparentChecked(bool checked) {
    m_transparentButton->defaultAction()->setChecked(checked);
}

bool TextPanel::isWordWrapChecked() const {
    return m_wordWrapButton->isChecked();
}

// The line wrap mode is set even when the check mark already agrees, since the handler of `wrap`
// relies on it. With wrapping on, lines break at the editor's own width, which is fixed, so the
// breaks can fall elsewhere than on the sheet.
void TextPanel::setWordWrapChecked(bool checked) {
    m_wordWrapButton->defaultAction()->setChecked(checked);
    m_textEditor->setLineWrapMode(checked ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// The first button found down decides; the group allows one at most.
TAlignment TextPanel::checkedAlignment() const {
    for (int i = 0; i < 3; ++i)
        if (m_alignButtons[i]->isChecked())
            return Alignments[i];
    return TAlignment::taLeftJustify;
}

// Only the matching action is checked; the exclusive group lets up the button that was down. A
// value that is not in Alignments changes nothing.
void TextPanel::setCheckedAlignment(TAlignment alignment) {
    for (int i = 0; i < 3; ++i)
        if (Alignments[i] == alignment)
            m_alignments[i]->setChecked(true);
}
