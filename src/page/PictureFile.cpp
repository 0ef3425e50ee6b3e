#include "PictureFile.h"

#include "base/FileMessages.h"
#include "base/Picture.h"
#include "base/ProgramError.h"
#include "base/SaveFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <algorithm>

TPicture loadPictureFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ProgramError(fileFailureMessage(QStringLiteral("открыть файл рисунка"), path, f.errorString()));
    const QByteArray bytes = f.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    const QString className = pictureClassForFormat(format);
    if (format.isEmpty() || className.isEmpty())
        throw ProgramError(QStringLiteral("Формат рисунка в файле «%1» не распознан.").arg(path));
    // The kept bytes must decode the same way when the project is read again.
    try {
        return decodePicture(className, bytes);
    } catch (const ProgramError&) {
        // Its message speaks of a project file; this is a picture file.
        throw ProgramError(QStringLiteral("Рисунок в файле «%1» повреждён и не читается.").arg(path));
    }
}

void savePictureFile(const TPicture& picture, const QString& path) {
    if (picture.isEmpty())
        throw ProgramError(QStringLiteral("Рисунок пуст: сохранять нечего."));
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format == "jpe" || format == "jfif")
        format = "jpeg";
    if (format == "tif")
        format = "tiff";
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        format = "bmp"; // an unknown extension gets a plain bitmap
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture.image))
        throw ProgramError(SaveFile::failureMessage(path, writer.errorString()));
    saveWholeFile(path, bytes);
}

QRect placedPictureBounds(QSize natural, QPoint at, QSize canvas) {
    QSize s = natural;
    if (canvas.width() - at.x() < s.width())
        s.setWidth(canvas.width() - at.x() - 5);
    if (canvas.height() - at.y() < s.height())
        s.setHeight(canvas.height() - at.y() - 5);
    // Near the edge the squeeze leaves little or nothing: keep a visible minimum.
    s.setWidth(std::max(s.width(), std::max(1, std::min(MinPlacedPictureSide, natural.width()))));
    s.setHeight(std::max(s.height(), std::max(1, std::min(MinPlacedPictureSide, natural.height()))));
    QPoint topLeft = at;
    topLeft.setX(std::max(0, std::min(at.x(), canvas.width() - s.width())));
    topLeft.setY(std::max(0, std::min(at.y(), canvas.height() - s.height())));
    return QRect(topLeft, s);
}

QImage pastedPicture(const QMimeData& data) {
    QImage png;
    if (data.hasFormat(QStringLiteral("image/png")) &&
        png.loadFromData(data.data(QStringLiteral("image/png")), "PNG"))
        return png;
    return qvariant_cast<QImage>(data.imageData());
}
