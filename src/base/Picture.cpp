#include "Picture.h"

#include "ProgramError.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutex>
#include <list>
#include <optional>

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

// Pictures decoded lately, by their file bytes. Undo, redo and paste read the
// same pictures again and again, and a photograph takes far longer to decode
// than a checkpoint takes to read; the images are shared, not copied, so a
// picture still on the sheet costs the cache nothing.
class DecodedPictures {
public:
    std::optional<QImage> find(const QString& className, const QByteArray& data) {
        const QMutexLocker lock(&m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->className == className && it->data == data) {
                m_entries.splice(m_entries.begin(), m_entries, it); // most recent first
                return m_entries.front().image;
            }
        }
        return std::nullopt;
    }
    void keep(const QString& className, const QByteArray& data, const QImage& image) {
        const QMutexLocker lock(&m_mutex);
        m_entries.push_front({className, data, image});
        qint64 total = 0;
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            total += it->image.sizeInBytes();
            it = total > Budget && it != m_entries.begin() ? m_entries.erase(it) : std::next(it);
        }
    }

private:
    static constexpr qint64 Budget = 256LL * 1024 * 1024; // decoded bytes kept at most
    struct Entry {
        QString className;
        QByteArray data;
        QImage image;
    };
    QMutex m_mutex;
    std::list<Entry> m_entries;
};

DecodedPictures& decodedPictures() {
    static DecodedPictures cache;
    return cache;
}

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
    TPicture p;
    if (std::optional<QImage> known = decodedPictures().find(className, data)) {
        p.formatClass = className;
        p.data = data;
        p.image = std::move(*known);
        return p;
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // The three any-map formats share one class; their headers tell them apart.
    QImageReader reader(&buffer, c->formats[1] && c->formats[2] ? QByteArray() : QByteArray(c->formats[0]));
    QImage image = reader.read();
    if (image.isNull())
        throw ProgramError(
            QStringLiteral("Файл проекта повреждён: изображение формата «%1» не читается.").arg(className));
    decodedPictures().keep(className, data, image);
    p.formatClass = className;
    p.data = data;
    p.image = std::move(image);
    return p;
}

TPicture pictureFromImage(const QImage& image) {
    TPicture p;
    if (image.isNull())
        return p;
    // A bitmap file has no alpha; a picture with transparent parts keeps them as PNG.
    const bool alpha = image.hasAlphaChannel();
    p.formatClass = alpha ? QStringLiteral("TPortableNetworkGraphic") : QStringLiteral("TBitmap");
    QBuffer buffer(&p.data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, alpha ? "PNG" : "BMP");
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
