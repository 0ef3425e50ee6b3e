/*
 * Builds a row of tool buttons for a picture, with a small preview at its right end, and turns
 * clicks on the picture commands into signals. The constructor makes an action per command, wires
 * its triggered signal to a signal of the panel and puts a button for it in the row; no picture is
 * read or changed here. The proportional state also runs the other way, as the owner can set and
 * read it.
 */
#include "ImagePanel.h"

#include "ObjectPreview.h"
#include "ui/Icons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

// Descriptions and patterns alternate, split by '|', and ';' separates the patterns of one entry.
// Keep the pairs complete: a missing part shifts all that follow. QFileDialog expects another
// filter syntax, so the text does not suit it as it stands.
const char ImagePanel::PictureFilter[] =
    "Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|Bitmaps "
    "(*.bmp)|*.bmp|Pixmap (*.xpm)|*.xpm|Portable Network Graphic (*.png)|*.png|Portable PixMap "
    "(*.pbm;*.pgm;*.ppm)|*.pbm;*.pgm;*.ppm|Tagged Image File Format (*.tif;*.tiff)|*.tif;*.tiff|Все файлы "
    "(*.*)|*.*";

ImagePanel::ImagePanel(QWidget* parent) : ToolPanel("pictureToolPanel", "pictureFinishButton", parent) {
    QAction* open = newPanelAction(this, "openPictureFileAction", QStringLiteral("О&ткрыть ..."),
                                   QStringLiteral("Открыть"), commandIcon(QStringLiteral("open")));
    connect(open, &QAction::triggered, this, &ImagePanel::openFileRequested);
    QAction* save = newPanelAction(this, "savePictureFileAction", QStringLiteral("Сохранить &как ..."),
                                   QStringLiteral("Сохранить как..."), commandIcon(QStringLiteral("save")));
    connect(save, &QAction::triggered, this, &ImagePanel::saveFileRequested);
    QAction* copy = newPanelAction(this, "copyPictureAction", QStringLiteral("Копировать"),
                                   QStringLiteral("Копировать рисунок в буфер обмена"),
                                   commandIcon(QStringLiteral("copy")));
    connect(copy, &QAction::triggered, this, &ImagePanel::copyRequested);
    QAction* paste = newPanelAction(this, "pastePictureAction", QStringLiteral("Вставить"),
                                    QStringLiteral("Вставить рисунок из буфера обмена"),
                                    commandIcon(QStringLiteral("paste")));
    connect(paste, &QAction::triggered, this, &ImagePanel::pasteRequested);
    m_proportional = newPanelAction(this, "proportionalAction", QStringLiteral("Пропорциональность"),
                                    QStringLiteral("Пропорциональность рисунка"),
                                    commandIcon(QStringLiteral("proportional")));
    // Being checkable makes triggered carry the new state, which becomes the argument of
    // proportionalToggled.
    m_proportional->setCheckable(true);
    connect(m_proportional, &QAction::triggered, this, &ImagePanel::proportionalToggled);

    m_proportionalButton = newToolButton(this, "proportionalButton", m_proportional);
    m_picturePreview = new ObjectPreview(ObjectClass::Image, "picturePreview", QSize(79, 66), this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(0);
    // The order of this list is the order of the buttons from left to right.
    for (QToolButton* b :
         {newToolButton(this, "pictureOpenButton", open), newToolButton(this, "pictureSaveButton", save),
          newToolButton(this, "pictureCopyButton", copy), newToolButton(this, "picturePasteButton", paste),
          m_proportionalButton, finishButton()})
        row->addWidget(b);
    row->addWidget(m_picturePreview);
}

// The button is read, as the user sees it; the action is set.
bool ImagePanel::isProportionalChecked() const {
    return m_proportionalButton->isChecked();
}

// QAction::setChecked does not raise triggered, so a state set from code is not reported back
// through proportionalToggled.
void ImagePanel::setProportionalChecked(bool checked) {
    m_proportional->setChecked(checked);
}
