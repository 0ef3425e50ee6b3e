#include "TextPanel.h"

#include "app/ActionTable.h"
#include "app/App.h"
#include "ui/Icons.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {
const char TextFilter[] = "Текстовые файлы (*.txt)|*.txt|Все файлы |*.*";
}

TextPanel::TextPanel(App& app, QWidget* parent) : QGroupBox(parent), m_app(app) {
    setObjectName(QStringLiteral("GroupBox5"));

    Memo3 = new QPlainTextEdit(this);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #ffff80; }"));
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo3->setFixedSize(180, 70);
    connect(Memo3, &QPlainTextEdit::textChanged, this,
            [this] { m_app.handle([this] { m_app.TextEditorChanged(); }); });

    // The file dialogs keep the chosen name on their action, and the accept runs the command.
    FileOpen2 = new QAction(QStringLiteral("О&ткрыть ..."), this);
    FileOpen2->setObjectName(QStringLiteral("FileOpen2"));
    FileOpen2->setToolTip(QStringLiteral("Открыть"));
    FileOpen2->setIcon(commandIcon(QStringLiteral("open")));
    connect(FileOpen2, &QAction::triggered, this, [this] {
        m_app.handle([this] {
            const auto choice =
                m_app.dialogs().openFile(QStringLiteral("Открыть"), QString::fromUtf8(TextFilter), 1);
            if (!choice)
                return;
            setDialogFileName(FileOpen2, choice->fileName);
            m_app.TextCommand(TextCode::LoadFile);
        });
    });
    FileSaveAs2 = new QAction(QStringLiteral("Сохранить &как ..."), this);
    FileSaveAs2->setObjectName(QStringLiteral("FileSaveAs2"));
    FileSaveAs2->setToolTip(QStringLiteral("Сохранить как..."));
    FileSaveAs2->setIcon(commandIcon(QStringLiteral("save")));
    connect(FileSaveAs2, &QAction::triggered, this, [this] {
        m_app.handle([this] {
            const auto choice = m_app.dialogs().saveFile(
                QStringLiteral("Сохранить как..."), QString::fromUtf8(TextFilter), 1, QStringLiteral("txt"));
            if (!choice)
                return;
            setDialogFileName(FileSaveAs2, choice->fileName);
            m_app.TextCommand(TextCode::SaveFile);
        });
    });

    QAction* font = newAction("Action5", QStringLiteral("Шрифт"), QStringLiteral("Изменение шрифта"),
                              TextCode::ChooseFont);
    font->setIcon(commandIcon(QStringLiteral("font")));
    QAction* textColor =
        newAction("Action13", QString(), QStringLiteral("Цвет символов"), TextCode::ChooseTextColor);
    textColor->setIcon(commandIcon(QStringLiteral("colorText")));
    QAction* backColor =
        newAction("Action14", QString(), QStringLiteral("Цвет фона"), TextCode::ChooseBackColor);
    backColor->setIcon(commandIcon(QStringLiteral("colorBack")));
    QAction* transparent =
        newAction("Action15", QString(), QStringLiteral("Прозрачный фон"), TextCode::TransparencyButton);
    transparent->setIcon(commandIcon(QStringLiteral("transparent")));
    transparent->setCheckable(true);
    QAction* left = newAction("Action21", QString(), QString(), TextCode::AlignmentButtons);
    QAction* centre = newAction("Action22", QString(), QString(), TextCode::AlignmentButtons);
    QAction* right = newAction("Action23", QString(), QString(), TextCode::AlignmentButtons);
    const std::pair<QAction*, int> aligns[] = {{left, 39}, {centre, 40}, {right, 41}};
    for (const auto& [a, icon] : aligns) {
        a->setCheckable(true);
        a->setIcon(morvIcon(icon));
        a->setData(icon);
    }

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(button("ToolButton1", FileOpen2), 0, 0);
    grid->addWidget(button("ToolButton21", FileSaveAs2), 0, 1);
    const char* const editButtons[][2] = {{"ToolButton2", "EditCut1"},       {"ToolButton3", "EditCopy1"},
                                          {"ToolButton8", "EditPaste1"},     {"ToolButton10", "EditUndo1"},
                                          {"ToolButton9", "EditSelectAll1"}, {"ToolButton23", "EditDelete1"}};
    int col = 2;
    for (const auto& eb : editButtons) {
        QToolButton* b = button(eb[0], nullptr);
        m_windowButtons << std::pair{b, eb[1]};
        grid->addWidget(b, 0, col++);
    }
    grid->addWidget(button("ToolButton26", font), 1, 0);
    grid->addWidget(button("ToolButton56", textColor), 1, 1);
    grid->addWidget(button("ToolButton27", backColor), 1, 2);
    ToolButton57 = button("ToolButton57", transparent);
    grid->addWidget(ToolButton57, 1, 3);
    ToolButton58 = button("ToolButton58", left);
    ToolButton59 = button("ToolButton59", centre);
    ToolButton60 = button("ToolButton60", right);
    grid->addWidget(ToolButton58, 1, 4);
    grid->addWidget(ToolButton59, 1, 5);
    grid->addWidget(ToolButton60, 1, 6);
    QToolButton* finish = button("ToolButton61", nullptr);
    m_windowButtons << std::pair{finish, "Action00"};
    grid->addWidget(finish, 1, 7);

    // Exactly one alignment button is down.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QToolButton* b : {ToolButton58, ToolButton59, ToolButton60})
        group->addButton(b);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addLayout(grid);
    row->addWidget(Memo3);
}

QToolButton* TextPanel::button(const char* name, QAction* action) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    if (action)
        b->setDefaultAction(action);
    return b;
}

QAction* TextPanel::newAction(const char* name, const QString& caption, const QString& hint, TextCode code) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    connect(a, &QAction::triggered, this,
            [this, code] { m_app.handle([this, code] { m_app.TextCommand(code); }); });
    return a;
}

void TextPanel::bindWindowActions(const std::function<QAction*(const QString&)>& action) {
    for (const auto& [b, name] : m_windowButtons)
        if (QAction* a = action(QString::fromLatin1(name)))
            b->setDefaultAction(a);
}

void TextPanel::setEditorText(const QString& text) {
    Memo3->setPlainText(text);
}

QString TextPanel::editorText() const {
    return Memo3->toPlainText();
}
