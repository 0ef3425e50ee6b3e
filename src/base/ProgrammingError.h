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

// Whether a mistake stops the program: debug builds stop, a user's release
// build logs it and goes on, so that a wiring slip never costs an unsaved
// project. Test programs stop in every build (tests/support sets it).
inline bool& programmingMistakesStop() {
#ifdef NDEBUG
    static bool stop = false;
#else
    static bool stop = true;
#endif
    return stop;
}

inline void programmingMistake(const QString& what) {
    if (programmingMistakesStop())
        throw ProgrammingError(what);
    qWarning("%s", qPrintable(what));
}

// A code no case of `routine` handles: a wiring mistake, which stops debug and
// test builds and is only logged in a release build.
template <typename Code> void unknownCode(const char* routine, Code code) {
    programmingMistake(
        QStringLiteral("%1: unknown code %2").arg(QLatin1String(routine)).arg(static_cast<int>(code)));
}
