#pragma once

#include "ObjectKind.h"
#include "PageObject.h"

#include <QRect>
#include <QSize>
#include <span>

// The kinds of filled shapes and of lines, and the fill patterns and outline
// styles of shapes: one table each, read by the menus, the panels, the
// routines, the painter and the icons.

// A filled shape kind; the rows stand in the order of the shapes menu.
struct ShapeKindRow {
    TObjectKind kind;
    const char* caption; // the menu item; new shapes are named after it
    TShapeType shape;
    QRect icon; // where the kind's icon draws the shape, on its 16 x 16 grid
};
std::span<const ShapeKindRow> shapeKinds();
const ShapeKindRow* shapeKindRow(TObjectKind kind); // nullptr for another kind

// A line, frame or platform kind; the rows stand in the order of the lines
// menu and of the line panel's buttons.
struct LineKindRow {
    TObjectKind kind;
    const char* caption; // the menu item and the panel button's hint; new lines are named after it
    const char* button;  // the line panel's button
    TBevelShape shape;
    TBevelStyle style;
};
std::span<const LineKindRow> lineKinds();
const LineKindRow* lineKindRow(TObjectKind kind); // nullptr for another kind

// A fill pattern of the pattern menu. The code is also the item's image index.
struct FillStyleRow {
    int code;
    const char* caption;
    TBrushStyle style;
    Qt::BrushStyle brush; // how the sheet paints it
};
std::span<const FillStyleRow> fillStyles();
const FillStyleRow* fillStyleOfCode(int code);      // nullptr for another code
const FillStyleRow* fillStyleOf(TBrushStyle style); // nullptr for a style no menu offers

// An outline style of the outline menu. The code is also the item's image index.
struct OutlineStyleRow {
    int code;
    const char* caption;
    TPenStyle style;
    Qt::PenStyle pen; // how the sheet paints it
};
std::span<const OutlineStyleRow> outlineStyles();
const OutlineStyleRow* outlineStyleOfCode(int code);
const OutlineStyleRow* outlineStyleOf(TPenStyle style);

// What each shape and line kind draws; a kind of another family draws a
// rectangle or a sunken box.
TShapeType shapeTypeForKind(TObjectKind kind);
TBevelShape bevelShapeForKind(TObjectKind kind);
TBevelStyle bevelStyleForKind(TObjectKind kind);

// Line kinds fall into three classes when one turns into another.
enum class LineClass { BoxOrFrame, Horizontal, Vertical };
LineClass lineClassOf(TObjectKind kind);
// The size a line of kind `from` and size `size` gets when it becomes kind `to`.
QSize adaptedLineSize(TObjectKind from, TObjectKind to, QSize size);

// The fill pattern or outline style of a style menu code; false for another code.
bool brushStyleForCode(int code, TBrushStyle& style);
bool penStyleForCode(int code, TPenStyle& style);
