#include "ShapePainter.h"

#include "ShapeKinds.h"

#include <QPainter>
#include <QPointF>
#include <algorithm>

namespace {

Qt::BrushStyle qBrushStyle(TBrushStyle s) {
    // bsImage and bsPattern are in no menu; no pattern picture is ever kept: fill solid.
    const FillStyleRow* fill = fillStyleOf(s);
    return fill ? fill->brush : Qt::SolidPattern;
}

Qt::PenStyle qPenStyle(TPenStyle s) {
    // psinsideFrame and psPattern are in no menu: the outline is always inside the bounds.
    const OutlineStyleRow* outline = outlineStyleOf(s);
    return outline ? outline->pen : Qt::SolidLine;
}

bool usesSquare(TShapeType t) {
    return t == TShapeType::stSquare || t == TShapeType::stRoundSquare || t == TShapeType::stCircle ||
           t == TShapeType::stSquaredDiamond;
}

} // namespace

void paintShape(QPainter& painter, const QRect& bounds, const TShapeProps& shape) {
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    QRect box = bounds;
    if (usesSquare(shape.shape)) {
        const int side = std::min(box.width(), box.height());
        box = QRect(box.left() + (box.width() - side) / 2, box.top() + (box.height() - side) / 2, side, side);
    }

    const Qt::PenStyle penStyle = qPenStyle(shape.penStyle);
    // The outline is stroked along a path inset by half its width, so that its
    // outer edge lies on the box and pixel-aligned outlines stay crisp.
    const int penWidth =
        penStyle == Qt::NoPen ? 0 : std::clamp(shape.penWidth, 1, std::min(box.width(), box.height()));
    const qreal inset = penWidth / 2.0;
    const QRectF r = QRectF(box).adjusted(inset, inset, -inset, -inset);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBackgroundMode(Qt::TransparentMode); // hatches leave the inside see-through
    const bool polygon = shape.shape == TShapeType::stSquaredDiamond ||
                         shape.shape == TShapeType::stDiamond || shape.shape == TShapeType::stTriangle;
    // Round joins keep the pointed corners of diamonds and triangles inside the box.
    // Flat caps keep dashes at their length.
    QPen pen(toQColor(shape.penColor), penWidth, penStyle, Qt::FlatCap,
             polygon ? Qt::RoundJoin : Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(QBrush(toQColor(shape.brushColor, Qt::white), qBrushStyle(shape.brushStyle)));

    switch (shape.shape) {
    case TShapeType::stRectangle:
    case TShapeType::stSquare:
        // Pixel-aligned anyway; and antialiased thin outlines get grey corners.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawRect(r);
        break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: {
        const qreal radius = std::min(r.width(), r.height()) / 4;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case TShapeType::stEllipse:
    case TShapeType::stCircle:
        painter.drawEllipse(r);
        break;
    case TShapeType::stSquaredDiamond:
    case TShapeType::stDiamond: {
        const QPointF c = r.center();
        const QPointF points[4] = {
            {r.left(), c.y()}, {c.x(), r.top()}, {r.right(), c.y()}, {c.x(), r.bottom()}};
        painter.drawPolygon(points, 4);
        break;
    }
    case TShapeType::stTriangle: {
        const QPointF points[3] = {
            {r.left(), r.bottom()}, {r.center().x(), r.top()}, {r.right(), r.bottom()}};
        painter.drawPolygon(points, 3);
        break;
    }
    }
    painter.restore();
}
