#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

class TObjectTree;
struct TSheet;

// The sheet as a one-page vector PDF at its real size: the trim box is the
// sheet's size in centimetres (the sheet's pixels over `pixelsPerCm`) to the
// hundredth of a millimetre, texts stay text with their fonts embedded, and
// pictures keep their own pixels, losslessly.

// The widest bleed the program offers, in millimetres.
constexpr double MaxBleedMm = 20;

// What a print shop asks for around the sheet.
struct PdfPrintMarks {
    double bleedMm = 0;     // the sheet's background and edge objects run this far past the trim
    bool cropMarks = false; // hairlines at the corners, outside the bleed
};

// The sheet's size in millimetres at `pixelsPerCm`.
QSizeF sheetSizeMm(const TSheet& sheet, int pixelsPerCm);

// The PDF file's bytes; `title` becomes the document's title. The media box is
// whole points, at least the bleed box (and the marks) large, with the sheet
// at its top-left after the marks' room. Throws a ProgramError when the sheet
// has no area or the document cannot be made.
QByteArray sheetPdf(const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm, const QString& title,
                    const PdfPrintMarks& marks = {});

// Writes sheetPdf() to `fileName`; the file is whole or, after a failure, as it was.
void writeSheetPdf(const QString& fileName, const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm,
                   const QString& title, const PdfPrintMarks& marks = {});
