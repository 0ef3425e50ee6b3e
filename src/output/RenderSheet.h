#pragma once

#include <QImage>
#include <QRect>

class QPainter;
class TObjectTree;
struct TSheet;

// Paints the sheet at 1:1 in sheet pixels: its colour, the background picture
// when it is shown (stretched over the sheet), and the objects in tree order.
// The caller scales or translates the painter for other outputs. Given an
// exposed rectangle (a screen's repaint), it paints only what meets it, and the
// painter's clip keeps the rest; a null one stands for the whole sheet.
void RenderSheet(QPainter& painter, const TObjectTree& tree, const TSheet& sheet,
                 const QRect& exposed = QRect());

// The output picture: the sheet rendered into a new white image of its size in
// pixels, `factor` times larger on each side. The image records its physical
// resolution (`pixelsPerCm` × `factor` per centimetre), so the files written
// from it print at the sheet's real size. A sheet without area gives a null image.
QImage RenderSheetPicture(const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm, int factor = 1);
