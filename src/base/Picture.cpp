#include "Picture.h"

#include "ProgramError.h"

#include <QBuffer>
#include <QImageReader>

namespace {
struct PictureClass {
    const char* className;
    const char* formats[3]; // Qt formats written under this class name; the first one reads
};

const PictureClass PictureClasses[] = {
    {"TPortableNetworkGraphic", {"png", nullptr, nullptr}},
    {"TJpegImage", {"jpeg", "jpg", nullptr}},
    {"TBitmap", {"bmp", nullptr, nullptr}},
    {"TPixmap", {"xpm", nullptr, nullptr}},
    {"TPortableAnyMapGraphic", {"pbm", "pgm", "ppm"}},
    {"TTiffImage", {"tiff", "tif", nullptr}},
};

const PictureClass* findClass(const QString& name) {
    for (const PictureClass& c : PictureClasses)
        if (name == QLatin1String(c.className))
            return &c;
    return nullptr;
}
} // namespace

QString pictureClassForFormat(const QByteArray& qtFormat) {
    const QByteArray f = qtFormat.toLower();
    for (const PictureClass& c : PictureClasses)
        for (const char* q : c.formats)
            if (q && f == q)
                return QString::fromLatin1(c.className);
    return {};
}

bool isPictureClass(const QString& className) {
    return findClass(className) != nullptr;
}

TPicture decodePicture(const QString& className, const QByteArray& data) {
    const PictureClass* c = findClass(className);
    if (!c)
        throw ProgramError(
            QStringLiteral("Файл проекта повреждён: неизвестный формат изображения «%1».").arg(className));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // The three any-map formats share one class; their headers tell them apart.
    QImageReader reader(&buffer, c->formats[1] && c->formats[2] ? QByteArray() : QByteArray(c->formats[0]));
    QImage image = reader.read();
    if (image.isNull())
        throw ProgramError(
            QStringLiteral("Файл проекта повреждён: изображение формата «%1» не читается.").arg(className));
    TPicture p;
    p.formatClass = className;
    p.data = data;
    p.image = std::move(image);
    return p;
}

TPicture pictureFromImage(const QImage& image) {
    TPicture p;
    if (image.isNull())
        return p;
    p.formatClass = QStringLiteral("TBitmap");
    QBuffer buffer(&p.data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    p.image = image;
    return p;
}

void storedPicture(const TPicture& picture, QString& className, QByteArray& data) {
    if (!picture.data.isEmpty() && isPictureClass(picture.formatClass)) {
        className = picture.formatClass;
        data = picture.data;
        return;
    }
    const TPicture bitmap = pictureFromImage(picture.image);
    className = bitmap.formatClass;
    data = bitmap.data;
}
