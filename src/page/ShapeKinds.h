#pragma once

#include "ObjectKind.h"
#include "PageObject.h"

#include <QSize>

// What each shape and line kind draws.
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
