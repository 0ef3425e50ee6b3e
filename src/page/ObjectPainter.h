#pragma once

#include "PageObject.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;
class TObjectTree;

// The one place where sheet objects are drawn. The canvas, the renderer, the
// previews and printing all call these, so every output looks the same.
// Coordinates are sheet pixels; callers translate or scale the painter.

// The font a label is painted and measured with. The face "default" is DejaVu
// Sans; Height is used as the pixel size (0 is the default 9 points, 12 px).
QFont qFontOf(const TFont& font);
// The size in points a label's font is painted at: a Height of 0 (no height
// stored) paints at the default 9 points, a positive Height as its pixels.
int paintedPointSize(const TFont& font);

// A label's auto-size: the widest line by the number of lines times the line
// spacing. Lines end at "\r\n", "\n" or "\r"; a trailing break adds an empty line.
// A label that wraps its words keeps its width and takes the height of its
// wrapped lines.
QSize measureLabel(const TPageObject& label);
// Gives an auto-sized label the size measureLabel() reports; others are left alone.
void autoSizeLabel(TPageObject& label);

// The largest font size in points (1 … MaxFittedPointSize) at which the label's
// text is no taller than the box (and, when the label wraps its words, fits
// the box's width with no word sticking out); 1 when even that does not fit.
constexpr int MaxFittedPointSize = 4000;
int fittingPointSize(const TPageObject& label, QSize box);

// A picture drawn transparently: one without an alpha channel drops the colour
// of its bottom-left pixel; one with an alpha channel keeps its own.
QImage transparentPicture(const QImage& image);

// Paints one object inside its own bounds; an invisible object paints nothing.
void paintObject(QPainter& painter, const TPageObject& object);

// Paints every visual object of the tree in pre-order, so later elements lie
// over earlier ones. Objects entirely outside `exposed` are skipped.
void paintObjects(QPainter& painter, const TObjectTree& tree, const QRect& exposed);
