#pragma once

#include "base/Sheet.h"
#include "persist/ProjectContent.h"

#include <QString>
#include <optional>

// The key a subcommand reads and writes project files with: the cipher given,
// or the one every installation opens files with unless a cipher is set.
QByteArray commandKey(const std::optional<QString>& cipher);

// Reads a project file for a subcommand: with `key`, or without one as the
// program reads files at start. Throws ProgramError with a message for the
// user when the file cannot be read, is damaged or the key does not fit.
ProjectContent readProjectForCommand(const QString& fileName, const std::optional<QString>& key);
// The same, the content's bytes before they are taken apart.
QByteArray readProjectBytesForCommand(const QString& fileName, const std::optional<QString>& key);

// The sheet a project file stores.
TSheet sheetOf(const SheetValues& values);
