#include "ImagePanel.h"

#include "ObjectPreview.h"
#include "ui/Icons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

const char ImagePanel::PictureFilter[] =
    "Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|Bitmaps "
    "(*.bmp)|*.bmp|Pixmap (*.xpm)|*.xpm|Portable Network Graphic (*.png)|*.png|Portable PixMap "
    "(*.pbm;*.pgm;*.ppm)|*.pbm;*.pgm;*.ppm|Tagged Image File Format (*.tif;*.tiff)|*.tif;*.tiff|Все файлы "
    "(*.*)|*.*";

ImagePanel::ImagePanel(QWidget* parent) : ToolPanel("GroupBox6", "ToolButton63", parent) {
    QAction* open = newPanelAction(this, "FileOpen3", QStringLiteral("О&ткрыть ..."),
                                   QStringLiteral("Открыть"), commandIcon(QStringLiteral("open")));
    connect(open, &QAction::triggered, this, &ImagePanel::openFileRequested);
    QAction* save = newPanelAction(this, "FileSaveAs5", QStringLiteral("Сохранить &как ..."),
                                   QStringLiteral("Сохранить как..."), commandIcon(QStringLiteral("save")));
    connect(save, &QAction::triggered, this, &ImagePanel::saveFileRequested);
    QAction* copy = newPanelAction(this, "Action26", QStringLiteral("Копировать"),
                                   QStringLiteral("Копировать рисунок в буфер обмена"),
                                   commandIcon(QStringLiteral("copy")));
    connect(copy, &QAction::triggered, this, &ImagePanel::copyRequested);
    QAction* paste = newPanelAction(this, "Action27", QStringLiteral("Вставить"),
                                    QStringLiteral("Вставить рисунок из буфера обмена"),
                                    commandIcon(QStringLiteral("paste")));
    connect(paste, &QAction::triggered, this, &ImagePanel::pasteRequested);
    m_proportional = newPanelAction(this, "Action28", QStringLiteral("Пропорциональность"),
                                    QStringLiteral("Пропорциональность рисунка"),
                                    commandIcon(QStringLiteral("proportional")));
    m_proportional->setCheckable(true);
    connect(m_proportional, &QAction::triggered, this, &ImagePanel::proportionalToggled);

    m_proportionalButton = newToolButton(this, "ToolButton62", m_proportional);
    m_image6 = new ObjectPreview(ObjectClass::Image, "Image6", QSize(79, 66), this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(0);
    for (QToolButton* b :
         {newToolButton(this, "ToolButton28", open), newToolButton(this, "ToolButton29", save),
          newToolButton(this, "ToolButton30", copy), newToolButton(this, "ToolButton31", paste),
          m_proportionalButton, finishButton()})
        row->addWidget(b);
    row->addWidget(m_image6);
}

// The button is read, as the user sees it; the action is set.
bool ImagePanel::isProportionalChecked() const {
    return m_proportionalButton->isChecked();
}

void ImagePanel::setProportionalChecked(bool checked) {
    m_proportional->setChecked(checked);
}
