#pragma once

#include "PrintLayout.h"

#include <QRect>

class QPainter;

// The calibration page's frame in whole centimetres from the printable area's
// top-left corner: from 1 cm in, to the last whole centimetre that leaves at
// least 1 cm free at the right and bottom.
QRect calibrationFrameCm(const PageGeometry& page);

// Paints the calibration page in `page`'s device units: the frame, a mark
// every centimetre along each side (longer and numbered every 5 cm), and how to
// read it. A printer that prints true puts every mark a whole number of
// centimetres from the printable area's corner; measuring where they land gives
// the printer's offsets and scales.
void paintCalibrationPage(QPainter& painter, const PageGeometry& page);
