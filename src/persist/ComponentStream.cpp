/*
 * Turns one page object into a tagged binary record and back. Both directions go through
 * ObjectProperties::visit, which hands a functor the properties of the object's class, each with a
 * kind tag that picks the overload. In writing, the functor compares the object with a new one of
 * its class and lets a PropertyWriter append path, type byte and value. In reading, a path found
 * in the data starts a visit that looks for the property, and a ValueReader takes its value. A
 * change to how a value is written needs its counterpart in the reader.
 */
#include "ComponentStream.h"

#include "Bytes.h"
#include "base/Picture.h"
#include "base/ProgramError.h"
#include "page/ObjectProperties.h"
#include "page/PropertyNames.h"

#include <iterator>
#include <span>
#include <type_traits>

namespace {
using namespace PropertyNames;
namespace P = ObjectProperties;

// Stands at the front without a length byte, so the reader takes exactly four bytes for it.
const QByteArray Signature = QByteArrayLiteral("TPF0");

// ---- writing ----

class PropertyWriter {
public:
    explicit PropertyWriter(QByteArray& out) : m_out(out) {}

    // One length byte, then the bytes. The limit counts UTF-8 bytes, not characters: a name of 128
    // Cyrillic letters takes 256 bytes and is refused. An empty string comes out as a single zero
    // byte, which is also what ends a property list or a set.
    void shortString(QByteArrayView s) {
        if (s.size() > 255)
            throw ProgramError(
                QStringLiteral("Имя «%1» слишком длинное для записи.").arg(QString::fromUtf8(s)));
        bytes::putU8(m_out, static_cast<std::uint8_t>(s.size()));
        m_out.append(s);
    }
    void path(const char* p) { shortString(QByteArrayView(p)); }

    // Takes the narrowest type that holds the value: 127 goes out as Int8, 128 and -129 as Int16,
    // 40000 as Int32. The reader accepts all three widths, so the width carries no meaning of its
    // own.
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
    // The size of the UTF-8 form decides: 200 Cyrillic letters are 400 bytes and go out as LString
    // with a four-byte length, where shortString would throw.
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
    // The cast to size_t turns a negative value into a huge one, so a single comparison catches
    // both ends. A value outside the table is written as its first name, so the table must not be
    // empty.
    void enumeration(const char* p, std::span<const char* const> names, int value) {
        ident(p, names[static_cast<size_t>(value) < names.size() ? value : 0]);
    }
    void color(const char* p, TColor c) { namedOrInteger(p, colorName(c), c); }
    void charSet(const char* p, int cs) { namedOrInteger(p, charSetName(cs), cs); }
    // The value's name from its table, or the integer when it has none.
    void namedOrInteger(const char* p, const char* name, int value) {
        if (name)
            ident(p, name);
        else
            integer(p, value);
    }
    // Bit i stands for FontStyleNames[i]: bits 5 writes the names at 0 and 2. The names follow one
    // another without a count, ended by the empty name that the zero byte makes.
    void fontStyle(const char* p, int bits) {
        path(p);
        bytes::putU8(m_out, ValueType::Set);
        for (size_t i = 0; i < std::size(FontStyleNames); ++i)
            if (bits & (1 << i))
                shortString(QByteArrayView(FontStyleNames[i]));
        bytes::putU8(m_out, 0);
    }
    // The value is built in an array of its own first, because its total length goes before it.
    // With a seven-letter class name and 100 bytes of data the payload is 1 + 7 + 4 + 100 = 112
    // bytes.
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

// The defaults a stored property differs from: a new object's values.
const TPageObject& newObject(ObjectClass c) {
    // The array is indexed by the enumerator's value, so its order must follow that of
    // ObjectClass. It is built once, on the first call, and lives to the program's end, which lets
    // callers keep a reference.
    static const TPageObject objects[] = {TPageObject(ObjectClass::Label), TPageObject(ObjectClass::Image),
                                          TPageObject(ObjectClass::Shape), TPageObject(ObjectClass::Bevel)};
    return objects[static_cast<size_t>(c)];
}

// Writes the properties of one object that its stream stores.
class StoredProperties {
public:
    StoredProperties(PropertyWriter& w, const TPageObject& o)
        : m_w(w), m_o(o), m_new(newObject(o.objectClass)) {}

    // The accessor `field` gives the member of whichever object it is called with, so the same one
    // serves the written object here and the new object in stored().
    void operator()(const P::Property& p, P::Integer, auto field) {
        if (stored(p, field))
            m_w.integer(p.path, field(m_o));
    }
    void operator()(const P::Property& p, P::Boolean, auto field) {
        if (stored(p, field))
            m_w.boolean(p.path, field(m_o));
    }
    // An empty text is left out even where a new object's text is not empty; a reader then keeps
    // the text its object already has.
    void operator()(const P::Property& p, P::Text, auto field) {
        if (stored(p, field) && !field(m_o).isEmpty())
            m_w.text(p.path, field(m_o));
    }
    void operator()(const P::Property& p, P::Color, auto field) {
        if (stored(p, field))
            m_w.color(p.path, field(m_o));
    }
    void operator()(const P::Property& p, P::CharSet, auto field) {
        if (stored(p, field))
            m_w.charSet(p.path, field(m_o));
    }
    void operator()(const P::Property& p, P::FontStyle, auto field) {
        if (stored(p, field))
            m_w.fontStyle(p.path, field(m_o));
    }
    void operator()(const P::Property& p, P::Enumeration e, auto field) {
        if (stored(p, field))
            m_w.enumeration(p.path, e.names, int(field(m_o)));
    }
    // A new object has no picture: one is stored when it holds an image.
    void operator()(const P::Property& p, P::Picture, auto field) {
        if (!field(m_o).isEmpty())
            m_w.picture(p.path, field(m_o));
    }

private:
    // A label that follows its parent's color or font has none of its own to store, so the
    // property is left out whatever its value. Only Always writes a value equal to the default;
    // the other cases end in the comparison with a new object.
    bool stored(const P::Property& p, auto field) const {
        switch (p.stored) {
        case P::Stored::Always:
            return true;
        case P::Stored::IfOwnColor:
            if (m_o.label.parentColor)
                return false;
            break;
        case P::Stored::IfOwnFont:
            if (m_o.label.parentFont)
                return false;
            break;
        case P::Stored::IfChanged:
            break;
        }
        return field(m_o) != field(m_new);
    }

    PropertyWriter& m_w;
    const TPageObject& m_o;
    const TPageObject& m_new;
};

// ---- reading ----

class ValueReader {
public:
    // Shares the stream position with its caller: the path is already consumed and the type byte
    // comes next. The path is a view, so the record's data must outlive this reader.
    ValueReader(ByteReader& r, QByteArrayView path) : m_r(r), m_path(path) {}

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
    // Stricter than color and charSet: a number is refused, and only a name from the table will
    // do. The result is the name's index.
    int enumeration(std::span<const char* const> names) {
        const std::uint8_t t = m_r.u8();
        if (t != ValueType::Ident)
            wrongType(t);
        const QByteArrayView id = m_r.shortString();
        if (const auto member = memberNamed(names, id))
            return *member;
        unknownIdent(id);
    }
    TColor color() { return namedOrInteger(colorNamed); }
    int charSet() { return namedOrInteger(charSetNamed); }
    int fontStyle() {
        const std::uint8_t t = m_r.u8();
        if (t != ValueType::Set)
            wrongType(t);
        int bits = 0;
        // Left only at the empty name or by an exception. A name that occurs twice sets the same
        // bit again.
        for (;;) {
            const QByteArrayView name = m_r.shortString();
            if (name.isEmpty())
                return bits;
            const auto member = memberNamed(FontStyleNames, name);
            if (!member)
                unknownIdent(name);
            bits |= 1 << *member;
        }
    }
    // The payload gets a reader of its own, so the inner length is measured against the payload
    // and not against the rest of the record. Class name, length and data must use it up exactly.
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
    // A name from the value's table, or an integer for a value without one.
    int namedOrInteger(std::optional<int> (*named)(QByteArrayView)) {
        const std::uint8_t t = m_r.u8();
        // The type byte is already consumed here, so it is handed on rather than read again.
        if (t != ValueType::Ident)
            return integerOfType(t);
        const QByteArrayView id = m_r.shortString();
        if (const auto value = named(id))
            return *value;
        unknownIdent(id);
    }
    int integerOfType(std::uint8_t t) {
        switch (t) {
        case ValueType::Int8:
            // The byte comes unsigned and is made signed first: 0xFF is -1, not 255.
            return static_cast<std::int8_t>(m_r.u8());
        case ValueType::Int16:
            return m_r.i16();
        case ValueType::Int32:
            return m_r.i32();
        default:
            wrongType(t);
        }
    }
    // The value readers end in this call without a return of their own, so it must leave by an
    // exception; the same holds for unknownIdent.
    [[noreturn]] void wrongType(std::uint8_t t) {
        ByteReader::fail(QStringLiteral("значение свойства «%1» имеет неверный тип %2")
                             .arg(QString::fromLatin1(m_path))
                             .arg(t));
    }
    [[noreturn]] void unknownIdent(QByteArrayView id) {
        ByteReader::fail(QStringLiteral("неизвестное значение «%1» свойства «%2»")
                             .arg(QString::fromLatin1(id), QString::fromLatin1(m_path)));
    }

    ByteReader& m_r;
    QByteArrayView m_path; // named only in a message
};

// Reads the value of the property a stream names into an object.
class PropertyReader {
public:
    // Made anew for each path in the stream, since m_found is good for one visit only.
    PropertyReader(QByteArrayView path, TPageObject& o, ValueReader& v) : m_path(path), m_o(o), m_v(v) {}

    bool found() const { return m_found; }

    void operator()(const P::Property& p, P::Integer, auto field) {
        if (named(p))
            field(m_o) = m_v.integer();
    }
    void operator()(const P::Property& p, P::Boolean, auto field) {
        if (named(p))
            field(m_o) = m_v.boolean();
    }
    void operator()(const P::Property& p, P::Text, auto field) {
        if (named(p))
            field(m_o) = m_v.text();
    }
    void operator()(const P::Property& p, P::Color, auto field) {
        if (named(p))
            field(m_o) = m_v.color();
    }
    void operator()(const P::Property& p, P::CharSet, auto field) {
        if (named(p))
            field(m_o) = m_v.charSet();
    }
    void operator()(const P::Property& p, P::FontStyle, auto field) {
        if (named(p))
            field(m_o) = m_v.fontStyle();
    }
    void operator()(const P::Property& p, P::Enumeration e, auto field) {
        // The index is converted to the field's own type, so the table's names must stand in the
        // order of the enumerators, as the writer also assumes.
        if (named(p))
            field(m_o) = std::remove_cvref_t<decltype(field(m_o))>(m_v.enumeration(e.names));
    }
    void operator()(const P::Property& p, P::Picture, auto field) {
        if (named(p))
            field(m_o) = m_v.picture();
    }

private:
    // After a match the visit may still offer further properties; m_found keeps a second one from
    // reading a value that is already taken from the stream.
    bool named(const P::Property& p) {
        if (m_found || m_path != QByteArrayView(p.path))
            return false;
        m_found = true;
        return true;
    }

    QByteArrayView m_path;
    TPageObject& m_o;
    ValueReader& m_v;
    bool m_found = false;
};
} // namespace

// Compares with className, which the writer uses too. A class added to ObjectClass must join this
// list, or its stored name stays unknown.
std::optional<ObjectClass> objectClassNamed(QByteArrayView name) {
    for (ObjectClass c : {ObjectClass::Label, ObjectClass::Image, ObjectClass::Shape, ObjectClass::Bevel})
        if (name == QByteArrayView(className(c)))
            return c;
    return std::nullopt;
}

// The writer appends to the same array as the direct calls, so the order of the lines is the
// layout of the record. The name stored is the argument, not the object's own.
void WriteComponentStream(QByteArray& out, const TPageObject& object, const QString& componentName) {
    PropertyWriter w(out);
    out.append(Signature);
    w.shortString(QByteArrayView(className(object.objectClass)));
    w.shortString(componentName.toUtf8());
    ObjectProperties::visit(object.objectClass, StoredProperties(w, object));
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
    // Values go into a copy, which replaces the object in the last line, after the final check.
    TPageObject o = object;
    o.name = QString::fromUtf8(r.shortString());
    for (;;) {
        const QByteArrayView pathBytes = r.shortString();
        // The first closing zero byte reads as an empty path; the second is checked after the
        // loop.
        if (pathBytes.isEmpty())
            break;
        ValueReader v(r, pathBytes);
        PropertyReader reader(pathBytes, o, v);
        // The visit must work on this very reader, not on a copy, or found() would stay false. A
        // path given twice is read twice, and the later value stands.
        ObjectProperties::visit(o.objectClass, reader);
        // With no property to take the path, the type of its value is unchecked and its bytes are
        // unread, so the next path could not be located.
        if (!reader.found())
            ByteReader::fail(
                QStringLiteral("у объекта класса «%1» нет свойства «%2»")
                    .arg(QString::fromLatin1(className(o.objectClass)), QString::fromLatin1(pathBytes)));
    }
    if (r.u8() != 0)
        ByteReader::fail(QStringLiteral("у объекта не может быть вложенных объектов"));
    if (!r.atEnd())
        ByteReader::fail(QStringLiteral("лишние байты после записи объекта"));
    object = std::move(o);
}
