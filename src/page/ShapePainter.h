#pragma once

#include "PageObject.h"

#include <QRect>

class QPainter;

// Draws a filled shape inside `bounds`: the outline stays inside them, and the
// square, round square, circle and squared diamond use the largest centred square.
void paintShape(QPainter& painter, const QRect& bounds, const TShapeProps& shape);
