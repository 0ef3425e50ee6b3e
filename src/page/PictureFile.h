#pragma once

#include "PageObject.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMimeData;

// Picture files of image objects.

// The picture in a file, with its bytes kept as read. Throws ProgramError (and
// gives nothing) for a missing, unreadable, unknown or damaged file.
TPicture loadPictureFile(const QString& path);
// Writes the picture in the format the file name asks for (by its extension).
// Throws ProgramError, leaving any old file intact, when it cannot.
void savePictureFile(const TPicture& picture, const QString& path);

// A pasted picture (an image or a sheet background): the PNG when one is
// offered, since the plain image may have lost the alpha; a null image when
// the data holds no picture.
QImage pastedPicture(const QMimeData& data);

// The bounds a new picture of natural size `natural` gets when placed at `at`
// on the canvas: one that does not fit is scaled down, keeping its shape, to
// end 5 pixels before the canvas's right or bottom edge. Each side keeps at
// least MinPlacedPictureSide pixels (or the picture's own side when that is
// smaller), so a picture placed at the very edge stays visible; it then moves
// left or up until it ends inside the canvas.
constexpr int MinPlacedPictureSide = 10;
QRect placedPictureBounds(QSize natural, QPoint at, QSize canvas);
