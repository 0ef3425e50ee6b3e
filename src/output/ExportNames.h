#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The names the finished sheet is written under: the graphic file chosen in
// the picture-save dialog, and the HTML page with its picture folder. The
// dialogs' filters are those of the export formats (ExportFormats.h).

// The extension a filter of `filter` stands for (1-based `filterIndex`): the
// first pattern of its list without a leading "*", then without a leading ".",
// then without a leading "*", cut before the first ";": "jpg" for
// "*.jpg;*.jpeg", "png" for "*.png", nothing for "*.*" or an index out of range.
QString filterExtension(const QString& filter, int filterIndex);

// The extension of a file name: the text from the last "." of its name part
// on (".htm"), empty when the name part has no ".".
QString fileExtension(const QString& fileName);

// A graphic file to write: its name and the image format it is written in.
struct GraphicTarget {
    QString fileName;
    QString format; // the extension that names the format ("png", "jpg", "tif", …)
};

// Where and how a picture chosen under `fileName` with filter extension
// `filterExt` is written. A name whose extension is one of `known` (any case)
// is written as chosen, in the format its extension names, whatever the filter:
// a file's name must not lie about its content. Any other name gets "." and the
// filter extension appended and is written in the filter's format; with no
// filter extension ("Все файлы") it is kept, and its own extension, known or
// not, names the format.
GraphicTarget graphicTarget(const QString& fileName, const QString& filterExt, const QStringList& known);

// The files of an HTML page chosen as `fileName`.
struct HtmlTarget {
    QString pageFile;    // the page itself, as chosen
    QString folderName;  // the picture folder's name: the page's base name and "_files"
    QString folderPath;  // the picture folder beside the page
    QString pictureFile; // the picture in it: folder, "/", "image1.png"
};

// The base name is the page's name part before the first occurrence of its
// extension ("report" for "report.htm.htm"); a name without an extension has
// an empty base name, so its folder is "_files".
HtmlTarget htmlTarget(const QString& fileName);
