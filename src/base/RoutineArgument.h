#pragma once

#include "ProgrammingError.h"

#include <QPoint>
#include <QString>
#include <variant>

// The value a routine's code acts on, passed with the code: where a new
// element goes, the file a dialog chose, a switch's new state, a chosen style
// or width. Codes that need none are sent with none.
using RoutineArgument = std::variant<std::monostate, bool, int, QPoint, QString>;

// The argument a code needs. A call that sent none, or one of another type, is
// a wiring mistake.
template <typename T> T argumentAs(const RoutineArgument& argument, const char* routine) {
    if (const T* value = std::get_if<T>(&argument))
        return *value;
    programmingMistake(QStringLiteral("%1: argument of the wrong type").arg(QLatin1String(routine)));
    return T{};
}
