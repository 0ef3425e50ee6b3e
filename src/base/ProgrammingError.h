#pragma once

#include <QString>
#include <QtGlobal>
#include <stdexcept>

// A mistake in the program itself, never in what the user did: a routine
// given a code it does not know, a widget or action that is not there, an
// argument of the wrong type. Kept apart from ProgramError, which carries a
// message for the user: nothing catches this one.
class ProgrammingError : public std::logic_error {
public:
    explicit ProgrammingError(const QString& what) : std::logic_error(what.toStdString()) {}
};

// Debug and test builds stop at the mistake; a user's release build logs it
// and goes on, so that a wiring slip never costs an unsaved project.
inline void programmingMistake(const QString& what) {
#ifdef NDEBUG
    qWarning("%s", qPrintable(what));
#else
    throw ProgrammingError(what);
#endif
}

// A code no case of `routine` handles: a wiring mistake, which stops debug and
// test builds and is only logged in a release build.
template <typename Code> void unknownCode(const char* routine, Code code) {
    programmingMistake(
        QStringLiteral("%1: unknown code %2").arg(QLatin1String(routine)).arg(static_cast<int>(code)));
}
