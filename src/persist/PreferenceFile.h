#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A preference file holds one text: a 4-byte little-endian length, then the
// text's bytes, and nothing else. Booleans are "-1" and "0".
QByteArray encodePreference(const QString& text);
// The text, or nothing when the bytes are not a complete preference file.
std::optional<QString> decodePreference(const QByteArray& bytes);

// Writes `name` in `folder` whole; throws ProgramError when it cannot.
void WritePreference(const QString& folder, const QString& name, const QString& text);
// The stored text. A missing file, or one that cannot be read or is damaged,
// counts as absent: the default is written (when possible) and returned. When
// `valid` is given, a text it rejects counts as damaged too.
QString ReadPreference(const QString& folder, const QString& name, const QString& defaultText,
                       bool (*valid)(const QString&) = nullptr);

// Any integer other than zero is true; "-1" and "0" are written.
bool isPreferenceNumber(const QString& text);
bool preferenceBool(const QString& text);
QString preferenceText(bool value);
