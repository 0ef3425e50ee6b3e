#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, drawn with QPainter the first time they are asked
// for and kept for the rest of the run. None is ever null.

// The picture of an image index: an element kind (the project, text, image,
// group, the kinds of the shape, line and calendar tables and the calendar
// kinds beyond them), a code of the fill pattern or outline style tables, or a
// text alignment (39-41). An index without a picture of its own shows an
// empty page.
QIcon morvIcon(int imageIndex);
QPixmap morvPixmap(int imageIndex, int size = 16);

// The picture of a command, by name: "open", "save", "output", "settings",
// "new", "help", "assistant", "wizard", "duplicate", "delete", "cut", "copy",
// "paste", "order", "undo", "redo", "visibility", "sheet", "proportional",
// "finish", "font", "colorText", "colorBack", "transparent", "wordWrap". Other names show a small grey
// square.
QIcon commandIcon(const QString& name);
