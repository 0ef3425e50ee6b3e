#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The red selection frame around the open element. Its rectangle may get a
// zero or negative width or height while a handle is dragged, so it is kept as
// plain numbers (a QRect never normalised).
namespace Frame {

enum Handle { Body = 1, TopLeft = 2, TopRight = 3, BottomRight = 4, BottomLeft = 5 };
constexpr int HandleSize = 7;

// The frame around an object's bounds: 2 pixels larger on every side.
QRect around(const QRect& bounds);
// The rectangle a frame gives an object: 2 pixels smaller on every side.
QRect inside(const QRect& frame);
// The top-left corner of a handle for a frame.
QPoint handlePosition(Handle h, const QRect& frame);

// A drag of the frame body by `delta`, clamped so that at least 5 pixels of the
// frame stay over a canvas of `canvas` size in each direction.
QRect moved(const QRect& frame, QPoint delta, QSize canvas);

// A drag of a corner handle by `delta`: the corner and the two sides it owns
// move with the pointer. A side moving outward stops where the element would
// leave the sheet (`canvas`). Returns false, leaving the frame alone, when the
// rules refuse the move.
bool resize(QRect& frame, Handle h, QPoint delta, QSize canvas);

} // namespace Frame
