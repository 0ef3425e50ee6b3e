#pragma once

// The properties of the four object classes, in the order project files store
// them. This is the one place to add a property to an object class: the
// component stream's writer and reader, the JSON of a tree and the tests'
// comparison of objects all walk this list, so a property added here is
// stored, read, shown and compared with no other edit.

#include "page/PageObject.h"
#include "page/PropertyNames.h"

#include <span>

namespace ObjectProperties {

// When a component stream stores a property.
enum class Stored {
    Always,     // the geometry
    IfChanged,  // when it differs from a new object's value; an empty text or picture never
    IfOwnColor, // as IfChanged, and only while the text does not take its parent's colour
    IfOwnFont,  // as IfChanged, and only while the text has a font of its own
};

struct Property {
    const char* path; // "Left", "Font.Height", "BorderSpacing.Left", …
    Stored stored;
};

// The kind of a property's value, which says how it is written and read.
struct Integer {};
struct Boolean {};
struct Text {};
struct Color {};     // a TColor, by its name when it has one
struct CharSet {};   // a font's character set, by its name when it has one
struct FontStyle {}; // a set of TFontStyleBit, by the names of its members
struct Picture {};   // a TPicture
struct Enumeration { // an enumeration, by the name of its member (the index is the value)
    std::span<const char* const> names;
};

// A property's member in any object: MORV_FIELD(label.font.height).
// clang-format off
#define MORV_FIELD(member) [](auto& o) -> auto& { return o.member; }
// clang-format on

namespace detail {
template <class V> void visitLabel(V& v) {
    using namespace PropertyNames;
    constexpr Stored changed = Stored::IfChanged;
    constexpr Stored ownFont = Stored::IfOwnFont;
    v(Property{"Align", changed}, Enumeration{AlignNames}, MORV_FIELD(label.align));
    v(Property{"Alignment", changed}, Enumeration{AlignmentNames}, MORV_FIELD(label.alignment));
    v(Property{"AutoSize", changed}, Boolean{}, MORV_FIELD(label.autoSize));
    v(Property{"Caption", changed}, Text{}, MORV_FIELD(label.caption));
    v(Property{"Color", Stored::IfOwnColor}, Color{}, MORV_FIELD(label.color));
    v(Property{"Font.CharSet", ownFont}, CharSet{}, MORV_FIELD(label.font.charSet));
    v(Property{"Font.Color", ownFont}, Color{}, MORV_FIELD(label.font.color));
    v(Property{"Font.Height", ownFont}, Integer{}, MORV_FIELD(label.font.height));
    v(Property{"Font.Name", ownFont}, Text{}, MORV_FIELD(label.font.name));
    v(Property{"Font.Orientation", ownFont}, Integer{}, MORV_FIELD(label.font.orientation));
    v(Property{"Font.Pitch", ownFont}, Enumeration{PitchNames}, MORV_FIELD(label.font.pitch));
    v(Property{"Font.Quality", ownFont}, Enumeration{QualityNames}, MORV_FIELD(label.font.quality));
    v(Property{"Font.Style", ownFont}, FontStyle{}, MORV_FIELD(label.font.style));
    v(Property{"Layout", changed}, Enumeration{LayoutNames}, MORV_FIELD(label.layout));
    v(Property{"ParentColor", changed}, Boolean{}, MORV_FIELD(label.parentColor));
    v(Property{"ParentFont", changed}, Boolean{}, MORV_FIELD(label.parentFont));
    v(Property{"Transparent", changed}, Boolean{}, MORV_FIELD(label.transparent));
}

template <class V> void visitImage(V& v) {
    using namespace PropertyNames;
    constexpr Stored changed = Stored::IfChanged;
    v(Property{"Align", changed}, Enumeration{AlignNames}, MORV_FIELD(image.align));
    v(Property{"AutoSize", changed}, Boolean{}, MORV_FIELD(image.autoSize));
    v(Property{"BorderSpacing.Left", changed}, Integer{}, MORV_FIELD(image.borderSpacing.left));
    v(Property{"BorderSpacing.Top", changed}, Integer{}, MORV_FIELD(image.borderSpacing.top));
    v(Property{"BorderSpacing.Right", changed}, Integer{}, MORV_FIELD(image.borderSpacing.right));
    v(Property{"BorderSpacing.Bottom", changed}, Integer{}, MORV_FIELD(image.borderSpacing.bottom));
    v(Property{"Center", changed}, Boolean{}, MORV_FIELD(image.center));
    v(Property{"Picture.Data", changed}, Picture{}, MORV_FIELD(image.picture));
    v(Property{"Proportional", changed}, Boolean{}, MORV_FIELD(image.proportional));
    v(Property{"Stretch", changed}, Boolean{}, MORV_FIELD(image.stretch));
    v(Property{"Transparent", changed}, Boolean{}, MORV_FIELD(image.transparent));
}

template <class V> void visitShape(V& v) {
    using namespace PropertyNames;
    constexpr Stored changed = Stored::IfChanged;
    v(Property{"Brush.Color", changed}, Color{}, MORV_FIELD(shape.brushColor));
    v(Property{"Brush.Style", changed}, Enumeration{BrushStyleNames}, MORV_FIELD(shape.brushStyle));
    v(Property{"Pen.Color", changed}, Color{}, MORV_FIELD(shape.penColor));
    v(Property{"Pen.Style", changed}, Enumeration{PenStyleNames}, MORV_FIELD(shape.penStyle));
    v(Property{"Pen.Width", changed}, Integer{}, MORV_FIELD(shape.penWidth));
    v(Property{"Shape", changed}, Enumeration{ShapeTypeNames}, MORV_FIELD(shape.shape));
}

template <class V> void visitBevel(V& v) {
    using namespace PropertyNames;
    constexpr Stored changed = Stored::IfChanged;
    v(Property{"Shape", changed}, Enumeration{BevelShapeNames}, MORV_FIELD(bevel.shape));
    v(Property{"Style", changed}, Enumeration{BevelStyleNames}, MORV_FIELD(bevel.style));
}

} // namespace detail

// Calls v(property, kind, field) for every property of class `c` in stored
// order, where `field(object)` is that property's member in any TPageObject,
// const or not (an enumeration's member is of the enumeration's type).
template <class V> void visit(ObjectClass c, V&& v) {
    using namespace detail;
    v(Property{"Left", Stored::Always}, Integer{}, MORV_FIELD(left));
    v(Property{"Height", Stored::Always}, Integer{}, MORV_FIELD(height));
    v(Property{"Top", Stored::Always}, Integer{}, MORV_FIELD(top));
    v(Property{"Width", Stored::Always}, Integer{}, MORV_FIELD(width));
    switch (c) {
    case ObjectClass::Label:
        visitLabel(v);
        break;
    case ObjectClass::Image:
        visitImage(v);
        break;
    case ObjectClass::Shape:
        visitShape(v);
        break;
    case ObjectClass::Bevel:
        visitBevel(v);
        break;
    }
    v(Property{"Visible", Stored::IfChanged}, Boolean{}, MORV_FIELD(visible));
    if (c == ObjectClass::Label)
        v(Property{"WordWrap", Stored::IfChanged}, Boolean{}, MORV_FIELD(label.wordWrap));
}

#undef MORV_FIELD

} // namespace ObjectProperties
