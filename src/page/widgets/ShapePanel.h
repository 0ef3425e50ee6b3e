#pragma once

#include "page/commands/PageCodes.h"

#include <QGroupBox>

class App;
class ObjectPreview;
class QAction;
class QMenu;
class QSlider;
class QToolButton;

// GroupBox7: the panel of an open shape — its kind, fill and outline colours,
// fill pattern (PopupMenu6), outline style (PopupMenu7), outline width
// (TrackBar1) and the preview Shape8.
class ShapePanel : public QGroupBox {
    Q_OBJECT
public:
    ShapePanel(App& app, QWidget* parent);
    void bindWindowActions(const std::function<QAction*(const QString&)>& action);

    QMenu* PopupMenu6;
    QMenu* PopupMenu7;
    QSlider* TrackBar1;
    ObjectPreview* Shape8;

private:
    QMenu* styleMenu(const char* name, const char* itemPrefix,
                     std::initializer_list<std::pair<int, const char*>> items, ShapeCode code);
    App& m_app;
    QToolButton* m_finish;
};
