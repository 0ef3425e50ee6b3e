/*
 * Helpers that write expected bytes by hand and compare page objects. hx, le32, le64 and ss each
 * return a byte array, so a test can join their results into one expected record; le32 and le64
 * put the lowest byte first. pictureFile makes encoded picture bytes in memory, and sameObject
 * tells whether two objects agree property by property.
 */
#pragma once

#include "page/PageObject.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// Bytes written out by hand for comparisons: hexadecimal pairs, and 'text'
// in single quotes for the bytes of a text.
inline QByteArray hx(const char* spec) {
    QByteArray out;
    const QByteArray s(spec);
    // No step in the loop head: each branch moves i past what it has read. "01 'AB' ff" gives the
    // bytes 01 41 42 FF.
    for (qsizetype i = 0; i < s.size();) {
        const char c = s[i];
        if (c == ' ') {
            ++i;
        } else if (c == '\'') {
            // The text runs to the next quote, so it must be closed and can't hold a quote itself.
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

// The cast to unsigned keeps the two's complement bits, so -2 gives FE FF FF FF and 258 gives 02
// 01 00 00.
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
    // One length byte, so at most 255 bytes of text.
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

// Every stored property of two objects (the image's picture by its kept bytes).
inline bool sameObject(const TPageObject& a, const TPageObject& b) {
    const auto& la = a.label;
    const auto& lb = b.label;
    const auto& ia = a.image;
    const auto& ib = b.image;
    // A property added to TPageObject must be added here too, or a difference in it goes
    // unnoticed.
    return a.objectClass == b.objectClass && a.left == b.left && a.top == b.top && a.width == b.width &&
           a.height == b.height && a.visible == b.visible && la.align == lb.align &&
           la.alignment == lb.alignment && la.autoSize == lb.autoSize && la.caption == lb.caption &&
           la.color == lb.color && la.font == lb.font && la.layout == lb.layout &&
           la.parentColor == lb.parentColor && la.parentFont == lb.parentFont &&
           la.transparent == lb.transparent && la.wordWrap == lb.wordWrap && ia.align == ib.align &&
           ia.autoSize == ib.autoSize && ia.borderSpacing.left == ib.borderSpacing.left &&
           ia.borderSpacing.top == ib.borderSpacing.top && ia.borderSpacing.right == ib.borderSpacing.right &&
           ia.borderSpacing.bottom == ib.borderSpacing.bottom && ia.center == ib.center &&
           ia.picture.formatClass == ib.picture.formatClass && ia.picture.data == ib.picture.data &&
           ia.picture.image.size() == ib.picture.image.size() && ia.proportional == ib.proportional &&
           ia.stretch == ib.stretch && ia.transparent == ib.transparent &&
           a.shape.brushColor == b.shape.brushColor && a.shape.brushStyle == b.shape.brushStyle &&
           a.shape.penColor == b.shape.penColor && a.shape.penStyle == b.shape.penStyle &&
           a.shape.penWidth == b.shape.penWidth && a.shape.shape == b.shape.shape &&
           a.bevel.shape == b.bevel.shape && a.bevel.style == b.bevel.style;
}
