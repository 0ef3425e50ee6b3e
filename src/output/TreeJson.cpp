#include "TreeJson.h"

#include "page/ObjectTree.h"
#include "page/PropertyNames.h"

#include <iterator>
#include <utility>

namespace {

using namespace PropertyNames;

void appendString(QByteArray& out, const QString& s) {
    out += '"';
    const QByteArray utf8 = s.toUtf8();
    for (const char c : utf8) {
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
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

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
    void name(const char* k, const char* v) {
        QByteArray& o = key(k);
        o += '"';
        o += v;
        o += '"';
    }
    void boolean(const char* k, bool v) { key(k) += v ? "true" : "false"; }
    template <size_t N> void enumeration(const char* k, const char* const (&names)[N], int v) {
        if (v >= 0 && static_cast<size_t>(v) < N)
            name(k, names[v]);
        else
            integer(k, v);
    }
    void color(const char* k, TColor c) {
        for (const auto& [value, n] : ColorNames)
            if (value == c)
                return name(k, n);
        integer(k, c);
    }
    void charSet(const char* k, int cs) {
        for (const auto& [value, n] : CharSetNames)
            if (value == cs)
                return name(k, n);
        integer(k, cs);
    }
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

void writeLabel(ObjectWriter& w, const TLabelProps& l) {
    w.enumeration("Align", AlignNames, int(l.align));
    w.enumeration("Alignment", AlignmentNames, int(l.alignment));
    w.boolean("AutoSize", l.autoSize);
    w.text("Caption", l.caption);
    w.color("Color", l.color);
    w.charSet("Font.CharSet", l.font.charSet);
    w.color("Font.Color", l.font.color);
    w.integer("Font.Height", l.font.height);
    w.text("Font.Name", l.font.name);
    w.integer("Font.Orientation", l.font.orientation);
    w.enumeration("Font.Pitch", PitchNames, int(l.font.pitch));
    w.enumeration("Font.Quality", QualityNames, int(l.font.quality));
    w.fontStyle("Font.Style", l.font.style);
    w.enumeration("Layout", LayoutNames, int(l.layout));
    w.boolean("ParentColor", l.parentColor);
    w.boolean("ParentFont", l.parentFont);
    w.boolean("Transparent", l.transparent);
}

void writeImage(ObjectWriter& w, const TImageProps& i) {
    w.enumeration("Align", AlignNames, int(i.align));
    w.boolean("AutoSize", i.autoSize);
    w.integer("BorderSpacing.Left", i.borderSpacing.left);
    w.integer("BorderSpacing.Top", i.borderSpacing.top);
    w.integer("BorderSpacing.Right", i.borderSpacing.right);
    w.integer("BorderSpacing.Bottom", i.borderSpacing.bottom);
    w.boolean("Center", i.center);
    // The picture itself is not repeated here: its format and its size in bytes, or null.
    if (i.picture.isEmpty()) {
        w.key("Picture.Data") += "null";
    } else {
        QByteArray& o = w.key("Picture.Data");
        ObjectWriter p(o);
        p.text("format", i.picture.formatClass);
        p.integer("bytes", i.picture.data.size());
    }
    w.boolean("Proportional", i.proportional);
    w.boolean("Stretch", i.stretch);
    w.boolean("Transparent", i.transparent);
}

void writeShape(ObjectWriter& w, const TShapeProps& s) {
    w.color("Brush.Color", s.brushColor);
    w.enumeration("Brush.Style", BrushStyleNames, int(s.brushStyle));
    w.color("Pen.Color", s.penColor);
    w.enumeration("Pen.Style", PenStyleNames, int(s.penStyle));
    w.integer("Pen.Width", s.penWidth);
    w.enumeration("Shape", ShapeTypeNames, int(s.shape));
}

void writeBevel(ObjectWriter& w, const TBevelProps& b) {
    w.enumeration("Shape", BevelShapeNames, int(b.shape));
    w.enumeration("Style", BevelStyleNames, int(b.style));
}

void writeProperties(QByteArray& out, const TPageObject& o) {
    ObjectWriter w(out);
    w.integer("Left", o.left);
    w.integer("Height", o.height);
    w.integer("Top", o.top);
    w.integer("Width", o.width);
    switch (o.objectClass) {
    case ObjectClass::Label:
        writeLabel(w, o.label);
        break;
    case ObjectClass::Image:
        writeImage(w, o.image);
        break;
    case ObjectClass::Shape:
        writeShape(w, o.shape);
        break;
    case ObjectClass::Bevel:
        writeBevel(w, o.bevel);
        break;
    }
    w.boolean("Visible", o.visible);
    if (o.objectClass == ObjectClass::Label)
        w.boolean("WordWrap", o.label.wordWrap);
}

int levelOf(const TObjectNode* n) {
    int level = 0;
    for (const TObjectNode* p = n->parent(); p; p = p->parent())
        ++level;
    return level;
}

} // namespace

QByteArray treeToJson(const TObjectTree& tree, const SheetInfo& sheet) {
    QByteArray out;
    out.reserve(256 + tree.count() * 700);
    out += "{\n\"sheet\": ";
    {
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
        ObjectWriter w(out);
        w.integer("level", levelOf(n));
        w.integer("kind", n->kind);
        w.integer("stateNumber", n->stateNumber);
        w.text("text", n->text);
        if (n->object) {
            w.name("class", className(n->object->objectClass));
            w.text("name", n->object->name);
            writeProperties(w.key("properties"), *n->object);
        }
    }
    out += "\n]\n}\n";
    return out;
}
