#pragma once

#include "page/PageObject.h"

#include <QByteArray>
#include <QString>

// Pictures are stored as complete files of their own format, named by the
// format's class name ("TPortableNetworkGraphic", "TBitmap", ...).

// The class name stored for a Qt image format ("png", "jpeg", ...); empty when
// the format has no stored class.
QString pictureClassForFormat(const QByteArray& qtFormat);
// True when `className` is one of the stored picture classes.
bool isPictureClass(const QString& className);

// A picture from the bytes of a file in the format of `className`. Throws a
// ProgramError when the bytes do not decode.
TPicture decodePicture(const QString& className, const QByteArray& data);
// A picture that exists only as an image (pasted, rendered) kept as a bitmap file.
TPicture pictureFromImage(const QImage& image);
// The bytes and class a picture is stored with: the kept file when there is
// one, otherwise the image encoded as a bitmap.
void storedPicture(const TPicture& picture, QString& className, QByteArray& data);
