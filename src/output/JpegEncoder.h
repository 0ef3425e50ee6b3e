#pragma once

#include <QByteArray>
#include <QImage>

// JPEG for print: every colour sample kept (4:4:4, no chroma subsampling, so
// red and blue text keeps sharp edges), at a quality the caller chooses, with
// the picture's resolution in dots per inch in the JFIF header.

constexpr int DefaultJpegQuality = 95;

// The picture as a baseline JPEG file at `quality` (1 to 100). Throws a
// ProgramError when the encoder fails.
QByteArray encodeJpeg(const QImage& image, int quality);
