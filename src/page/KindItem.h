#pragma once

// An item that chooses the kind of the next new element. The kind is the
// item's image index; the caption becomes the new element's name.
struct KindItem {
    int kind;
    const char* submenuName; // the submenu of the calendar menu holding the item; nullptr in flat menus
    const char* submenuTitle;
    const char* caption;
};
