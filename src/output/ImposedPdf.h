#pragma once

#include "PrintLayout.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

class TObjectTree;
struct TSheet;

// The printed page as a PDF: the paper with the sheet placed on it as printing
// places it (sheetPlacements, with the same fill modes and margins), for a
// print shop or a later print. Cut marks show where every copy is cut.

struct Imposition {
    QSizeF paperCm{21.0, 29.7}; // upright: width below height
    bool landscape = false;
    PageFill fill = PageFill::None;
    PrintMargins margins; // centimetres from the paper's edges
    bool cutMarks = false;
};

// The paper of a name ("A4", "A3", "A5", "A6", "Letter", "Legal", any case) or
// of a size in centimetres ("21x29,7", as for the sheet), upright; none for
// anything else.
std::optional<QSizeF> paperSize(const QString& text);

// The PDF's bytes; the trim box is the paper. Throws a ProgramError, as
// printing does, when the page would come out blank (blankPrintReason), the
// sheet has no area or the document cannot be made.
QByteArray imposedPdf(const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm, const QString& title,
                      const Imposition& imposition);
