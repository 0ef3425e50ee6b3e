#pragma once

#include <span>

class App;

// An item of the standard-size menu. The caption carries the size; "-" is a separator.
struct SizeItem {
    const char* submenuName; // nullptr for the top level
    const char* submenuTitle;
    const char* caption;
};

// One entry of a menu built from actions and small commands.
struct MenuEntry {
    enum Type { ActionItem, Separator, Item, Submenu, EndSubmenu };
    Type type;
    const char* name;    // objectName of the item or submenu; for ActionItem the action's name
    const char* caption; // Item, Submenu
    const char* hint;    // Item; nullptr for none
    // What an Item does, in this order: triggers `action` (whose picture it also
    // shows), opens the pop-up menu `popup` at the mouse position, clicks the
    // window's tool button `button`, then runs `execute`.
    const char* action;
    const char* popup;
    const char* button;
    void (*execute)(App& app);
};

struct MenuDef {
    const char* name;  // objectName
    const char* title; // title of a main-menu entry; unused for pop-up menus
    std::span<const MenuEntry> entries;
};

// calendarMenu, shapeMenu and lineMenu list the rows of the calendar, shape
// and line kind tables (calendar/CalendarKinds.h, page/ShapeKinds.h).
std::span<const SizeItem> standardSizeItems(); // standardSizeMenu

// The six menus of mainMenuBar, left to right.
std::span<const MenuDef> mainMenuDefs();
// positionMenu, backgroundMenu, settingsMenu, detailScaleMenu and treeMenu.
std::span<const MenuDef> popupMenuDefs();
