#pragma once

#include "ui/ToolPanel.h"

class ObjectPreview;
class QAction;
class QToolButton;

// pictureToolPanel: the panel of an open picture — replace, save, copy, paste,
// proportional scaling, and the preview picturePreview. It reports what the user asks
// for; the window runs the picture routines.
class ImagePanel : public ToolPanel {
    Q_OBJECT
public:
    static const char PictureFilter[];
    explicit ImagePanel(QWidget* parent);

    ObjectPreview* preview() const { return m_picturePreview; }
    bool isProportionalChecked() const;
    void setProportionalChecked(bool checked);

signals:
    void openFileRequested(); // openPictureFileAction
    void saveFileRequested(); // savePictureFileAction
    void copyRequested();
    void pasteRequested();
    void proportionalToggled(bool proportional);

private:
    ObjectPreview* m_picturePreview;
    QAction* m_proportional; // proportionalAction on proportionalButton
    QToolButton* m_proportionalButton;
};
