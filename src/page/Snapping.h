#pragma once

#include "ObjectTree.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

// Snapping an element being moved or resized to lines of the sheet: its edges
// and centre lines, and the edges and centres of the other elements. All in
// sheet pixels.
struct SnapLines {
    QList<int> xs; // vertical lines
    QList<int> ys; // horizontal lines
};

// The lines an element `moving` may snap to on a sheet of `sheet` size: the
// sheet's edges and centres, and for every other element its edges and
// centre. A group or calendar counts as one element (its objects' box),
// unless `moving` lies inside it; hidden objects and `moving` itself give none.
SnapLines snapLines(const TObjectTree& tree, QSize sheet, const TObjectNode* moving);

// Which edges of a box follow the pointer.
struct SnapEdges {
    bool left = false, top = false, right = false, bottom = false;
    bool centres = false; // a move: the centre lines snap too
};

// Where a box ends up once snapped, and the lines it snapped to (at most one
// each way).
struct Snapped {
    QRect box;
    std::optional<int> guideX, guideY;
};

// Snaps `box` to the nearest line within `reach` pixels, each way on its own.
// A move shifts the whole box (its left edge, centre or right edge to the
// line); a resize moves only the edges that follow the pointer.
Snapped snapBox(const QRect& box, const SnapEdges& edges, const SnapLines& lines, int reach);
