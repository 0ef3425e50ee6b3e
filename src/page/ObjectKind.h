#pragma once

#include <cstdint>
#include <optional>

// The kind of an element of the sheet. The number is also the index of the
// kind's icon, and every control that chooses a kind carries it as its image index.
using TObjectKind = std::int32_t;

namespace Kind {
constexpr TObjectKind Project = 0;
constexpr TObjectKind Text = 2;
constexpr TObjectKind Image = 3;
constexpr TObjectKind Ellipse = 61;
constexpr TObjectKind Circle = 62;
constexpr TObjectKind Square = 63;
constexpr TObjectKind Rectangle = 64;
constexpr TObjectKind RoundRect = 65;
constexpr TObjectKind SquaredDiamond = 66;
constexpr TObjectKind Diamond = 67;
constexpr TObjectKind Triangle = 68;
constexpr TObjectKind RoundSquare = 69;
constexpr TObjectKind FirstShape = 61;
constexpr TObjectKind LastShape = 69;
constexpr TObjectKind BoxLowered = 91;
constexpr TObjectKind BoxRaised = 92;
constexpr TObjectKind FrameLowered = 93;
constexpr TObjectKind FrameRaised = 94;
constexpr TObjectKind HLineLowered = 95;
constexpr TObjectKind HLineRaised = 96;
constexpr TObjectKind VLineLowered = 97;
constexpr TObjectKind VLineRaised = 98;
constexpr TObjectKind FirstLine = 91;
constexpr TObjectKind LastLine = 98;
constexpr TObjectKind Group = 169;
// Kinds from here to LastCalendar are calendars to the tree; the built ones
// are listed in calendar/CalendarKinds.h.
constexpr TObjectKind FirstCalendar = 180;
constexpr TObjectKind LastCalendar = 200;
} // namespace Kind

// Kinds are only ever tested by these ranges.
constexpr bool isCalendarKind(TObjectKind k) {
    return k >= Kind::FirstCalendar && k <= Kind::LastCalendar;
}
constexpr bool isVisualKind(TObjectKind k) {
    return k != Kind::Project && k < Kind::Group;
}
constexpr bool isContainerKind(TObjectKind k) {
    return k == Kind::Project || k == Kind::Group || isCalendarKind(k);
}
constexpr bool isCompositeKind(TObjectKind k) {
    return k >= Kind::Group;
}
constexpr bool isShapeKind(TObjectKind k) {
    return k >= Kind::FirstShape && k <= Kind::LastShape;
}
constexpr bool isLineKind(TObjectKind k) {
    return k >= Kind::FirstLine && k <= Kind::LastLine;
}

// The four classes of sheet objects, named as project files name them.
enum class ObjectClass { Label, Image, Shape, Bevel };

// The class of the object a node of this kind carries; none for the project,
// groups, calendars and kinds that carry no object.
constexpr std::optional<ObjectClass> objectClassOfKind(TObjectKind k) {
    if (k == Kind::Text)
        return ObjectClass::Label;
    if (k == Kind::Image)
        return ObjectClass::Image;
    if (isShapeKind(k))
        return ObjectClass::Shape;
    if (isLineKind(k))
        return ObjectClass::Bevel;
    return std::nullopt;
}
