#pragma once

#include "JpegEncoder.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Writing the output picture as a graphic file.

// The picture as the bytes of a file in the image format `format` names
// ("png", "jpeg", "tiff", "pgm", …). The image's physical resolution goes into
// the file wherever the format keeps one (PNG, JPEG, BMP, TIFF). JPEG keeps
// every colour sample at `jpegQuality`; TIFF is compressed losslessly (LZW).
// Throws a ProgramError naming `fileName` when the format is unknown or the
// picture cannot be encoded.
QByteArray encodeGraphicFile(const QImage& image, const QString& format, const QString& fileName,
                             int jpegQuality = DefaultJpegQuality);

// The sentence for a format the program cannot write `fileName` in.
QString unsupportedFormatMessage(const QString& format, const QString& fileName);

// Encodes and writes the picture; the file is whole or, after a failure, as it was.
void writeGraphicFile(const QImage& image, const QString& fileName, const QString& format,
                      int jpegQuality = DefaultJpegQuality);
