#pragma once

#include <QList>
#include <QRectF>

class QPainter;
class QTransform;

// Crop marks: hairlines of 0.25 pt in registration colour (all inks at full
// strength) that show a cutter where to trim. Lengths are in points.

constexpr double PointsPerMm = 72.0 / 25.4;

// The distance from the trim edge to the far end of the marks, with a
// millimetre to spare, for a bleed of `bleed` points.
double cropMarksReach(double bleed);

// Marks for the copies `trims` (in points; one sheet, or a grid of copies side
// by side): along every edge line of the copies, outside the block they make
// together, starting a millimetre beyond the bleed of `bleed` points.
// `pointsToDevice` maps points onto the painter's device.
void paintCropMarks(QPainter& painter, const QTransform& pointsToDevice, const QList<QRectF>& trims,
                    double bleed);
