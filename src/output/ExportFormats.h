#pragma once

#include "ImposedPdf.h"
#include "JpegEncoder.h"
#include "PdfExport.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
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

// How the sheet is written, where a format has a choice.
struct ExportOptions {
    // Pictures: dots per inch, MinDpi to MaxDpi; 0 is the sheet's own
    // resolution (its pixels as they are: about 114 dots per inch at 1x1).
    int dpi = 0;
    int jpegQuality = DefaultJpegQuality;
    PdfPrintMarks marks; // PDF: bleed and crop marks
    // PDF: the printed page instead of the sheet, placed on the paper as printing places it.
    std::optional<Imposition> imposition;
};

constexpr int MinDpi = 72;
constexpr int MaxDpi = 1200;

// The sheet as the writers get it.
struct ExportSheet {
    const TObjectTree& tree;
    const TSheet& sheet;
    int pixelsPerCm;
    QString title;
    ExportOptions options = {};
    QImage picture = {}; // the rendering the pixel formats are written from; writeExport makes it
};

// The picture the pixel formats are written from: the sheet rendered at the
// options' resolution. Throws a ProgramError when the sheet has no area or
// the picture would be too large to hold.
QImage exportPicture(const ExportSheet& sheet);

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
// dialog of several, the name follows graphicTarget(): a name with the
// extension of one of the dialog's formats is written in that format; any
// other name gets the filter's extension and format, or under "Все файлы"
// keeps its own. Throws a ProgramError when that names no format of the dialog.
ExportTarget exportTarget(ExportDialog dialog, const QString& chosen, int filterIndex);

// Writes the target; a pixel format's picture is rendered now, unless the sheet brings one.
void writeExport(const ExportTarget& target, const ExportSheet& sheet);
