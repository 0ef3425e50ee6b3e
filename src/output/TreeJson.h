#pragma once

#include <QByteArray>

class TObjectTree;

// What the JSON of a sheet says about the sheet itself.
struct SheetInfo {
    int width = 0; // pixels
    int height = 0;
    int pixelsPerCm = 45;
    int detailScale = 1;
};

// The sheet and its element tree as JSON text (UTF-8):
//   {"sheet": {"width", "height", "pixelsPerCm", "detailScale"},
//    "nodes": [{"level", "kind", "stateNumber", "text"[, "class", "name", "properties"]}, …]}
// Nodes come in pre-order (the painting order). A node with an object carries
// its class ("TLabel", "TImage", "TShape", "TBevel"), its component name and
// every property of its class in the order project files store them, under
// the same paths ("Left", "Font.Height", …); enumerations, colours and
// character sets that have a name are written as that name, a font style as
// the array of its members. One node per line, so that the text can be compared by lines.
QByteArray treeToJson(const TObjectTree& tree, const SheetInfo& sheet);
