#pragma once

#include <QByteArray>
#include <QRectF>

// The trim and bleed boxes of a printed page. Qt's PDF writer gives a page a
// media box of whole points and no other box; a print shop trims by the trim
// box, so it must be the sheet to the hundredth of a millimetre.

// The boxes in points, measured from the media box's top-left corner as the
// painter draws.
struct PdfPageBoxes {
    QRectF trim;  // the sheet itself
    QRectF bleed; // the sheet with its bleed; the trim box when there is none
};

// `pdf` with TrimBox and BleedBox set on its first page, and `overlay` (PDF
// content operators in PDF's own space: points from the media box's
// bottom-left corner, y upwards) drawn over the page when it is not empty.
// The file is left as Qt wrote it and an incremental update follows it: the
// page object again, with the boxes and its content wrapped in q … Q before
// the overlay, the overlay's streams, a cross-reference section for them and
// a trailer that points back to the old one, as every PDF reader understands.
// The overlay may use the device colour spaces (DeviceCMYK for registration
// colour), which Qt's painter cannot. Throws a ProgramError when `pdf` is
// not a file of the form Qt writes.
QByteArray withPageBoxes(const QByteArray& pdf, const PdfPageBoxes& boxes, const QByteArray& overlay = {});
