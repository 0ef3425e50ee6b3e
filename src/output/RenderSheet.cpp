/*
 * Draws a sheet in layers through whichever painter it is given: the colour, then the background
 * picture, then the objects. RenderSheet does this in sheet pixels, and the page copies, the print
 * without bleed and the image output call it after setting their own transform or clip. A positive
 * bleed takes a separate path, which walks the tree itself so that it can enlarge objects touching
 * an edge. RenderSheetPicture turns its factor into a scale for RenderSheetAt, which answers an
 * impossible size with a null image.
 */
#include "RenderSheet.h"

#include "base/Sheet.h"
#include "page/ObjectKind.h"
#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"

#include <QPainter>
#include <cmath>

namespace {
// The background picture as the sheet shows it: stretched over `area`, drawn transparently.
void paintBackground(QPainter& painter, const TSheet& sheet, const QRectF& area) {
    if (sheet.backgroundVisible && !sheet.background.isEmpty())
        painter.drawImage(area, transparentPicture(sheet.background.image));
}

// An object's bounds with every side that reaches a sheet edge pushed out by `bleed` pixels.
QRect bledBounds(const QRect& bounds, const QRect& sheet, int bleed) {
    QRect r = bounds;
    // QRect's right and bottom are the last pixel inside, so both rectangles compare like with
    // like. On a sheet 100 wide, an object at x 90 with width 10 has right 99; a bleed of 5 moves
    // that to 104 and leaves the left side alone, making it 15 wide.
    if (r.left() <= sheet.left())
        r.setLeft(sheet.left() - bleed);
    if (r.top() <= sheet.top())
        r.setTop(sheet.top() - bleed);
    if (r.right() >= sheet.right())
        r.setRight(sheet.right() + bleed);
    if (r.bottom() >= sheet.bottom())
        r.setBottom(sheet.bottom() + bleed);
    return r;
}
} // namespace

void RenderSheet(QPainter& painter, const TObjectTree& tree, const TSheet& sheet, const QRect& exposed) {
    const QRect area(0, 0, sheet.width(), sheet.height());
    const QRect shown = exposed.isNull() ? area : exposed.intersected(area);
    painter.fillRect(shown, toQColor(sheet.color, Qt::white));
    // Stretched over the whole area even for a partial repaint, so the picture keeps the same
    // scaling whatever part is exposed.
    paintBackground(painter, sheet, area);
    paintObjects(painter, tree, shown);
}

void RenderSheetCopies(QPainter& painter, const TObjectTree& tree, const TSheet& sheet,
                       const QList<QRect>& copies) {
    const QRect sheetArea(0, 0, sheet.width(), sheet.height());
    for (const QRect& copy : copies) {
        painter.save();
        // Translating before scaling keeps the copy's position in the caller's units. A sheet 400
        // wide in a copy 200 wide is then drawn at 0.5. The sheet's sides are divisors here and
        // must not be zero.
        painter.translate(copy.topLeft());
        painter.scale(double(copy.width()) / sheet.width(), double(copy.height()) / sheet.height());
        // Set after the transform, so the clip is in sheet pixels; intersecting keeps a clip the
        // caller already had.
        painter.setClipRect(sheetArea, Qt::IntersectClip);
        RenderSheet(painter, tree, sheet);
        painter.restore();
    }
}

void RenderSheetWithBleed(QPainter& painter, const TObjectTree& tree, const TSheet& sheet, double bleed) {
    if (bleed <= 0) {
        painter.save();
        painter.setClipRect(QRect(0, 0, sheet.width(), sheet.height()), Qt::IntersectClip);
        RenderSheet(painter, tree, sheet);
        painter.restore();
        return;
    }
    const QRect area(0, 0, sheet.width(), sheet.height());
    const QRectF outer = QRectF(area).adjusted(-bleed, -bleed, bleed, bleed);
    // Object bounds are whole pixels, so the reach is rounded up and the fractional clip trims the
    // surplus: a bleed of 2.4 extends shapes by 3 and shows 2.4 of it.
    const int reach = int(std::ceil(bleed));
    painter.save();
    painter.setClipRect(outer, Qt::IntersectClip);
    painter.fillRect(outer, toQColor(sheet.color, Qt::white));
    paintBackground(painter, sheet, outer);
    tree.forEach([&](TObjectNode* node) {
        if (!isVisualKind(node->kind) || !node->object || !node->object->visible)
            return;
        const TPageObject& o = *node->object;
        // Filled shapes and stretched pictures that reach an edge run on into
        // the bleed; texts, lines and pictures of their own size or proportions
        // keep their place, which a larger box would move or rescale.
        const bool fills = o.objectClass == ObjectClass::Shape ||
                           (o.objectClass == ObjectClass::Image && o.image.stretch && !o.image.proportional);
        const QRect bled = fills ? bledBounds(o.bounds(), area, reach) : o.bounds();
        if (bled == o.bounds()) {
            paintObject(painter, o);
            return;
        }
        // The tree's object must keep its real bounds, so the enlarged box goes to a copy.
        TPageObject copy = o;
        copy.setBounds(bled);
        paintObject(painter, copy);
    });
    painter.restore();
}

QImage RenderSheetPicture(const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm, int factor) {
    return RenderSheetAt(tree, sheet, double(pixelsPerCm) * factor, double(factor));
}

QSize renderedSize(const TSheet& sheet, double scale) {
    return QSize(int(std::lround(sheet.width() * scale)), int(std::lround(sheet.height() * scale)));
}

QImage RenderSheetAt(const TObjectTree& tree, const TSheet& sheet, double pixelsPerCm, double scale) {
    // Written as a negation so that a NaN scale is refused too.
    if (sheet.width() <= 0 || sheet.height() <= 0 || !(scale > 0))
        return {};
    const QSize size = renderedSize(sheet, scale);
    // A small scale can round a side to 0. The product is taken in double because 50000 × 50000
    // would overflow an int.
    if (size.isEmpty() || double(size.width()) * size.height() > MaxRenderedPixels)
        return {};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {}; // more pixels than the machine can hold
    image.fill(Qt::white);
    const int dotsPerMetre = int(std::lround(pixelsPerCm * 100));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    if (scale != 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Uses the rounded size rather than `scale`, so the sheet fills the image exactly: 101
        // pixels at 0.5 round to 51, and the painter scales by 51/101.
        painter.scale(double(size.width()) / sheet.width(), double(size.height()) / sheet.height());
    }
    RenderSheet(painter, tree, sheet);
    return image;
}
