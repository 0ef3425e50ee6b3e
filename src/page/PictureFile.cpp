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
#include <cmath>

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
    const int w = std::max(natural.width(), 1), h = std::max(natural.height(), 1);
    // A picture that does not fit is scaled down, the same in both directions,
    // to end 5 pixels before the edge it would cross.
    double scale = 1.0;
    if (canvas.width() - at.x() < w)
        scale = std::min(scale, double(canvas.width() - at.x() - 5) / w);
    if (canvas.height() - at.y() < h)
        scale = std::min(scale, double(canvas.height() - at.y() - 5) / h);
    // Near the edge that leaves little or nothing: keep a visible minimum.
    const int minW = std::max(1, std::min(MinPlacedPictureSide, w));
    const int minH = std::max(1, std::min(MinPlacedPictureSide, h));
    scale = std::max({scale, double(minW) / w, double(minH) / h});
    const QSize s(std::max(minW, int(std::lround(w * scale))), std::max(minH, int(std::lround(h * scale))));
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
