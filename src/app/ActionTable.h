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
    const char* shortcut; // portable key sequence; "" for none
    const char* icon;     // command picture (see commandIcon); "" for none
    int flags;            // ActionFlag bits
    void (*execute)(App& app, QAction* self);
};

// Every action of the main window, in the order they are created.
std::span<const ActionRow> actionRows();

// The file dialog actions (FileOpen1, FileSaveAs1, FileSaveAs3) keep the name
// chosen in their dialog on the action itself, the way the toolkit's dialog
// actions keep it on their dialog: the routine that the accept runs
// (ProjectCode Open, Save, SaveCopy) reads it from there, and a command that saves under
// the known file name without asking writes it there first.
inline constexpr char DialogFileNameProperty[] = "dialogFileName";
inline constexpr char DialogFilterIndexProperty[] = "dialogFilterIndex";

QString dialogFileName(const QAction* action);
void setDialogFileName(QAction* action, const QString& fileName);
