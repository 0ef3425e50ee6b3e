#pragma once

#include "ui/ToolPanel.h"

#include <span>

class ObjectPreview;
class QMenu;
class QSlider;

// shapeToolPanel: the panel of an open shape — its kind, fill and outline colours,
// fill pattern (fillPatternMenu), outline style (outlineStyleMenu), outline width
// (outlineWidthSlider) and the preview shapePreview. It reports what the user asks for; the
// window runs the shape routines.
class ShapePanel : public ToolPanel {
    Q_OBJECT
public:
    explicit ShapePanel(QWidget* parent);

    ObjectPreview* preview() const { return m_shapePreview; }
    int outlineWidth() const;
    // Moves the width slider; a change is reported as the user's would be.
    void setOutlineWidth(int width);

signals:
    void shapeKindRequested();
    void fillColorRequested();
    void outlineColorRequested();
    // The image index of the chosen item, which is also its style code.
    void fillPatternChosen(int code);
    void outlineStyleChosen(int code);
    void outlineWidthChanged(int width);

private:
    // A menu of the rows of a style table, each item with its code as image index.
    template <class Row>
    QMenu* styleMenu(const char* name, const char* itemPrefix, std::span<const Row> rows,
                     void (ShapePanel::*chosen)(int));

    QMenu* m_fillPatternMenu;
    QMenu* m_outlineStyleMenu;
    QSlider* m_outlineWidthSlider;
    ObjectPreview* m_shapePreview;
};
