/*
 * Derives file names and extensions by string work alone, without touching the disk. graphicTarget
 * decides between the name's own extension and the one filterExtension read from the dialog's
 * filter, and htmlTarget builds the paths around a page.
 */
#include "ExportNames.h"

#include <QStringList>

namespace {
QString withoutLeading(QString s, QChar c) {
    if (s.startsWith(c))
        s.remove(0, 1);
    return s;
}

// The name part of a path: after the last "/" (Qt's separator on every
// system; a backslash is an ordinary character of a name here).
qsizetype nameStart(const QString& fileName) {
    // Without a "/" lastIndexOf gives -1, so the name starts at 0.
    return fileName.lastIndexOf(QLatin1Char('/')) + 1;
}
} // namespace

QString filterExtension(const QString& filter, int filterIndex) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    const qsizetype at = qsizetype(filterIndex) * 2 - 1; // the pattern list follows each caption
    if (filterIndex < 1 || at >= parts.size())
        return {};
    QString ext = parts.at(at);
    // "*.jpg;*.jpeg" shrinks to "jpg;*.jpeg" and is cut to "jpg" below; "*.*" loses all three
    // characters.
    ext = withoutLeading(ext, QLatin1Char('*'));
    ext = withoutLeading(ext, QLatin1Char('.'));
    ext = withoutLeading(ext, QLatin1Char('*'));
    const qsizetype semicolon = ext.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? ext : ext.left(semicolon);
}

QString fileExtension(const QString& fileName) {
    const qsizetype start = nameStart(fileName);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder's name does not count: "a.b/c" has its dot at 1 but its name at 4.
    return dot >= start ? fileName.mid(dot) : QString();
}

GraphicTarget graphicTarget(const QString& fileName, const QString& filterExt, const QStringList& known) {
    const QString ext = fileExtension(fileName).mid(1);
    if ((!ext.isEmpty() && known.contains(ext, Qt::CaseInsensitive)) || filterExt.isEmpty())
        return {fileName, ext};
    // A name that already ends in a dot gets no second one: "photo." becomes "photo.png".
    const QString dot = fileName.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    return {fileName + dot + filterExt, filterExt};
}

HtmlTarget htmlTarget(const QString& fileName) {
    const qsizetype start = nameStart(fileName);
    // The folder part keeps its "/", so "out/report.htm" gives "out/report_files".
    const QString folder = fileName.left(start);
    const QString name = fileName.mid(start);
    const QString ext = fileExtension(fileName);
    const QString base = ext.isEmpty() ? QString() : name.left(name.indexOf(ext));
    HtmlTarget t;
    t.pageFile = fileName;
    t.folderName = base + QStringLiteral("_files");
    t.folderPath = folder + t.folderName;
    t.pictureFile = t.folderPath + QStringLiteral("/image1.png");
    return t;
}
