/*
 * Paints icons in code and hands them out as cached pixmaps and icons. An image index goes through
 * kindDrawing, which looks it up in the kind and style tables, while a command goes by name
 * through commandDrawing; both yield a plain function that render runs on a transparent pixmap.
 * The painter arrives scaled, so drawing functions give coordinates in grid units, except those
 * that reset the transform and work in pixels. Results stay in one cache, created on first use and
 * deleted when the application object goes, so a picture is painted once per key and size.
 */
#include "Icons.h"

#include "base/FontFace.h"
#include "calendar/CalendarKinds.h"
#include "page/BevelPainter.h"
#include "page/ObjectKind.h"
#include "page/ShapeKinds.h"
#include "page/ShapePainter.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

// Every picture is drawn on a 16 x 16 grid, scaled to the size asked for.
// Shapes and bevels are drawn by the sheet's own painters in real pixels, so a
// line icon shows exactly what the line will look like on the sheet.

namespace {

const QColor Ink(0x33, 0x3b, 0x4a);
const QColor PaperEdge(0x6b, 0x72, 0x80);
const QColor ShapeLine(0x1f, 0x3f, 0x8f);
const QColor ShapeFill(0xc6, 0xd9, 0xf5);
const QColor Red(0xd9, 0x32, 0x2b);
const QColor Green(0x2e, 0x9e, 0x3e);
const QColor Yellow(0xf2, 0xc1, 0x2e);
const QColor TextLine(0x8a, 0x9b, 0xb8);

// The sizes put into each QIcon; Qt picks among them, or scales one, when a widget asks for
// another size.
constexpr int IconSizes[] = {16, 24, 32};

using Draw = void (*)(QPainter&, int index, int size);

// A grid rectangle in real pixels of an icon of `size`.
QRect pixels(int x, int y, int w, int h, int size) {
    // Rounds the two edges and subtracts, instead of rounding the width, so rectangles that touch
    // on the grid still touch in pixels. At size 24 the scale is 1.5: x 1 and w 3 give edges 2 and
    // 6, hence a width of 4, where rounding 4.5 by itself would give 5.
    const qreal s = size / 16.0;
    const int l = qRound(x * s), t = qRound(y * s);
    return QRect(l, t, qRound((x + w) * s) - l, qRound((y + h) * s) - t);
}

// Replaces the whole pen, so no dash pattern or cap from an earlier step carries over. The width
// is in grid units while the painter is scaled: a line of width 1 centred on a .5 coordinate fills
// exactly one pixel row at size 16, which is why so many coordinates end in .5.
void pen(QPainter& p, const QColor& c, qreal width = 1, Qt::PenStyle style = Qt::SolidLine) {
    p.setPen(QPen(c, width, style, Qt::RoundCap, Qt::RoundJoin));
}

// A white sheet of paper; the folded corner is `fold` units wide (0 for none).
void sheet(QPainter& p, const QRectF& r, qreal fold = 4, const QColor& paper = Qt::white) {
    QPolygonF page;
    // With a fold of 0 the two upper right points coincide and the page becomes a plain rectangle.
    page << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
         << r.bottomRight() << r.bottomLeft();
    pen(p, PaperEdge);
    p.setBrush(paper);
    p.drawPolygon(page);
    if (fold > 0) {
        // The brush stays at this grey, or at the paper colour without a fold, so callers set
        // their own brush before they fill anything else.
        p.setBrush(QColor(0xdd, 0xe1, 0xe8));
        const QPointF corner[3] = {QPointF(r.right() - fold, r.top()),
                                   QPointF(r.right() - fold, r.top() + fold),
                                   QPointF(r.right(), r.top() + fold)};
        p.drawPolygon(corner, 3);
    }
}

void textLines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal step = 2) {
    pen(p, TextLine);
    // Odd lines stop 2 units short to look like ragged text: with right at 11.5 the second and
    // fourth end at 9.5.
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(i % 2 ? right - 2 : right, top + i * step));
}

void drawText(QPainter& p, const QRectF& r, const QString& text, int pixelSize, const QColor& c,
              bool bold = true, int flags = Qt::AlignCenter) {
    // The pixel size counts grid units, since the painter's scale enlarges the font too: 12
    // becomes 24 real pixels in an icon of 32.
    QFont f(builtInFontFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, text);
}

// Element kinds.

void drawEmptyPage(QPainter& p, int, int) {
    sheet(p, QRectF(2.5, 0.5, 11, 15));
}

void drawProject(QPainter& p, int, int) {
    sheet(p, QRectF(2.5, 0.5, 11, 15));
    textLines(p, 4.5, 11.5, 6.5, 4, 2);
}

void drawTextKind(QPainter& p, int, int) {
    p.fillRect(QRectF(2, 1.5, 12, 3), Ink);
    p.fillRect(QRectF(6.5, 1.5, 3, 13), Ink);
    p.fillRect(QRectF(4.5, 12.5, 7, 2), Ink);
}

void drawImage(QPainter& p, int, int) {
    pen(p, PaperEdge);
    p.setBrush(QColor(0xcd, 0xe8, 0xff));
    p.drawRect(QRectF(0.5, 2.5, 15, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(Yellow);
    p.drawEllipse(QPointF(11.5, 6), 1.8, 1.8);
    p.setBrush(Green);
    // The hills end at y 13, just inside the frame whose lower line runs at 13.5, so the frame
    // stays visible below them.
    const QPointF hills[] = {{1, 13}, {5.5, 7}, {8.5, 11}, {10.5, 9}, {15, 13}};
    p.drawPolygon(hills, 5);
}

void drawShape(QPainter& p, int kind, int size) {
    // The row is dereferenced unchecked: kindDrawing picks this function only after shapeKindRow
    // has found one for the same index.
    const ShapeKindRow& s = *shapeKindRow(kind);
    TShapeProps props;
    props.shape = s.shape;
    props.brushColor = fromQColor(ShapeFill);
    props.penColor = fromQColor(ShapeLine);
    props.penWidth = size >= 32 ? 2 : 1;
    // The rectangle from pixels is already in real pixels; with the grid scale left on, it would
    // be enlarged a second time.
    p.resetTransform();
    paintShape(p, pixels(s.icon.x(), s.icon.y(), s.icon.width(), s.icon.height(), size), props);
}

// A line, frame or platform on a white sheet, as it looks there; its edges are
// drawn two pixels wide (at twice the grid) so raised and sunken read apart.
void drawBevel(QPainter& p, int kind, int size) {
    const LineKindRow& line = *lineKindRow(kind);
    // Half the size, because each pixel is doubled later, but at least 8 so that the bevel keeps
    // some room. Size 32 gives 16; size 8 also gives 8, whose doubled picture of 16 is centred at
    // offset -4 and cut off by the pixmap's edges.
    const int half = std::max(8, size / 2);
    QImage small(half, half, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        // The block ends this painter before the image it paints on is drawn into the icon.
        QPainter sp(&small);
        const QRect page(0, 0, half, half);
        sp.fillRect(page, Qt::white);
        const QRect inset = page.adjusted(2, 2, -2, -2);
        // A line is 2 pixels thick here, so it starts one pixel before the centre: with half at 8
        // it covers rows or columns 3 and 4.
        const int middle = half / 2 - 1;
        switch (lineClassOf(kind)) {
        case LineClass::BoxOrFrame:
            paintBevel(sp, inset, line.shape, line.style);
            break;
        case LineClass::Horizontal:
            paintBevel(sp, QRect(inset.left(), middle, inset.width(), 2), line.shape, line.style);
            break;
        case LineClass::Vertical:
            paintBevel(sp, QRect(middle, inset.top(), 2, inset.height()), line.shape, line.style);
            break;
        }
    }
    p.resetTransform();
    // Without smoothing each small pixel becomes a crisp 2 x 2 block; smoothing would blend the
    // light and dark edges that tell raised from sunken.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int side = 2 * half;
    const int offset = (size - side) / 2;
    p.drawImage(QRect(offset, offset, side, side), small);
    // The sheet's edge, one pixel wide at any size.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(PaperEdge);
    p.setBrush(Qt::NoBrush);
    // drawRect with a one pixel pen covers one pixel more than its width, hence the -1 that keeps
    // the right and lower edges inside the picture.
    p.drawRect(QRect(offset, offset, side - 1, side - 1));
}

void drawGroup(QPainter& p, int, int) {
    p.setBrush(Qt::NoBrush);
    QPen dashed(PaperEdge, 1);
    // Dash lengths are multiples of the pen width, here 1, so they are grid units too.
    dashed.setDashPattern({2, 2});
    p.setPen(dashed);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    pen(p, ShapeLine);
    p.setBrush(ShapeFill);
    p.drawRect(QRectF(2.5, 2.5, 7, 6));
    p.setBrush(QColor(0xfb, 0xe6, 0x9a));
    p.drawRect(QRectF(6.5, 6.5, 7, 6));
}

// A calendar: a page with a red header band over what tells the kind's form: a
// year (twelve month blocks), a linear year (a line of days per month), a month
// as a table or as a single line of days, many years (a stack of pages). A
// vertical kind's page stands upright, a horizontal one's lies.
void calendarPage(QPainter& p, const QRectF& r) {
    sheet(p, r, 0);
    // The band starts half a unit inside the outline, which leaves the sheet's edge line
    // uncovered.
    p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 2), Red);
}

void cellGrid(QPainter& p, const QRectF& area, int columns, int rows) {
    pen(p, TextLine);
    // Draws the inner dividers, not the border, so a count of 1 gives none in that direction; the
    // month line strips rely on this.
    for (int c = 1; c < columns; ++c) {
        // Rounding and adding 0.5 centres the line on a grid pixel. For an area from 3, 10 wide,
        // with 3 columns, the dividers fall at 6.5 and 9.5 + 1, that is 10.5, instead of at
        // blurred thirds.
        const qreal x = qRound(area.left() + area.width() * c / columns) + 0.5;
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (int r = 1; r < rows; ++r) {
        const qreal y = qRound(area.top() + area.height() * r / rows) + 0.5;
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
}

// A line of days: every other pixel from `from` for `length` units.
void days(QPainter& p, QPointF from, int length, bool vertical, const QColor& c) {
    // A length of 11 gives six dots, at offsets 0, 2, 4, 6, 8 and 10.
    for (int i = 0; i < length; i += 2)
        p.fillRect(QRectF(from + (vertical ? QPointF(0, i) : QPointF(i, 0)), QSizeF(1, 1)), c);
}

void drawCalendar(QPainter& p, int kind, int) {
    // May be null: kindDrawing selects this function by isCalendarKind, not by finding a row, so a
    // missing row gets an upright page with a plain grid.
    const CalendarKindRow* row = calendarKindRow(kind);
    const bool upright = !row || row->orientation == CalendarOrientation::Vertical;
    // Inside an upright page x runs 3..12 and y 1..14, the header taking 1..2;
    // inside a lying page x runs 1..14 and y 2..13, the header taking 2..3.
    const QRectF page = upright ? QRectF(2.5, 0.5, 11, 15) : QRectF(0.5, 1.5, 15, 13);
    if (!row) { // a calendar kind without a picture of its own
        calendarPage(p, page);
        cellGrid(p, QRectF(3, 3, 10, 12), 3, 4);
        return;
    }
    switch (row->form) {
    case CalendarForm::Year: { // twelve months, upright 3 x 4, lying 4 x 3; extended ones mark a column red
        calendarPage(p, page);
        const int columns = upright ? 3 : 4, rows = upright ? 4 : 3;
        // Blocks of 2 repeat every 3 units, leaving gaps of 1. Upright they fill x 4 to 12 and y 4
        // to 15, lying x 2 to 13 and y 5 to 13, so the origin and the counts have to change
        // together.
        const QPointF origin = upright ? QPointF(4, 4) : QPointF(2, 5);
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                p.fillRect(QRectF(origin + QPointF(c * 3, r * 3), QSizeF(2, 2)),
                           row->extended && c == columns - 1 ? Red : PaperEdge);
        break;
    }
    case CalendarForm::LinearYear: // a line of days per month; extended ones add a red line
        calendarPage(p, page);
        // Three lines stand for the twelve months, extended or not; for an extended kind the third
        // one is red.
        for (int i = 0; i < 3; ++i) {
            const QColor& c = row->extended && i == 2 ? Red : PaperEdge;
            if (upright)
                days(p, QPointF(5 + i * 3, 4), 11, true, c);
            else
                days(p, QPointF(2, 6 + i * 3), 13, false, c);
        }
        break;
    case CalendarForm::MonthTable:
        calendarPage(p, page);
        if (upright)
            cellGrid(p, QRectF(3, 3, 10, 12), 3, 5);
        else
            cellGrid(p, QRectF(1, 4, 14, 10), 5, 3);
        break;
    case CalendarForm::MonthLine: {
        // Narrower than the common page, so this form draws its own sheet and header. The header
        // sits at the start of the line of days: on top when upright, at the left when lying,
        // which calendarPage could not do.
        const QRectF strip = upright ? QRectF(5.5, 0.5, 5, 15) : QRectF(0.5, 5.5, 15, 5);
        sheet(p, strip, 0);
        if (upright) {
            p.fillRect(QRectF(6, 1, 4, 2), Red);
            cellGrid(p, QRectF(6, 3, 4, 12), 1, 5);
        } else {
            p.fillRect(QRectF(1, 6, 2, 4), Red);
            cellGrid(p, QRectF(3, 6, 12, 4), 5, 1);
        }
        break;
    }
    case CalendarForm::MultiYear: { // a stack of pages
        const QRectF back = upright ? QRectF(4.5, 0.5, 10, 13) : QRectF(2.5, 1.5, 13, 10);
        const QRectF front = upright ? QRectF(1.5, 2.5, 10, 13) : QRectF(0.5, 4.5, 13, 10);
        // The back page comes first so that the front one covers it and leaves just its upper
        // right part showing.
        calendarPage(p, back);
        calendarPage(p, front);
        // Trims half a unit for the edge and 2 more at the top, so that the grid starts below the
        // red band.
        cellGrid(p, front.adjusted(0.5, 2.5, -0.5, -0.5), 3, 3);
        break;
    }
    }
}

// Fill patterns: a small square filled the way the pattern fills a shape,
// with denser lines than on the sheet so that they read at this size.
void drawFill(QPainter& p, int code, int) {
    const Qt::BrushStyle brush = fillStyleOfCode(code)->brush;
    const QRectF square(1.5, 1.5, 13, 13);
    pen(p, PaperEdge);
    // A solid fill is done by the brush alone. Other styles start from white and get their lines
    // below; a style that matches none of the four flags stays a white square.
    p.setBrush(brush == Qt::SolidPattern ? ShapeLine : QColor(Qt::white));
    p.drawRect(square);
    const bool horizontal = brush == Qt::HorPattern || brush == Qt::CrossPattern;
    const bool vertical = brush == Qt::VerPattern || brush == Qt::CrossPattern;
    // The two cross styles set two flags each, so they are drawn as both of their single
    // directions on top of each other.
    const bool rising = brush == Qt::BDiagPattern || brush == Qt::DiagCrossPattern;
    const bool falling = brush == Qt::FDiagPattern || brush == Qt::DiagCrossPattern;
    p.save();
    // The lines run across the whole icon and are cut here to the inside of the square, which
    // keeps its outline clean.
    p.setClipRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
    pen(p, ShapeLine, 1, Qt::SolidLine);
    // Lines fall at 4.5, 7.5, 10.5 and 13.5; the step to 16.5 lies outside the clip.
    for (qreal d = 3.5; d < 16; d += 3) {
        if (horizontal)
            p.drawLine(QPointF(0, d + 1), QPointF(16, d + 1));
        if (vertical)
            p.drawLine(QPointF(d + 1, 0), QPointF(d + 1, 16));
    }
    // Each diagonal moves 16 across over the full height, so the starts reach back to -12: that
    // line still crosses a corner of the square, which would otherwise stay empty.
    for (qreal d = -12; d < 16; d += 4) {
        if (rising)
            p.drawLine(QPointF(d, 16), QPointF(d + 16, 0));
        if (falling)
            p.drawLine(QPointF(d, 0), QPointF(d + 16, 16));
    }
    p.restore();
}

// Outline styles: a line in that style; "none" is a faint square struck out.
void drawOutline(QPainter& p, int code, int) {
    const Qt::PenStyle style = outlineStyleOfCode(code)->pen;
    if (style == Qt::NoPen) {
        pen(p, QColor(0xb8, 0xbd, 0xc6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        pen(p, Red, 1.6);
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        return;
    }
    // Flat caps keep the gaps open. A round cap adds half the width, 1 unit, to both ends of a
    // dash and would close the 2 unit gaps of the dotted line.
    QPen line(Ink, 2, Qt::SolidLine, Qt::FlatCap);
    // Pattern values are multiples of the pen width of 2, so {1, 1} means 2 units drawn and 2 left
    // out. A style not listed here stays solid.
    if (style == Qt::DotLine)
        line.setDashPattern({1, 1});
    else if (style == Qt::DashLine)
        line.setDashPattern({2.5, 1});
    else if (style == Qt::DashDotLine)
        line.setDashPattern({2.5, 1, 1, 1});
    else if (style == Qt::DashDotDotLine)
        line.setDashPattern({2, 1, 1, 1, 1, 1});
    p.setPen(line);
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
}

// Text alignment: lines of text set left, centred or right.
void drawAlignment(QPainter& p, int index, int) {
    const qreal lengths[] = {14, 9, 12, 7};
    for (int i = 0; i < 4; ++i) {
        const qreal w = lengths[i];
        // Index 39 starts lines at x 1, 40 centres them and 41 ends them at x 15. The line of 7
        // thus starts at 1, 4.5 or 8. kindDrawing lets no other index through to here.
        const qreal x = index == 39 ? 1 : index == 40 ? (16 - w) / 2 : 15 - w;
        p.fillRect(QRectF(x, 2.5 + i * 3.5, w, 1.5), Ink);
    }
}

// The drawing of an image index, found in the kind and style tables.
Draw kindDrawing(int index) {
    // The first match wins, so the order of these tests decides for an index that more than one
    // would accept. The table lookups also serve as the null checks for drawShape, drawFill,
    // drawOutline and drawBevel, which look the same row up again and dereference it.
    if (index == Kind::Project)
        return drawProject;
    if (index == Kind::Text)
        return drawTextKind;
    if (index == Kind::Image)
        return drawImage;
    if (index >= 39 && index <= 41)
        return drawAlignment;
    if (shapeKindRow(index))
        return drawShape;
    if (fillStyleOfCode(index))
        return drawFill;
    if (outlineStyleOfCode(index))
        return drawOutline;
    if (lineKindRow(index))
        return drawBevel;
    if (index == Kind::Group)
        return drawGroup;
    if (isCalendarKind(index))
        return drawCalendar;
    // An index known to none of the tables still gets a picture, so callers need no error path.
    return drawEmptyPage;
}

// Commands.

void drawOpen(QPainter& p) {
    pen(p, QColor(0x9a, 0x6e, 0x0a));
    p.setBrush(QColor(0xd9, 0xa5, 0x20));
    const QPointF back[] = {{1, 2.5}, {5.5, 2.5}, {7, 4}, {14, 4}, {14, 13.5}, {1, 13.5}};
    p.drawPolygon(back, 6);
    // The lighter flap is drawn last and covers the lower part of the folder's back.
    p.setBrush(QColor(0xf5, 0xcd, 0x53));
    const QPointF flap[] = {{1, 13.5}, {3.5, 7}, {15.5, 7}, {14, 13.5}};
    p.drawPolygon(flap, 4);
}

void drawSave(QPainter& p) {
    pen(p, QColor(0x1d, 0x3d, 0x70));
    p.setBrush(QColor(0x2f, 0x5f, 0xa8));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc9, 0xcf, 0xd8));
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(0x1d, 0x3d, 0x70));
    p.drawRect(QRectF(8.5, 2.5, 2, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 9, 9, 5.5));
    // Done after the label is filled, since textLines changes the pen and the label is drawn
    // without one.
    textLines(p, 5, 11, 11, 2);
}

void drawOutput(QPainter& p) {
    sheet(p, QRectF(1.5, 1.5, 9, 13), 3);
    textLines(p, 3.5, 7.5, 6.5, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    const QPointF arrow[] = {{6, 9}, {11, 9}, {11, 6.5}, {15.5, 10.5}, {11, 14.5}, {11, 12}, {6, 12}};
    p.drawPolygon(arrow, 7);
}

void drawSettings(QPainter& p) {
    QPainterPath gear;
    gear.addEllipse(QPointF(8, 8), 5, 5);
    // One tooth is built above the origin, turned in steps of 45 degrees and then moved to the
    // centre; the transform applies the rotation first although it is written last. The tooth
    // reaches from radius 7.5 in to 3.5, inside the disc of 5, so += unites them into one outline
    // without seams.
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRect(QRectF(-1.5, -7.5, 3, 4));
        gear += QTransform().translate(8, 8).rotate(i * 45).map(tooth);
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(8, 8), 2, 2);
    pen(p, QColor(0x4b, 0x52, 0x5e), 0.8);
    p.setBrush(QColor(0x8d, 0x95, 0xa1));
    // Subtracting the hole leaves the background transparent there, where a painted white circle
    // would not.
    p.drawPath(gear.subtracted(hole));
}

// Uses the pen and brush the caller has set.
void star(QPainter& p, const QPointF& c, qreal outer, qreal inner, int points) {
    QPolygonF s;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the outer and inner radius, starting straight up at -90
        // degrees. Five points give ten corners, 36 degrees apart.
        const qreal a = M_PI * i / points - M_PI / 2;
        const qreal r = i % 2 ? inner : outer;
        s << QPointF(c.x() + r * qCos(a), c.y() + r * qSin(a));
    }
    p.drawPolygon(s);
}

void drawNew(QPainter& p) {
    sheet(p, QRectF(1.5, 2.5, 10, 13), 0);
    pen(p, QColor(0xc0, 0x80, 0x10), 0.8);
    p.setBrush(Yellow);
    star(p, QPointF(11.5, 4.5), 4.3, 1.9, 5);
}

void drawHelp(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x6f, 0xd0));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    drawText(p, QRectF(0, 0, 16, 16), QStringLiteral("?"), 12, Qt::white);
}

void drawAssistant(QPainter& p) {
    pen(p, QColor(0x9a, 0x8a, 0x3a));
    p.setBrush(QColor(0xff, 0xf6, 0xc8));
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(0.5, 1.5, 15, 10), 3, 3);
    QPainterPath tail;
    const QPointF t[] = {{4, 10}, {3, 15}, {8.5, 10}};
    tail.addPolygon(QPolygonF(QList<QPointF>(t, t + 3)));
    tail.closeSubpath();
    // The tail starts at y 10, inside the balloon that ends at 11.5, and uniting the two removes
    // the line that would separate them.
    p.drawPath(balloon.united(tail));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (qreal x : {4.5, 8.0, 11.5})
        p.drawEllipse(QPointF(x, 6.5), 1.1, 1.1);
}

void drawWizard(QPainter& p) {
    pen(p, Ink, 2.4);
    p.drawLine(QPointF(2, 14), QPointF(9.5, 6.5));
    // The light tip continues the stick in the same direction and is drawn second, so its round
    // end lies over the joint.
    pen(p, QColor(0xf7, 0xf3, 0xe0), 2.4);
    p.drawLine(QPointF(9.5, 6.5), QPointF(11.5, 4.5));
    pen(p, QColor(0xc0, 0x80, 0x10), 0.6);
    p.setBrush(Yellow);
    star(p, QPointF(13, 3), 2.8, 0.9, 4);
    star(p, QPointF(13.5, 9.5), 2, 0.7, 4);
    star(p, QPointF(7, 2.5), 2, 0.7, 4);
}

void drawDuplicate(QPainter& p) {
    sheet(p, QRectF(5.5, 0.5, 9, 11), 3);
    sheet(p, QRectF(1.5, 4.5, 9, 11), 3);
    // The two bars of the plus share the centre (5.75, 10); moving one means moving the other.
    p.fillRect(QRectF(5, 7, 1.5, 6), Green);
    p.fillRect(QRectF(2.75, 9.25, 6, 1.5), Green);
}

void drawDelete(QPainter& p) {
    pen(p, Red, 3);
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void drawCut(QPainter& p) {
    pen(p, QColor(0x7d, 0x85, 0x91), 1.5);
    p.drawLine(QPointF(6, 10), QPointF(11, 1));
    p.drawLine(QPointF(10, 10), QPointF(5, 1));
    pen(p, Red, 1.4);
    // No brush, so the grips stay open rings.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
    p.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
}

void drawCopy(QPainter& p) {
    sheet(p, QRectF(1.5, 0.5, 9, 11), 0);
    textLines(p, 3.5, 8.5, 3.5, 2, 2);
    sheet(p, QRectF(5.5, 4.5, 9, 11), 0);
    textLines(p, 7.5, 12.5, 7.5, 4, 2);
}

void drawPaste(QPainter& p) {
    pen(p, QColor(0x7a, 0x55, 0x23));
    p.setBrush(QColor(0xb9, 0x8a, 0x4b));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 13), 1, 1);
    sheet(p, QRectF(4.5, 5.5, 7, 8.5), 0);
    textLines(p, 6, 10, 8, 3, 2);
    // The clip comes last because it overlaps the board's upper edge.
    pen(p, QColor(0x4b, 0x52, 0x5e));
    p.setBrush(QColor(0xc9, 0xcf, 0xd8));
    p.drawRoundedRect(QRectF(5.5, 1, 5, 3), 1, 1);
}

void drawOrder(QPainter& p) {
    pen(p, Ink);
    p.setBrush(ShapeFill);
    // Painted from back to front: each later square hides a corner of the one before.
    p.drawRect(QRectF(0.5, 0.5, 8, 8));
    p.setBrush(QColor(0xfb, 0xe6, 0x9a));
    p.drawRect(QRectF(3.5, 3.5, 8, 8));
    p.setBrush(QColor(0xf4, 0xa0, 0x9a));
    p.drawRect(QRectF(7, 7, 8.5, 8.5));
}

void drawUndo(QPainter& p) {
    pen(p, ShapeLine, 2);
    p.setBrush(Qt::NoBrush);
    QPainterPath arc(QPointF(13, 13.5));
    // The curve ends at x 5, under the arrow head that reaches from 0.5 to 6, so its round end
    // does not show.
    arc.cubicTo(QPointF(14.5, 7), QPointF(10, 5.5), QPointF(5, 5.5));
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(ShapeLine);
    const QPointF head[] = {{0.5, 5.5}, {6, 1}, {6, 10}};
    p.drawPolygon(head, 3);
}

void drawRedo(QPainter& p) {
    // Mirrors the undo arrow, x becoming 16 - x, so the tip at 0.5 lands at 15.5. The transform is
    // not restored, as render gives each drawing a painter of its own.
    p.translate(16, 0);
    p.scale(-1, 1);
    drawUndo(p);
}

void drawVisibility(QPainter& p) {
    QPainterPath eye(QPointF(0.5, 8));
    // The curve reaches half way to its control point: with ends at y 8 and control points at 0
    // and 16 the eye spans y 4 to 12, enough for the iris of radius 3.
    eye.quadTo(QPointF(8, 0), QPointF(15.5, 8));
    eye.quadTo(QPointF(8, 16), QPointF(0.5, 8));
    pen(p, Ink, 1.2);
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x7b, 0xd5));
    p.drawEllipse(QPointF(8, 8), 3, 3);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(8, 8), 1.3, 1.3);
}

void drawSheetSettings(QPainter& p) {
    sheet(p, QRectF(4.5, 0.5, 11, 11), 0);
    pen(p, QColor(0xa0, 0x7d, 0x1c));
    p.setBrush(QColor(0xf3, 0xd3, 0x6b));
    p.drawRect(QRectF(0.5, 11.5, 15, 4));
    p.drawRect(QRectF(0.5, 0.5, 3, 11));
    // Ticks come every 2 units, with a longer one at multiples of 4, on both rulers.
    for (int x = 2; x < 15; x += 2)
        p.drawLine(QPointF(x + 0.5, 11.5), QPointF(x + 0.5, x % 4 ? 13 : 14));
    for (int y = 2; y < 11; y += 2)
        p.drawLine(QPointF(0.5, y + 0.5), QPointF(y % 4 ? 2 : 2.5, y + 0.5));
}

// Proportional scaling: a picture and a larger copy of the same proportions,
// joined along their common diagonal by a double arrow.
void drawProportional(QPainter& p) {
    QPen dashed(PaperEdge, 1);
    dashed.setDashPattern({2, 1});
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    // Both frames keep the ratio 5 to 4, 15 x 12 here and 7.5 x 6 below, and share the lower left
    // corner; a change to one has to keep that ratio.
    p.drawRect(QRectF(0.5, 3.5, 15, 12));
    pen(p, PaperEdge);
    p.setBrush(QColor(0xcd, 0xe8, 0xff));
    p.drawRect(QRectF(0.5, 9.5, 7.5, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    const QPointF hills[] = {{1, 15}, {3.5, 12}, {5, 13.5}, {6, 12.5}, {7.5, 15}};
    p.drawPolygon(hills, 5);
    pen(p, ShapeLine, 1.4);
    p.drawLine(QPointF(8.5, 8.5), QPointF(13.5, 4.5));
    p.setPen(Qt::NoPen);
    p.setBrush(ShapeLine);
    const QPointF head[] = {{15.5, 3}, {10.8, 3.6}, {14.2, 7.6}};
    p.drawPolygon(head, 3);
}

void drawFinish(QPainter& p) {
    pen(p, Green, 3);
    const QPointF check[] = {{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}};
    p.drawPolyline(check, 3);
}

void drawFont(QPainter& p) {
    // Both letters are aligned to the bottom of boxes that end at y 16, which keeps them level
    // despite their different sizes.
    drawText(p, QRectF(-1, 0, 12, 16), QStringLiteral("A"), 14, Ink, true, Qt::AlignLeft | Qt::AlignBottom);
    drawText(p, QRectF(9, 5, 8, 11), QStringLiteral("a"), 9, Ink, true, Qt::AlignLeft | Qt::AlignBottom);
}

void drawColorText(QPainter& p) {
    drawText(p, QRectF(0, -1, 16, 13), QStringLiteral("A"), 13, Ink);
    p.fillRect(QRectF(1, 12.5, 14, 3), Red);
}

void drawColorBack(QPainter& p) {
    // The bucket is drawn around its own origin, tilted by 40 degrees; restoring brings back the
    // upright grid for the drop and the colour bar.
    p.save();
    p.translate(7, 6.5);
    p.rotate(-40);
    pen(p, Ink);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-4, -3, 8, 7));
    p.fillRect(QRectF(-3.5, -2.5, 7, 2.5), Yellow);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Yellow);
    p.drawEllipse(QPointF(13.5, 8.5), 1.4, 2);
    pen(p, Ink);
    p.drawRect(QRectF(0.5, 12.5, 15, 3));
    p.fillRect(QRectF(1, 13, 14, 2), Yellow);
}

void drawTransparent(QPainter& p) {
    // The chequerboard is painted opaque, as a sign for transparency; the squares cover 2 to 14
    // and the frame closes around them.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            p.fillRect(QRectF(2 + c * 3, 2 + r * 3, 3, 3),
                       (r + c) % 2 ? QColor(0xc8, 0xcc, 0xd2) : QColor(Qt::white));
    pen(p, PaperEdge);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

// Lines of text, the first turning back to start the next one.
void drawWordWrap(QPainter& p) {
    pen(p, Ink, 1.4);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(2, 4), QPointF(12, 4));
    QPainterPath back;
    back.moveTo(12, 4);
    // Starts where the first line ends and swings out to the right, then the path runs back to the
    // arrow head at (7, 9).
    back.cubicTo(15.5, 4, 15.5, 9, 12, 9);
    back.lineTo(7, 9);
    p.drawPath(back);
    p.drawLine(QPointF(7, 9), QPointF(9, 7));
    p.drawLine(QPointF(7, 9), QPointF(9, 11));
    p.drawLine(QPointF(2, 13), QPointF(10, 13));
}

void drawUnknownCommand(QPainter& p) {
    pen(p, PaperEdge);
    p.setBrush(QColor(0xe4, 0xe7, 0xeb));
    p.drawRect(QRectF(4.5, 4.5, 7, 7));
}

using CommandDraw = void (*)(QPainter&);

CommandDraw commandDrawing(const QString& name) {
    // Built on the first call and kept. Names must match exactly, case included; any other name
    // gets the grey square, so a new command needs both a function and an entry here.
    static const QHash<QString, CommandDraw> drawings = {
        {QStringLiteral("open"), drawOpen},
        {QStringLiteral("save"), drawSave},
        {QStringLiteral("output"), drawOutput},
        {QStringLiteral("settings"), drawSettings},
        {QStringLiteral("new"), drawNew},
        {QStringLiteral("help"), drawHelp},
        {QStringLiteral("assistant"), drawAssistant},
        {QStringLiteral("wizard"), drawWizard},
        {QStringLiteral("duplicate"), drawDuplicate},
        {QStringLiteral("delete"), drawDelete},
        {QStringLiteral("cut"), drawCut},
        {QStringLiteral("copy"), drawCopy},
        {QStringLiteral("paste"), drawPaste},
        {QStringLiteral("order"), drawOrder},
        {QStringLiteral("undo"), drawUndo},
        {QStringLiteral("redo"), drawRedo},
        {QStringLiteral("visibility"), drawVisibility},
        {QStringLiteral("sheet"), drawSheetSettings},
        {QStringLiteral("proportional"), drawProportional},
        {QStringLiteral("finish"), drawFinish},
        {QStringLiteral("font"), drawFont},
        {QStringLiteral("colorText"), drawColorText},
        {QStringLiteral("colorBack"), drawColorBack},
        {QStringLiteral("transparent"), drawTransparent},
        {QStringLiteral("wordWrap"), drawWordWrap},
    };
    return drawings.value(name, drawUnknownCommand);
}

// The cache lives until the application object goes, so that no pixmap
// outlives the GUI it belongs to.
struct IconCache {
    // Holds pictures by image index; those of commands are kept just inside their icons.
    QHash<quint64, QPixmap> pixmaps; // image index and size
    QHash<int, QIcon> kindIcons;
    QHash<QString, QIcon> commandIcons;
};
// A plain pointer, not a static object, because a static one would be destroyed after the
// application object, too late for pixmaps.
IconCache* cacheInstance = nullptr;

void dropCache() {
    delete cacheInstance;
    // Cleared so that a later call to cache starts a new one instead of using deleted memory.
    cacheInstance = nullptr;
}

IconCache& cache() {
    if (!cacheInstance) {
        cacheInstance = new IconCache;
        // Qt runs this routine while the application object is being destroyed. Registering it
        // along with the creation pairs each cache with one deletion.
        qAddPostRoutine(dropCache);
    }
    return *cacheInstance;
}

template <typename F> QPixmap render(int size, F draw) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Maps the 16 unit grid to the pixmap: at size 24 a unit is 1.5 pixels.
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    return pixmap;
}

} // namespace

QPixmap morvPixmap(int imageIndex, int size) {
    // Done before the key is made, so sizes out of range share an entry with the limit: 300 is
    // stored and returned as 256, and 0 as 8.
    size = qBound(8, size, 256);
    // The index fills the upper 32 bits and the size the lower: index 2 at size 16 gives
    // 0x0000000200000010.
    const quint64 key = (quint64(quint32(imageIndex)) << 32) | quint32(size);
    // Adds a null pixmap when the key is new and fills it in place below. The reference must hold
    // during the drawing, so a drawing function must not call morvPixmap itself: an insertion
    // could move the entries.
    QPixmap& pixmap = cache().pixmaps[key];
    if (pixmap.isNull()) {
        const Draw draw = kindDrawing(imageIndex);
        pixmap = render(size, [&](QPainter& p) { draw(p, imageIndex, size); });
    }
    return pixmap;
}

QIcon morvIcon(int imageIndex) {
    // This reference survives the morvPixmap calls below, since they insert into a different hash.
    QIcon& icon = cache().kindIcons[imageIndex];
    if (icon.isNull())
        for (int size : IconSizes)
            icon.addPixmap(morvPixmap(imageIndex, size));
    return icon;
}

QIcon commandIcon(const QString& name) {
    QIcon& icon = cache().commandIcons[name];
    // Unknown names are cached as well, each with its own icon of the grey square.
    if (icon.isNull()) {
        const CommandDraw draw = commandDrawing(name);
        for (int size : IconSizes)
            icon.addPixmap(render(size, draw));
    }
    return icon;
}
