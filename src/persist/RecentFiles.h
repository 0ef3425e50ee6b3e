#pragma once

#include <QString>
#include <QStringList>

// The project files last opened or saved, newest first, kept in the settings
// folder between runs ("recent.dat", one name a line).
namespace RecentFiles {
inline constexpr int Count = 8;
// The list as stored; a missing or damaged file is an empty list.
QStringList read(const QString& folder);
// `file` first, no name twice, at most Count names.
QStringList with(const QStringList& list, const QString& file);
QStringList without(const QStringList& list, const QString& file);
// The name of the file in the settings folder, and the text it keeps for `list`.
inline constexpr char FileName[] = "recent.dat";
QString text(const QStringList& list);
} // namespace RecentFiles
