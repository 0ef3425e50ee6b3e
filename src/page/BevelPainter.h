#pragma once

#include "PageObject.h"
#include "base/Color.h"

#include <QRect>

class QPainter;

// The two colours of a three-dimensional bevel: a dark edge and a light one.
// The light edge is a light grey, not white, so that on a white sheet a raised
// line (light above dark) and a sunken one (dark above light) still differ.
constexpr TColor clBevelShadow = clGray;
constexpr TColor clBevelHighlight = 0xD4D4D4;

// Draws the 1-pixel bevel lines of `shape` along the edges of `bounds`. A lowered
// bevel has its shadow on the top and left, a raised one its highlight there.
void paintBevel(QPainter& painter, const QRect& bounds, TBevelShape shape, TBevelStyle style);
