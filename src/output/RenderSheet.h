#pragma once

class QPainter;
class TObjectTree;
struct TSheet;

// Paints the sheet at 1:1 in sheet pixels: its colour, the background picture
// when it is shown (stretched over the sheet), and the objects in tree order.
// The caller scales or translates the painter for other outputs.
void RenderSheet(QPainter& painter, const TObjectTree& tree, const TSheet& sheet);
