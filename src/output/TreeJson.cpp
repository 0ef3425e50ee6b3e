/*
 * Builds the JSON text by appending to one byte array that all the writers share. An
 * ObjectWriter's lifetime is one JSON object, opening brace to closing brace, so the scopes in the
 * code set the nesting of the output. treeToJson writes the sheet, then walks the nodes; for a
 * node with an object, ObjectProperties::visit hands each property to JsonProperties, whose
 * overloads choose how the value is written.
 */
#include "TreeJson.h"

#include "page/ObjectProperties.h"
#include "page/ObjectTree.h"
#include "page/PropertyNames.h"

#include <iterator>
#include <span>
#include <utility>

namespace {

using namespace PropertyNames;
namespace P = ObjectProperties;

// Escapes byte by byte after the conversion to UTF-8. The bytes of a multi-byte character are all
// 0x80 or above, so they match no escape and pass through unchanged.
void appendString(QByteArray& out, const QString& s) {
    out += '"';
    const QByteArray utf8 = s.toUtf8();
    for (const char c : utf8) {
        // Plain char may be signed; without the cast, non-ASCII bytes could be negative and be
        // taken for control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 0xF];
            }
            }
        } else {
            out += c;
        }
    }
    out += '"';
}

// Writes the members of one JSON object in the order they are added.
class ObjectWriter {
public:
    explicit ObjectWriter(QByteArray& out) : m_out(out) { m_out += '{'; }
    ~ObjectWriter() { m_out += '}'; }
    // A copy would write a second closing brace when destroyed.
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    // Writes the separator and the key, then returns the buffer; the caller must append exactly
    // one value before the next key. The key itself is not escaped.
    QByteArray& key(const char* k) {
        if (!m_first)
            m_out += ", ";
        m_first = false;
        m_out += '"';
        m_out += k;
        m_out += "\": ";
        return m_out;
    }
    void integer(const char* k, qint64 v) { key(k) += QByteArray::number(v); }
    void text(const char* k, const QString& v) { appendString(key(k), v); }
    // The value goes out unescaped, so this is for fixed names; free text belongs in text().
    void name(const char* k, const char* v) {
        QByteArray& o = key(k);
        o += '"';
        o += v;
        o += '"';
    }
    void boolean(const char* k, bool v) { key(k) += v ? "true" : "false"; }
    // A value outside the table is written as its number, so it stays visible in the output. The
    // sign is tested before the cast, which would turn a negative into a huge index.
    void enumeration(const char* k, std::span<const char* const> names, int v) {
        if (v >= 0 && static_cast<size_t>(v) < names.size())
            name(k, names[static_cast<size_t>(v)]);
        else
            integer(k, v);
    }
    void color(const char* k, TColor c) { nameOrInteger(k, colorName(c), c); }
    void charSet(const char* k, int cs) { nameOrInteger(k, charSetName(cs), cs); }
    // The value's name from its table, or the number when it has none.
    void nameOrInteger(const char* k, const char* n, int v) {
        if (n)
            name(k, n);
        else
            integer(k, v);
    }
    // Bit i stands for entry i of FontStyleNames: bits 5 (binary 101) list entries 0 and 2, and 0
    // gives an empty array. Bits past the table are not written.
    void fontStyle(const char* k, int bits) {
        QByteArray& o = key(k);
        o += '[';
        bool first = true;
        for (size_t i = 0; i < std::size(FontStyleNames); ++i)
            if (bits & (1 << i)) {
                if (!first)
                    o += ", ";
                first = false;
                o += '"';
                o += FontStyleNames[i];
                o += '"';
            }
        o += ']';
    }

private:
    QByteArray& m_out;
    bool m_first = true;
};

// Every property of an object, named as its stream names it.
class JsonProperties {
public:
    // The second argument of each call is a tag whose type selects the overload; `field` reads the
    // property's value from the object.
    JsonProperties(ObjectWriter& w, const TPageObject& o) : m_w(w), m_o(o) {}

    void operator()(const P::Property& p, P::Integer, auto field) { m_w.integer(p.path, field(m_o)); }
    void operator()(const P::Property& p, P::Boolean, auto field) { m_w.boolean(p.path, field(m_o)); }
    void operator()(const P::Property& p, P::Text, auto field) { m_w.text(p.path, field(m_o)); }
    void operator()(const P::Property& p, P::Color, auto field) { m_w.color(p.path, field(m_o)); }
    void operator()(const P::Property& p, P::CharSet, auto field) { m_w.charSet(p.path, field(m_o)); }
    void operator()(const P::Property& p, P::FontStyle, auto field) { m_w.fontStyle(p.path, field(m_o)); }
    void operator()(const P::Property& p, P::Enumeration e, auto field) {
        m_w.enumeration(p.path, e.names, int(field(m_o)));
    }
    // The picture itself is not repeated here: its format and its size in bytes, or null.
    void operator()(const P::Property& p, P::Picture, auto field) {
        const TPicture& picture = field(m_o);
        if (picture.isEmpty()) {
            m_w.key(p.path) += "null";
        } else {
            // Writes into the same buffer as the value of the key just added, and closes at the
            // end of this block, before the outer object can go on.
            ObjectWriter inner(m_w.key(p.path));
            inner.text("format", picture.formatClass);
            inner.integer("bytes", picture.data.size());
        }
    }

private:
    ObjectWriter& m_w;
    const TPageObject& m_o;
};

void writeProperties(QByteArray& out, const TPageObject& o) {
    ObjectWriter w(out);
    ObjectProperties::visit(o.objectClass, JsonProperties(w, o));
}

} // namespace

QByteArray treeToJson(const TObjectTree& tree, const SheetInfo& sheet) {
    QByteArray out;
    // A size estimate to spare reallocations; the array still grows past it when needed.
    out.reserve(256 + tree.count() * 700);
    out += "{\n\"sheet\": ";
    {
        // The enclosing block destroys this writer, and so closes its brace, before the node list
        // begins.
        ObjectWriter s(out);
        s.integer("width", sheet.width);
        s.integer("height", sheet.height);
        s.integer("pixelsPerCm", sheet.pixelsPerCm);
        s.integer("detailScale", sheet.detailScale);
    }
    out += ",\n\"nodes\": [";
    bool first = true;
    for (const TObjectNode* n = tree.root(); n; n = TObjectTree::nextInPreorder(n)) {
        out += first ? "\n" : ",\n";
        first = false;
        // Destroyed at the end of each pass, so a node's brace closes before the next node's
        // comma.
        ObjectWriter w(out);
        w.integer("level", n->depth());
        w.integer("kind", n->kind);
        w.integer("stateNumber", n->stateNumber);
        w.text("text", n->text);
        if (n->object) {
            w.name("class", className(n->object->objectClass));
            w.text("name", n->object->name);
            // The key is written first, then writeProperties opens a nested object as its value.
            writeProperties(w.key("properties"), *n->object);
        }
    }
    out += "\n]\n}\n";
    return out;
}
