#include "RenderSheet.h"

#include "base/Sheet.h"
#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"

#include <QPainter>

void RenderSheet(QPainter& painter, const TObjectTree& tree, const TSheet& sheet, const QRect& exposed) {
    const QRect area(0, 0, sheet.width(), sheet.height());
    const QRect shown = exposed.isNull() ? area : exposed.intersected(area);
    painter.fillRect(shown, toQColor(sheet.color, Qt::white));
    if (sheet.backgroundVisible && !sheet.background.isEmpty())
        painter.drawImage(area, sheet.background.image);
    paintObjects(painter, tree, shown);
}

QImage RenderSheetPicture(const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm, int factor) {
    if (sheet.width() <= 0 || sheet.height() <= 0 || factor < 1)
        return {};
    QImage image(sheet.width() * factor, sheet.height() * factor, QImage::Format_RGB32);
    if (image.isNull())
        return {}; // more pixels than the machine can hold
    image.fill(Qt::white);
    const int dotsPerMetre = pixelsPerCm * factor * 100;
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    if (factor > 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(factor, factor);
    }
    RenderSheet(painter, tree, sheet);
    return image;
}
