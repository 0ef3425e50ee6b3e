/*
 * Converts the recent-files list from and to newline-separated text and derives changed copies of
 * it. Nothing here writes the file: the caller has to store what text() returns.
 */
#include "RecentFiles.h"

#include "PreferenceFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Two names of one file count as one.
QString canonical(const QString& file) {
    // Purely textual: "a/../b" and "b" match, but a symbolic link and its target stay two names.
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}
} // namespace

namespace RecentFiles {

QStringList read(const QString& folder) {
    QStringList list;
    for (const QString& line :
         ReadPreference(folder, QString::fromLatin1(FileName), QString()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && list.size() < Count && !list.contains(line))
            list << line;
    return list;
}

QStringList with(const QStringList& list, const QString& file) {
    QStringList out{canonical(file)};
    // `out` already holds one name, so a full list of 8 loses its last entry unless `file` was in
    // it.
    for (const QString& f : list)
        if (out.size() < Count && canonical(f) != out.first())
            out << f;
    return out;
}

QStringList without(const QStringList& list, const QString& file) {
    QStringList out;
    for (const QString& f : list)
        if (canonical(f) != canonical(file))
            out << f;
    return out;
}

QString text(const QStringList& list) {
    return list.join(QLatin1Char('\n'));
}

} // namespace RecentFiles
