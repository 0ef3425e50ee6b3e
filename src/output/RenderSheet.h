#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

class QPainter;
class TObjectTree;
struct TSheet;

// Paints the sheet at 1:1 in sheet pixels: its colour, the background picture
// when it is shown (stretched over the sheet, drawn transparently), and the
// objects in tree order. The caller scales or translates the painter for other
// outputs. Given an exposed rectangle (a screen's repaint), it paints only
// what meets it, and the painter's clip keeps the rest; a null one stands for
// the whole sheet.
void RenderSheet(QPainter& painter, const TObjectTree& tree, const TSheet& sheet,
                 const QRect& exposed = QRect());

// The sheet once in each of `copies`, rectangles in the painter's units (a
// printed page's copies): each the whole sheet, scaled to fill its rectangle
// and clipped to it. The painter is left as it was.
void RenderSheetCopies(QPainter& painter, const TObjectTree& tree, const TSheet& sheet,
                       const QList<QRect>& copies);

// The sheet for a print shop, clipped to the sheet and a bleed of `bleed`
// sheet pixels around it: the colour and the background picture cover the
// bleed too, and filled shapes and stretched pictures that reach an edge run
// on into it.
// No bleed paints the sheet as RenderSheet does, clipped to it.
void RenderSheetWithBleed(QPainter& painter, const TObjectTree& tree, const TSheet& sheet, double bleed);

// The output picture: the sheet rendered into a new white image of its size in
// pixels, `factor` times larger on each side. The image records its physical
// resolution (`pixelsPerCm` × `factor` per centimetre), so the files written
// from it print at the sheet's real size. A sheet without area gives a null image.
QImage RenderSheetPicture(const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm, int factor = 1);

// The most pixels a rendered picture may have (A0 at 600 dots per inch is about 450 million).
constexpr double MaxRenderedPixels = 500e6;

// The rendered picture's size at `scale` picture pixels per sheet pixel: each side rounded.
QSize renderedSize(const TSheet& sheet, double scale);

// The sheet rendered at `scale` picture pixels per sheet pixel, recording
// `pixelsPerCm` (the picture's own, after scaling) as its resolution. A sheet
// without area, or a picture past MaxRenderedPixels or the machine's memory,
// gives a null image.
QImage RenderSheetAt(const TObjectTree& tree, const TSheet& sheet, double pixelsPerCm, double scale);
