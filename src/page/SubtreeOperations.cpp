/*
 * Measures, moves and rescales the objects below a tree node, leaving the node's own object alone.
 * All three operations share one walk that skips nodes of non-visual kind or without an object but
 * still descends through them.
 */
#include "SubtreeOperations.h"

#include <algorithm>
#include <cmath>

namespace {
// Every object strictly below `node`, in pre-order.
template <typename F> void forEachObjectBelow(const TObjectNode* node, F f) {
    for (int i = 0; i < node->childCount(); ++i)
        TObjectTree::forEachIn(node->child(i), [&](TObjectNode* n) {
            if (isVisualKind(n->kind) && n->object)
                f(*n->object);
        });
}

// Clamping comes first because casting a double beyond the range of int is undefined. Fractions
// drop toward zero: -2.7 gives -2.
int truncated(double v) {
    return static_cast<int>(std::trunc(std::clamp(v, -1e9, 1e9)));
}
} // namespace

SubtreeBox SubtreeBounds(const TObjectNode* node, QSize canvas) {
    if (!node || !node->hasChildren())
        return {0, 0, canvas.width(), canvas.height()};
    SubtreeBox b{canvas.width(), canvas.height(), 0, 0};
    forEachObjectBelow(node, [&](const TPageObject& o) {
        b.left = std::min(b.left, o.left);
        b.top = std::min(b.top, o.top);
        b.right = std::max(b.right, o.left + o.width);
        b.bottom = std::max(b.bottom, o.top + o.height);
    });
    return b;
}

void MoveSubtree(TObjectNode* node, int dx, int dy) {
    if (!node)
        return;
    forEachObjectBelow(node, [&](TPageObject& o) {
        o.left += dx;
        o.top += dy;
    });
}

void FitSubtreeToFrame(TObjectNode* node, const QRect& frame, const QRect& atPress, QSize canvas) {
    if (!node)
        return;
    const int dx = frame.left() - atPress.left();
    const int dy = frame.top() - atPress.top();
    // A frame that was pressed with no width or height cannot be scaled from.
    const double sx = atPress.width() != 0 ? double(frame.width()) / atPress.width() : 1.0;
    const double sy = atPress.height() != 0 ? double(frame.height()) / atPress.height() : 1.0;
    int minL = canvas.width(), minT = canvas.height();
    forEachObjectBelow(node, [&](TPageObject& o) {
        o.left = truncated(sx * (o.left + dx));
        o.top = truncated(sy * (o.top + dy));
        minL = std::min(minL, o.left);
        minT = std::min(minT, o.top);
    });
    // Scaling works from the sheet's origin, so it also displaces the group. Stretching a frame at
    // 100 from width 100 to 200 sends objects at 100 and 150 to 200 and 300; the shift of -100
    // then puts them at 100 and 200. A pure move needs no such correction.
    if (sx != 1.0 || sy != 1.0) {
        const int ox = frame.left() - minL, oy = frame.top() - minT;
        forEachObjectBelow(node, [&](TPageObject& o) {
            o.left += ox;
            o.top += oy;
        });
    }
}
