#include "ImagePanel.h"

#include "ObjectPreview.h"
#include "app/ActionTable.h"
#include "app/App.h"
#include "ui/Icons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

const char ImagePanel::PictureFilter[] =
    "Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|Bitmaps "
    "(*.bmp)|*.bmp|Pixmap (*.xpm)|*.xpm|Portable Network Graphic (*.png)|*.png|Portable PixMap "
    "(*.pbm;*.pgm;*.ppm)|*.pbm;*.pgm;*.ppm|Tagged Image File Format (*.tif;*.tiff)|*.tif;*.tiff|Все файлы "
    "(*.*)|*.*";

namespace {
QToolButton* toolButton(const char* name, QAction* action, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    if (action)
        b->setDefaultAction(action);
    return b;
}
} // namespace

ImagePanel::ImagePanel(App& app, QWidget* parent) : QGroupBox(parent), m_app(app) {
    setObjectName(QStringLiteral("GroupBox6"));
    auto action = [this](const char* name, const QString& caption, const QString& hint, const char* icon) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        a->setIcon(commandIcon(QString::fromLatin1(icon)));
        return a;
    };
    FileOpen3 = action("FileOpen3", QStringLiteral("О&ткрыть ..."), QStringLiteral("Открыть"), "open");
    FileSaveAs5 = action("FileSaveAs5", QStringLiteral("Сохранить &как ..."),
                         QStringLiteral("Сохранить как..."), "save");
    QAction* copy = action("Action26", QStringLiteral("Копировать"),
                           QStringLiteral("Копировать рисунок в буфер обмена"), "copy");
    QAction* paste = action("Action27", QStringLiteral("Вставить"),
                            QStringLiteral("Вставить рисунок из буфера обмена"), "paste");
    QAction* proportional = action("Action28", QStringLiteral("Пропорциональность"),
                                   QStringLiteral("Пропорциональность рисунка"), "sheet");
    proportional->setCheckable(true);

    connect(FileOpen3, &QAction::triggered, this, [this] {
        m_app.handle([this] {
            const auto c =
                m_app.dialogs().openFile(QStringLiteral("Открыть"), QString::fromUtf8(PictureFilter), 4);
            if (!c)
                return;
            setDialogFileName(FileOpen3, c->fileName);
            m_app.ImageCommand(ImageCode::LoadFile);
        });
    });
    connect(FileSaveAs5, &QAction::triggered, this, [this] {
        m_app.handle([this] {
            const auto c =
                m_app.dialogs().saveFile(QStringLiteral("Сохранить как..."), QString::fromUtf8(PictureFilter),
                                         4, QStringLiteral("png"));
            if (!c)
                return;
            setDialogFileName(FileSaveAs5, c->fileName);
            m_app.ImageCommand(ImageCode::SaveFile);
        });
    });
    const std::pair<QAction*, ImageCode> commands[] = {{copy, ImageCode::CopyToClipboard},
                                                       {paste, ImageCode::PasteFromClipboard},
                                                       {proportional, ImageCode::ProportionalButton}};
    for (const auto& [a, code] : commands)
        connect(a, &QAction::triggered, this,
                [this, code] { m_app.handle([this, code] { m_app.ImageCommand(code); }); });

    Image6 = new ObjectPreview(ObjectClass::Image, "Image6", QSize(79, 66), this);
    ToolButton62 = toolButton("ToolButton62", proportional, this);
    m_finish = toolButton("ToolButton63", nullptr, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(0);
    for (QToolButton* b :
         {toolButton("ToolButton28", FileOpen3, this), toolButton("ToolButton29", FileSaveAs5, this),
          toolButton("ToolButton30", copy, this), toolButton("ToolButton31", paste, this), ToolButton62,
          m_finish})
        row->addWidget(b);
    row->addWidget(Image6);
}

void ImagePanel::bindWindowActions(const std::function<QAction*(const QString&)>& action) {
    if (QAction* a = action(QStringLiteral("Action00")))
        m_finish->setDefaultAction(a);
}
