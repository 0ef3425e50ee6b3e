#include "ImageExport.h"

#include "base/ProgramError.h"
#include "base/SaveFile.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray imageFormatForExtension(const QString& ext) {
    const QString e = ext.toLower();
    if (e == u"jpg" || e == u"jpeg" || e == u"jpe" || e == u"jfif")
        return "jpeg";
    if (e == u"tif" || e == u"tiff")
        return "tiff";
    if (e == u"bmp" || e == u"xpm" || e == u"png" || e == u"pbm" || e == u"pgm" || e == u"ppm")
        return e.toLatin1();
    return {};
}

QByteArray encodeGraphicFile(const QImage& image, const QString& format, const QString& fileName) {
    if (image.isNull())
        throw ProgramError(QStringLiteral("Рисунок листа пуст: записывать нечего."));
    const QByteArray qtFormat = imageFormatForExtension(format);
    if (format.isEmpty())
        throw ProgramError(
            QStringLiteral("Формат рисунка не указан: добавьте к имени «%1» расширение, например .png.")
                .arg(fileName));
    if (qtFormat.isEmpty() || !QImageWriter::supportedImageFormats().contains(qtFormat))
        throw ProgramError(
            QStringLiteral("Формат «%1» не поддерживается: файл «%2» не записан.").arg(format, fileName));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, qtFormat);
    if (!writer.write(image))
        throw ProgramError(SaveFile::failureMessage(fileName, writer.errorString()));
    return bytes;
}

void writeGraphicFile(const QImage& image, const QString& fileName, const QString& format) {
    saveWholeFile(fileName, encodeGraphicFile(image, format, fileName));
}
