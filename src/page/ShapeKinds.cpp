/*
 * Looks up constant tables that tie object kinds, menu codes and drawing styles together. One
 * template does the searching for the row functions, and the functions below them build on those
 * rows, adding a fallback or a success flag. The line tables also decide how a line's size changes
 * when its kind does. Nothing here changes after compilation, so calls may come in any order, and
 * the spans and row pointers handed out stay valid for the whole run.
 */
#include "ShapeKinds.h"

namespace {

// clang-format off
constexpr ShapeKindRow Shapes[] = {
    {Kind::Rectangle,      "Прямоугольник",             TShapeType::stRectangle,      {0, 3, 16, 10}},
    {Kind::RoundRect,      "Скругленный прямоугольник", TShapeType::stRoundRect,      {0, 3, 16, 10}},
    {Kind::Square,         "Квадрат",                   TShapeType::stSquare,         {2, 2, 12, 12}},
    {Kind::RoundSquare,    "Скругленный квадрат",       TShapeType::stRoundSquare,    {2, 2, 12, 12}},
    {Kind::SquaredDiamond, "Равносторонний ромб",       TShapeType::stSquaredDiamond, {1, 1, 14, 14}},
    {Kind::Diamond,        "Ромб",                      TShapeType::stDiamond,        {0, 3, 16, 10}},
    {Kind::Circle,         "Круг",                      TShapeType::stCircle,         {1, 1, 14, 14}},
    {Kind::Ellipse,        "Эллипс",                    TShapeType::stEllipse,        {0, 3, 16, 10}},
    {Kind::Triangle,       "Треугольник",               TShapeType::stTriangle,       {1, 2, 14, 12}},
};

// The shape column does more than choose the drawing: lineClassOf derives the class from it, so
// changing a row from bsTopLine to bsLeftLine also changes how adaptedLineSize resizes that kind.
constexpr LineKindRow Lines[] = {
    {Kind::HLineRaised,  "Горизонтальная линия приподнятая", "hLineRaisedButton", TBevelShape::bsTopLine,  TBevelStyle::bsRaised},
    {Kind::HLineLowered, "Горизонтальная линия утопленная",  "hLineLoweredButton", TBevelShape::bsTopLine,  TBevelStyle::bsLowered},
    {Kind::VLineRaised,  "Вертикальная линия приподнятая",   "vLineRaisedButton", TBevelShape::bsLeftLine, TBevelStyle::bsRaised},
    {Kind::VLineLowered, "Вертикальная линия утопленная",    "vLineLoweredButton", TBevelShape::bsLeftLine, TBevelStyle::bsLowered},
    {Kind::FrameRaised,  "Рамка приподнятая",                "frameRaisedButton", TBevelShape::bsFrame,    TBevelStyle::bsRaised},
    {Kind::FrameLowered, "Рамка утопленная",                 "frameLoweredButton", TBevelShape::bsFrame,    TBevelStyle::bsLowered},
    {Kind::BoxRaised,    "Платформа приподнятая",            "boxRaisedButton", TBevelShape::bsBox,      TBevelStyle::bsRaised},
    {Kind::BoxLowered,   "Платформа утопленная",             "boxLoweredButton", TBevelShape::bsBox,      TBevelStyle::bsLowered},
};

// Codes stand out of numeric order because the rows follow the menu. Lookups go by code and by
// style and stop at the first match, so both columns must stay free of duplicates; no
// static_assert checks this table.
constexpr FillStyleRow Fills[] = {
    {77, "Сплошная заливка",    TBrushStyle::bsSolid,      Qt::SolidPattern},
    {79, "Нет заливки",         TBrushStyle::bsClear,      Qt::NoBrush},
    {78, "Диагональная левая",  TBrushStyle::bsBDiagonal,  Qt::BDiagPattern},  // "/"
    {82, "Диагональная правая", TBrushStyle::bsFDiagonal,  Qt::FDiagPattern},  // "\"
    {81, "Диагональная клетка", TBrushStyle::bsDiagCross,  Qt::DiagCrossPattern},
    {83, "Горизонтальная",      TBrushStyle::bsHorizontal, Qt::HorPattern},
    {84, "Вертикальная",        TBrushStyle::bsVertical,   Qt::VerPattern},
    {80, "Клетка",              TBrushStyle::bsCross,      Qt::CrossPattern},
};

// Codes 85 to 90 do not overlap the fill codes 77 to 84, so a code found in one of the two tables
// is never found in the other.
constexpr OutlineStyleRow Outlines[] = {
    {90, "Сплошная линия",       TPenStyle::psSolid,      Qt::SolidLine},
    {85, "Нет линии",            TPenStyle::psClear,      Qt::NoPen},
    {89, "Точки",                TPenStyle::psDot,        Qt::DotLine},
    {86, "Тире",                 TPenStyle::psDash,       Qt::DashLine},
    {87, "Тире - точка",         TPenStyle::psDashDot,    Qt::DashDotLine},
    {88, "Тире - точка - точка", TPenStyle::psDashDotDot, Qt::DashDotDotLine},
};
// clang-format on

// Each table holds every kind of its range once, so the ranges the tree
// tests kinds by (ObjectKind.h) and the tables agree.
template <class Row, size_t N>
constexpr bool coversRange(const Row (&rows)[N], TObjectKind first, TObjectKind last) {
    // With exactly as many rows as the range has kinds, all in range and no two alike, no kind can
    // be missing; the loops below therefore need no separate search for gaps.
    if (N != size_t(last - first + 1))
        return false;
    // Comparing every pair is quadratic, but it runs only inside the static_asserts, so a bad row
    // stops the build and costs nothing at run time.
    for (size_t i = 0; i < N; ++i)
        for (size_t j = 0; j < N; ++j)
            if (rows[i].kind < first || rows[i].kind > last || (i != j && rows[i].kind == rows[j].kind))
                return false;
    return true;
}
static_assert(coversRange(Shapes, Kind::FirstShape, Kind::LastShape));
static_assert(coversRange(Lines, Kind::FirstLine, Kind::LastLine));

// The column to search is passed as a member pointer, so one loop serves kinds, codes and styles.
// The table comes by reference, which keeps its length known and makes the returned pointer point
// into the table itself, not into a copy.
template <class Row, class Key, size_t N, class Field>
const Row* rowWhere(const Row (&rows)[N], Field Row::*field, Key key) {
    for (const Row& row : rows)
        if (row.*field == key)
            return &row;
    return nullptr;
}

} // namespace

std::span<const ShapeKindRow> shapeKinds() {
    return Shapes;
}
const ShapeKindRow* shapeKindRow(TObjectKind kind) {
    return rowWhere(Shapes, &ShapeKindRow::kind, kind);
}

std::span<const LineKindRow> lineKinds() {
    return Lines;
}
const LineKindRow* lineKindRow(TObjectKind kind) {
    return rowWhere(Lines, &LineKindRow::kind, kind);
}

std::span<const FillStyleRow> fillStyles() {
    return Fills;
}
const FillStyleRow* fillStyleOfCode(int code) {
    return rowWhere(Fills, &FillStyleRow::code, code);
}
const FillStyleRow* fillStyleOf(TBrushStyle style) {
    return rowWhere(Fills, &FillStyleRow::style, style);
}

std::span<const OutlineStyleRow> outlineStyles() {
    return Outlines;
}
const OutlineStyleRow* outlineStyleOfCode(int code) {
    return rowWhere(Outlines, &OutlineStyleRow::code, code);
}
const OutlineStyleRow* outlineStyleOf(TPenStyle style) {
    return rowWhere(Outlines, &OutlineStyleRow::style, style);
}

// The fallback lets callers draw without checking the kind first; a caller that must tell a real
// shape from another kind needs shapeKindRow and its nullptr.
TShapeType shapeTypeForKind(TObjectKind kind) {
    const ShapeKindRow* row = shapeKindRow(kind);
    return row ? row->shape : TShapeType::stRectangle;
}

TBevelShape bevelShapeForKind(TObjectKind kind) {
    const LineKindRow* row = lineKindRow(kind);
    return row ? row->shape : TBevelShape::bsBox;
}

TBevelStyle bevelStyleForKind(TObjectKind kind) {
    const LineKindRow* row = lineKindRow(kind);
    return row ? row->style : TBevelStyle::bsLowered;
}

// A kind outside the line table gets bsBox from bevelShapeForKind and so lands in BoxOrFrame, like
// a platform.
LineClass lineClassOf(TObjectKind kind) {
    switch (bevelShapeForKind(kind)) {
    case TBevelShape::bsTopLine:
    case TBevelShape::bsBottomLine:
        return LineClass::Horizontal;
    case TBevelShape::bsLeftLine:
    case TBevelShape::bsRightLine:
        return LineClass::Vertical;
    case TBevelShape::bsBox:
    case TBevelShape::bsFrame:
    case TBevelShape::bsSpacer:
        break;
    }
    return LineClass::BoxOrFrame;
}

// The long side survives a change of class and the thin side is set anew. A 200 x 3 horizontal
// line becomes 3 x 200 as a vertical one and 200 x 10 as a box; a 120 x 80 box becomes 120 x 3 as
// a horizontal line. Going back does not restore a lost side: that box returns as 120 x 10.
QSize adaptedLineSize(TObjectKind from, TObjectKind to, QSize size) {
    int w = size.width(), h = size.height();
    const LineClass o = lineClassOf(from), n = lineClassOf(to);
    if (o == n)
        return size;
    // Equal classes have already returned, so in the first case the old class can only be
    // Horizontal or Vertical, and the plain else means Vertical.
    switch (n) {
    case LineClass::BoxOrFrame:
        if (o == LineClass::Horizontal)
            h = 10;
        else
            w = 10;
        break;
    case LineClass::Horizontal:
        // The old height is the line's length and must be copied to the width before the next
        // statement overwrites it with the thickness. A box skips the copy and keeps its own
        // width.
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

// An unknown code leaves `style` as the caller had it, so the result must be tested before the
// value is taken as chosen.
bool brushStyleForCode(int code, TBrushStyle& style) {
    const FillStyleRow* row = fillStyleOfCode(code);
    if (row)
        style = row->style;
    return row != nullptr;
}

bool penStyleForCode(int code, TPenStyle& style) {
    const OutlineStyleRow* row = outlineStyleOfCode(code);
    if (row)
        style = row->style;
    return row != nullptr;
}
