#pragma once

#include "base/Color.h"
#include "PageObject.h"

#include <QRect>

class QPainter;

// The two colours of a three-dimensional bevel, as on a classic button face.
constexpr TColor clBevelShadow = clGray;
constexpr TColor clBevelHighlight = clWhite;

// Draws the 1-pixel bevel lines of `shape` along the edges of `bounds`. A lowered
// bevel has its shadow on the top and left, a raised one its highlight there.
void paintBevel(QPainter& painter, const QRect& bounds, TBevelShape shape, TBevelStyle style);
