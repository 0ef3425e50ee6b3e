/*
 * Converts a project to and from the bytes a container holds: title, top element's name, preview,
 * element tree, sheet and background. Nothing in the data names these fields, so
 * WriteProjectContent() and ReadProjectContent() must keep the same order. Pictures travel as
 * Image components in length-prefixed blobs, and the tree as a flat list of records whose levels
 * give the nesting. WriteProjectFile() draws the preview, builds the content and hands it to the
 * container writer.
 */
#include "ProjectContent.h"

#include "Bytes.h"
#include "ComponentStream.h"
#include "Container.h"
#include "base/Picture.h"
#include "base/ProgramError.h"
#include "output/RenderSheet.h"
#include "page/ObjectNames.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

// Only the picture is taken back by ReadProjectContent(); the other properties are written for the
// stored component's sake.
TPageObject PreviewHolder(const TPicture& preview) {
    // Aligned right in its panel, sized by its picture, 3 pixels clear on the left and 2 below.
    TPageObject h(ObjectClass::Image);
    h.width = 70;
    h.height = 70;
    h.image.align = TAlign::alRight;
    h.image.autoSize = true;
    h.image.borderSpacing.left = 3;
    h.image.borderSpacing.bottom = 2;
    h.image.proportional = true;
    h.image.stretch = true;
    h.image.transparent = true;
    h.image.picture = preview;
    return h;
}

TPageObject BackgroundHolder(const TSheet& sheet) {
    // Fills the whole sheet, drawn transparently.
    TPageObject h(ObjectClass::Image);
    h.width = sheet.width();
    h.height = sheet.height();
    h.visible = sheet.backgroundVisible;
    h.image.align = TAlign::alClient;
    h.image.stretch = true;
    h.image.transparent = true;
    h.image.picture = sheet.background;
    return h;
}

void WriteComponentBlob(QByteArray& out, const TPageObject& object, const QString& componentName) {
    // An offset, not a pointer, because `out` may reallocate while the component is appended.
    const qsizetype at = out.size();
    bytes::putI64(out, 0); // the length, filled in below
    WriteComponentStream(out, object, componentName);
    // The 8 bytes of the length field itself are not counted: with the blob at 100 and a stream of
    // 50 bytes, `out` ends at 158 and the length is 50.
    const std::int64_t length = out.size() - at - 8;
    QByteArray len;
    bytes::putI64(len, length);
    std::copy(len.cbegin(), len.cend(), out.begin() + at);
}

void ReadComponentBlob(ByteReader& in, TPageObject& object) {
    const std::int64_t length = in.i64();
    ReadComponentStream(in.take(length), object);
}

void WriteSubtree(QByteArray& out, const TObjectNode& top, int topLevel) {
    std::int32_t count = 0;
    // The cast is only for forEachIn(), which takes a mutable node; the callback just counts. The
    // reader needs the count before the first record.
    TObjectTree::forEachIn(const_cast<TObjectNode*>(&top), [&](TObjectNode*) { ++count; });
    bytes::putI32(out, count);
    // Levels follow from the depth below `top`; walk with an explicit stack.
    std::vector<std::pair<const TObjectNode*, int>> stack{{&top, topLevel}};
    while (!stack.empty()) {
        const auto [n, level] = stack.back();
        stack.pop_back();
        bytes::putI32(out, level);
        bytes::putI32(out, n->kind);
        bytes::putI32(out, n->stateNumber);
        bytes::putText(out, n->text);
        if (isVisualKind(n->kind)) {
            if (!n->object)
                throw ProgramError(QStringLiteral("У элемента «%1» нет объекта.").arg(n->text));
            WriteComponentBlob(out, *n->object, NewObjectName());
        }
        // Pushed last to first, so the first child is popped next and its whole subtree is written
        // before its sibling. ReadSubtree() relies on this order, parent before children, to
        // rebuild the nesting.
        for (int i = n->childCount() - 1; i >= 0; --i)
            stack.push_back({n->child(i), level + 1});
    }
}

namespace {
// The smallest record: level, kind, state number and an empty name.
constexpr qsizetype MinRecordSize = 16;

bool knownKind(TObjectKind k) {
    return k == Kind::Project || k == Kind::Group || isCalendarKind(k) || objectClassOfKind(k);
}

NodeRecord readRecord(ByteReader& in) {
    NodeRecord rec;
    rec.level = in.i32();
    rec.kind = in.i32();
    rec.stateNumber = in.i32();
    rec.name = in.text();
    if (!knownKind(rec.kind))
        ByteReader::fail(QStringLiteral("элемент «%1» неизвестного вида %2").arg(rec.name).arg(rec.kind));
    // The kind alone tells whether a component blob follows. The writer asks isVisualKind() and
    // the reader objectClassOfKind(), so both must accept the same kinds, or the next record would
    // be read from the wrong place.
    if (const auto cls = objectClassOfKind(rec.kind)) {
        rec.object = std::make_unique<TPageObject>(*cls);
        ReadComponentBlob(in, *rec.object);
        // The stored name is not kept, just as WriteSubtree() does not write the object's own.
        rec.object->name = NewObjectName();
    }
    return rec;
}

// Moves the object out of `rec`, so callers must count it before this call; the level stays
// readable afterwards.
TObjectNode* fill(TObjectNode* node, NodeRecord& rec) {
    node->kind = rec.kind;
    node->stateNumber = rec.stateNumber;
    node->text = elementName(rec.name); // a name is one line
    node->object = std::move(rec.object);
    return node;
}
} // namespace

Subtree ReadSubtree(ByteReader& in) {
    const std::int32_t count = in.i32();
    if (count < 1)
        ByteReader::fail(QStringLiteral("число элементов %1").arg(count));
    // Refuses an impossible count before any record is read: with 160 bytes left, at most 10
    // records of 16 bytes can follow.
    if (count > in.remaining() / MinRecordSize)
        ByteReader::fail(QStringLiteral("число элементов %1 больше, чем помещается в файле").arg(count));

    Subtree result;
    result.tree = std::make_unique<TObjectTree>();
    TObjectTree& tree = *result.tree;
    NodeRecord first = readRecord(in);
    // A saved subtree may start below level 0; the levels after it are judged against this first
    // one.
    if (first.level < 0 || first.level > MaxNodeLevel)
        ByteReader::fail(QStringLiteral("первый элемент на недопустимом уровне %1").arg(first.level));
    result.firstLevel = first.level;
    result.objectCount = first.object ? 1 : 0;
    TObjectNode* current = fill(tree.setRoot(QString(), 0), first);
    int prev = first.level;
    for (std::int32_t k = 1; k < count; ++k) {
        NodeRecord rec = readRecord(in);
        if (rec.kind == Kind::Project)
            ByteReader::fail(QStringLiteral("элемент проекта «%1» внутри дерева").arg(rec.name));
        // A record may go down one level at most, since its parent must already have been read.
        if (rec.level > prev + 1)
            ByteReader::fail(QStringLiteral("уровень элемента «%1» поднимается с %2 сразу до %3")
                                 .arg(rec.name)
                                 .arg(prev)
                                 .arg(rec.level));
        if (rec.level > MaxNodeLevel)
            ByteReader::fail(
                QStringLiteral("элемент «%1» на недопустимом уровне %2").arg(rec.name).arg(rec.level));
        // Only the top element may stand on the first level. This also catches negative levels and
        // keeps the climb below from going past the root.
        if (rec.level <= result.firstLevel)
            ByteReader::fail(QStringLiteral("элемент «%1» вне сохранённого поддерева").arg(rec.name));
        if (rec.object)
            ++result.objectCount;
        // For levels 0, 1, 2, 2, 1 the second and third records become children, the fourth a
        // sibling without climbing, and the fifth climbs once from level 2 and becomes a sibling
        // of the second.
        if (rec.level == prev + 1) {
            current = fill(tree.appendChild(current, QString(), 0), rec);
        } else {
            for (; prev > rec.level; --prev)
                current = current->parent();
            current = fill(tree.appendSibling(current, QString(), 0), rec);
        }
        prev = rec.level;
    }
    return result;
}

QByteArray WriteProjectContent(const QString& title, const TObjectNode& top, int topLevel,
                               const TPicture& preview, const TSheet& sheet) {
    QByteArray out;
    bytes::putText(out, title);
    // Stored here as well as in the top element's own record.
    bytes::putText(out, top.text);
    WriteComponentBlob(out, PreviewHolder(preview), QStringLiteral("Image7"));
    WriteSubtree(out, top, topLevel);
    bytes::putI32(out, sheet.rightEdge);
    bytes::putI32(out, sheet.bottomEdge);
    bytes::putI32(out, sheet.detailScale);
    bytes::putI32(out, sheet.color);
    bytes::putU8(out, sheet.backgroundVisible ? 1 : 0);
    WriteComponentBlob(out, BackgroundHolder(sheet), QStringLiteral("Image1"));
    return out;
}

ProjectContent ReadProjectContent(QByteArrayView data) {
    ByteReader in(data);
    ProjectContent c;
    c.title = in.text();
    c.elementName = in.text();
    TPageObject preview(ObjectClass::Image);
    // Read into a scratch object, from which only the picture is kept.
    ReadComponentBlob(in, preview);
    c.preview = preview.image.picture;
    c.nodes = ReadSubtree(in);
    c.sheet.rightEdge = in.i32();
    c.sheet.bottomEdge = in.i32();
    c.sheet.detailScale = in.i32();
    c.sheet.color = in.i32();
    c.sheet.backgroundVisible = in.u8() != 0;
    TPageObject background(ObjectClass::Image);
    ReadComponentBlob(in, background);
    c.sheet.background = background.image.picture;
    // Leftover bytes mean the fields were not read as they were written, so the whole content is
    // refused.
    if (!in.atEnd())
        ByteReader::fail(QStringLiteral("лишние байты в конце"));
    // Every size the program can give a sheet reads back as it was. An edge
    // beyond those (left of the origin, or past 1000 cm at the finest detail)
    // could not come from the size fields: it is brought to the nearest size
    // the canvas can show, and the design is kept.
    c.sheet.rightEdge = std::clamp(c.sheet.rightEdge, TSheet::Origin, TSheet::MaxEdge);
    c.sheet.bottomEdge = std::clamp(c.sheet.bottomEdge, TSheet::Origin, TSheet::MaxEdge);
    // Unlike an edge, a scale out of range is not brought to the nearest valid one.
    if (c.sheet.detailScale < 1 || c.sheet.detailScale > 4)
        ByteReader::fail(QStringLiteral("недопустимый масштаб %1").arg(c.sheet.detailScale));
    return c;
}

TPicture MakePreview(const TObjectTree& tree, const TSheet& sheet, const QRect& region, int box) {
    const int w = region.width();
    const int h = region.height();
    if (w <= 0 || h <= 0 || box <= 0)
        return {};
    // The longer side is fitted to `box`: a region of 2000 by 1000 with a box of 100 gives k = 20
    // and an image of 100 by 50. A region smaller than the box is enlarged.
    const double k = w > h ? double(w) / box : double(h) / box;
    const int pw = std::max(1, int(std::nearbyint(w / k)));
    // A very flat region could round to zero: 5000 by 10 in a box of 100 gives a height of 0.2,
    // which is raised to 1.
    const int ph = std::max(1, int(std::nearbyint(h / k)));
    QImage image(pw, ph, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // Painting the scaled sheet directly gives the same picture as scaling
        // a 1:1 snapshot, without holding a sheet-sized image for every save.
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Uses the rounded sizes for each axis, so the region fills the image exactly. The
        // translation is set after the scale and therefore works in sheet pixels.
        p.scale(pw / double(w), ph / double(h));
        p.translate(-region.topLeft());
        RenderSheet(p, tree, sheet);
    }
    return pictureFromImage(image);
}

void WriteProjectFile(const QString& fileName, const QString& title, const TObjectTree& tree,
                      const TSheet& sheet, QByteArrayView key) {
    // The root is dereferenced below, so an empty tree has to be refused first.
    if (tree.isEmpty())
        throw ProgramError(QStringLiteral("Проект пуст."));
    const TPicture preview = MakePreview(tree, sheet, QRect(0, 0, sheet.width(), sheet.height()));
    const QByteArray content = WriteProjectContent(title, *tree.root(), 0, preview, sheet);
    // A null point adds nothing to the stamp, which leaves the time and the counter.
    WriteContainer(fileName, content, key, MakeStamp(QPoint()));
}
