#pragma once

#include <QObject>

class App;
class MainWindow;
class QWidget;

// Which keys the focused control of the main window keeps and which go to the
// program's commands. A text field keeps its own editing keys (undo, cut, copy,
// paste, delete …); everywhere else those keys edit the elements. The arrow keys
// move the open element by one pixel (ten with Shift) unless the focus is in a
// text field, a list or another control that moves with them; Escape ends the edit.
// The standard text-editing commands are enabled only while a text field has the focus.
class KeyRouting : public QObject {
    Q_OBJECT
public:
    KeyRouting(App& app, MainWindow& window);

    // A control whose keys edit text: a line, a text box, a number field.
    static bool isTextField(const QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool inWindow(const QWidget* w) const;
    bool editOpen() const; // an element's panel or frame is shown
    void focusChanged(QWidget* now);

    App& m_app;
    MainWindow& m_window;
};
