#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>

// Crop marks: hairlines of 0.25 pt in registration colour (all four process
// inks at full strength) that show a cutter where to trim. Lengths are in
// points. Qt's painter knows no CMYK, so the marks are PDF content of their
// own, drawn over the page (withPageBoxes).

constexpr double PointsPerMm = 72.0 / 25.4;

// The distance from the trim edge to the far end of the marks, with a
// millimetre to spare, for a bleed of `bleed` points.
double cropMarksReach(double bleed);

// Marks for the copies `trims` (in points from the page's top-left corner; one
// sheet, or a grid of copies side by side): along every edge line of the
// copies, outside the block they make together, starting a millimetre beyond
// the bleed of `bleed` points. The PDF content operators that draw them on a
// page `pageHeight` points high.
QByteArray cropMarksContent(const QList<QRectF>& trims, double bleed, double pageHeight);
