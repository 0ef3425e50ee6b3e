#pragma once

#include "ui/ToolPanel.h"

class ObjectPreview;
class QAction;
class QToolButton;

// GroupBox6: the panel of an open picture — replace, save, copy, paste,
// proportional scaling, and the preview Image6. It reports what the user asks
// for; the window runs the picture routines.
class ImagePanel : public ToolPanel {
    Q_OBJECT
public:
    static const char PictureFilter[];
    explicit ImagePanel(QWidget* parent);

    ObjectPreview* preview() const { return m_image6; }
    bool isProportionalChecked() const;
    void setProportionalChecked(bool checked);

signals:
    void openFileRequested(); // FileOpen3
    void saveFileRequested(); // FileSaveAs5
    void copyRequested();
    void pasteRequested();
    void proportionalToggled(bool proportional);

private:
    ObjectPreview* m_image6;
    QAction* m_proportional; // Action28 on ToolButton62
    QToolButton* m_proportionalButton;
};
