#pragma once

#include <QString>

// The face name "default" stands for the program's built-in face, DejaVu Sans:
// its metrics are the same on every machine, so measured texts and calendar
// layouts come out alike everywhere.

// The face name a new text gets.
inline QString defaultFaceName() {
    return QStringLiteral("default");
}

// The family of the built-in face; also the face of the program's own drawings.
inline QString builtInFontFamily() {
    return QStringLiteral("DejaVu Sans");
}

// The family to paint a stored face name with: the built-in face for "default"
// (in any letter case) and for an empty name, the named family otherwise.
inline QString fontFamilyOf(const QString& faceName) {
    const bool builtIn = faceName.isEmpty() || faceName.compare(defaultFaceName(), Qt::CaseInsensitive) == 0;
    return builtIn ? builtInFontFamily() : faceName;
}
