#pragma once

#include <QString>

// Plain text files of texts: Windows-1251 with CR LF line ends.

// The file's lines, each followed by "\n" (so the text ends with a line break).
// Throws ProgramError when the file cannot be read.
QString readTextFile(const QString& path);

// Writes each line of `text` (separated by "\n") followed by CR LF. Throws
// ProgramError, leaving any old file as it was, when a character has no
// Windows-1251 code or the file cannot be written.
void writeTextFile(const QString& path, const QString& text);

// The conversions themselves.
QString fromCp1251(const QByteArray& bytes);
QByteArray toCp1251(const QString& text); // throws ProgramError on a character it cannot write
