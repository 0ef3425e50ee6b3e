#pragma once

#include <QGroupBox>

class App;
class ObjectPreview;
class QAction;
class QToolButton;

// GroupBox6: the panel of an open picture — replace, save, copy, paste,
// proportional scaling, and the preview Image6.
class ImagePanel : public QGroupBox {
    Q_OBJECT
public:
    static const char PictureFilter[];
    ImagePanel(App& app, QWidget* parent);
    void bindWindowActions(const std::function<QAction*(const QString&)>& action);

    QAction* FileOpen3;
    QAction* FileSaveAs5;
    QToolButton* ToolButton62; // proportional
    ObjectPreview* Image6;

private:
    App& m_app;
    QToolButton* m_finish;
};
