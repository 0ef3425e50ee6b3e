#include "CalendarPanel.h"

#include "ui/Icons.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {
// One button of a page: its name, caption, hint, icon, code and move step.
struct ButtonRow {
    const char* name;
    const char* caption;
    const char* hint;
    const char* icon;
    CalendarCode code;
    int dx = 0;
    int dy = 0;
};

QIcon iconOf(const char* name) {
    return *name ? commandIcon(QString::fromLatin1(name)) : QIcon();
}

struct PageRow {
    const char* title;
    const char* finishButton;
    std::initializer_list<ButtonRow> buttons;
};

// Action97 and Action98 stand behind the "all labels" size buttons.
const char* actionOf(const char* button) {
    if (qstrcmp(button, "ToolButton87") == 0)
        return "Action97";
    if (qstrcmp(button, "ToolButton85") == 0)
        return "Action98";
    return nullptr;
}
} // namespace

CalendarPanel::CalendarPanel(QWidget* parent) : ToolPanel("GroupBox12", "ToolButton86", parent) {
    setTitle(QStringLiteral("Календарь"));
    using C = CalendarCode;
    const PageRow pages[] = {
        {"Все элементы",
         "ToolButton86",
         {{"ToolButton87", "Больше", "Увеличение размеров всех шрифтов календаря", "", C::AllFontsBigger},
          {"ToolButton85", "Меньше", "Уменьшение размеров всех шрифтов календаря", "", C::AllFontsSmaller},
          {"ToolButton111", "Выше", "Все элементы календаря передвинуть вверх", "", C::MoveAll, 0, -1},
          {"ToolButton48", "Ниже", "Все элементы календаря передвинуть вниз", "", C::MoveAll, 0, 1},
          {"ToolButton88", "Левее", "Все элементы календаря передвинуть влево", "", C::MoveAll, -1, 0},
          {"ToolButton89", "Правее", "Все элементы календаря передвинуть вправо", "", C::MoveAll, 1, 0},
          {"ToolButton118", "Шрифт", "Изменить шрифт всех элементов", "font", C::AllFont},
          {"NewDatesButton", "Новые даты",
           "Построить этот календарь заново на другие даты, сохранив его оформление", "", C::AskNewDates}}},
        {"Заголовки",
         "ToolButton92",
         {{"ToolButton91", "Больше", "Увеличение размеров шрифтов заголовков календаря", "",
           C::TitleFontsBigger},
          {"ToolButton90", "Меньше", "Уменьшение размеров шрифтов заголовков календаря", "",
           C::TitleFontsSmaller},
          {"ToolButton112", "Выше", "Заголовок календаря передвинуть вверх", "", C::MoveTitles, 0, -1},
          {"ToolButton49", "Ниже", "Заголовок  календаря передвинуть вниз", "", C::MoveTitles, 0, 1},
          {"ToolButton93", "Левее", "Заголовок  календаря передвинуть влево", "", C::MoveTitles, -1, 0},
          {"ToolButton94", "Правее", "Заголовок  календаря передвинуть вправо", "", C::MoveTitles, 1, 0},
          {"ToolButton95", "Цвет", "Изменить цвет заголовка", "colorText", C::TitleColor},
          {"ToolButton96", "Шрифт", "Изменить шрифт заголовка", "font", C::TitleFont}}},
        {"Названия месяцев",
         "ToolButton99",
         {{"ToolButton98", "Больше", "Увеличение размеров  шрифтов названий месяцев календаря", "",
           C::MonthNameFontsBigger},
          {"ToolButton97", "Меньше", "Уменьшение размеров шрифтов названий месяцев календаря", "",
           C::MonthNameFontsSmaller},
          {"ToolButton113", "Выше", "Названия месяцев календаря передвинуть вверх", "", C::MoveMonthNames, 0,
           -1},
          {"ToolButton100", "Ниже", "Названия месяцев  календаря передвинуть вниз", "", C::MoveMonthNames, 0,
           1},
          {"ToolButton101", "Левее", "Названия месяцев  календаря передвинуть влево", "", C::MoveMonthNames,
           -1, 0},
          {"ToolButton102", "Правее", "Названия месяцев  календаря передвинуть вправо", "", C::MoveMonthNames,
           1, 0},
          {"ToolButton103", "Цвет", "Изменить цвет названий месяцев", "colorText", C::MonthNameColor},
          {"ToolButton104", "Шрифт", "Изменить шрифт названий месяцев", "font", C::MonthNameFont}}},
        {"Даты",
         "ToolButton107",
         {{"ToolButton106", "Больше", "Увеличение размеров  шрифтов дат календаря", "", C::DateFontsBigger},
          {"ToolButton105", "Меньше", "Уменьшение размеров шрифтов дат календаря", "", C::DateFontsSmaller},
          {"ToolButton114", "Выше", "Даты календаря передвинуть вверх", "", C::MoveDates, 0, -1},
          {"ToolButton108", "Ниже", "Даты  календаря передвинуть вниз", "", C::MoveDates, 0, 1},
          {"ToolButton109", "Левее", "Даты  календаря передвинуть влево", "", C::MoveDates, -1, 0},
          {"ToolButton110", "Правее", "Даты  календаря передвинуть вправо", "", C::MoveDates, 1, 0},
          {"ToolButton115", "Цв. дн.", "Изменить цвета обычных дней и данных", "colorText", C::DayColor},
          {"ToolButton117", "Цв. вых.", "Изменить цвета выходных дней", "colorBack", C::WeekendColor},
          {"ToolButtonMarkedDays", "Цв. отм.", "Изменить цвет отмеченных дней из файла дней", "colorText",
           C::MarkedDayColor},
          {"ToolButtonWeekNumbers", "Цв. нед.", "Изменить цвет номеров недель", "colorText",
           C::WeekNumberColor},
          {"ToolButton116", "Шрифт", "Изменить шрифт дат", "font", C::DateFont}}},
    };

    m_notebook = new QTabWidget(this);
    m_notebook->setObjectName(QStringLiteral("ExtendedNotebook1"));
    size_t pageIndex = 0;
    for (const PageRow& page : pages) {
        auto* w = new QWidget(m_notebook);
        // Two rows, filled column by column, so that the pairs (bigger and
        // smaller, up and down, left and right) stand one above the other and
        // the widest page still fits beside the command area of a small screen.
        auto* grid = new QGridLayout(w);
        grid->setContentsMargins(2, 0, 2, 0);
        grid->setSpacing(0);
        int placed = 0;
        for (const ButtonRow& b : page.buttons) {
            const QString hint = QString::fromUtf8(b.hint);
            QToolButton* button = nullptr;
            if (const char* actionName = actionOf(b.name)) {
                QAction* a =
                    newPanelAction(this, actionName, QString::fromUtf8(b.caption), hint, iconOf(b.icon));
                button = newToolButton(w, b.name, a);
                connect(a, &QAction::triggered, this,
                        [this, code = b.code] { emit commandRequested(code, 0, 0); });
            } else {
                button = newToolButton(w, b.name, hint, iconOf(b.icon));
                button->setText(QString::fromUtf8(b.caption));
                connect(button, &QToolButton::clicked, this,
                        [this, code = b.code, dx = b.dx, dy = b.dy] { emit commandRequested(code, dx, dy); });
            }
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            grid->addWidget(button, placed % 2, placed / 2);
            ++placed;
        }
        QToolButton* finish = pageIndex == 0 ? finishButton() : newToolButton(w, page.finishButton);
        finish->setParent(w);
        finish->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        grid->addWidget(finish, 0, (placed + 1) / 2, 2, 1, Qt::AlignCenter);
        m_finishButtons[pageIndex++] = finish;
        m_notebook->addTab(w, QString::fromUtf8(page.title));
    }
    m_memo2 = new QPlainTextEdit(m_notebook);
    m_memo2->setObjectName(QStringLiteral("Memo2"));
    m_memo2->setMaximumHeight(60);
    makeNameEditor(m_memo2);
    connect(m_memo2, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            emit nameEdited(m_memo2->toPlainText());
    });
    m_notebook->addTab(m_memo2, QStringLiteral("Описание"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_notebook);
}

void CalendarPanel::bindFinishAction(QAction* finish) {
    if (!finish)
        return;
    for (QToolButton* b : m_finishButtons)
        b->setDefaultAction(finish);
}

void CalendarPanel::loadName(const QString& name) {
    m_loading = true;
    m_memo2->setPlainText(name);
    m_loading = false;
}

QString CalendarPanel::name() const {
    return m_memo2->toPlainText();
}
