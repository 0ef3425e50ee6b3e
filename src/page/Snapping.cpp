/*
 * Gathers candidate lines from the sheet and the object tree, then shifts or resizes a box so that
 * it meets the nearest ones. snapLines walks the tree once to fill the two lists, and snapBox
 * needs only those lists, so they can be reused while the other elements stay put. Horizontal and
 * vertical pulls are worked out independently.
 */
#include "Snapping.h"

#include "SubtreeOperations.h"

#include <cstdlib>

namespace {
// The far edge is left plus width, because QRect::right() is one less. A sheet 800 wide thus gives
// 0, 400 and 800.
void addBox(SnapLines& out, const QRect& r) {
    out.xs << r.left() << r.left() + r.width() / 2 << r.left() + r.width();
    out.ys << r.top() << r.top() + r.height() / 2 << r.top() + r.height();
}

void collect(SnapLines& out, const TObjectNode* node, QSize sheet, const TObjectNode* moving) {
    for (int i = 0; i < node->childCount(); ++i) {
        const TObjectNode* n = node->child(i);
        if (n == moving)
            continue;
        if (isCompositeKind(n->kind)) {
            // The element being moved inside a group snaps to the group's other members.
            if (moving && n->isAncestorOf(moving)) {
                collect(out, n, sheet, moving);
                continue;
            }
            const SubtreeBox b = SubtreeBounds(n, sheet);
            // A composite whose descendants carry no object has an inverted box, which must not
            // become lines.
            if (n->hasChildren() && b.right > b.left && b.bottom > b.top)
                addBox(out, b.rect());
            continue;
        }
        // A hidden object adds no lines of its own, yet its children are still visited below.
        if (n->object && n->object->visible)
            addBox(out, n->object->bounds());
        collect(out, n, sheet, moving);
    }
}

// The pull of the nearest line on the positions `at` of a box: the offset to
// add, and the line; nothing within `reach`.
struct Pull {
    int by = 0;
    std::optional<int> line;
};

Pull nearest(const QList<int>& at, const QList<int>& lines, int reach) {
    Pull best;
    // Starting one past `reach` accepts a line exactly `reach` away. The strict comparison keeps
    // the first of equally near lines.
    int bestDistance = reach + 1;
    for (int line : lines)
        for (int p : at) {
            const int d = std::abs(line - p);
            if (d < bestDistance) {
                bestDistance = d;
                best = {line - p, line};
            }
        }
    return best;
}
} // namespace

SnapLines snapLines(const TObjectTree& tree, QSize sheet, const TObjectNode* moving) {
    SnapLines out;
    addBox(out, QRect(QPoint(0, 0), sheet));
    if (const TObjectNode* root = tree.root())
        collect(out, root, sheet, moving);
    return out;
}

Snapped snapBox(const QRect& box, const SnapEdges& edges, const SnapLines& lines, int reach) {
    Snapped out{box, std::nullopt, std::nullopt};
    const int l = box.left(), t = box.top(), r = box.left() + box.width(), b = box.top() + box.height();
    if (edges.centres) {
        // The centre of an odd width lies between two pixels: it snaps to the line left of it.
        const Pull x = nearest({l, l + box.width() / 2, r}, lines.xs, reach);
        const Pull y = nearest({t, t + box.height() / 2, b}, lines.ys, reach);
        out.box.translate(x.by, y.by);
        out.guideX = x.line;
        out.guideY = y.line;
        return out;
    }
    if (edges.left || edges.right) {
        const Pull x = nearest({edges.left ? l : r}, lines.xs, reach);
        // setLeft leaves the right edge in place, so the width absorbs the pull; the other branch
        // keeps the left edge. With no line in reach the pull is 0 and the box is unchanged.
        if (edges.left)
            out.box.setLeft(l + x.by);
        else
            out.box.setWidth(box.width() + x.by);
        out.guideX = x.line;
    }
    if (edges.top || edges.bottom) {
        const Pull y = nearest({edges.top ? t : b}, lines.ys, reach);
        if (edges.top)
            out.box.setTop(t + y.by);
        else
            out.box.setHeight(box.height() + y.by);
        out.guideY = y.line;
    }
    return out;
}
