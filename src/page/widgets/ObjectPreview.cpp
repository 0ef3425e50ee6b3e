#include "ObjectPreview.h"

#include "page/ObjectPainter.h"

#include <QPainter>

ObjectPreview::ObjectPreview(ObjectClass c, const char* name, QSize size, QWidget* parent)
    : QWidget(parent), object(c) {
    setObjectName(QString::fromLatin1(name));
    setFixedSize(size);
    object.setBounds(QRect(QPoint(0, 0), size));
    // The picture preview always fits its picture, keeping the proportions.
    object.image.stretch = true;
    object.image.proportional = true;
    object.image.transparent = true;
}

void ObjectPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    TPageObject shown = object;
    if (shown.objectClass == ObjectClass::Shape || shown.objectClass == ObjectClass::Image) {
        // The preview is drawn at its own size, whatever the object's size.
        shown.setBounds(rect());
    } else {
        // A line shows as a line across the preview, a frame or platform fills it:
        // the kind is what the preview tells, whatever the object's size.
        const QRect area = rect().adjusted(4, 4, -4, -4);
        switch (shown.bevel.shape) {
        case TBevelShape::bsTopLine:
        case TBevelShape::bsBottomLine:
            shown.setBounds(QRect(area.left(), area.center().y() - 1, area.width(), 3));
            break;
        case TBevelShape::bsLeftLine:
        case TBevelShape::bsRightLine:
            shown.setBounds(QRect(area.center().x() - 1, area.top(), 3, area.height()));
            break;
        case TBevelShape::bsBox:
        case TBevelShape::bsFrame:
        case TBevelShape::bsSpacer:
            shown.setBounds(area);
            break;
        }
    }
    paintObject(p, shown);
}
