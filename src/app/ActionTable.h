#pragma once

#include <QString>
#include <span>

class App;
class QAction;

// Flags of an action row.
namespace ActionFlag {
constexpr int Checkable = 1;
constexpr int Checked = 2;  // checked when the window is built
constexpr int Disabled = 4; // disabled when the window is built
// The shortcut is shown in the menu only: the focused text editor handles the
// key itself, and elsewhere (the object tree) the key is left alone.
constexpr int EditorShortcut = 8;
} // namespace ActionFlag

// One action of the main window: what it looks like and the routine it runs.
// The handler only calls command routines with their codes; at most it first
// puts back a check mark that the routine itself toggles.
struct ActionRow {
    const char* name;     // objectName, the component name the window layout gives it
    const char* caption;  // text
    const char* hint;     // tool tip and status tip; "" for none
    const char* shortcut; // portable key sequences separated by ";", the first shown; "" for none
    const char* icon;     // command picture (see commandIcon); "" for none
    int flags;            // ActionFlag bits
    void (*execute)(App& app, QAction* self);
};

// Every action of the main window, in the order they are created.
std::span<const ActionRow> actionRows();

// The filter a file dialog action's dialog last gave, kept on the action for the run.
inline constexpr char DialogFilterIndexProperty[] = "dialogFilterIndex";
