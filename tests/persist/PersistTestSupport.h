#pragma once

#include "page/ObjectProperties.h"
#include "page/PageObject.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// Bytes written out by hand for comparisons: hexadecimal pairs, and 'text'
// in single quotes for the bytes of a text.
inline QByteArray hx(const char* spec) {
    QByteArray out;
    const QByteArray s(spec);
    for (qsizetype i = 0; i < s.size();) {
        const char c = s[i];
        if (c == ' ') {
            ++i;
        } else if (c == '\'') {
            const qsizetype end = s.indexOf('\'', i + 1);
            out.append(s.mid(i + 1, end - i - 1));
            i = end + 1;
        } else {
            out.append(static_cast<char>(s.mid(i, 2).toInt(nullptr, 16)));
            i += 2;
        }
    }
    return out;
}

inline QByteArray le32(qint32 v) {
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((quint32(v) >> (8 * i)) & 0xFF));
    return b;
}

inline QByteArray le64(qint64 v) {
    QByteArray b;
    for (int i = 0; i < 8; ++i)
        b.append(static_cast<char>((quint64(v) >> (8 * i)) & 0xFF));
    return b;
}

// A short string: length byte and bytes.
inline QByteArray ss(const QByteArray& s) {
    return char(s.size()) + s;
}

// A small picture file in `format`.
inline QByteArray pictureFile(const char* format, QColor color = Qt::red, QSize size = QSize(4, 3)) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return data;
}

// Compares one property of two objects; a picture by its kept bytes and its size.
struct SameProperties {
    const TPageObject& a;
    const TPageObject& b;
    bool same = true;

    template <class Kind> void operator()(const ObjectProperties::Property&, Kind, auto field) {
        same = same && field(a) == field(b);
    }
    void operator()(const ObjectProperties::Property&, ObjectProperties::Picture, auto field) {
        const TPicture& pa = field(a);
        const TPicture& pb = field(b);
        same = same && pa.formatClass == pb.formatClass && pa.data == pb.data &&
               pa.image.size() == pb.image.size();
    }
};

// Every stored property of two objects, those of all four classes alike.
inline bool sameObject(const TPageObject& a, const TPageObject& b) {
    SameProperties compare{a, b};
    for (ObjectClass c : {ObjectClass::Label, ObjectClass::Image, ObjectClass::Shape, ObjectClass::Bevel})
        ObjectProperties::visit(c, compare);
    return a.objectClass == b.objectClass && compare.same;
}
