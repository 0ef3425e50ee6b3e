#pragma once

#include "page/PageObject.h"

#include <QWidget>

class TObjectTree;
struct TSheet;

// The white sheet the objects are painted on (Panel1). It paints the sheet and
// its element tree as the renderer does, so the painting order is always the
// tree's order, and finds a clicked object from the top of that order down.
// The owner places and sizes it to the sheet.
class SheetCanvas : public QWidget {
    Q_OBJECT
public:
    SheetCanvas(const TObjectTree& tree, const TSheet& sheet, QWidget* parent);

signals:
    // A press and a release of the left button over the same object.
    void objectClicked(TPageObject* object);
    // A press and a release of the left button where no object is.
    void sheetClicked();
    // The context menu is asked for over `object` (null: over the empty sheet), at `globalPos`.
    void contextMenuRequested(TPageObject* object, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    const TObjectTree& m_tree;
    const TSheet& m_sheet;
    TPageObject* m_pressed = nullptr;
    bool m_pressedOnSheet = false;
};
