#pragma once

#include "page/PageObject.h"

#include <QWidget>

// A small picture of an object on a tool panel (picturePreview, shapePreview, linePreview): it
// paints its own copy of the object's look inside its rectangle.
class ObjectPreview : public QWidget {
    Q_OBJECT
public:
    ObjectPreview(ObjectClass c, const char* name, QSize size, QWidget* parent);
    TPageObject object;

    // Repaints after `object` changed.
    void refresh() { update(); }

protected:
    void paintEvent(QPaintEvent* e) override;
};
