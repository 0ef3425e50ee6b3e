#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A picture keeps the file bytes it was read from, with the class name of its
// format, so that an unchanged picture is stored again without re-encoding.
struct TPicture {
    QString formatClass; // "TPortableNetworkGraphic", "TBitmap", ...
    QByteArray data;     // the complete file in that format
    QImage image;        // decoded for painting

    bool isEmpty() const { return image.isNull(); }
};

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
// A picture that exists only as an image (pasted, rendered) kept as a bitmap
// file, or as a PNG file when the image has an alpha channel.
TPicture pictureFromImage(const QImage& image);
// The bytes and class a picture is stored with: the kept file when there is
// one, otherwise the image encoded as a bitmap.
void storedPicture(const TPicture& picture, QString& className, QByteArray& data);
