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
        shown.setBounds(QRect(0, 0, std::min(width(), std::max(object.width, 1)),
                              std::min(height(), std::max(object.height, 1))));
    }
    paintObject(p, shown);
}
