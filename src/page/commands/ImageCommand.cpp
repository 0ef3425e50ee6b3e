// Pictures: creating, opening, replacing, saving, the clipboard and proportions.
#include "base/Picture.h"
#include "page/PictureFile.h"
#include "page/commands/PageEditor.h"
#include "page/commands/PageHost.h"
#include "page/widgets/ImagePanel.h"
#include "page/widgets/ObjectPreview.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>

namespace {

void refreshPreview(PageHost& host, const TPageObject& image) {
    ObjectPreview* preview = host.imagePanel().preview();
    host.copyPicture(image, preview->object);
    preview->refresh();
}

// What a copied picture offers: the image itself and its PNG file, which keeps the alpha.
QMimeData* clipboardPicture(const QImage& image) {
    auto* data = new QMimeData; // the clipboard takes it
    data->setImageData(image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.save(&buffer, "PNG"))
        data->setData(QStringLiteral("image/png"), png);
    return data;
}
// A new picture element's object, placed at `at` on a sheet of `sheet` size.
std::unique_ptr<TPageObject> newPicture(TPicture picture, QPoint at, QSize sheet) {
    auto o = std::make_unique<TPageObject>(ObjectClass::Image);
    o->image.stretch = true;
    o->setBounds(placedPictureBounds(picture.image.size(), at, sheet));
    o->image.picture = std::move(picture);
    return o;
}
} // namespace

void PageEditor::DropPicture(const QString& fileName, QPoint at) {
    // Read first: a file that is no picture creates nothing and says why.
    TPicture picture = loadPictureFile(fileName);
    if (placementActive())
        PlacementCommand(PlacementCode::Stop);
    SelectionCommand(SelectionCode::EndEdit);
    m_currentKind = Kind::Image;
    m_newCaption = QStringLiteral("Изображение");
    AddNewObject(newPicture(std::move(picture), at, canvasSize()));
    KindCommand(KindCode::Open);
}

void PageEditor::ImageCommand(ImageCode code, const RoutineArgument& argument) {
    ImagePanel& panel = m_host.imagePanel();
    TPageObject* image = openObject(ObjectClass::Image);
    switch (code) {
    case ImageCode::Create: {
        const auto file = dialogs().openPicture();
        if (!file)
            return; // nothing is created; the click is spent
        // The picture is read first: a file that cannot be read creates nothing.
        AddNewObject(
            newPicture(loadPictureFile(*file), argumentAs<QPoint>(argument, "ImageCommand"), canvasSize()));
        return;
    }
    case ImageCode::Open:
        if (!image)
            return;
        ShowObjectPanel(&panel, FrameApply::Object);
        refreshPreview(m_host, *image);
        panel.setProportionalChecked(image->image.proportional);
        SelectionCommand(SelectionCode::ShowFrame);
        SelectionCommand(SelectionCode::FitToObject);
        return;
    case ImageCode::LoadFile: {
        const QString name = argumentAs<QString>(argument, "ImageCommand");
        if (!image)
            return;
        // The element keeps its place and size; the new picture is drawn into
        // it, with its proportions while the image is proportional. A bad file
        // keeps the old picture.
        image->image.picture = loadPictureFile(name);
        objectEdited(image);
        refreshPreview(m_host, *image);
        SelectionCommand(SelectionCode::FitToObject);
        return;
    }
    case ImageCode::SaveFile: {
        const QString name = argumentAs<QString>(argument, "ImageCommand");
        if (image)
            savePictureFile(image->image.picture, name);
        return;
    }
    case ImageCode::CopyToClipboard:
        if (!image || image->image.picture.isEmpty())
            return;
        // From now on the object holds the picture as a bitmap, or as a PNG when
        // it has transparent parts; the clipboard gets both an image and a PNG,
        // so other programs and a paste here keep the alpha.
        image->image.picture = pictureFromImage(image->image.picture.image);
        objectEdited(image);
        QApplication::clipboard()->setMimeData(clipboardPicture(image->image.picture.image));
        refreshPreview(m_host, *image);
        return;
    case ImageCode::PasteFromClipboard:
        if (!image)
            return;
        if (const QMimeData* data = QApplication::clipboard()->mimeData();
            data && (data->hasImage() || data->hasFormat(QStringLiteral("image/png")))) {
            const QImage pasted = pastedPicture(*data);
            if (!pasted.isNull()) {
                image->image.picture = pictureFromImage(pasted);
                image->image.transparent = true;
                objectEdited(image);
            }
        }
        refreshPreview(m_host, *image);
        SelectionCommand(SelectionCode::FitToObject);
        return;
    case ImageCode::ProportionalButton:
        if (!image)
            return;
        image->image.proportional = argumentAs<bool>(argument, "ImageCommand");
        objectEdited(image);
        SelectionCommand(SelectionCode::FitToObject);
        return;
    }
    unknownCode("ImageCommand", code);
}
