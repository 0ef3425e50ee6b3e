#pragma once

#include "PageObject.h"

#include <QPoint>
#include <QSize>

// Picture files of image objects.

// The picture in a file, with its bytes kept as read. Throws ProgramError (and
// gives nothing) for a missing, unreadable, unknown or damaged file.
TPicture loadPictureFile(const QString& path);
// Writes the picture in the format the file name asks for (by its extension).
// Throws ProgramError, leaving any old file intact, when it cannot.
void savePictureFile(const TPicture& picture, const QString& path);

// The size a new picture of natural size `natural` gets at `at` on the canvas:
// one that does not fit ends 5 pixels before the canvas's right or bottom edge.
QSize fittedPictureSize(QSize natural, QPoint at, QSize canvas);
