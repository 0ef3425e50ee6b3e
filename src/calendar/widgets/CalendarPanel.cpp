/*
 * Builds a tabbed panel from a table of pages and turns its button presses into commandRequested
 * signals. The constructor walks the table once, making one tab per page row and one button per
 * button row, and adds a text editor for the name as the last tab. No command is carried out here:
 * a press only emits the row's code and move step. Edits of the name leave as nameEdited, except
 * while loadName() holds m_loading. The finish buttons do nothing from this code until
 * bindFinishAction() gives them an action.
 */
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
    // Rows that give only the five values before this one get a step of 0, 0; just the move rows
    // spell out a direction, such as 0, -1 for up.
    int dx = 0;
    int dy = 0;
};

// An empty name means a button without an icon and yields a null QIcon. The name is dereferenced
// at once, so a row must give "" and not a null pointer.
QIcon iconOf(const char* name) {
    return *name ? commandIcon(QString::fromLatin1(name)) : QIcon();
}

struct PageRow {
    const char* title;
    const char* finishButton;
    std::initializer_list<ButtonRow> buttons;
};

// allLabelsBiggerAction and allLabelsSmallerAction stand behind the "all labels" size buttons.
const char* actionOf(const char* button) {
    // Compares the text, not the pointers, so the names here must match the button names in the
    // page table exactly. A null result tells the constructor to build a plain button without an
    // action.
    if (qstrcmp(button, "allBiggerButton") == 0)
        return "allLabelsBiggerAction";
    if (qstrcmp(button, "allSmallerButton") == 0)
        return "allLabelsSmallerAction";
    return nullptr;
}
} // namespace

CalendarPanel::CalendarPanel(QWidget* parent)
    : ToolPanel("calendarToolPanel", "calendarFinishButton", parent) {
    setTitle(QStringLiteral("Календарь"));
    using C = CalendarCode;
    // The order of the rows is the layout: pages become tabs in this order, and buttons fill the
    // grid in pairs, so bigger and smaller or up and down must stay neighbours. Inserting a single
    // button early in a page would split the pairs after it. The number of pages must equal the
    // size of m_finishButtons, which is 4.
    const PageRow pages[] = {
        {"Все элементы",
         "calendarFinishButton",
         {{"allBiggerButton", "Больше", "Увеличение размеров всех шрифтов календаря", "", C::AllFontsBigger},
          {"allSmallerButton", "Меньше", "Уменьшение размеров всех шрифтов календаря", "",
           C::AllFontsSmaller},
          {"allUpButton", "Выше", "Все элементы календаря передвинуть вверх", "", C::MoveAll, 0, -1},
          {"allDownButton", "Ниже", "Все элементы календаря передвинуть вниз", "", C::MoveAll, 0, 1},
          {"allLeftButton", "Левее", "Все элементы календаря передвинуть влево", "", C::MoveAll, -1, 0},
          {"allRightButton", "Правее", "Все элементы календаря передвинуть вправо", "", C::MoveAll, 1, 0},
          {"allFontButton", "Шрифт", "Изменить шрифт всех элементов", "font", C::AllFont},
          {"NewDatesButton", "Новые даты",
           "Построить этот календарь заново на другие даты, сохранив его оформление", "", C::AskNewDates}}},
        {"Заголовки",
         "titleFinishButton",
         {{"titleBiggerButton", "Больше", "Увеличение размеров шрифтов заголовков календаря", "",
           C::TitleFontsBigger},
          {"titleSmallerButton", "Меньше", "Уменьшение размеров шрифтов заголовков календаря", "",
           C::TitleFontsSmaller},
          {"titleUpButton", "Выше", "Заголовок календаря передвинуть вверх", "", C::MoveTitles, 0, -1},
          {"titleDownButton", "Ниже", "Заголовок  календаря передвинуть вниз", "", C::MoveTitles, 0, 1},
          {"titleLeftButton", "Левее", "Заголовок  календаря передвинуть влево", "", C::MoveTitles, -1, 0},
          {"titleRightButton", "Правее", "Заголовок  календаря передвинуть вправо", "", C::MoveTitles, 1, 0},
          {"titleColorButton", "Цвет", "Изменить цвет заголовка", "colorText", C::TitleColor},
          {"titleFontButton", "Шрифт", "Изменить шрифт заголовка", "font", C::TitleFont}}},
        {"Названия месяцев",
         "monthNamesFinishButton",
         {{"monthNamesBiggerButton", "Больше", "Увеличение размеров  шрифтов названий месяцев календаря", "",
           C::MonthNameFontsBigger},
          {"monthNamesSmallerButton", "Меньше", "Уменьшение размеров шрифтов названий месяцев календаря", "",
           C::MonthNameFontsSmaller},
          {"monthNamesUpButton", "Выше", "Названия месяцев календаря передвинуть вверх", "",
           C::MoveMonthNames, 0, -1},
          {"monthNamesDownButton", "Ниже", "Названия месяцев  календаря передвинуть вниз", "",
           C::MoveMonthNames, 0, 1},
          {"monthNamesLeftButton", "Левее", "Названия месяцев  календаря передвинуть влево", "",
           C::MoveMonthNames, -1, 0},
          {"monthNamesRightButton", "Правее", "Названия месяцев  календаря передвинуть вправо", "",
           C::MoveMonthNames, 1, 0},
          {"monthNamesColorButton", "Цвет", "Изменить цвет названий месяцев", "colorText", C::MonthNameColor},
          {"monthNamesFontButton", "Шрифт", "Изменить шрифт названий месяцев", "font", C::MonthNameFont}}},
        {"Даты",
         "datesFinishButton",
         {{"datesBiggerButton", "Больше", "Увеличение размеров  шрифтов дат календаря", "",
           C::DateFontsBigger},
          {"datesSmallerButton", "Меньше", "Уменьшение размеров шрифтов дат календаря", "",
           C::DateFontsSmaller},
          {"datesUpButton", "Выше", "Даты календаря передвинуть вверх", "", C::MoveDates, 0, -1},
          {"datesDownButton", "Ниже", "Даты  календаря передвинуть вниз", "", C::MoveDates, 0, 1},
          {"datesLeftButton", "Левее", "Даты  календаря передвинуть влево", "", C::MoveDates, -1, 0},
          {"datesRightButton", "Правее", "Даты  календаря передвинуть вправо", "", C::MoveDates, 1, 0},
          {"dayColorButton", "Цв. дн.", "Изменить цвета обычных дней и данных", "colorText", C::DayColor},
          {"weekendColorButton", "Цв. вых.", "Изменить цвета выходных дней", "colorBack", C::WeekendColor},
          {"ToolButtonMarkedDays", "Цв. отм.", "Изменить цвет отмеченных дней из файла дней", "colorText",
           C::MarkedDayColor},
          {"ToolButtonWeekNumbers", "Цв. нед.", "Изменить цвет номеров недель", "colorText",
           C::WeekNumberColor},
          {"datesFontButton", "Шрифт", "Изменить шрифт дат", "font", C::DateFont}}},
    };

    m_notebook = new QTabWidget(this);
    m_notebook->setObjectName(QStringLiteral("calendarNotebook"));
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
            // The two "all labels" size buttons are driven by a QAction, so the same command can
            // also be triggered through the action and not just by a click.
            if (const char* actionName = actionOf(b.name)) {
                QAction* a =
                    newPanelAction(this, actionName, QString::fromUtf8(b.caption), hint, iconOf(b.icon));
                button = newToolButton(w, b.name, a);
                // Listens to the action and not to the button, so one trigger sends the command
                // once, whichever way it came. The step is fixed at 0, 0 because font size
                // commands move nothing.
                connect(a, &QAction::triggered, this,
                        [this, code = b.code] { emit commandRequested(code, 0, 0); });
            } else {
                button = newToolButton(w, b.name, hint, iconOf(b.icon));
                button->setText(QString::fromUtf8(b.caption));
                // The lambda copies the code and the step out of the row, because the page table
                // is local to the constructor and is gone by the time a button is clicked.
                connect(button, &QToolButton::clicked, this,
                        [this, code = b.code, dx = b.dx, dy = b.dy] { emit commandRequested(code, dx, dy); });
            }
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            // The remainder picks the row and the quotient the column: button 0 goes to row 0,
            // column 0, button 1 below it, and button 2 to row 0, column 1.
            grid->addWidget(button, placed % 2, placed / 2);
            ++placed;
        }
        // The first page takes the finish button that the ToolPanel base already has and moves it
        // into the page; the other pages make their own under the name in their row.
        QToolButton* finish = pageIndex == 0 ? finishButton() : newToolButton(w, page.finishButton);
        finish->setParent(w);
        finish->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Rounding up puts the finish button in the first free column, across both rows. Eight
        // buttons fill columns 0 to 3, so it goes to column 4. The dates page has 11 buttons, the
        // last alone in column 5, so (11 + 1) / 2 gives column 6; rounding down would lay it over
        // that last button.
        grid->addWidget(finish, 0, (placed + 1) / 2, 2, 1, Qt::AlignCenter);
        m_finishButtons[pageIndex++] = finish;
        m_notebook->addTab(w, QString::fromUtf8(page.title));
    }
    m_calendarNameEditor = new QPlainTextEdit(m_notebook);
    m_calendarNameEditor->setObjectName(QStringLiteral("calendarNameEditor"));
    m_calendarNameEditor->setMaximumHeight(60);
    makeNameEditor(m_calendarNameEditor);
    // textChanged also fires when the program sets the text, so m_loading is what tells a loaded
    // name from a typed one.
    connect(m_calendarNameEditor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            emit nameEdited(m_calendarNameEditor->toPlainText());
    });
    m_notebook->addTab(m_calendarNameEditor, QStringLiteral("Описание"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_notebook);
}

// A null action leaves the buttons as they are. Otherwise a click on any of the four triggers the
// same action, and the buttons take their look from it too.
void CalendarPanel::bindFinishAction(QAction* finish) {
    if (!finish)
        return;
    for (QToolButton* b : m_finishButtons)
        b->setDefaultAction(finish);
}

// setPlainText() emits textChanged before it returns, so the flag can be dropped right after the
// call. Setting the text without the flag would send the loaded name back as a user's edit.
void CalendarPanel::loadName(const QString& name) {
    m_loading = true;
    m_calendarNameEditor->setPlainText(name);
    m_loading = false;
}

// Reads the editor itself, so the result includes the latest typing as well as a name set by
// loadName().
QString CalendarPanel::name() const {
    return m_calendarNameEditor->toPlainText();
}
