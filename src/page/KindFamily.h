#pragma once

#include "page/ObjectKind.h"

#include <optional>

// The routine that creates and opens the elements of a kind. Every kind a
// project can hold belongs to one family: the project node, texts, pictures,
// the shapes and lines of their tables (src/page/ShapeKinds.h), groups, and the
// calendars (src/calendar/CalendarKinds.h and the range the tree keeps for them).
enum class KindFamily { ProjectNode, Text, Image, Shape, Line, Group, Calendar };

// The family of `kind`; none for a kind that no routine handles.
constexpr std::optional<KindFamily> kindFamily(TObjectKind kind) {
    if (kind == Kind::Project)
        return KindFamily::ProjectNode;
    if (kind == Kind::Text)
        return KindFamily::Text;
    if (kind == Kind::Image)
        return KindFamily::Image;
    if (isShapeKind(kind))
        return KindFamily::Shape;
    if (isLineKind(kind))
        return KindFamily::Line;
    if (kind == Kind::Group)
        return KindFamily::Group;
    if (isCalendarKind(kind))
        return KindFamily::Calendar;
    return std::nullopt;
}
