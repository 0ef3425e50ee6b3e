#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

// How the sheet fills the printed page ("Заполнение страницы").
enum class PageFill {
    None = 0,         // "Отсутствует": one copy at real size
    Maximal = 1,      // "Максимальное": as many real-size copies as fit
    Proportional = 2, // "Пропорциональное": one copy scaled to fit, proportions kept
    Stretched = 3     // "Растянутое": one copy stretched over the available area
};

// The print panel's margins, in centimetres from the printable area's edges.
struct PrintMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A page as a device paints it: the printable area's size in device units
// (printer dots, or pixels of the print panel's preview) and how many of
// those units make a centimetre each way. Device coordinates start at the
// printable area's top-left corner.
struct PageGeometry {
    QSize size;
    double unitsPerCmX = 1;
    double unitsPerCmY = 1;

    double widthCm() const { return size.width() / unitsPerCmX; }
    double heightCm() const { return size.height() / unitsPerCmY; }

    // A printer's page: its printable area in dots at `dpiX` × `dpiY` dots per inch.
    static PageGeometry fromDots(QSize dots, double dpiX, double dpiY);
    // A paper of `portraitCm` (width below height) with nothing unprintable,
    // turned when `landscape`, at `dpi` dots per inch.
    static PageGeometry fromPaper(QSizeF portraitCm, bool landscape, double dpi);
};

// The preview's paper for `page`: 120 × 170 pixels in portrait, 170 × 120 in
// landscape (the page is landscape when wider than high), each way holding the
// page's width or height in centimetres.
PageGeometry previewPaper(const PageGeometry& page);

// Where each copy of a sheet of `sheetCm` lands on `page`, in device units, for
// the margins and the fill mode; the one layout the print and its preview share.
// Copies come column by column (left to right, each top to bottom). When no
// real-size copy fits for the maximal fill, the page holds one real-size copy as
// for no fill; the maximal fill stops at 5000 copies, which even stickers of
// half a centimetre on A4 stay below. A sheet of no size, or an area with no room for the scaled fills,
// gives no copy.
QList<QRect> sheetPlacements(const PageGeometry& page, QSizeF sheetCm, const PrintMargins& margins,
                             PageFill fill);

// The area inside the margins, in device units.
QRect marginArea(const PageGeometry& page, const PrintMargins& margins);

// Why a print of the copies `copies` (sheetPlacements) on `page` would come
// out blank, in a sentence for the user; empty when something of the sheet
// lands on the page. The margins may leave no room at all, or push every
// copy past the page's edge.
QString blankPrintReason(const PageGeometry& page, const PrintMargins& margins, const QList<QRect>& copies);
