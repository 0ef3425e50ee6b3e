/*
 * Encodes a picture fully in memory and then saves the bytes. JPEG goes to the program's own
 * encoder, other formats to Qt's image writer.
 */
#include "ImageExport.h"

#include "JpegEncoder.h"
#include "base/ProgramError.h"
#include "base/SaveFile.h"

#include <QBuffer>
#include <QImageWriter>

QString unsupportedFormatMessage(const QString& format, const QString& fileName) {
    return QStringLiteral("Формат «%1» не поддерживается: файл «%2» не записан.").arg(format, fileName);
}

QByteArray encodeGraphicFile(const QImage& image, const QString& format, const QString& fileName,
                             int jpegQuality) {
    if (image.isNull())
        throw ProgramError(QStringLiteral("Рисунок листа пуст: записывать нечего."));
    // Qt lists its formats in lower case and the search is case-sensitive.
    const QByteArray qtFormat = format.toLower().toLatin1();
    if (qtFormat == "jpeg" || qtFormat == "jpg")
        return encodeJpeg(image, jpegQuality);
    // Qt's list depends on the image plugins installed, so a format in the export table can still
    // be refused here.
    if (qtFormat.isEmpty() || !QImageWriter::supportedImageFormats().contains(qtFormat))
        throw ProgramError(unsupportedFormatMessage(format, fileName));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, qtFormat);
    if (qtFormat == "tiff" || qtFormat == "tif")
        writer.setCompression(1); // LZW: lossless
    if (!writer.write(image))
        throw ProgramError(SaveFile::failureMessage(fileName, writer.errorString()));
    return bytes;
}

void writeGraphicFile(const QImage& image, const QString& fileName, const QString& format, int jpegQuality) {
    // Encoding finishes before saveWholeFile is called, so a picture that fails to encode leaves
    // the existing file untouched.
    saveWholeFile(fileName, encodeGraphicFile(image, format, fileName, jpegQuality));
}
