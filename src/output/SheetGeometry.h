#pragma once

#include "page/SubtreeOperations.h"

#include <QMargins>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

class TObjectTree;

// The size arithmetic of the sheet: standard sizes, centimetres and pixels,
// margins, trimming to the objects and a change of the detail scale.

// The size in a standard size's caption: the numbers between the first "(",
// the first Latin "x" and the first ")", with a comma as the decimal
// separator ("A4 портрет (21x29,7)" is 21 × 29.7 cm). None for a caption
// without that form.
std::optional<QSizeF> sizeInCaption(const QString& caption);

// Reads a size typed as "21x29,7" (or "21x29.7", or with a Cyrillic "х"):
// width and height in centimetres, each above 0 and at most 1000. None for
// anything else.
std::optional<QSizeF> parseSheetSize(const QString& text);

// The sheet's pixels for a size in centimetres at `pixelsPerCm`.
QSize sheetPixels(QSizeF cm, int pixelsPerCm);

// The objects' box of a sheet (SubtreeBounds of the project node). A project
// whose elements carry no object at all has the whole sheet as its box, as an
// empty project has.
SubtreeBox objectsBox(const TObjectTree& tree, QSize sheet);

// The margins between the sheet's edges and the objects' box, in pixels.
QMargins objectMargins(const SubtreeBox& box, QSize sheet);

// Where the objects go and how large the sheet becomes when the edges close
// in on the objects' box, leaving `margins` around it (trimming: no margins).
struct SheetFit {
    QPoint shift; // added to every object's position
    QSize size;   // the sheet's new size in pixels
};
SheetFit fitSheetToObjects(const SubtreeBox& box, const QMargins& margins);
