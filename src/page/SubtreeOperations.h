#pragma once

#include "ObjectTree.h"

#include <QRect>
#include <QSize>

// The box of the visual objects below a node, as Left, Top, Right, Bottom.
struct SubtreeBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    QRect rect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const SubtreeBox&) const = default;
};

// The whole canvas for a node without children; an inverted box (canvas
// width and height, 0, 0) when no descendant carries an object. Hidden ones count.
SubtreeBox SubtreeBounds(const TObjectNode* node, QSize canvas);

// Moves every object below the node by (dx, dy).
void MoveSubtree(TObjectNode* node, int dx, int dy);

// Applies a composite's frame after a drag from `atPress` to `frame`: positions
// are moved and scaled, sizes and fonts stay; after a resize the top-most and
// left-most objects are brought to the frame's top and left edges.
void FitSubtreeToFrame(TObjectNode* node, const QRect& frame, const QRect& atPress, QSize canvas);
