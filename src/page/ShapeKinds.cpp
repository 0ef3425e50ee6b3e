#include "ShapeKinds.h"

TShapeType shapeTypeForKind(TObjectKind kind) {
    switch (kind) {
    case Kind::Ellipse:
        return TShapeType::stEllipse;
    case Kind::Circle:
        return TShapeType::stCircle;
    case Kind::Square:
        return TShapeType::stSquare;
    case Kind::RoundRect:
        return TShapeType::stRoundRect;
    case Kind::SquaredDiamond:
        return TShapeType::stSquaredDiamond;
    case Kind::Diamond:
        return TShapeType::stDiamond;
    case Kind::Triangle:
        return TShapeType::stTriangle;
    case Kind::RoundSquare:
        return TShapeType::stRoundSquare;
    default:
        return TShapeType::stRectangle;
    }
}

TBevelShape bevelShapeForKind(TObjectKind kind) {
    if (kind == 91 || kind == 92)
        return TBevelShape::bsBox;
    if (kind == 93 || kind == 94)
        return TBevelShape::bsFrame;
    if (kind == 95 || kind == 96)
        return TBevelShape::bsTopLine;
    return TBevelShape::bsLeftLine;
}

TBevelStyle bevelStyleForKind(TObjectKind kind) {
    return kind % 2 == 0 ? TBevelStyle::bsRaised : TBevelStyle::bsLowered;
}

LineClass lineClassOf(TObjectKind kind) {
    if (kind == 95 || kind == 96)
        return LineClass::Horizontal;
    if (kind == 97 || kind == 98)
        return LineClass::Vertical;
    return LineClass::BoxOrFrame;
}

QSize adaptedLineSize(TObjectKind from, TObjectKind to, QSize size) {
    int w = size.width(), h = size.height();
    const LineClass o = lineClassOf(from), n = lineClassOf(to);
    if (o == n)
        return size;
    switch (n) {
    case LineClass::BoxOrFrame:
        if (o == LineClass::Horizontal)
            h = 10;
        else
            w = 10;
        break;
    case LineClass::Horizontal:
        if (o == LineClass::Vertical)
            w = h;
        h = 3;
        break;
    case LineClass::Vertical:
        if (o == LineClass::Horizontal)
            h = w;
        w = 3;
        break;
    }
    return QSize(w, h);
}

bool brushStyleForCode(int code, TBrushStyle& style) {
    switch (code) {
    case 77:
        style = TBrushStyle::bsSolid;
        return true;
    case 79:
        style = TBrushStyle::bsClear;
        return true;
    case 78:
        style = TBrushStyle::bsBDiagonal;
        return true;
    case 82:
        style = TBrushStyle::bsFDiagonal;
        return true;
    case 81:
        style = TBrushStyle::bsDiagCross;
        return true;
    case 83:
        style = TBrushStyle::bsHorizontal;
        return true;
    case 84:
        style = TBrushStyle::bsVertical;
        return true;
    case 80:
        style = TBrushStyle::bsCross;
        return true;
    default:
        return false;
    }
}

bool penStyleForCode(int code, TPenStyle& style) {
    switch (code) {
    case 90:
        style = TPenStyle::psSolid;
        return true;
    case 85:
        style = TPenStyle::psClear;
        return true;
    case 89:
        style = TPenStyle::psDot;
        return true;
    case 86:
        style = TPenStyle::psDash;
        return true;
    case 87:
        style = TPenStyle::psDashDot;
        return true;
    case 88:
        style = TPenStyle::psDashDotDot;
        return true;
    default:
        return false;
    }
}
