#pragma once

#include <QList>

class QWidget;

// Accessible names for a screen reader: a control that has none of its own
// takes its caption, else the text of the label beside it, else the first line
// of its hint, else the title of the box it stands in. Two controls of one
// panel that would share a name are told apart by the box they stand in (width
// and height, the four margins …); a wizard's steps and a notebook's tabs are
// panels of their own.
namespace AccessibleNames {
// The controls a user can reach with the keyboard or the pointer.
bool isControl(const QWidget* w);
// The panels whose controls must have names distinct from each other: the
// top-level group boxes and the windows.
QList<QWidget*> panelsOf(QWidget* window);
// Names every control of `window` that has no accessible name yet.
void nameControls(QWidget* window);
} // namespace AccessibleNames
