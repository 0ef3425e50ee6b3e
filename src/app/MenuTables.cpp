/*
 * Holds the contents of the window's menus as constant tables: the sheet sizes, the menus of the
 * main bar and several pop-up menus. A menu is a flat run of entries in display order, where a
 * submenu is a start entry, its rows and an end entry. Small helpers build the entries, filling
 * the fields their kind uses and leaving the rest null. Runs that two menus share are written once
 * and joined at compile time. The three functions at the end return spans over these tables, which
 * live as long as the program, so nothing is copied or handed over for freeing.
 */
#include "MenuTables.h"

#include "App.h"
#include "MainWindow.h"
#include "page/widgets/ElementTreeView.h"

#include <algorithm>
#include <array>

namespace {

// The action's name goes into the `name` field, and `action` stays null; `action` is for rows made
// by showsAs, which have a name of their own. Caption and hint are left null because the action
// already carries both.
constexpr MenuEntry act(const char* action) {
    return {MenuEntry::ActionItem, action, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}
// Has no name, so a separator can't be looked up by objectName.
constexpr MenuEntry separator() {
    return {MenuEntry::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}
// An item that runs an action under a caption of its own.
constexpr MenuEntry showsAs(const char* name, const char* caption, const char* action) {
    // Sets both names: `name` is the row's own objectName and `action` is what it triggers. For
    // example, "saveMenuItem" shows its own caption but runs "saveProjectAction", so renaming the
    // action means changing the third argument here, not the first.
    return {MenuEntry::Item, name, caption, nullptr, action, nullptr, nullptr, nullptr};
}
// The row opens an existing pop-up menu named by `popup` instead of holding a submenu, so the same
// menu can be reached from several places without repeating its rows.
constexpr MenuEntry popsUp(const char* name, const char* caption, const char* popup) {
    return {MenuEntry::Item, name, caption, nullptr, nullptr, popup, nullptr, nullptr};
}
// The row stands in for a tool button of the window and goes through that button's click, so
// whatever the button does has one route. `button` must match the button's objectName.
constexpr MenuEntry clicks(const char* name, const char* caption, const char* button) {
    return {MenuEntry::Item, name, caption, nullptr, nullptr, nullptr, button, nullptr};
}
// `execute` is a plain function pointer, so a lambda passed here must not capture anything; it
// reaches the program through its App argument. `hint` may be null for a row without one.
constexpr MenuEntry calls(const char* name, const char* caption, const char* hint, void (*execute)(App&)) {
    return {MenuEntry::Item, name, caption, hint, nullptr, nullptr, nullptr, execute};
}
// Opens a nested level: the entries after it belong to the submenu until the matching
// endSubmenu(). Leaving out that end would pull the following rows of the parent menu into the
// submenu.
constexpr MenuEntry submenu(const char* name, const char* caption) {
    return {MenuEntry::Submenu, name, caption, nullptr, nullptr, nullptr, nullptr, nullptr};
}
// Closes the level opened by submenu(). It stands even after an empty submenu, as with
// "MenuRecent" in FileMenu, where the start and end entries are adjacent.
constexpr MenuEntry endSubmenu() {
    return {MenuEntry::EndSubmenu, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}

// One menu made of the entries of both lists, in order.
template <std::size_t N, std::size_t M>
constexpr std::array<MenuEntry, N + M> joined(const MenuEntry (&head)[N], const MenuEntry (&tail)[M]) {
    // N and M are deduced from the arrays, so adding a row to either list resizes the result by
    // itself. The braces give each entry a value before the copying starts.
    std::array<MenuEntry, N + M> out{};
    std::copy(std::begin(head), std::end(head), out.begin());
    // The tail begins at index N, right behind the head. For ServiceMenu the head has 7 entries
    // and the tail 8, so the tail fills indexes 7 to 14 of 15.
    std::copy(std::begin(tail), std::end(tail), out.begin() + N);
    return out;
}

// "Параметры принтера" of the "Сервис" menu and of the settings drop-down, under their own names.
constexpr MenuEntry printerDefaults(const char* name) {
    // The two callers pass different names, so each row keeps its own objectName while caption,
    // hint and command stay the same in both menus.
    return calls(name, "Параметры принтера", "Установка параметров принтера по умолчанию",
                 [](App& app) { app.output().OutputCommand(OutputCode::PrinterSetup); });
}

// --- standard sheet sizes ---

// Several captions mix Cyrillic letters that look Latin into Latin names (the
// "А" of "А4 альбом", the "К" of the badge codes, the "х" of "Proх", "Вох"
// and the "В" of "В0", "В1"); they are kept as they are. The separator between
// width and height is always the Latin "x". Two CD captions end with three
// line feeds.
const SizeItem Sizes[] = {
    {nullptr, nullptr, "A4 портрет (21x29,7)"},
    {nullptr, nullptr, "А4 альбом (29,7x21)"},
    {nullptr, nullptr, "Стандартная визитка (9x5)"},
    {nullptr, nullptr, "Стандартная пластиковая карта (8,56x5,398)"},
    {nullptr, nullptr, "Стандартный бейдж (8,6x5,6)"},
    {nullptr, nullptr, "-"},
    {"MenuBusinessCards", "Визитки", "Стандартная (9x5)"},
    {"MenuBusinessCards", "Визитки", "\"Женская\" (8x4)"},
    {"MenuBusinessCards", "Визитки", "Европейская (8,5x5,5)"},
    {"MenuBusinessCards", "Визитки", "Американская (8,89x5,08)"},
    {"MenuBusinessCards", "Визитки", "Японская (9,1x5,5)"},
    {"MenuBusinessCards", "Визитки", "A8 (7,4x5,2)"},
    {"MenuBadges", "Бейджи", "Горизонтальный К-1H (8,6x5,6)"},
    {"MenuBadges", "Бейджи", "Горизонтальный К-2H (10,0x7,0)"},
    {"MenuBadges", "Бейджи", "Горизонтальный К-5H (11,8x7,5)"},
    {"MenuBadges", "Бейджи", "Горизонтальный К-7H (11,0x9,0)"},
    {"MenuBadges", "Бейджи", "Горизонтальный К-1H Proх (9,5x6,6)"},
    {"MenuBadges", "Бейджи", "Горизонтальный К-1H Zip (9,5x5,5)"},
    {"MenuBadges", "Бейджи", "-"},
    {"MenuBadges", "Бейджи", "Вертикальный К-3V (5,6x9,0)"},
    {"MenuBadges", "Бейджи", "Вертикальный К-4V (7,0x10,0)"},
    {"MenuBadges", "Бейджи", "Вертикальный К-6V (9,5x13,7)"},
    {"MenuBadges", "Бейджи", "Вертикальный КD-9V (9,5x14,5)"},
    {"MenuBadges", "Бейджи", "Вертикальный К-8V (11,0x13,0)"},
    {"MenuBadges", "Бейджи", "Вертикальный К-10V (8,1x10,6)"},
    {"MenuBadges", "Бейджи", "Вертикальный К-3V Proх (6,3x9,6)"},
    {"MenuBadges", "Бейджи", "Вертикальный К-3V Zip (6,5x8,5)"},
    {"MenuIdCards", "Пластиковые и идентификационные карты", "ID-1 Пластиковая карта (8,56x5,398)"},
    {"MenuIdCards", "Пластиковые и идентификационные карты", "ID-2 (10,5x7,4)"},
    {"MenuIdCards", "Пластиковые и идентификационные карты", "ID-3 (12,5x8,8)"},
    {"MenuEnvelopes", "Конверты", "C6 (16,2x11,4)"},
    {"MenuEnvelopes", "Конверты", "DL (22x11)"},
    {"MenuEnvelopes", "Конверты", "C6/C5 (22,9x11,4)"},
    {"MenuEnvelopes", "Конверты", "C5 (22,9x16,2)"},
    {"MenuEnvelopes", "Конверты", "C4 (32,4x22,9)"},
    {"MenuEnvelopes", "Конверты", "C3 (45,8x32,4)"},
    {"MenuEnvelopes", "Конверты", "B6 (17,6x12,5)"},
    {"MenuEnvelopes", "Конверты", "B5 (25x17,6)"},
    {"MenuEnvelopes", "Конверты", "B4 (35,3x25)"},
    {"MenuEnvelopes", "Конверты", "E4 (40x28)"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "CD Простая коробка (12,15x12,05)"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "CD Вставка (15,0x14,85)"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "CD Вкладыш в Slim Вох 2 полосы (12,0x12,0)\n\n\n"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "CD Вкладыш в Slim Вох 4 полосы (24,0x12,0)\n\n\n"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "CD Инлей Jewel Вох (15,1x11,8)"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "-"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "Мини CD Передняя (8,8x8,99)"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "Мини CD Задняя (11,0x8,99)"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "-"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "DVD Вох 7мм. (26,8x18,5)"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "DVD Вох 9мм.(27,0x18,5)"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "DVD Вох 14мм.(27,5x18,5)"},
    {"MenuCdDvdCovers", "CD-DVD обложки", "DVD Внутренний буклет (12,0x18,0)"},
    {nullptr, nullptr, "-"},
    {"MenuSeriesA", "Форматы ряда А", "A0 (84,1x118,9)"},
    {"MenuSeriesA", "Форматы ряда А", "A1 (59,4x84,1)"},
    {"MenuSeriesA", "Форматы ряда А", "A2 (42x59,4)"},
    {"MenuSeriesA", "Форматы ряда А", "A3 (29,7x42)"},
    {"MenuSeriesA", "Форматы ряда А", "A4 (21x29,7)"},
    {"MenuSeriesA", "Форматы ряда А", "A5 (14,8x21,0)"},
    {"MenuSeriesA", "Форматы ряда А", "A6 (10,5x14,8)"},
    {"MenuSeriesA", "Форматы ряда А", "A7 (7,4x10,5)"},
    {"MenuSeriesA", "Форматы ряда А", "A8 (5,2x7,4)"},
    {"MenuSeriesA", "Форматы ряда А", "A9 (3,7x5,2)"},
    {"MenuSeriesB", "Форматы ряда B", "В0 (100x141,4)"},
    {"MenuSeriesB", "Форматы ряда B", "В1 (70,7x100)"},
    {"MenuSeriesB", "Форматы ряда B", "B2 (50x70,7)"},
    {"MenuSeriesB", "Форматы ряда B", "B3 (35,3x50)"},
    {"MenuSeriesB", "Форматы ряда B", "B4 (25x35,3)"},
    {"MenuSeriesB", "Форматы ряда B", "B5 (17,6x25)"},
    {"MenuSeriesB", "Форматы ряда B", "B6 (12,5x17,6)"},
    {"MenuSeriesB", "Форматы ряда B", "B7 (8,8x12,5)"},
    {"MenuSeriesB", "Форматы ряда B", "B8 (6,2x8,8)"},
    {"MenuSeriesB", "Форматы ряда B", "B9 (4,4x6,2)"},
    {"MenuSeriesB", "Форматы ряда B", "B10 (3,1x4,4)"},
    {"MenuSeriesB", "Форматы ряда B", "B11 (2,2x3,1)"},
    {"MenuSeriesC", "Форматы ряда C", "C0 (91,7x129,7)"},
    {"MenuSeriesC", "Форматы ряда C", "C1 (64,8x91,7)"},
    {"MenuSeriesC", "Форматы ряда C", "C2 (45,8x64,8)"},
    {"MenuSeriesC", "Форматы ряда C", "C3 (32,4x45,8)"},
    {"MenuSeriesC", "Форматы ряда C", "C4 (22,9x32,4)"},
    {"MenuSeriesC", "Форматы ряда C", "C5 (16,2x22,9)"},
    {"MenuSeriesC", "Форматы ряда C", "C6 (11,4x16,2)"},
    {"MenuSeriesC", "Форматы ряда C", "C7 (8,1x11,4)"},
    {"MenuSeriesC", "Форматы ряда C", "C8 (5,7x8,1)"},
    {nullptr, nullptr, "-"},
    {"MenuNorthAmerican", "Североамериканский стандарт", "Letter (21,6x27,9)"},
    {"MenuNorthAmerican", "Североамериканский стандарт", "Legal (21,6x35,6)"},
    {"MenuNorthAmerican", "Североамериканский стандарт", "Ledger (43,2x27,9)"},
    {"MenuNorthAmerican", "Североамериканский стандарт", "Tabloid (27,9x43,2)"},
    {"MenuNorthAmerican", "Североамериканский стандарт", "ANSI C (43,2x55,9)"},
    {"MenuNorthAmerican", "Североамериканский стандарт", "ANSI D (55,9x86,4)"},
    {"MenuNorthAmerican", "Североамериканский стандарт", "ANSI E (86,4x111,8)"},
};

// --- menus of actions ---

// clang-format off

const MenuEntry FileMenu[] = {
    showsAs("saveMenuItem", "Сохранить ", "saveProjectAction"),
    act("saveProjectAsAction"),
    separator(),
    act("openProjectAction"),
    act("newProjectAction"),
    submenu("MenuRecent", "Последние проекты"),
    endSubmenu(),
    separator(),
    showsAs("MenuItemOutput", "Вывести результат проекта", "outputAction"),
    act("ActionPrint"),
    separator(),
    act("exitAction"),
};

// The undoAction and redoAction rows and the edit... rows are different actions under different
// names, so editUndoAction does not repeat undoAction. The separators keep the two groups apart.
const MenuEntry EditMenu[] = {
    showsAs("MenuItemWizard", "Запустить мастер создания календаря", "wizardAction"),
    separator(),
    act("undoAction"),
    act("redoAction"),
    separator(),
    act("editCutAction"),
    act("editCopyAction"),
    act("editPasteAction"),
    act("editUndoAction"),
    act("editSelectAllAction"),
    act("editDeleteAction"),
};

// Creation rows come in two forms: kinds with variants open their pop-up list, while the others
// click the matching tool button. The rows below them are plain actions, and toFrontAction to
// stepBackAction keep the order they have in PositionMenu.
const MenuEntry ObjectsMenu[] = {
    popsUp("MenuItemCreateCalendar", "Создать календарь", "calendarMenu"),
    clicks("createGroupMenuItem", "Создать группу объектов", "createGroupButton"),
    clicks("MenuItemCreateText", "Создать текст (надпись)", "createTextButton"),
    clicks("MenuItemCreateImage", "Создать изображение", "createImageButton"),
    popsUp("MenuItemCreateShape", "Создать фигуру", "shapeMenu"),
    popsUp("MenuItemCreateLine", "Создать линию", "lineMenu"),
    separator(),
    act("toFrontAction"),
    act("toBackAction"),
    act("stepForwardAction"),
    act("stepBackAction"),
    separator(),
    act("cutElementAction"),
    act("copyElementAction"),
    act("pasteElementAction"),
    act("duplicateElementAction"),
    act("deleteElementAction"),
    separator(),
    act("visibilityAction"),
};

// The "MenuItemDetailScale" row is written out field by field because it sets both `action` and
// `popup`, which no helper does. Its values follow the member order of MenuEntry, so a new member
// placed before the last field would shift them here and in the helpers.
const MenuEntry PageMenu[] = {
    showsAs("MenuItemSheet", "Включить изменение параметров страницы", "sheetSettingsAction"),
    separator(),
    showsAs("MenuItemTrim", "Обрезка краев", "trimAction"),
    separator(),
    popsUp("MenuItemBackground", "Фон страницы", "backgroundMenu"),
    separator(),
    // The sheet panel opens first, then the scales are offered at the mouse.
    {MenuEntry::Item, "MenuItemDetailScale", "Изменение детализации листа", nullptr, "sheetSettingsAction",
     "detailScaleMenu", nullptr, nullptr},
    popsUp("MenuItemStandardSize", "Установка стандартного размера страницы", "standardSizeMenu"),
    separator(),
    submenu("MenuZoom", "Масштаб"),
    act("ActionZoomIn"),
    act("ActionZoomOut"),
    act("zoomActualAction"),
    act("ActionZoomFit"),
    endSubmenu(),
};

// The settings that the "Сервис" menu and the settings drop-down both offer,
// after their "Параметры принтера" item.
constexpr MenuEntry SettingsEntries[] = {
    separator(),
    act("wizardAtStartAction"),
    act("assistantSwitchAction"),
    act("statusBarAction"),
    act("rulersAction"),
    act("objectTreeAction"),
    separator(),
    act("encryptionAction"),
};

// Has to be constexpr, not just const, because joined() reads its entries while the constexpr
// ServiceMenu is being computed. The theme submenu is closed before the printer row, which
// therefore sits on the menu's top level.
constexpr MenuEntry ServiceHead[] = {
    submenu("MenuThemes", "Тема интерфейса"),
    act("themeModernBlueAction"),
    act("themeModernGrayAction"),
    act("themeStandardAction"),
    endSubmenu(),
    separator(),
    printerDefaults("printerSettingsMenuItem"),
};
// SettingsEntries starts with a separator, so the printer row that ends the head is set off from
// the switches without a separator of its own. A row added to SettingsEntries shows up here and in
// SettingsMenu.
constexpr auto ServiceMenu = joined(ServiceHead, SettingsEntries);

// Both commands go through WindowCommand and differ only in the code they pass. Their hint is
// null, while helpAction brings its own.
const MenuEntry HelpMenu[] = {
    act("helpAction"),
    separator(),
    calls("webSiteMenuItem", "Web-сайт Morvantile_QR", nullptr, [](App& app) { app.WindowCommand(WindowCode::WebSite); }),
    calls("aboutMenuItem", "О программе", nullptr, [](App& app) { app.WindowCommand(WindowCode::About); }),
};

// The order of the rows is the order of the menus from left to right. Each definition holds a
// span, not a copy, so the arrays it names must have static storage, as they do at namespace
// scope.
const MenuDef MainMenus[] = {
    {"MenuFile", "Файл", FileMenu},
    {"MenuEdit", "Правка", EditMenu},
    {"MenuObjects", "Объекты", ObjectsMenu},
    {"MenuPage", "Страница", PageMenu},
    {"MenuService", "Сервис", ServiceMenu},
    {"MenuHelp", "Справка", HelpMenu},
};

// --- pop-up menus of actions ---

const MenuEntry PositionMenu[] = {
    act("toFrontAction"),
    act("toBackAction"),
    act("stepForwardAction"),
    act("stepBackAction"),
};

// The same four actions, in the same order, also form the "PopupMenuSheetBackground" submenu of
// SheetMenu. They are listed separately, so a change to one list has to be repeated in the other.
const MenuEntry BackgroundMenu[] = {
    act("backgroundColorAction"),
    act("backgroundPictureAction"),
    act("backgroundFromClipboardAction"),
    act("defaultBackgroundAction"),
};

// An array of one row rather than a single entry, since joined() takes arrays and deduces their
// lengths.
constexpr MenuEntry SettingsHead[] = {
    printerDefaults("sheetPrinterSettingsMenuItem"),
};
// One head row and 8 shared rows give 9 entries. The printer row has a different objectName from
// the one in ServiceMenu, so the two can be told apart by name.
constexpr auto SettingsMenu = joined(SettingsHead, SettingsEntries);

// The first argument of SetDetailScale is a choice number, not the factor in the caption: 1x1
// passes 1, 2x1 passes 2, 4x1 passes 3 and 1x4 passes 4. Reordering the rows is harmless as long
// as each keeps its number.
const MenuEntry DetailScaleMenu[] = {
    calls("detailScale1x1MenuItem", "Стандартный масштаб листа (1x1)", nullptr, [](App& app) { app.sheet().SetDetailScale(1, true); }),
    calls("detailScale2x1MenuItem", "Увеличенный масштаб листа (2x1) - повышенная детализация", nullptr,
          [](App& app) { app.sheet().SetDetailScale(2, true); }),
    calls("detailScale4x1MenuItem", "Увеличенный масштаб (4x1) - высокая детализация", nullptr,
          [](App& app) { app.sheet().SetDetailScale(3, true); }),
    calls("detailScale1x4MenuItem", "Уменьшенный масштаб (1x4) - для больших листов", nullptr,
          [](App& app) { app.sheet().SetDetailScale(4, true); }),
};

// What a right click on an element offers, on the sheet and in the tree.
constexpr MenuEntry ElementEntries[] = {
    act("cutElementAction"),
    act("copyElementAction"),
    act("pasteElementAction"),
    submenu("treePositionMenu", "Положение объекта относительно других"),
    act("toFrontAction"),
    act("toBackAction"),
    act("stepForwardAction"),
    act("stepBackAction"),
    endSubmenu(),
    act("duplicateElementAction"),
    act("deleteElementAction"),
    act("visibilityAction"),
    separator(),
    clicks("MenuItemGroup", "Создать группу объектов", "createGroupButton"),
};

// The tree's rows can also be renamed in place.
constexpr MenuEntry TreeTail[] = {
    calls("MenuItemRename", "Переименовать", "Переименовать выбранный элемент",
          [](App& app) { app.mainWindow().treeView()->renameSelected(); }),
};
// The 14 element rows followed by the rename row, 15 in all. PopupMenuElement uses ElementEntries
// without the tail, so an entry meant for both places belongs in ElementEntries and one for the
// tree alone in TreeTail.
constexpr auto TreeMenu = joined(ElementEntries, TreeTail);

// For the sheet itself, so of the element commands it offers just pasting. The background rows are
// nested here by a submenu pair instead of opening backgroundMenu as PageMenu does.
const MenuEntry SheetMenu[] = {
    act("pasteElementAction"),
    separator(),
    showsAs("MenuItemSheetSettings", "Параметры листа", "sheetSettingsAction"),
    submenu("PopupMenuSheetBackground", "Фон страницы"),
    act("backgroundColorAction"),
    act("backgroundPictureAction"),
    act("backgroundFromClipboardAction"),
    act("defaultBackgroundAction"),
    endSubmenu(),
};

// Looked up by name, so the order does not matter here, unlike in MainMenus. The title is null
// because a pop-up menu has no caption to show.
const MenuDef PopupMenuDefs[] = {
    {"positionMenu", nullptr, PositionMenu},
    {"backgroundMenu", nullptr, BackgroundMenu},
    {"settingsMenu", nullptr, SettingsMenu},
    {"detailScaleMenu", nullptr, DetailScaleMenu},
    {"treeMenu", nullptr, TreeMenu},
    {"PopupMenuElement", nullptr, ElementEntries},
    {"PopupMenuSheet", nullptr, SheetMenu},
};

// clang-format on

} // namespace

// Rows of one submenu stand together and repeat its name and title; rows with a null name belong
// to the top level, and "-" separates at the level of its own row. Sizes are in centimetres, width
// first, with a decimal comma: "A4 портрет (21x29,7)" is 21 wide and 29,7 high. The caption is the
// only place a size is kept, so editing its text can change the size.
std::span<const SizeItem> standardSizeItems() {
    return Sizes;
}
// The span takes its length from the array, so a menu added to MainMenus needs no count changed
// anywhere here.
std::span<const MenuDef> mainMenuDefs() {
    return MainMenus;
}
// Covers the menus made of MenuEntry rows, including those for an element and for the sheet. The
// size list is not among them because its rows have another type and come from
// standardSizeItems().
std::span<const MenuDef> popupMenuDefs() {
    return PopupMenuDefs;
}
