#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <span>

class TObjectTree;
struct TSheet;

// Every format the finished sheet can be written in, one row each. The output
// panel's save dialogs and the `export` subcommand both read this table: a new
// format is one new row.

// The output panel's save dialogs; each lists the rows that name it, in table order.
enum class ExportDialog {
    Picture,  // "В файл": the graphic files, then "Все файлы"
    HtmlPage, // "В html"
    Pdf,      // "В PDF"
};

// What a format is drawn from.
enum class ExportSource {
    Picture, // the rendered sheet's pixels
    Vectors, // the sheet itself, painted anew
};

// The sheet as the writers get it.
struct ExportSheet {
    const TObjectTree& tree;
    const TSheet& sheet;
    int pixelsPerCm;
    QString title;
    QImage picture; // the rendering the pixel formats are written from
};

struct ExportFormat {
    const char* id;         // a short name of the format: "png", "pdf", …
    const char* caption;    // the filter's caption as the save dialog shows it
    const char* extensions; // "jpg;jpeg": the dialog's patterns; the first is appended to a name without one
    const char* alsoNamed;  // further extensions `export` knows the format by, not listed in the dialog
    ExportDialog dialog;
    ExportSource source;
    // Writes the file; `extension` is one of the row's, in lower case. Throws a
    // ProgramError naming the file; the file is then whole or as it was.
    void (*write)(const QString& fileName, const QString& extension, const ExportSheet& sheet);

    QStringList extensionList() const; // the listed extensions, then the others
    QString firstExtension() const;
};

// The rows in table order.
std::span<const ExportFormat> exportFormats();

// The rows `dialog` lists.
QList<const ExportFormat*> dialogFormats(ExportDialog dialog);

// The dialog's filter in the "Caption|patterns|…" form. A dialog of several
// formats ends with "Все файлы (*.*)|*.*", where the name's extension chooses.
QString exportFilter(ExportDialog dialog);

// The extension a dialog of one format completes a name with; none for a
// dialog of several, whose chosen name is completed by the filter (exportTarget).
QString exportDefaultExtension(ExportDialog dialog);

// The row any of whose extensions is `extension` (any case), or null; with a
// dialog, only among that dialog's rows.
const ExportFormat* exportFormatForExtension(const QString& extension);
const ExportFormat* exportFormatForExtension(ExportDialog dialog, const QString& extension);

// A file to write and the row it is written by.
struct ExportTarget {
    QString fileName;
    QString extension; // lower case, one of the row's
    const ExportFormat* format = nullptr;
};

// Where and how the name chosen in `dialog` under the 1-based `filterIndex` is
// written. A dialog of one format writes it under the name as chosen. In a
// dialog of several, the name follows graphicTarget(): a name without an
// extension gets the filter's, and the format is the filter's, or the name's
// own under "Все файлы". Throws a ProgramError when that names no format of the dialog.
ExportTarget exportTarget(ExportDialog dialog, const QString& chosen, int filterIndex);

// Writes the target.
void writeExport(const ExportTarget& target, const ExportSheet& sheet);
