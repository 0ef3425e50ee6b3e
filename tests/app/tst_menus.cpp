// The main window's actions, main menu, pop-up menus and command area: their
// texts and order, and what choosing each of them reaches.
#include "AppFixture.h"
#include "app/AboutPanel.h"
#include "app/ActionTable.h"
#include "app/App.h"
#include "app/AuxiliaryWindow.h"
#include "app/MainWindow.h"
#include "app/MessagePanel.h"
#include "calendar/CalendarKinds.h"
#include "page/widgets/SheetCanvas.h"
#include "persist/widgets/EncryptionPanel.h"
#include "ui/ComponentNames.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The scripted answers (none: every question is cancelled), with the open and
// save questions counted apart.
class CountingDialogs : public ScriptedDialogs {
public:
    // Both counters go up before the scripted answer is fetched, so a question that ends cancelled
    // still counts. They start at zero for each test, because init() makes a new object.
    int openAsked = 0;
    int saveAsked = 0;
    std::optional<FileChoice> openFile(const QString& title, const QString& filter, int index) override {
        ++openAsked;
        return ScriptedDialogs::openFile(title, filter, index);
    }
    std::optional<FileChoice> saveFile(const QString& title, const QString& filter, int index,
                                       const QString& ext) override {
        ++saveAsked;
        return ScriptedDialogs::saveFile(title, filter, index, ext);
    }
};

// A separator is shown as "-", so an expected list can state where the dividing lines fall as well
// as the captions. The text is returned raw, with its mnemonic "&" and its trailing spaces.
QString textOf(const QAction* a) {
    return a->isSeparator() ? QStringLiteral("-") : a->text();
}

// Lists one level of the menu in display order. A submenu appears as its own title and isn't
// expanded, which is why submenus have data rows of their own with a longer path.
QStringList itemTexts(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << textOf(a);
    return out;
}

// Compares the title exactly, so "Календарь на год линейный " is found only with its trailing
// space. An entry with the right text but no menu behind it is passed over, and no match gives
// null.
QMenu* submenuTitled(const QList<QAction*>& actions, const QString& title) {
    for (QAction* a : actions)
        if (a->menu() && a->text() == title)
            return a->menu();
    return nullptr;
}

// Walks the menu depth first and appends the leaves to the list. The entry that opens a submenu is
// replaced by that submenu's items, and separators are dropped. The list isn't cleared, so several
// calls can gather several menus into one list.
void collectItems(QMenu* menu, QList<QAction*>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            collectItems(a->menu(), out);
        else
            out << a;
    }
}

// Closing the top pop-up can leave another one below it active, so this goes on until none is
// left. Work that a menu posts while it closes is then delivered at once, before the caller takes
// its next step.
void closePopups() {
    while (QWidget* p = QApplication::activePopupWidget())
        p->close();
    QCoreApplication::sendPostedEvents();
}

} // namespace

// Stands in for the system's viewer and browser, so nothing outside the test starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler as a string. It therefore has
    // to stay a slot taking one QUrl, and a rename here must be repeated in initTestCase(), as the
    // compiler can't notice the difference.
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

// Qt Test runs init() and cleanup() around each data row, so each row gets an App of its own and
// no state of the window carries over. The _data functions run before init(), when there is no
// App; they may use constants but not form() or the helpers built on it.
class TestMenus : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;
    // Registered by address with QDesktopServices for the whole run, so it has to live until
    // cleanupTestCase() has taken the handlers out again.
    UrlCatcher m_urls;
    // Holds an App from init() to cleanup() and is null between rows.
    std::unique_ptr<App> m_app;
    // Points into the dialogs object that the App was given, so it's valid just as long as m_app
    // holds that App. It is kept to queue answers and read the counters.
    CountingDialogs* m_dialogs = nullptr;

    MainWindow& form() { return m_app->mainWindow(); }
    // Several tests fetch a column into a local variable called action or button, which hides this
    // helper and the next one. Those tests call form() directly instead.
    QAction* action(const char* name) { return form().action(QString::fromLatin1(name)); }
    QToolButton* button(const char* name) {
        return form().findChild<QToolButton*>(QString::fromLatin1(name));
    }

    // Takes the title as the menu bar holds it and gives null for an unknown one, which menuAt()
    // passes on.
    QMenu* mainMenu(const QString& title) { return submenuTitled(form().menuBar()->actions(), title); }

    // "Файл" is a main menu, "standardSizeMenu" a pop-up menu; further parts name submenus.
    QMenu* menuAt(const QStringList& path) {
        // The first part picks the source by whether it contains "Menu": "PopupMenuSheet" and
        // "treeMenu" are looked up as pop-up menus, "Файл" on the menu bar. The path needs at
        // least one part, as first() may not be called on an empty list.
        QMenu* menu = path.first().contains(QLatin1String("Menu")) ? form().popupMenu(path.first())
                                                                   : mainMenu(path.first());
        // Goes down one submenu for each further part. With {"calendarMenu", "Календарь на один
        // месяц"} the loop runs once and returns the submenu with the month kinds. A title that
        // isn't found makes the menu null, which ends the loop, so the caller gets null instead of
        // a crash.
        for (qsizetype i = 1; menu && i < path.size(); ++i)
            menu = submenuTitled(menu->actions(), path[i]);
        return menu;
    }

    // Finds a plain item, the counterpart of submenuTitled(): an entry that opens a submenu is
    // skipped even when its caption fits. An unknown path and an unknown caption both give null,
    // so callers check the result before they use it.
    QAction* menuItem(const QStringList& path, const QString& caption) {
        QMenu* menu = menuAt(path);
        if (!menu)
            return nullptr;
        for (QAction* a : menu->actions())
            if (!a->menu() && a->text() == caption)
                return a;
        return nullptr;
    }

    // Gathers the leaves of the menu bar and of the pop-up menus named in the pattern. Nothing
    // removes duplicates, so an action that sits in two of these menus is in the list twice;
    // callers have to allow for that.
    QList<QAction*> everyMenuItem() {
        QList<QAction*> items;
        for (QAction* top : form().menuBar()->actions())
            if (top->menu())
                collectItems(top->menu(), items);
        // The pattern is anchored at both ends, so PopupMenuElement and PopupMenuSheet don't match
        // and stay out. Direct children are enough, because collectItems() goes down into submenus
        // by itself; a new pop-up menu has to be added to the pattern to be covered.
        for (QMenu* popup : form().findChildren<QMenu*>(
                 QRegularExpression(QStringLiteral("^(position|calendar|shape|line|background|standardSize|"
                                                   "settings|detailScale|tree)Menu$")),
                 Qt::FindDirectChildrenOnly))
            collectItems(popup, items);
        return items;
    }

private slots:
    void initTestCase() {
        // Without a usable folder the run would go on with an empty path, so a failure here stops
        // the whole test class.
        QVERIFY(m_config.isValid());
        // Set before the first App is built, so that whatever is looked up under this variable
        // lands in the temporary folder and not in the user's own configuration.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        // From here on openUrl() with one of these three schemes ends in m_urls. A command that
        // opened another scheme would still reach the system and would need its scheme added here
        // and in cleanupTestCase().
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
    }

    void cleanupTestCase() {
        // The handlers are kept for the whole process, while m_urls goes away with the test
        // object, so the registration is undone first.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void init() {
        auto dialogs = std::make_unique<CountingDialogs>();
        // The plain pointer is taken before the move, because afterwards the unique_ptr is empty
        // and the App owns the object.
        m_dialogs = dialogs.get();
        m_app = std::make_unique<App>(std::move(dialogs));
    }

    void cleanup() {
        // Runs after a failed row too, where a failed check left the test early with a menu still
        // open. The pop-ups are closed while the App and the window that holds them still exist.
        closePopups();
        m_app.reset();
    }

    void mainMenuTitles() {
        QStringList titles;
        // The titles are read raw, in menu bar order, so a moved or renamed menu fails here before
        // the tests that look menus up by title.
        for (const QAction* a : form().menuBar()->actions())
            titles << a->text();
        // The extra parentheses keep the commas of the braced list from being read as separate
        // arguments of the QCOMPARE macro.
        QCOMPARE(titles, (QStringList{"Файл", "Правка", "Объекты", "Страница", "Сервис", "Справка"}));
    }

    // clang-format off
    void menuItems_data() {
        // The path is written the way menuAt() reads it, and the items the way itemTexts() gives
        // them: "-" for a separator, a title for a submenu, "&" before a mnemonic letter.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("items");
        // The first caption ends with a space, which is part of the expected text. Another test
        // finds the same item by this caption, so both places have to change together.
        QTest::newRow("Файл") << QStringList{"Файл"} << QStringList{
            "Сохранить ", "Сохранить как...", "-", "Открыть", "Новый проект", "Последние проекты", "-",
            "Вывести результат проекта", "Печать...", "-", "В&ыход"};
        QTest::newRow("Правка") << QStringList{"Правка"} << QStringList{
            "Запустить мастер создания календаря", "-", "Отменить", "Вернуть", "-",
            "Выре&зать", "Копиров&ать", "&Вставить", "Отменит&ь", "Вы&делить все...", "&Удалить"};
        QTest::newRow("Объекты") << QStringList{"Объекты"} << QStringList{
            "Создать календарь", "Создать группу объектов", "Создать текст (надпись)",
            "Создать изображение", "Создать фигуру", "Создать линию", "-",
            "Поместить элемент на передний план", "Поместить элемент на задний план",
            "Переместить элемент на шаг к переднему плану", "Переместить элемент на шаг к заднему плану", "-",
            "Вырезать", "Копировать", "Вставить", "Дублировать", "Удалить элемент", "-",
            "Видимость"};
        QTest::newRow("Страница") << QStringList{"Страница"} << QStringList{
            "Включить изменение параметров страницы", "-", "Обрезка краев", "-", "Фон страницы", "-",
            "Изменение детализации листа", "Установка стандартного размера страницы", "-", "Масштаб"};
        // "Масштаб" is the last entry of the "Страница" row above and is opened here as a submenu
        // through a path of two parts. The row above proves that the entry is there, this one what
        // it holds.
        QTest::newRow("Масштаб") << QStringList{"Страница", "Масштаб"} << QStringList{
            "Увеличить", "Уменьшить", "Масштаб 100 %", "Лист целиком"};
        QTest::newRow("Сервис") << QStringList{"Сервис"} << QStringList{
            "Тема интерфейса", "-", "Параметры принтера", "-",
            "Запуск мастера при старте", "Включение подсказки", "Строка состояния", "Линейка",
            "Дерево объектов", "-", "Шифрование проекта"};
        QTest::newRow("Тема интерфейса") << QStringList{"Сервис", "Тема интерфейса"} << QStringList{
            "Modern Blue", "Modern Gray", "Standard"};
        QTest::newRow("Справка") << QStringList{"Справка"} << QStringList{
            "Инструкция", "-", "Web-сайт Morvantile_QR", "О программе"};
        QTest::newRow("position") << QStringList{"positionMenu"} << QStringList{
            "Поместить элемент на передний план", "Поместить элемент на задний план",
            "Переместить элемент на шаг к переднему плану", "Переместить элемент на шаг к заднему плану"};
        QTest::newRow("background") << QStringList{"backgroundMenu"} << QStringList{
            "Цвет фона", "Фоновый рисунок", "Вставка фонового рисунка из буфера", "Фон по умолчанию"};
        QTest::newRow("settings") << QStringList{"settingsMenu"} << QStringList{
            "Параметры принтера", "-", "Запуск мастера при старте", "Включение подсказки",
            "Строка состояния", "Линейка", "Дерево объектов", "-", "Шифрование проекта"};
        QTest::newRow("detail scales") << QStringList{"detailScaleMenu"} << QStringList{
            "Стандартный масштаб листа (1x1)",
            "Увеличенный масштаб листа (2x1) - повышенная детализация",
            "Увеличенный масштаб (4x1) - высокая детализация",
            "Уменьшенный масштаб (1x4) - для больших листов"};
        QTest::newRow("tree") << QStringList{"treeMenu"} << QStringList{
            "Вырезать", "Копировать", "Вставить", "Положение объекта относительно других",
            "Дублировать", "Удалить элемент", "Видимость", "-", "Создать группу объектов", "Переименовать"};
        // The same entries in the same order as the tree's menu, less the last one,
        // "Переименовать": nine here against ten there.
        QTest::newRow("element") << QStringList{"PopupMenuElement"} << QStringList{
            "Вырезать", "Копировать", "Вставить", "Положение объекта относительно других",
            "Дублировать", "Удалить элемент", "Видимость", "-", "Создать группу объектов"};
        QTest::newRow("sheet") << QStringList{"PopupMenuSheet"} << QStringList{
            "Вставить", "-", "Параметры листа", "Фон страницы"};
        // The submenu of the sheet's menu offers the same four entries as the separate
        // backgroundMenu checked above. The two lists are written out apart, so a change to the
        // background commands needs both.
        QTest::newRow("sheet background") << QStringList{"PopupMenuSheet", "Фон страницы"} << QStringList{
            "Цвет фона", "Фоновый рисунок", "Вставка фонового рисунка из буфера", "Фон по умолчанию"};
        QTest::newRow("tree position") << QStringList{"treeMenu", "Положение объекта относительно других"}
            << QStringList{
            "Поместить элемент на передний план", "Поместить элемент на задний план",
            "Переместить элемент на шаг к переднему плану", "Переместить элемент на шаг к заднему плану"};
        // These four titles are also path parts in the kind menu rows below. The trailing space of
        // "Календарь на год линейный " has to be kept there as well, or the submenu isn't found.
        QTest::newRow("calendars") << QStringList{"calendarMenu"} << QStringList{
            "Календарь на год стандартный", "-", "Календарь на год линейный ", "-",
            "Календарь на один месяц", "-", "Многолетний календарь"};
    }
    // clang-format on
    void menuItems() {
        QFETCH(QStringList, path);
        QFETCH(QStringList, items);
        QMenu* menu = menuAt(path);
        // Checked before the menu is used, since itemTexts() would go through a null pointer. The
        // message joins the path, as in "Страница/Масштаб", and so tells which menu is missing.
        QVERIFY2(menu, qPrintable(path.join(QLatin1Char('/'))));
        QCOMPARE(itemTexts(menu), items);
    }

    // Kind menus: every item carries its kind as image index, in the order the menu lists them.
    // clang-format off
    void kindMenus_data() {
        // The kinds and the captions run in parallel: the third kind belongs to the third caption.
        // An item added to a menu needs an entry at the same place in both lists.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("shapes") << QStringList{"shapeMenu"}
            << QList<int>{Kind::Rectangle, Kind::RoundRect, Kind::Square, Kind::RoundSquare,
                          Kind::SquaredDiamond, Kind::Diamond, Kind::Circle, Kind::Ellipse, Kind::Triangle}
            << QStringList{"Прямоугольник", "Скругленный прямоугольник", "Квадрат", "Скругленный квадрат",
                           "Равносторонний ромб", "Ромб", "Круг", "Эллипс", "Треугольник"};
        QTest::newRow("lines") << QStringList{"lineMenu"}
            << QList<int>{Kind::HLineRaised, Kind::HLineLowered, Kind::VLineRaised, Kind::VLineLowered,
                          Kind::FrameRaised, Kind::FrameLowered, Kind::BoxRaised, Kind::BoxLowered}
            << QStringList{"Горизонтальная линия приподнятая", "Горизонтальная линия утопленная",
                           "Вертикальная линия приподнятая", "Вертикальная линия утопленная",
                           "Рамка приподнятая", "Рамка утопленная", "Платформа приподнятая", "Платформа утопленная"};
        // The calendar kinds are reached through the submenus of calendarMenu, since its top level
        // holds titles and separators but no kinds.
        QTest::newRow("year calendars")
            << QStringList{"calendarMenu", "Календарь на год стандартный"}
            << QList<int>{CalendarKind::YearVertical, CalendarKind::YearHorizontal,
                          CalendarKind::YearVerticalExtended, CalendarKind::YearHorizontalExtended}
            << QStringList{"Вертикальный календарь стандартный", "Горизонтальный календарь стандартный",
                           "Вертикальный календарь расширенный", "Горизонтальный календарь расширенный"};
        QTest::newRow("linear calendars")
            << QStringList{"calendarMenu", "Календарь на год линейный "}
            << QList<int>{CalendarKind::LinearYearVertical, CalendarKind::LinearYearHorizontal,
                          CalendarKind::LinearYearVerticalExtended, CalendarKind::LinearYearHorizontalExtended}
            << QStringList{"Вертикальный линейный календарь", "Горизонтальный линейный календарь",
                           "Вертикальный линейный расширенный календарь",
                           "Горизонтальный линейный расширенный календарь"};
        QTest::newRow("month calendars")
            << QStringList{"calendarMenu", "Календарь на один месяц"}
            << QList<int>{CalendarKind::MonthTableVertical, CalendarKind::MonthTableHorizontal,
                          CalendarKind::MonthLineVertical, CalendarKind::MonthLineHorizontal}
            << QStringList{"Обычный (табличный) вертикальный", "Обычный (табличный) горизонтальный",
                           "Линейный вертикальный", "Линейный горизонтальный"};
        QTest::newRow("multi-year calendars")
            << QStringList{"calendarMenu", "Многолетний календарь"}
            << QList<int>{CalendarKind::MultiYearVertical, CalendarKind::MultiYearHorizontal}
            << QStringList{"Многолетний вертикальный календарь", "Многолетний горизонтальный календарь"};
    }
    // clang-format on
    void kindMenus() {
        QFETCH(QStringList, path);
        QFETCH(QList<int>, kinds);
        QFETCH(QStringList, captions);
        QMenu* menu = menuAt(path);
        QVERIFY(menu);
        QList<int> shownKinds;
        for (const QAction* a : menu->actions()) {
            // The kind is read from the action's data. An item that carries none reads as 0, so it
            // shows up as a wrong number in the comparison below. A separator would fail too, on
            // its missing icon, so these menus have to be free of separators.
            shownKinds << a->data().toInt();
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        }
        // Captions come first: a wrong or misplaced item is then reported by its text, which says
        // more than the bare kind numbers of the second comparison.
        QCOMPARE(itemTexts(menu), captions);
        QCOMPARE(shownKinds, kinds);
    }

    // clang-format off
    void standardSizes_data() {
        // The expected texts hold letters that look alike in two alphabets, and the comparison
        // goes by character code. A caption retyped with the other letter looks right on the
        // screen and still fails.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("items");
        // "А4 альбом" begins with the Cyrillic А, unlike "A4 портрет".
        QTest::newRow("top level") << QStringList{"standardSizeMenu"} << QStringList{
            "A4 портрет (21x29,7)", QStringLiteral("\u0410") + "4 альбом (29,7x21)", "Стандартная визитка (9x5)",
            "Стандартная пластиковая карта (8,56x5,398)", "Стандартный бейдж (8,6x5,6)", "-",
            "Визитки", "Бейджи", "Пластиковые и идентификационные карты", "Конверты", "CD-DVD обложки", "-",
            "Форматы ряда А", "Форматы ряда B", "Форматы ряда C", "-",
            "Североамериканский стандарт"};
        // The badge codes begin with the Cyrillic К; "Proх" ends with the Cyrillic х.
        const QString K = QStringLiteral("\u041A");
        // Written as an escape because the Cyrillic letter can't be told from the Latin x by eye.
        // The x inside the brackets of the same captions is the Latin one.
        const QString proh = QStringLiteral("Pro\u0445");
        QTest::newRow("badges") << QStringList{"standardSizeMenu", "Бейджи"} << QStringList{
            "Горизонтальный " + K + "-1H (8,6x5,6)",
            "Горизонтальный " + K + "-2H (10,0x7,0)",
            "Горизонтальный " + K + "-5H (11,8x7,5)",
            "Горизонтальный " + K + "-7H (11,0x9,0)",
            "Горизонтальный " + K + "-1H " + proh + " (9,5x6,6)",
            "Горизонтальный " + K + "-1H Zip (9,5x5,5)",
            "-",
            "Вертикальный " + K + "-3V (5,6x9,0)",
            "Вертикальный " + K + "-4V (7,0x10,0)",
            "Вертикальный " + K + "-6V (9,5x13,7)",
            "Вертикальный " + K + "D-9V (9,5x14,5)",
            "Вертикальный " + K + "-8V (11,0x13,0)",
            "Вертикальный " + K + "-10V (8,1x10,6)",
            "Вертикальный " + K + "-3V " + proh + " (6,3x9,6)",
            "Вертикальный " + K + "-3V Zip (6,5x8,5)"};
        // "Вох" is Cyrillic throughout; two captions end with three line feeds.
        const QString box = QStringLiteral("\u0412\u043E\u0445");
        QTest::newRow("CD and DVD") << QStringList{"standardSizeMenu", "CD-DVD обложки"} << QStringList{
            "CD Простая коробка (12,15x12,05)",
            "CD Вставка (15,0x14,85)",
            "CD Вкладыш в Slim " + box + " 2 полосы (12,0x12,0)\n\n\n",
            "CD Вкладыш в Slim " + box + " 4 полосы (24,0x12,0)\n\n\n",
            "CD Инлей Jewel " + box + " (15,1x11,8)",
            "-",
            "Мини CD Передняя (8,8x8,99)",
            "Мини CD Задняя (11,0x8,99)",
            "-",
            "DVD " + box + " 7мм. (26,8x18,5)",
            "DVD " + box + " 9мм.(27,0x18,5)",
            "DVD " + box + " 14мм.(27,5x18,5)",
            "DVD Внутренний буклет (12,0x18,0)"};
        // В0 and В1 begin with the Cyrillic В, the rest of the series with the Latin B.
        QTest::newRow("series B") << QStringList{"standardSizeMenu", "Форматы ряда B"} << QStringList{
            QStringLiteral("\u0412") + "0 (100x141,4)", QStringLiteral("\u0412") + "1 (70,7x100)",
            "B2 (50x70,7)", "B3 (35,3x50)", "B4 (25x35,3)", "B5 (17,6x25)", "B6 (12,5x17,6)", "B7 (8,8x12,5)",
            "B8 (6,2x8,8)", "B9 (4,4x6,2)", "B10 (3,1x4,4)", "B11 (2,2x3,1)"};
        // The first number is the width, so "A8 (7,4x5,2)" is a card lying on its long side: 7.4
        // wide and 5.2 high, with a comma as the decimal sign.
        QTest::newRow("business cards") << QStringList{"standardSizeMenu", "Визитки"} << QStringList{
            "Стандартная (9x5)", "\"Женская\" (8x4)", "Европейская (8,5x5,5)", "Американская (8,89x5,08)",
            "Японская (9,1x5,5)", "A8 (7,4x5,2)"};
    }
    // clang-format on
    void standardSizes() {
        QFETCH(QStringList, path);
        QFETCH(QStringList, items);
        QMenu* menu = menuAt(path);
        QVERIFY(menu);
        QCOMPARE(itemTexts(menu), items);
    }

    // Every size caption reads "(width x height)" with the Latin x between the two numbers.
    void standardSizeCaptionsCarryTheirSize() {
        QList<QAction*> items;
        // Gathers the sizes from the top level and from the submenus into one list, so the pattern
        // is also tried on captions that standardSizes() doesn't spell out.
        collectItems(form().popupMenu(QStringLiteral("standardSizeMenu")), items);
        // An empty list would let the loop below pass without having checked anything.
        QVERIFY(!items.isEmpty());
        // Each number may have a decimal part: "(100x141,4)" fits with one whole and one decimal
        // number. No space is asked for before the bracket, so "9мм.(27,0x18,5)" fits too, and the
        // line feeds allowed at the end cover the two CD inserts that end with three of them.
        const QRegularExpression size(QStringLiteral("\\(\\d+(,\\d+)?x\\d+(,\\d+)?\\)\\n*$"));
        for (const QAction* a : items)
            QVERIFY2(size.match(a->text()).hasMatch(), qPrintable(a->text()));
    }

    // The component names of the window layouts are the objectNames, so each can be found.
    // clang-format off
    void componentNames_data() {
        // Each component name is also the name of its row, so a failure names the missing
        // component directly.
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"openProjectDialogAction",   "saveProjectAsAction", "saveProjectCopyAction",    "exitAction",   "newProjectAction",     "openProjectAction",
              "outputAction",    "helpAction",    "assistantAction",       "wizardAction",   "wizardAtStartAction",   "assistantSwitchAction",
              "themeModernBlueAction",    "themeModernGrayAction",    "themeStandardAction",       "statusBarAction",    "rulersAction",    "objectTreeAction",
              "encryptionAction",    "undoAction",    "redoAction",       "toFrontAction",    "toBackAction",    "stepForwardAction",
              "stepBackAction",    "cutElementAction",    "copyElementAction",       "pasteElementAction",    "duplicateElementAction",    "deleteElementAction",
              "visibilityAction",    "sheetSettingsAction",    "landscapeAction",       "portraitAction",    "trimAction",    "backgroundColorAction",
              "backgroundPictureAction",    "backgroundFromClipboardAction",    "defaultBackgroundAction",       "finishEditAction",    "editCutAction",    "editCopyAction",
              "editPasteAction",  "editUndoAction",   "editSelectAllAction", "editDeleteAction", "saveMenuItem", "createGroupMenuItem",
              "webSiteMenuItem", "aboutMenuItem", "printerSettingsMenuItem",    "sheetPrinterSettingsMenuItem", "detailScale1x1MenuItem",  "detailScale2x1MenuItem",
              "detailScale4x1MenuItem",  "detailScale1x4MenuItem"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // clang-format on
    void componentNames() {
        QFETCH(QString, name);
        // findChild searches the window's whole tree of children for a QAction with this object
        // name. An action that exists under the name but belongs to something outside the window
        // isn't found.
        QVERIFY(form().findChild<QAction*>(name));
    }

    // Each named action the code uses is the action of that meaning.
    // clang-format off
    void actionNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Some pairs differ by very little: "Сохранить как..." belongs to SaveAsDialog and
        // "Сохранить &как ..." to SaveCopyDialog, and "Вырезать" and "Выре&зать" tell the element
        // command from the text command. The raw captions are compared so that two swapped names
        // are noticed.
        const std::pair<const char*, const char*> rows[] = {
            {ActionName::OpenDialog, "О&ткрыть  проект"}, {ActionName::SaveAsDialog, "Сохранить как..."},
            {ActionName::SaveCopyDialog, "Сохранить &как ..."}, {ActionName::Exit, "В&ыход"},
            {ActionName::NewProject, "Новый проект"}, {ActionName::Open, "Открыть"},
            {ActionName::Output, "Вывести"}, {ActionName::Help, "Инструкция"},
            {ActionName::Assistant, "Подсказка"}, {ActionName::Wizard, "Мастер"},
            {ActionName::WizardAtStart, "Запуск мастера при старте"},
            {ActionName::AssistantSwitch, "Включение подсказки"},
            {ActionName::ThemeModernBlue, "Modern Blue"}, {ActionName::ThemeModernGray, "Modern Gray"},
            {ActionName::ThemeStandard, "Standard"}, {ActionName::StatusBar, "Строка состояния"},
            {ActionName::Rulers, "Линейка"}, {ActionName::ObjectTree, "Дерево объектов"},
            {ActionName::Encryption, "Шифрование проекта"}, {ActionName::Undo, "Отменить"},
            {ActionName::Redo, "Вернуть"}, {ActionName::ToFront, "Поместить элемент на передний план"},
            {ActionName::ToBack, "Поместить элемент на задний план"},
            {ActionName::StepForward, "Переместить элемент на шаг к переднему плану"},
            {ActionName::StepBack, "Переместить элемент на шаг к заднему плану"},
            {ActionName::CutElement, "Вырезать"}, {ActionName::CopyElement, "Копировать"},
            {ActionName::PasteElement, "Вставить"}, {ActionName::DuplicateElement, "Дублировать"},
            {ActionName::DeleteElement, "Удалить элемент"}, {ActionName::Visibility, "Видимость"},
            {ActionName::FinishEdit, "Завершить"}, {ActionName::SheetSettings, "Параметры листа"},
            {ActionName::Landscape, "Альбомная"}, {ActionName::Portrait, "Книжная"},
            {ActionName::Trim, "Обрезка"}, {ActionName::BackgroundColor, "Цвет фона"},
            {ActionName::BackgroundPicture, "Фоновый рисунок"},
            {ActionName::BackgroundFromClipboard, "Вставка фонового рисунка из буфера"},
            {ActionName::DefaultBackground, "Фон по умолчанию"}, {ActionName::EditCut, "Выре&зать"},
            {ActionName::EditCopy, "Копиров&ать"}, {ActionName::EditPaste, "&Вставить"},
            {ActionName::EditUndo, "Отменит&ь"}, {ActionName::EditSelectAll, "Вы&делить все..."},
            {ActionName::EditDelete, "&Удалить"},
        };
        // The captions are UTF-8 text from this source and have to be decoded as such; read as
        // Latin-1, each Cyrillic letter would turn into two wrong characters.
        for (const auto& [name, caption] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
    }
    // clang-format on
    void actionNames() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QAction* a = form().action(name);
        // Stops the row before the caption is read, so an unknown name is a plain failure and not
        // a crash.
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
    }

    // The named controls and panels the code looks up exist under those names.
    void controlAndPanelNames() {
        // The tool tip is compared along with the name, so a name that has moved to another button
        // is caught and not just one that is gone.
        const std::pair<const char*, const char*> buttons[] = {
            {ControlName::ShapeButton, "Создать фигуру"},
            {ControlName::LineButton, "Создать линию"},
            {ControlName::CalendarButton, "Создать календарь"}};
        for (const auto& [name, hint] : buttons) {
            QVERIFY2(button(name), name);
            QCOMPARE(button(name)->toolTip(), QString::fromUtf8(hint));
        }
        QToolButton* sheet = button(ControlName::SheetButton);
        QVERIFY(sheet);
        QCOMPARE(sheet->text(), QString("Параметры листа"));
        // The button has to hold a checked state of its own, which a plain push button wouldn't.
        QVERIFY(sheet->isCheckable());
        for (const char* name :
             {ControlName::PositionMenu, ControlName::CalendarMenu, ControlName::ShapeMenu,
              ControlName::LineMenu, ControlName::BackgroundMenu, ControlName::StandardSizeMenu,
              ControlName::SettingsMenu, ControlName::DetailScaleMenu, ControlName::TreeMenu})
            QVERIFY2(form().popupMenu(QString::fromLatin1(name)), name);
        for (const char* name : {ControlName::HeaderPicture, ControlName::BlueBackdrop,
                                 ControlName::GrayBackdrop, ControlName::CornerPicture})
            QVERIFY2(form().picture(QString::fromLatin1(name)), name);
        // Proves that the name leads to the very widget sheetCanvas() returns, and not just to
        // some widget of that name. The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(form().findChild<QWidget*>(QString::fromLatin1(ControlName::SheetCanvas)),
                 static_cast<QWidget*>(form().sheetCanvas()));

        AuxiliaryWindow& aux = m_app->auxiliaryWindow();
        auto panel = [&aux](const char* name) { return aux.panel(QString::fromLatin1(name)); };
        // qobject_cast gives null for a null panel as well as for one of another class, so a
        // single check covers a missing name and a name given to the wrong panel.
        QVERIFY(qobject_cast<MessagePanel*>(panel(PanelName::Message)));
        QVERIFY(qobject_cast<AboutPanel*>(panel(PanelName::About)));
        QVERIFY(qobject_cast<EncryptionPanel*>(panel(PanelName::Encryption)));
        // These panels are told apart by their titles, where the three above are told apart by
        // their classes.
        const std::pair<const char*, const char*> titled[] = {
            {PanelName::Output, "Вывод готового проекта"},
            {PanelName::Print, "Вывод готового проекта на печать"},
            {PanelName::SavingPrompt, "Сохранение проекта"},
            {PanelName::ChangedPrompt, "Открытый проект был изменен"},
            {PanelName::Wizard, ""},
        };
        for (const auto& [name, title] : titled) {
            // The panel is checked first because the next line calls title() on it.
            QVERIFY2(panel(name), name);
            QCOMPARE(panel(name)->title(), QString::fromUtf8(title));
        }
    }

    void everyItemHasItsOwnName() {
        QHash<QString, const QAction*> seen;
        for (const QAction* a : everyMenuItem()) {
            QVERIFY2(!a->objectName().isEmpty(), qPrintable(a->text()));
            // The action itself is the default for a name not seen so far. The first
            // "cutElementAction" therefore compares equal to itself, and so does the same action
            // met again in another menu; a different action with that name gives the earlier one
            // back and fails.
            const QAction* other = seen.value(a->objectName(), a);
            QVERIFY2(other == a, qPrintable(a->objectName()));
            seen.insert(a->objectName(), a);
        }
        // The buttons need a name, but two of them sharing one isn't looked for here. The search
        // goes through nested widgets as well, so the buttons inside the group boxes are included.
        for (QToolButton* b :
             form().findChild<QWidget*>(QStringLiteral("CommandArea"))->findChildren<QToolButton*>())
            QVERIFY(!b->objectName().isEmpty());
    }

    // clang-format off
    void captionsAndHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QKeySequence>("shortcut");
        // Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Delete each stand in two rows: once for an element
        // command here and once for a text command of the "edit" rows below. Both actions have to
        // keep the key, so changing one row doesn't free it for something else.
        QTest::newRow("undo") << "undoAction" << "Отменить" << "Отмена изменений" << QKeySequence(Qt::CTRL | Qt::Key_Z);
        // shortcut() gives the first key of an action that has several, so this row checks the
        // main key of redo and says nothing about further ones.
        QTest::newRow("redo") << "redoAction" << "Вернуть" << "Вернуть изменения" << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("cut") << "cutElementAction" << "Вырезать" << "Вырезать элемент" << QKeySequence(Qt::CTRL | Qt::Key_X);
        QTest::newRow("copy") << "copyElementAction" << "Копировать" << "Копировать элемент" << QKeySequence(Qt::CTRL | Qt::Key_C);
        QTest::newRow("paste") << "pasteElementAction" << "Вставить" << "Вставить элемент" << QKeySequence(Qt::CTRL | Qt::Key_V);
        QTest::newRow("duplicate") << "duplicateElementAction" << "Дублировать" << "Дублировать элемент" << QKeySequence(Qt::CTRL | Qt::Key_D);
        QTest::newRow("delete") << "deleteElementAction" << "Удалить элемент" << "Удалить выбранный элемент" << QKeySequence(Qt::Key_Delete);
        QTest::newRow("visibility") << "visibilityAction" << "Видимость"
                                    << "Включение/выключение видимости объекта" << QKeySequence();
        QTest::newRow("output") << "outputAction" << "Вывести" << "Вывод готового проекта" << QKeySequence();
        QTest::newRow("help") << "helpAction" << "Инструкция" << "Справка о системе" << QKeySequence(Qt::Key_F1);
        QTest::newRow("wizard") << "wizardAction" << "Мастер" << "Мастер создания календаря" << QKeySequence();
        // The line break inside the hint is a carriage return and a line feed, and the status tip
        // is expected to hold both just like the tool tip.
        QTest::newRow("wizard at start") << "wizardAtStartAction" << "Запуск мастера при старте"
            << "Запускать мастер создания календаря\r\nпри старте программы" << QKeySequence();
        QTest::newRow("landscape") << "landscapeAction" << "Альбомная" << "Ориентация листа альбомная" << QKeySequence();
        QTest::newRow("portrait") << "portraitAction" << "Книжная" << "Ориентация листа книжная" << QKeySequence();
        // The caption has two spaces between its words, and the hint says the same with one space
        // and no mnemonic.
        QTest::newRow("open project") << "openProjectDialogAction" << "О&ткрыть  проект"
                                      << "Открыть проект" << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("printer") << "sheetPrinterSettingsMenuItem" << "Параметры принтера"
                                 << "Установка параметров принтера по умолчанию" << QKeySequence();
        QTest::newRow("edit cut") << "editCutAction" << "Выре&зать"
                                  << "Вырезать выделенный текст" << QKeySequence(Qt::CTRL | Qt::Key_X);
        QTest::newRow("edit copy") << "editCopyAction" << "Копиров&ать"
                                   << "Копировать выделенный текст" << QKeySequence(Qt::CTRL | Qt::Key_C);
        QTest::newRow("edit paste") << "editPasteAction" << "&Вставить" << "Вставить текст из буфера обмена"
                                    << QKeySequence(Qt::CTRL | Qt::Key_V);
        QTest::newRow("edit undo") << "editUndoAction" << "Отменит&ь" << "Отменить последнее изменение текста"
                                   << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("edit select all") << "editSelectAllAction" << "Вы&делить все..."
                                         << "Выделить весь текст" << QKeySequence(Qt::CTRL | Qt::Key_A);
        QTest::newRow("edit delete") << "editDeleteAction" << "&Удалить"
                                     << "Удалить выделенный текст" << QKeySequence(Qt::Key_Delete);
    }
    // clang-format on
    void captionsAndHints() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QKeySequence, shortcut);
        const QAction* a = form().findChild<QAction*>(name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->toolTip(), hint);
        // One hint column serves both texts: an action whose tool tip was changed alone would fail
        // here.
        QCOMPARE(a->statusTip(), hint);
        QCOMPARE(a->shortcut(), shortcut);
    }

    // clang-format off
    void initialStates_data() {
        // The states are those of an App that has just been built, before FormActivate(), so
        // nothing has been copied, edited or opened yet.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("assistant switch") << "assistantAction" << true << true << true;
        QTest::newRow("wizard at start") << "wizardAtStartAction" << true << true << true;
        QTest::newRow("hints") << "assistantSwitchAction" << true << true << true;
        QTest::newRow("status bar") << "statusBarAction" << true << true << true;
        QTest::newRow("rulers") << "rulersAction" << true << true << true;
        QTest::newRow("tree") << "objectTreeAction" << true << true << true;
        // Of the three theme actions one is checked and the other two aren't. A change of the
        // starting theme has to change two of these rows.
        QTest::newRow("Modern Blue") << "themeModernBlueAction" << true << true << true;
        QTest::newRow("Modern Gray") << "themeModernGrayAction" << true << false << true;
        QTest::newRow("Standard") << "themeStandardAction" << true << false << true;
        QTest::newRow("encryption") << "encryptionAction" << true << false << true;
        // Paste starts out disabled because no element has been copied yet. Undo and redo below
        // are enabled from the start, even with no edit behind them.
        QTest::newRow("paste before any copy") << "pasteElementAction" << false << false << false;
        QTest::newRow("undo") << "undoAction" << false << false << true;
        QTest::newRow("redo") << "redoAction" << false << false << true;
    }
    // clang-format on
    void initialStates() {
        QFETCH(QString, name);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        const QAction* a = form().action(name);
        QVERIFY(a);
        QCOMPARE(a->isCheckable(), checkable);
        QCOMPARE(a->isChecked(), checked);
        QCOMPARE(a->isEnabled(), enabled);
    }

    // clang-format off
    void commandArea_data() {
        // The title column is compared exactly, and two of the three titles end with a space.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Проект") << "GroupBoxProject" << "Проект"
                                << QStringList{"ToolButtonOpen",     "ToolButtonSaveAs", "ToolButtonOutput",
                                               "ToolButtonSettings", "ToolButtonNew",    "ToolButtonHelp",
                                               "assistantButton"};
        QTest::newRow("Создание") << "GroupBoxCreate" << "Создание "
                                  << QStringList{"createImageButton", "createTextButton", "shapeButton",
                                                 "lineButton", "calendarButton", "wizardButton",
                                                 "createGroupButton"};
        QTest::newRow("Изменение") << "GroupBoxChange" << "Изменение "
                                   << QStringList{"duplicateElementButton",    "deleteElementButton",    "cutElementButton",
                                                  "positionButton",   "copyElementButton",   "pasteElementButton",
                                                  "ToolButtonUndo", "ToolButtonRedo", "visibilityButton",
                                                  "sheetSettingsButton"};
    }
    // clang-format on
    void commandArea() {
        QFETCH(QString, box);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        auto* group = form().findChild<QGroupBox*>(box);
        QVERIFY(group);
        QCOMPARE(group->title(), title);
        QStringList names;
        // findChildren follows the order in which the parent holds its children, normally the
        // order in which they were made. The list therefore guards that order and the names, not
        // where the layout puts the buttons on the screen.
        for (const QToolButton* b : group->findChildren<QToolButton*>())
            names << b->objectName();
        QCOMPARE(names, buttons);
    }

    // Each button is bound to its action, or opens its menu.
    // clang-format off
    void buttonBindings_data() {
        // An empty column means that the button has no such binding. Each row fills one of the
        // two, so a button with an action is also shown to have no menu, and one with a menu to
        // have no default action.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("menu");
        QTest::newRow("open") << "ToolButtonOpen" << "openProjectAction" << "";
        QTest::newRow("save as") << "ToolButtonSaveAs" << "saveProjectAsAction" << "";
        QTest::newRow("output") << "ToolButtonOutput" << "outputAction" << "";
        QTest::newRow("settings") << "ToolButtonSettings" << "" << "settingsMenu";
        QTest::newRow("new") << "ToolButtonNew" << "newProjectAction" << "";
        QTest::newRow("help") << "ToolButtonHelp" << "helpAction" << "";
        QTest::newRow("assistant") << "assistantButton" << "assistantAction" << "";
        QTest::newRow("shapes") << "shapeButton" << "" << "shapeMenu";
        QTest::newRow("lines") << "lineButton" << "" << "lineMenu";
        QTest::newRow("calendars") << "calendarButton" << "" << "calendarMenu";
        QTest::newRow("wizard") << "wizardButton" << "wizardAction" << "";
        QTest::newRow("duplicate") << "duplicateElementButton" << "duplicateElementAction" << "";
        QTest::newRow("delete") << "deleteElementButton" << "deleteElementAction" << "";
        QTest::newRow("cut") << "cutElementButton" << "cutElementAction" << "";
        QTest::newRow("position") << "positionButton" << "" << "positionMenu";
        QTest::newRow("copy") << "copyElementButton" << "copyElementAction" << "";
        QTest::newRow("paste") << "pasteElementButton" << "pasteElementAction" << "";
        QTest::newRow("undo") << "ToolButtonUndo" << "undoAction" << "";
        QTest::newRow("redo") << "ToolButtonRedo" << "redoAction" << "";
        QTest::newRow("visibility") << "visibilityButton" << "visibilityAction" << "";
    }
    // clang-format on
    void buttonBindings() {
        QFETCH(QString, button);
        QFETCH(QString, action);
        QFETCH(QString, menu);
        auto* b = form().findChild<QToolButton*>(button);
        QVERIFY(b);
        // An empty name becomes a null pointer without a lookup. For "shapeButton" this expects no
        // default action, and the next line expects the very menu that popupMenu("shapeMenu")
        // returns.
        QCOMPARE(b->defaultAction(), action.isEmpty() ? nullptr : form().action(action));
        QCOMPARE(b->menu(), menu.isEmpty() ? nullptr : form().popupMenu(menu));
        if (!menu.isEmpty()) {
            // Pressing it opens the menu without waiting in a nested loop.
            QTest::mousePress(b, Qt::LeftButton);
            // Checked straight after the press with no event processing between, so the menu has
            // to be opened by the press itself and not by a later event.
            QVERIFY(b->menu()->isVisible());
            b->menu()->hide();
        }
    }

    void assistantButtonStartsDown() {
        // The button shows the state of its action, which starts checked. The click then has to
        // travel the other way, from the button to the action, and switch it off.
        QVERIFY(button("assistantButton")->isChecked());
        button("assistantButton")->click();
        QVERIFY(!action("assistantAction")->isChecked());
    }

    // Opening a kind menu ends any placement and shows its button pressed; the
    // calendar button stays pressed after its menu closes, until placement ends.
    // clang-format off
    void kindMenuPressesItsButton_data() {
        // downAfterClose is the state directly after hide(), before any posted event has run. It
        // is true for the calendar button alone; the final check of the test is the same for the
        // three buttons.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("downAfterClose");
        QTest::newRow("calendars") << "calendarMenu" << "calendarButton" << true;
        QTest::newRow("shapes") << "shapeMenu" << "shapeButton" << false;
        QTest::newRow("lines") << "lineMenu" << "lineButton" << false;
    }
    // clang-format on
    void kindMenuPressesItsButton() {
        QFETCH(QString, menu);
        QFETCH(QString, button);
        QFETCH(bool, downAfterClose);
        QMenu* m = form().popupMenu(menu);
        auto* b = form().findChild<QToolButton*>(button);
        QVERIFY(m && b);
        QVERIFY(!b->isDown());
        // popup() returns at once, whereas exec() would wait for a choice and the checks below
        // would never be reached.
        m->popup(QPoint(10, 10));
        QVERIFY(b->isDown());
        // The page has to remember the same button that is drawn pressed, since that record is
        // what lets it be released later.
        QCOMPARE(m_app->page().pressedButton(), b);
        m->hide();
        // For the calendars the button is still down here and comes up once the events have run;
        // for shapes and lines it's already up. Processing events before this line would hide the
        // difference.
        QCOMPARE(b->isDown(), downAfterClose);
        // With no placement started by a choice, the calendar button lets go too.
        QCoreApplication::processEvents();
        QVERIFY(!b->isDown());
    }

    // The shapes menu closes before its chosen item reports the trigger, so the
    // style-change mode must outlive the close until the choice has been seen.
    // clang-format off
    void styleChangeModeOutlivesTheClose_data() {
        // clearedAfterwards tells whether closing this menu ends the mode in the end. Closing the
        // lines menu leaves the mode as it was, because ChooseShape concerns the shapes menu.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("clearedAfterwards");
        QTest::newRow("shapes") << "shapeMenu" << true;
        QTest::newRow("lines") << "lineMenu" << false;
    }
    // clang-format on
    void styleChangeModeOutlivesTheClose() {
        QFETCH(QString, menu);
        QFETCH(bool, clearedAfterwards);
        QMenu* m = form().popupMenu(menu);
        m_app->page().ShapeCommand(ShapeCode::ChooseShape); // the shapes menu restyles the open shape
        m->popup(QPoint(10, 10));
        m->hide();
        // Holds for both menus: right after the close the mode is still on, so an item that
        // reports its trigger now is taken as a restyle and not as a new shape.
        QVERIFY(m_app->page().styleChangeMode());
        // Delivers what the close has posted. For "shapes" the mode was true a line earlier and is
        // false after this; for "lines" it stays true. Clearing the mode directly on closing would
        // break the check above.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_app->page().styleChangeMode(), !clearedAfterwards);
    }

    // clang-format off
    void kindItemsChooseTheirKind_data() {
        // One item is taken from each sort of kind menu, and the two calendar rows reach theirs
        // through a submenu.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("kind");
        QTest::newRow("circle") << QStringList{"shapeMenu"} << "Круг" << Kind::Circle;
        QTest::newRow("raised frame") << QStringList{"lineMenu"} << "Рамка приподнятая" << Kind::FrameRaised;
        QTest::newRow("linear calendar") << QStringList{"calendarMenu", "Календарь на год линейный "}
                                         << "Горизонтальный линейный календарь" << CalendarKind::LinearYearHorizontal;
        QTest::newRow("multi-year calendar") << QStringList{"calendarMenu", "Многолетний календарь"}
                                             << "Многолетний горизонтальный календарь" << CalendarKind::MultiYearHorizontal;
    }
    // clang-format on
    void kindItemsChooseTheirKind() {
        QFETCH(QStringList, path);
        QFETCH(QString, caption);
        QFETCH(int, kind);
        QAction* item = menuItem(path, caption);
        QVERIFY(item);
        // Triggering the action stands for choosing it, with no need to open the menu. The item's
        // data has to arrive as the current kind and its text as the caption for the new element.
        item->trigger();
        QCOMPARE(m_app->page().currentKind(), kind);
        QCOMPARE(m_app->page().newCaption(), caption);
    }

    // clang-format off
    void kindButtonsChooseTheirKind_data() {
        // The caption is the name the new element is to get, "Текст", and not the wording of the
        // menu item "Создать текст (надпись)" that leads to the same button.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("text") << "createTextButton" << Kind::Text << "Текст";
        QTest::newRow("image") << "createImageButton" << Kind::Image << "Изображение";
    }
    // clang-format on
    void kindButtonsChooseTheirKind() {
        QFETCH(QString, button);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        auto* b = form().findChild<QToolButton*>(button);
        QVERIFY(b);
        // The click has to set the kind, the caption and the pressed button together.
        b->click();
        QCOMPARE(m_app->page().currentKind(), kind);
        QCOMPARE(m_app->page().newCaption(), caption);
        QCOMPARE(m_app->page().pressedButton(), b);
    }

    // "Группа" makes the group at once: no placement is started for it.
    void groupButtonCreatesAtOnce() {
        QToolButton* b = button("createGroupButton");
        // The kind, the caption and the pressed button are recorded as for text and image. The
        // last check is what sets the group apart: nothing is left waiting for a click on the
        // sheet.
        b->click();
        QCOMPARE(m_app->page().currentKind(), Kind::Group);
        QCOMPARE(m_app->page().newCaption(), QStringLiteral("Группа"));
        QCOMPARE(m_app->page().pressedButton(), b);
        QVERIFY(!m_app->page().placementActive());
    }

    // Items that stand for a tool button click it; items that stand for a menu open it.
    // clang-format off
    void itemsReachTheirButtonOrMenu_data() {
        // Each row fills either the button or the popup column, and the empty one switches its
        // check off.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("popup");
        QTest::newRow("calendar") << "Объекты" << "Создать календарь" << "" << "calendarMenu";
        QTest::newRow("group") << "Объекты" << "Создать группу объектов" << "createGroupButton" << "";
        QTest::newRow("text") << "Объекты" << "Создать текст (надпись)" << "createTextButton" << "";
        QTest::newRow("image") << "Объекты" << "Создать изображение" << "createImageButton" << "";
        QTest::newRow("shape") << "Объекты" << "Создать фигуру" << "" << "shapeMenu";
        QTest::newRow("line") << "Объекты" << "Создать линию" << "" << "lineMenu";
        QTest::newRow("background") << "Страница" << "Фон страницы" << "" << "backgroundMenu";
        QTest::newRow("detail scale") << "Страница" << "Изменение детализации листа" << "" << "detailScaleMenu";
        QTest::newRow("standard size") << "Страница" << "Установка стандартного размера страницы" << ""
                                       << "standardSizeMenu";
    }
    // clang-format on
    void itemsReachTheirButtonOrMenu() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, button);
        QFETCH(QString, popup);
        QAction* a = menuItem({menu}, item);
        QVERIFY(a);
        // The spy is made just for rows that name a button, and before the trigger, since it
        // counts what is emitted after it was connected. It stays null in the other rows, where
        // there is no button to watch.
        std::unique_ptr<QSignalSpy> clicked;
        if (!button.isEmpty())
            clicked =
                std::make_unique<QSignalSpy>(form().findChild<QToolButton*>(button), &QToolButton::clicked);
        a->trigger();
        if (clicked)
            QCOMPARE(clicked->count(), 1);
        // The menu must be open as soon as trigger() returns. It's left open here, and cleanup()
        // closes it.
        if (!popup.isEmpty())
            QVERIFY(form().popupMenu(popup)->isVisible());
    }

    // Items that show an action under a caption of their own run that action.
    // clang-format off
    void itemsRunTheirAction_data() {
        // Item and action are two objects with different captions, such as "Обрезка краев" for
        // trimAction, so the items can't be found by the action's own text.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("action");
        QTest::newRow("output") << "Файл" << "Вывести результат проекта" << "outputAction";
        QTest::newRow("save") << "Файл" << "Сохранить " << "saveProjectAction";
        QTest::newRow("wizard") << "Правка" << "Запустить мастер создания календаря" << "wizardAction";
        QTest::newRow("sheet") << "Страница" << "Включить изменение параметров страницы" << "sheetSettingsAction";
        QTest::newRow("trim") << "Страница" << "Обрезка краев" << "trimAction";
        // The same item also stands in itemsReachTheirButtonOrMenu_data(): choosing it runs the
        // sheet settings action and opens detailScaleMenu as well. Both effects have to stay.
        QTest::newRow("detail scale") << "Страница" << "Изменение детализации листа" << "sheetSettingsAction";
    }
    // clang-format on
    void itemsRunTheirAction() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, action);
        QAction* a = menuItem({menu}, item);
        QVERIFY(a);
        // The spy sits on the shared action and not on the item that is triggered. A count of one
        // shows that the item passed the command on, and that it did so once.
        QSignalSpy ran(form().action(action), &QAction::triggered);
        a->trigger();
        QCOMPARE(ran.count(), 1);
    }

    // Dialog actions hand the accepted name to their routine: "Открыть" opens
    // that file, "Сохранить как" saves the project there and names the project
    // after it, "Сохранить копию" writes the file and leaves the project's name.
    // clang-format off
    void dialogActionsHandTheNameOver_data() {
        // renames tells whether the project's file name is the chosen file afterwards. It's false
        // for the copy alone.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("renames");
        QTest::newRow("open") << "openProjectDialogAction" << true;
        QTest::newRow("save as") << "saveProjectAsAction" << true;
        QTest::newRow("save a copy") << "saveProjectCopyAction" << false;
    }
    // clang-format on
    void dialogActionsHandTheNameOver() {
        QFETCH(QString, name);
        QFETCH(bool, renames);
        const QString file = m_config.filePath(QStringLiteral("chosen.morvcl"));
        // The folder belongs to the test object and is shared by the rows. A file left by the row
        // before would let the check for a saved file pass without anything having been written.
        QFile::remove(file);
        m_app->FormActivate();
        if (name == QStringLiteral("openProjectDialogAction")) {
            // Opening needs a real project file, so one is written first. SaveCopy suits this
            // because it leaves the project's own name alone.
            m_app->ProjectCommand(ProjectCode::SaveCopy, file);
            QVERIFY(QFileInfo::exists(file));
        }
        // A modified project would bring the changed prompt between the chosen file and its
        // loading, and the row would then test something else.
        QVERIFY(!m_app->document().isModified());
        // With the name cleared, a name found at the end must come from the triggered action.
        m_app->document().setFileName(QString());
        // The answer has to be queued before the trigger, since with no answer waiting the dialog
        // counts as cancelled and nothing would be opened or saved.
        m_dialogs->files.push_back(Dialogs::FileChoice{file, 1});
        form().action(name)->trigger();
        QVERIFY(QFileInfo::exists(file));
        // For "save as" the expected name is the chosen file; for "save a copy" it's empty,
        // although the check above has just found the file on the disk.
        QCOMPARE(m_app->document().fileName(), renames ? file : QString());
    }

    // "Открыть" offers the open dialog first whether or not the project is
    // modified: the changed prompt comes once a file is chosen.
    // clang-format off
    void openAsksFirstWhenModified_data() {
        // Both rows expect one dialog. The counts stand in the table so that each state of the
        // project is checked against a number of its own.
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("unmodified") << false << 1;
        QTest::newRow("modified") << true << 1;
    }
    // clang-format on
    void openAsksFirstWhenModified() {
        QFETCH(bool, modified);
        QFETCH(int, dialogs);
        if (modified)
            m_app->document().setTitle(QStringLiteral("Изменённый")); // an edit marks the project
        // Confirms the starting state in both rows: a new project is unmodified, and the new title
        // has marked it.
        QCOMPARE(m_app->document().isModified(), modified);
        // No answer is queued, so the open dialog is cancelled and the command ends there, before
        // a file could be loaded or the changed prompt asked.
        action("openProjectAction")->trigger();
        QCOMPARE(m_dialogs->openAsked, dialogs);
    }

    // The editing commands of the "Правка" menu work on the focused text editor.
    // clang-format off
    void editCommandsOnFocusedEditor_data() {
        // memo picks the editor that gets the focus: true for the QPlainTextEdit, false for the
        // QLineEdit. Both start with the same text. The actions are run in the order listed, and
        // the last two columns are the focused editor's text and the clipboard afterwards.
        QTest::addColumn<bool>("memo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::newRow("cut all of a line")
            << false << "abc" << "" << QStringList{"editSelectAllAction", "editCutAction"} << "" << "abc";
        QTest::newRow("copy all of a memo")
            << true << "one\ntwo" << "" << QStringList{"editSelectAllAction", "editCopyAction"} << "one\ntwo" << "one\ntwo";
        // Selecting first makes the paste replace the text: "abc" becomes "xyz". Without the
        // selection the cursor at the end would give "abcxyz".
        QTest::newRow("paste over a selection")
            << false << "abc" << "xyz" << QStringList{"editSelectAllAction", "editPasteAction"} << "xyz" << "xyz";
        // Deleting must not pass the text through the clipboard, so "keep" has to be there
        // unchanged at the end.
        QTest::newRow("delete a memo's selection")
            << true << "abc" << "keep" << QStringList{"editSelectAllAction", "editDeleteAction"} << "" << "keep";
        QTest::newRow("delete without selection")
            << false << "abc" << "" << QStringList{"editDeleteAction"} << "abc" << "";
        // The paste makes "abcz" and the undo takes it back to "abc". The clipboard still holds
        // "z", as undo concerns the text alone.
        QTest::newRow("undo a paste")
            << true << "abc" << "z" << QStringList{"editPasteAction", "editUndoAction"} << "abc" << "z";
    }
    // clang-format on
    void editCommandsOnFocusedEditor() {
        QFETCH(bool, memo);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, actions);
        QFETCH(QString, textAfter);
        QFETCH(QString, clipboardAfter);

        // The editors sit in a window of their own, apart from the main window whose actions are
        // triggered. The commands therefore have to find their target through the application's
        // focus and not among the main window's own fields.
        QWidget window;
        auto* line = new QLineEdit(text, &window);
        auto* plain = new QPlainTextEdit(text, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(line);
        layout->addWidget(plain);
        window.show();
        window.activateWindow();
        // The application's focus widget follows the active window, so setFocus() before this
        // point wouldn't reliably show up in the check below.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* editor = memo ? static_cast<QWidget*>(plain) : line;
        editor->setFocus();
        QCOMPARE(QApplication::focusWidget(), editor);
        // With the cursor at the end of both editors a paste is appended, and "delete without
        // selection" has nothing behind the cursor to remove, so "abc" stays whole.
        line->setCursorPosition(line->text().size());
        plain->moveCursor(QTextCursor::End);
        // The clipboard is shared by the whole application and outlives a row, so each row sets
        // it, including those that start with it empty.
        QApplication::clipboard()->setText(clipboard);

        // Triggering the actions leaves the focus where it is, while opening the menu bar could
        // move it. The order matters: cutting before selecting all would find nothing selected.
        for (const QString& name : actions)
            form().action(name)->trigger();

        QCOMPARE(memo ? plain->toPlainText() : line->text(), textAfter);
        QCOMPARE(memo ? line->text() : plain->toPlainText(), text); // the other editor is left alone
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    }

    // Delete in the object tree stays with the tree; Ctrl+O opens a project from anywhere.
    // clang-format off
    void keysOutsideEditors_data() {
        // triggered is how often the action must run. The two zero rows name text commands, which
        // mustn't answer while the tree has the focus; the last row is a command of the whole
        // window.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("triggered");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "editDeleteAction" << 0;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "editCopyAction" << 0;
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << "openProjectDialogAction" << 1;
    }
    // clang-format on
    void keysOutsideEditors() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, action);
        QFETCH(int, triggered);
        // Set before show(), because activating the window would otherwise start the first
        // activation's own steps.
        m_app->run.firstActivationDone = true; // the window only has to take keys
        form().show();
        form().activateWindow();
        // Shortcuts are matched against the active window, so without this wait Ctrl+O could count
        // zero just because the window wasn't ready yet.
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        auto* tree = form().findChild<QTreeView*>(QStringLiteral("elementTree"));
        QVERIFY(tree);
        tree->setFocus();
        QSignalSpy spy(form().action(action), &QAction::triggered);
        // The key goes to the tree but is offered to the shortcuts first, as a real key press
        // would be. That is why a key sent to the tree can trigger an action of the window.
        QTest::keyClick(tree, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(spy.count(), triggered);
        form().hide();
    }

    // Every action, every menu item and every plain tool button can be used on a
    // new window, before and after start-up, with every dialog cancelled.
    // clang-format off
    void everyCommandRuns_data() {
        // The two rows differ in whether FormActivate() has run, since commands may meet the
        // window before its start-up steps as well as after them.
        QTest::addColumn<bool>("started");
        QTest::newRow("fresh window") << false;
        QTest::newRow("after start-up") << true;
    }
    // clang-format on
    void everyCommandRuns() {
        QFETCH(bool, started);
        if (started)
            m_app->FormActivate();
        QList<QAction*> items = everyMenuItem();
        // Guards the gathering itself: if the name pattern or the walk through the submenus
        // stopped finding items, the loop would pass over a short list and prove little.
        QVERIFY(items.size() > 150);
        for (QAction* a : items) {
            if (a->objectName() == QLatin1String("exitAction"))
                continue; // last, below
            a->trigger(); // a disabled one does nothing, as for the user
            // An item may leave a menu open. It's closed before the next command, so that the
            // commands don't pile up pop-ups or act under an open one.
            closePopups();
        }
        // The buttons are clicked as well as the menu items, because some, like
        // "createTextButton", do their work on the click and have no action bound to them.
        for (QToolButton* b :
             form().findChild<QWidget*>(QStringLiteral("CommandArea"))->findChildren<QToolButton*>()) {
            if (b->popupMode() == QToolButton::InstantPopup)
                continue; // only opens its menu, which the items above covered
            b->click();
            closePopups();
        }
        // Lower limits and not exact counts, because an action that sits in several menus asks
        // each time. They show that the open and save commands got as far as their dialogs and
        // didn't stop earlier.
        QVERIFY(m_dialogs->openAsked >= 1);
        QVERIFY(m_dialogs->saveAsked >= 2);
        // Run at the very end, once nothing else needs the window. There is no check after it: the
        // row passes when the call returns and cleanup() can take the App down.
        action("exitAction")->trigger();
    }
};

// Makes the QApplication that widgets need and runs the class. The classes with Q_OBJECT are
// defined in this .cpp, so their generated code has to be included below, after the definitions.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
