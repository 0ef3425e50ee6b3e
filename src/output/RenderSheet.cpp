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
