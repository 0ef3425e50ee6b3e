#include "ComponentStream.h"

#include "Bytes.h"
#include "base/Picture.h"
#include "base/ProgramError.h"
#include "page/PropertyNames.h"

#include <iterator>

namespace {
using namespace PropertyNames;

const QByteArray Signature = QByteArrayLiteral("TPF0");

// ---- writing ----

class PropertyWriter {
public:
    explicit PropertyWriter(QByteArray& out) : m_out(out) {}

    void shortString(QByteArrayView s) {
        if (s.size() > 255)
            throw ProgramError(
                QStringLiteral("Имя «%1» слишком длинное для записи.").arg(QString::fromUtf8(s)));
        bytes::putU8(m_out, static_cast<std::uint8_t>(s.size()));
        m_out.append(s);
    }
    void path(const char* p) { shortString(QByteArrayView(p)); }

    void integer(const char* p, int v) {
        path(p);
        if (v >= -128 && v <= 127) {
            bytes::putU8(m_out, ValueType::Int8);
            bytes::putU8(m_out, static_cast<std::uint8_t>(static_cast<std::int8_t>(v)));
        } else if (v >= -32768 && v <= 32767) {
            bytes::putU8(m_out, ValueType::Int16);
            bytes::putI16(m_out, static_cast<std::int16_t>(v));
        } else {
            bytes::putU8(m_out, ValueType::Int32);
            bytes::putI32(m_out, v);
        }
    }
    void text(const char* p, const QString& s) {
        const QByteArray utf8 = s.toUtf8();
        path(p);
        if (utf8.size() <= 255) {
            bytes::putU8(m_out, ValueType::String);
            shortString(utf8);
        } else {
            bytes::putU8(m_out, ValueType::LString);
            bytes::putI32(m_out, static_cast<std::int32_t>(utf8.size()));
            m_out.append(utf8);
        }
    }
    void boolean(const char* p, bool v) {
        path(p);
        bytes::putU8(m_out, v ? ValueType::True : ValueType::False);
    }
    void ident(const char* p, const char* name) {
        path(p);
        bytes::putU8(m_out, ValueType::Ident);
        shortString(QByteArrayView(name));
    }
    template <size_t N> void enumeration(const char* p, const char* const (&names)[N], int value) {
        ident(p, names[static_cast<size_t>(value) < N ? value : 0]);
    }
    void color(const char* p, TColor c) {
        if (const char* name = colorIdent(c))
            ident(p, name);
        else
            integer(p, c);
    }
    void charSet(const char* p, int cs) {
        if (const char* name = charSetIdent(cs))
            ident(p, name);
        else
            integer(p, cs);
    }
    void fontStyle(const char* p, int bits) {
        path(p);
        bytes::putU8(m_out, ValueType::Set);
        for (size_t i = 0; i < std::size(FontStyleNames); ++i)
            if (bits & (1 << i))
                shortString(QByteArrayView(FontStyleNames[i]));
        bytes::putU8(m_out, 0);
    }
    void picture(const char* p, const TPicture& picture) {
        QString className;
        QByteArray data;
        storedPicture(picture, className, data);
        QByteArray payload;
        PropertyWriter inner(payload);
        inner.shortString(className.toLatin1());
        bytes::putI32(payload, static_cast<std::int32_t>(static_cast<std::uint32_t>(data.size())));
        payload.append(data);
        path(p);
        bytes::putU8(m_out, ValueType::Binary);
        bytes::putI32(m_out, static_cast<std::int32_t>(payload.size()));
        m_out.append(payload);
    }

private:
    QByteArray& m_out;
};

void writeLabel(PropertyWriter& w, const TLabelProps& l) {
    const TLabelProps d;
    if (l.align != d.align)
        w.enumeration("Align", AlignNames, int(l.align));
    if (l.alignment != d.alignment)
        w.enumeration("Alignment", AlignmentNames, int(l.alignment));
    if (l.autoSize != d.autoSize)
        w.boolean("AutoSize", l.autoSize);
    if (!l.caption.isEmpty())
        w.text("Caption", l.caption);
    if (!l.parentColor && l.color != d.color)
        w.color("Color", l.color);
    if (!l.parentFont) {
        const TFont& f = l.font;
        const TFont df;
        if (f.charSet != df.charSet)
            w.charSet("Font.CharSet", f.charSet);
        if (f.color != df.color)
            w.color("Font.Color", f.color);
        if (f.height != df.height)
            w.integer("Font.Height", f.height);
        if (f.name != df.name && !f.name.isEmpty())
            w.text("Font.Name", f.name);
        if (f.orientation != df.orientation)
            w.integer("Font.Orientation", f.orientation);
        if (f.pitch != df.pitch)
            w.enumeration("Font.Pitch", PitchNames, int(f.pitch));
        if (f.quality != df.quality)
            w.enumeration("Font.Quality", QualityNames, int(f.quality));
        if (f.style != df.style)
            w.fontStyle("Font.Style", f.style);
    }
    if (l.layout != d.layout)
        w.enumeration("Layout", LayoutNames, int(l.layout));
    if (l.parentColor != d.parentColor)
        w.boolean("ParentColor", l.parentColor);
    if (l.parentFont != d.parentFont)
        w.boolean("ParentFont", l.parentFont);
    if (l.transparent != d.transparent)
        w.boolean("Transparent", l.transparent);
}

void writeImage(PropertyWriter& w, const TImageProps& i) {
    const TImageProps d;
    if (i.align != d.align)
        w.enumeration("Align", AlignNames, int(i.align));
    if (i.autoSize != d.autoSize)
        w.boolean("AutoSize", i.autoSize);
    if (i.borderSpacing.left != 0)
        w.integer("BorderSpacing.Left", i.borderSpacing.left);
    if (i.borderSpacing.top != 0)
        w.integer("BorderSpacing.Top", i.borderSpacing.top);
    if (i.borderSpacing.right != 0)
        w.integer("BorderSpacing.Right", i.borderSpacing.right);
    if (i.borderSpacing.bottom != 0)
        w.integer("BorderSpacing.Bottom", i.borderSpacing.bottom);
    if (i.center != d.center)
        w.boolean("Center", i.center);
    if (!i.picture.isEmpty())
        w.picture("Picture.Data", i.picture);
    if (i.proportional != d.proportional)
        w.boolean("Proportional", i.proportional);
    if (i.stretch != d.stretch)
        w.boolean("Stretch", i.stretch);
    if (i.transparent != d.transparent)
        w.boolean("Transparent", i.transparent);
}

void writeShape(PropertyWriter& w, const TShapeProps& s) {
    const TShapeProps d;
    if (s.brushColor != d.brushColor)
        w.color("Brush.Color", s.brushColor);
    if (s.brushStyle != d.brushStyle)
        w.enumeration("Brush.Style", BrushStyleNames, int(s.brushStyle));
    if (s.penColor != d.penColor)
        w.color("Pen.Color", s.penColor);
    if (s.penStyle != d.penStyle)
        w.enumeration("Pen.Style", PenStyleNames, int(s.penStyle));
    if (s.penWidth != d.penWidth)
        w.integer("Pen.Width", s.penWidth);
    if (s.shape != d.shape)
        w.enumeration("Shape", ShapeTypeNames, int(s.shape));
}

void writeBevel(PropertyWriter& w, const TBevelProps& b) {
    const TBevelProps d;
    if (b.shape != d.shape)
        w.enumeration("Shape", BevelShapeNames, int(b.shape));
    if (b.style != d.style)
        w.enumeration("Style", BevelStyleNames, int(b.style));
}

// ---- reading ----

class ValueReader {
public:
    ValueReader(ByteReader& r, const QString& path) : m_r(r), m_path(path) {}

    int integer() { return integerOfType(m_r.u8()); }
    QString text() {
        const std::uint8_t t = m_r.u8();
        if (t == ValueType::String)
            return QString::fromUtf8(m_r.shortString());
        if (t == ValueType::LString)
            return QString::fromUtf8(m_r.take(m_r.i32()));
        wrongType(t);
    }
    bool boolean() {
        const std::uint8_t t = m_r.u8();
        if (t == ValueType::False || t == ValueType::True)
            return t == ValueType::True;
        wrongType(t);
    }
    template <size_t N> int enumeration(const char* const (&names)[N]) {
        const std::uint8_t t = m_r.u8();
        if (t != ValueType::Ident)
            wrongType(t);
        const QByteArrayView id = m_r.shortString();
        for (size_t i = 0; i < N; ++i)
            if (id == QByteArrayView(names[i]))
                return static_cast<int>(i);
        unknownIdent(id);
    }
    TColor color() {
        const std::uint8_t t = m_r.u8();
        if (t != ValueType::Ident)
            return integerOfType(t);
        const QByteArrayView id = m_r.shortString();
        for (const auto& [value, name] : ColorNames)
            if (id == QByteArrayView(name))
                return value;
        unknownIdent(id);
    }
    int charSet() {
        const std::uint8_t t = m_r.u8();
        if (t != ValueType::Ident)
            return integerOfType(t);
        const QByteArrayView id = m_r.shortString();
        for (const auto& [value, name] : CharSetNames)
            if (id == QByteArrayView(name))
                return value;
        unknownIdent(id);
    }
    int fontStyle() {
        const std::uint8_t t = m_r.u8();
        if (t != ValueType::Set)
            wrongType(t);
        int bits = 0;
        for (;;) {
            const QByteArrayView member = m_r.shortString();
            if (member.isEmpty())
                return bits;
            size_t i = 0;
            while (i < std::size(FontStyleNames) && member != QByteArrayView(FontStyleNames[i]))
                ++i;
            if (i == std::size(FontStyleNames))
                unknownIdent(member);
            bits |= 1 << i;
        }
    }
    TPicture picture() {
        const std::uint8_t t = m_r.u8();
        if (t != ValueType::Binary)
            wrongType(t);
        ByteReader payload(m_r.take(m_r.i32()));
        const QString className = QString::fromLatin1(payload.shortString());
        const QByteArray data = payload.take(payload.u32()).toByteArray();
        if (!payload.atEnd())
            ByteReader::fail(QStringLiteral("лишние байты в данных изображения"));
        return decodePicture(className, data);
    }

private:
    int integerOfType(std::uint8_t t) {
        switch (t) {
        case ValueType::Int8:
            return static_cast<std::int8_t>(m_r.u8());
        case ValueType::Int16:
            return m_r.i16();
        case ValueType::Int32:
            return m_r.i32();
        default:
            wrongType(t);
        }
    }
    [[noreturn]] void wrongType(std::uint8_t t) {
        ByteReader::fail(QStringLiteral("значение свойства «%1» имеет неверный тип %2").arg(m_path).arg(t));
    }
    [[noreturn]] void unknownIdent(QByteArrayView id) {
        ByteReader::fail(
            QStringLiteral("неизвестное значение «%1» свойства «%2»").arg(QString::fromLatin1(id), m_path));
    }

    ByteReader& m_r;
    const QString& m_path;
};

bool readLabel(TLabelProps& l, const QString& p, ValueReader& v) {
    if (p == u"Align")
        l.align = TAlign(v.enumeration(AlignNames));
    else if (p == u"Alignment")
        l.alignment = TAlignment(v.enumeration(AlignmentNames));
    else if (p == u"AutoSize")
        l.autoSize = v.boolean();
    else if (p == u"Caption")
        l.caption = v.text();
    else if (p == u"Color")
        l.color = v.color();
    else if (p == u"Font.CharSet")
        l.font.charSet = v.charSet();
    else if (p == u"Font.Color")
        l.font.color = v.color();
    else if (p == u"Font.Height")
        l.font.height = v.integer();
    else if (p == u"Font.Name")
        l.font.name = v.text();
    else if (p == u"Font.Orientation")
        l.font.orientation = v.integer();
    else if (p == u"Font.Pitch")
        l.font.pitch = TFontPitch(v.enumeration(PitchNames));
    else if (p == u"Font.Quality")
        l.font.quality = TFontQuality(v.enumeration(QualityNames));
    else if (p == u"Font.Style")
        l.font.style = v.fontStyle();
    else if (p == u"Layout")
        l.layout = TTextLayout(v.enumeration(LayoutNames));
    else if (p == u"ParentColor")
        l.parentColor = v.boolean();
    else if (p == u"ParentFont")
        l.parentFont = v.boolean();
    else if (p == u"Transparent")
        l.transparent = v.boolean();
    else if (p == u"WordWrap")
        l.wordWrap = v.boolean();
    else
        return false;
    return true;
}

bool readImage(TImageProps& i, const QString& p, ValueReader& v) {
    if (p == u"Align")
        i.align = TAlign(v.enumeration(AlignNames));
    else if (p == u"AutoSize")
        i.autoSize = v.boolean();
    else if (p == u"BorderSpacing.Left")
        i.borderSpacing.left = v.integer();
    else if (p == u"BorderSpacing.Top")
        i.borderSpacing.top = v.integer();
    else if (p == u"BorderSpacing.Right")
        i.borderSpacing.right = v.integer();
    else if (p == u"BorderSpacing.Bottom")
        i.borderSpacing.bottom = v.integer();
    else if (p == u"Center")
        i.center = v.boolean();
    else if (p == u"Picture.Data")
        i.picture = v.picture();
    else if (p == u"Proportional")
        i.proportional = v.boolean();
    else if (p == u"Stretch")
        i.stretch = v.boolean();
    else if (p == u"Transparent")
        i.transparent = v.boolean();
    else
        return false;
    return true;
}

bool readShape(TShapeProps& s, const QString& p, ValueReader& v) {
    if (p == u"Brush.Color")
        s.brushColor = v.color();
    else if (p == u"Brush.Style")
        s.brushStyle = TBrushStyle(v.enumeration(BrushStyleNames));
    else if (p == u"Pen.Color")
        s.penColor = v.color();
    else if (p == u"Pen.Style")
        s.penStyle = TPenStyle(v.enumeration(PenStyleNames));
    else if (p == u"Pen.Width")
        s.penWidth = v.integer();
    else if (p == u"Shape")
        s.shape = TShapeType(v.enumeration(ShapeTypeNames));
    else
        return false;
    return true;
}

bool readBevel(TBevelProps& b, const QString& p, ValueReader& v) {
    if (p == u"Shape")
        b.shape = TBevelShape(v.enumeration(BevelShapeNames));
    else if (p == u"Style")
        b.style = TBevelStyle(v.enumeration(BevelStyleNames));
    else
        return false;
    return true;
}

bool readProperty(TPageObject& o, const QString& p, ValueReader& v) {
    if (p == u"Left")
        o.left = v.integer();
    else if (p == u"Top")
        o.top = v.integer();
    else if (p == u"Width")
        o.width = v.integer();
    else if (p == u"Height")
        o.height = v.integer();
    else if (p == u"Visible")
        o.visible = v.boolean();
    else {
        switch (o.objectClass) {
        case ObjectClass::Label:
            return readLabel(o.label, p, v);
        case ObjectClass::Image:
            return readImage(o.image, p, v);
        case ObjectClass::Shape:
            return readShape(o.shape, p, v);
        case ObjectClass::Bevel:
            return readBevel(o.bevel, p, v);
        }
        return false;
    }
    return true;
}
} // namespace

const char* colorIdent(TColor c) {
    for (const auto& [value, name] : ColorNames)
        if (value == c)
            return name;
    return nullptr;
}

const char* charSetIdent(int charSet) {
    for (const auto& [value, name] : CharSetNames)
        if (value == charSet)
            return name;
    return nullptr;
}

std::optional<ObjectClass> objectClassNamed(QByteArrayView name) {
    for (ObjectClass c : {ObjectClass::Label, ObjectClass::Image, ObjectClass::Shape, ObjectClass::Bevel})
        if (name == QByteArrayView(className(c)))
            return c;
    return std::nullopt;
}

void WriteComponentStream(QByteArray& out, const TPageObject& object, const QString& componentName) {
    PropertyWriter w(out);
    out.append(Signature);
    w.shortString(QByteArrayView(className(object.objectClass)));
    w.shortString(componentName.toUtf8());
    w.integer("Left", object.left);
    w.integer("Height", object.height);
    w.integer("Top", object.top);
    w.integer("Width", object.width);
    switch (object.objectClass) {
    case ObjectClass::Label:
        writeLabel(w, object.label);
        break;
    case ObjectClass::Image:
        writeImage(w, object.image);
        break;
    case ObjectClass::Shape:
        writeShape(w, object.shape);
        break;
    case ObjectClass::Bevel:
        writeBevel(w, object.bevel);
        break;
    }
    if (!object.visible)
        w.boolean("Visible", false);
    if (object.objectClass == ObjectClass::Label && object.label.wordWrap)
        w.boolean("WordWrap", true);
    bytes::putU8(out, 0); // end of properties
    bytes::putU8(out, 0); // no child objects
}

void ReadComponentStream(QByteArrayView data, TPageObject& object) {
    ByteReader r(data);
    if (r.remaining() < 4 || r.take(4) != QByteArrayView(Signature))
        ByteReader::fail(QStringLiteral("запись объекта не начинается с «TPF0»"));
    const QByteArrayView cls = r.shortString();
    if (cls != QByteArrayView(className(object.objectClass)))
        ByteReader::fail(
            QStringLiteral("объект класса «%1» там, где ожидается «%2»")
                .arg(QString::fromLatin1(cls), QString::fromLatin1(className(object.objectClass))));
    TPageObject o = object;
    o.name = QString::fromUtf8(r.shortString());
    for (;;) {
        const QByteArrayView pathBytes = r.shortString();
        if (pathBytes.isEmpty())
            break;
        const QString path = QString::fromLatin1(pathBytes);
        ValueReader v(r, path);
        if (!readProperty(o, path, v))
            ByteReader::fail(QStringLiteral("у объекта класса «%1» нет свойства «%2»")
                                 .arg(QString::fromLatin1(className(o.objectClass)), path));
    }
    if (r.u8() != 0)
        ByteReader::fail(QStringLiteral("у объекта не может быть вложенных объектов"));
    if (!r.atEnd())
        ByteReader::fail(QStringLiteral("лишние байты после записи объекта"));
    object = std::move(o);
}
