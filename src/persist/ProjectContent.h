#pragma once

#include "base/Sheet.h"
#include "page/ObjectTree.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class ByteReader;

// The plain layout of project files, checkpoints and the element clipboard:
// title, element name, the preview picture, the node records of one subtree,
// then the sheet's edges, detail scale, colour, background flag and background.

// Nodes deeper than this are refused: no design nests anywhere near it, and
// the tree code must not be handed a damaged file's million-level chain.
constexpr int MaxNodeLevel = 1000;

// One node as stored. `object` is set exactly for the kinds 1…168.
struct NodeRecord {
    std::int32_t level = 0;
    TObjectKind kind = 0;
    std::int32_t stateNumber = 0;
    QString name;
    std::unique_ptr<TPageObject> object;
};

// The two picture holders of the main window, as they are stored.
TPageObject PreviewHolder(const TPicture& preview);
TPageObject BackgroundHolder(const TSheet& sheet);

// An 8-byte length and one component stream stored under `componentName`.
void WriteComponentBlob(QByteArray& out, const TPageObject& object, const QString& componentName);
// Reads a blob into `object` (whose class must be the stored one).
void ReadComponentBlob(ByteReader& in, TPageObject& object);

// The node count and the records of `top`'s subtree in pre-order, levels
// counted from `topLevel`. Objects are stored under fresh component names.
void WriteSubtree(QByteArray& out, const TObjectNode& top, int topLevel);

// A subtree read completely: a detached tree whose root is the first record.
// Every object has a fresh component name.
struct Subtree {
    std::unique_ptr<TObjectTree> tree;
    int firstLevel = 0;
    int objectCount = 0;
};
// Reads and checks a node count and its records. Throws a ProgramError on
// any damage; nothing outside the returned tree is touched.
Subtree ReadSubtree(ByteReader& in);

// The sheet values a project file carries.
struct SheetValues {
    std::int32_t rightEdge = 0;
    std::int32_t bottomEdge = 0;
    std::int32_t detailScale = 1;
    TColor color = clWhite;
    bool backgroundVisible = false;
    TPicture background;
};

// A whole content, parsed and checked.
struct ProjectContent {
    QString title;
    QString elementName;
    TPicture preview;
    Subtree nodes;
    SheetValues sheet;
};

// The content of a file for the subtree of `top` (the root for a project).
QByteArray WriteProjectContent(const QString& title, const TObjectNode& top, int topLevel,
                               const TPicture& preview, const TSheet& sheet);
// Parses a whole content; the bytes must end exactly where the content does.
// Throws a ProgramError, with nothing changed anywhere, when it is damaged.
ProjectContent ReadProjectContent(QByteArrayView content);

// Writes a tree and a sheet as a project file under `key`; the preview is
// made from the tree. For the batch commands, which have no window.
void WriteProjectFile(const QString& fileName, const QString& title, const TObjectTree& tree,
                      const TSheet& sheet, QByteArrayView key);

// The preview of a region of the sheet: fitted into a `box`×`box` square by
// the longer side, as a bitmap picture.
TPicture MakePreview(const TObjectTree& tree, const TSheet& sheet, const QRect& region, int box = 70);
