#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

class TObjectTree;
struct TSheet;

// The sheet as a one-page vector PDF at its real size: the page is the sheet's
// size in centimetres (the sheet's pixels over `pixelsPerCm`), texts stay text
// with their fonts embedded, and pictures keep their own pixels.

// The sheet's size in millimetres at `pixelsPerCm`.
QSizeF sheetSizeMm(const TSheet& sheet, int pixelsPerCm);

// The PDF file's bytes; `title` becomes the document's title. Throws a
// ProgramError when the sheet has no area or the document cannot be made.
QByteArray sheetPdf(const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm, const QString& title);

// Writes sheetPdf() to `fileName`; the file is whole or, after a failure, as it was.
void writeSheetPdf(const QString& fileName, const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm,
                   const QString& title);
