// Painting and measuring sheet objects, checked pixel by pixel in images.
#include "TestSupport.h"
#include "base/Sheet.h"
#include "output/RenderSheet.h"
#include "page/BevelPainter.h"
#include "page/ObjectPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// Paints single objects, object trees and whole sheets into small in-memory images and checks the
// pixels against positions worked out by hand. The helpers build an object, paint it on a plain
// background and reduce the result to a bounding box: inkBox for anything not white, colourBox for
// one strong primary colour. A test then compares that box or chosen pixels with its data row.
// Expected text positions come from metrics of the same font the painter uses, so they follow the
// installed font. Where a test paints through its own QPainter, the painter's block ends before
// the pixels are read.
QImage blankImage(int w, int h, QColor background = Qt::white) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(background);
    return image;
}

// Paints through paintObject directly, without a tree or an exposed rectangle, so position and
// clipping come from the object alone. Callers make the image larger than the object when they
// want to notice paint outside its bounds.
QImage paintedAlone(const TPageObject& o, int w, int h, QColor background = Qt::white) {
    QImage image = blankImage(w, h, background);
    QPainter p(&image);
    paintObject(p, o);
    return image;
}

// Sets the fill and leaves the pen at its defaults, which the geometry tests rely on as a black
// outline 1 pixel wide. Tests that need bare fill set the pen to clear themselves.
TPageObject shapeObject(TShapeType type, const QRect& bounds) {
    TPageObject o(ObjectClass::Shape);
    o.setBounds(bounds);
    o.shape.shape = type;
    o.shape.brushColor = clRed;
    return o;
}

// Names the face so that results don't hang on the default one. A negative height is the character
// height in pixels, so -16 gives 16 pixels. The bounds are left unset for the caller.
TPageObject labelObject(const QString& caption, int fontHeight = -16) {
    TPageObject o(ObjectClass::Label);
    o.label.caption = caption;
    o.label.font.name = QStringLiteral("DejaVu Sans");
    o.label.font.height = fontHeight;
    return o;
}

QRgb rgb(QColor c) {
    return c.rgb();
}
// qRgb sets full alpha, and pixel() returns alpha too, so these compare equal only to fully opaque
// pixels of exactly that colour.
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Black = qRgb(0, 0, 0);

// Strict on purpose: a single faintly tinted pixel, such as an antialiased edge, makes it false.
bool isWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White)
                return false;
    return true;
}

// The bounding box of the pixels that differ from white, within `area`.
QRect inkBox(const QImage& image, QRect area = {}) {
    // A default QRect is null and means the whole image. Any other area is used unclipped, so it
    // has to lie inside the image.
    if (area.isNull())
        area = image.rect();
    // Starts null, and uniting a null rectangle with a pixel gives that pixel. With no ink the
    // result stays null, so isValid() tells whether anything was painted and a comparison with
    // QRect() means nothing was.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != White)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The bounding box of the pixels that are mostly `channel` (0 red, 1 green, 2 blue).
QRect colourBox(const QImage& image, int channel) {
    // The thresholds leave out pixels blended with white: half red over white has green and blue
    // near 128, well above 60. A box therefore shows where the colour is close to solid.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // The two other channels are found by stepping round modulo 3; for blue, 2, they are 0
            // and 1.
            const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
            if (v[channel] > 200 && v[(channel + 1) % 3] < 60 && v[(channel + 2) % 3] < 60)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

class TestObjectPainter : public QObject {
    Q_OBJECT

private slots:
    // Both "default" and an empty name lead to DejaVu Sans, and a height of 0 to 12 pixels. The
    // sign of a nonzero height makes no difference to the pixel size: -21 gives 21 and 20 gives
    // 20.
    void fontOfModelFont_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("antialiased");
        const int nonAa = int(TFontQuality::fqNonAntialiased);
        QTest::newRow("default face, default size")
            << "default" << 0 << 0 << 0 << "DejaVu Sans" << 12 << true;
        QTest::newRow("empty face") << "" << -16 << 0 << 0 << "DejaVu Sans" << 16 << true;
        QTest::newRow("negative height is the character height")
            << "DejaVu Serif" << -21 << int(fsBold) << 0 << "DejaVu Serif" << 21 << true;
        QTest::newRow("positive height")
            << "default" << 20 << (fsItalic | fsUnderline) << 0 << "DejaVu Sans" << 20 << true;
        QTest::newRow("all styles, not antialiased")
            << "default" << -13 << (fsBold | fsItalic | fsUnderline | fsStrikeOut) << nonAa << "DejaVu Sans"
            << 13 << false;
    }
    // Each style flag is checked separately, so a flag that turned on a neighbouring style would
    // be caught, also in the rows where it should be off.
    void fontOfModelFont() {
        QFETCH(QString, name);
        QFETCH(int, height);
        QFETCH(int, style);
        QFETCH(int, quality);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, antialiased);
        TFont f;
        f.name = name;
        f.height = height;
        f.style = style;
        f.quality = TFontQuality(quality);
        const QFont q = qFontOf(f);
        QCOMPARE(q.family(), family);
        QCOMPARE(q.pixelSize(), pixelSize);
        QCOMPARE(q.bold(), bool(style & fsBold));
        QCOMPARE(q.italic(), bool(style & fsItalic));
        QCOMPARE(q.underline(), bool(style & fsUnderline));
        QCOMPARE(q.strikeOut(), bool(style & fsStrikeOut));
        QCOMPARE(bool(q.styleStrategy() & QFont::NoAntialias), !antialiased);
    }

    // The auto-size is the widest line by the number of lines, in the metrics
    // of exactly the painted font.
    void measureLabelLines_data() {
        // CRLF counts as one break, and a lone CR or LF as one each. "a", CR, "bb", LF, "ccc",
        // CRLF, "dddd" is therefore 4 lines, while LF followed by CR is two breaks with an empty
        // line between. A break at the end opens one more, empty line.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("widest");
        QTest::newRow("empty caption is one empty line") << "" << 1 << "";
        QTest::newRow("one line") << "Январь" << 1 << "Январь";
        QTest::newRow("LF") << "Ab\nCdef" << 2 << "Cdef";
        QTest::newRow("CRLF, first line widest") << "Wide line\r\nx" << 2 << "Wide line";
        QTest::newRow("CR, LF and CRLF mixed") << "a\rbb\nccc\r\ndddd" << 4 << "dddd";
        QTest::newRow("trailing CRLF adds an empty line") << "Ab\r\n" << 2 << "Ab";
        QTest::newRow("blank lines count") << "\n\n" << 3 << "";
        QTest::newRow("LF then CR is two breaks") << "a\n\rb" << 3 << "a";
    }
    void measureLabelLines() {
        QFETCH(QString, caption);
        QFETCH(int, lines);
        QFETCH(QString, widest);
        const TPageObject o = labelObject(caption);
        // Built from the same qFontOf result the label is measured with, so the sizes can be
        // compared exactly. An empty caption gives width 0 and the height of one line.
        const QFontMetrics fm(qFontOf(o.label.font));
        QCOMPARE(measureLabel(o), QSize(fm.horizontalAdvance(widest), lines * fm.lineSpacing()));
    }

    // The second row sets the default height, 12 pixels, against 16. The bold row keeps the
    // character height, so there only the width has to grow.
    void measureLabelGrowsWithFont_data() {
        QTest::addColumn<int>("smallHeight");
        QTest::addColumn<int>("smallStyle");
        QTest::addColumn<int>("largeHeight");
        QTest::addColumn<int>("largeStyle");
        QTest::newRow("taller characters") << -12 << 0 << -24 << 0;
        QTest::newRow("default size against 16 px") << 0 << 0 << -16 << 0;
        QTest::newRow("bold is wider") << -16 << 0 << -16 << int(fsBold);
    }
    void measureLabelGrowsWithFont() {
        QFETCH(int, smallHeight);
        QFETCH(int, smallStyle);
        QFETCH(int, largeHeight);
        QFETCH(int, largeStyle);
        TPageObject small = labelObject("Понедельник\r\n31", smallHeight);
        small.label.font.style = smallStyle;
        TPageObject large = labelObject("Понедельник\r\n31", largeHeight);
        large.label.font.style = largeStyle;
        const QSize s = measureLabel(small), l = measureLabel(large);
        QVERIFY2(l.width() > s.width(), qPrintable(QString("%1 <= %2").arg(l.width()).arg(s.width())));
        QVERIFY(l.height() >= s.height());
        // Bold at the same size may leave the line spacing as it is, so a strictly greater height
        // is asked for only when the character heights differ.
        if (largeHeight != smallHeight)
            QVERIFY(l.height() > s.height());
    }

    void autoSize_data() {
        QTest::addColumn<bool>("autoSize");
        QTest::newRow("auto-sized") << true;
        QTest::newRow("fixed size") << false;
    }
    void autoSize() {
        QFETCH(bool, autoSize);
        TPageObject o = labelObject("Декабрь\r\n2025");
        o.label.autoSize = autoSize;
        // Deliberately too small for the caption. An auto-sized label must drop the 3 x 4 and take
        // the measured size, a fixed one must keep it, and in both cases the top left stays at 5,
        // 6.
        o.setBounds(QRect(5, 6, 3, 4));
        autoSizeLabel(o);
        QCOMPARE(o.bounds(), QRect(QPoint(5, 6), autoSize ? measureLabel(o) : QSize(3, 4)));
    }

    void labelBackground_data() {
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("filled");
        QTest::newRow("opaque yellow") << int(clYellow) << true;
        QTest::newRow("transparent") << int(clNone) << false;
        QTest::newRow("default colour is transparent") << int(clDefault) << false;
    }
    // The empty caption leaves the background as the only possible paint. The label covers columns
    // 10 to 49 and rows 5 to 24, so the first points are its corners and middle, and the second
    // group lies one pixel outside each side.
    void labelBackground() {
        QFETCH(int, color);
        QFETCH(bool, filled);
        TPageObject o = labelObject("");
        o.label.color = color;
        o.label.autoSize = false;
        o.setBounds(QRect(10, 5, 40, 20));
        const QImage image = paintedAlone(o, 60, 30);
        const QRgb inside = filled ? rgb(toQColor(color)) : White;
        for (const QPoint pt : {QPoint(10, 5), QPoint(49, 24), QPoint(30, 15)})
            QCOMPARE(image.pixel(pt), inside);
        for (const QPoint pt : {QPoint(9, 5), QPoint(50, 24), QPoint(30, 25), QPoint(30, 4)})
            QCOMPARE(image.pixel(pt), White);
    }

    // Each line is placed by the alignment inside the label's width, and the
    // block of lines by the layout inside its height.
    void labelAlignment_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("layout");
        // The enum values travel as plain ints, which QtTest can store in a column without
        // registering the enums; the test casts them back.
        const int left = int(TAlignment::taLeftJustify), centre = int(TAlignment::taCenter),
                  right = int(TAlignment::taRightJustify);
        const int top = int(TTextLayout::tlTop), middle = int(TTextLayout::tlCenter),
                  bottom = int(TTextLayout::tlBottom);
        QTest::newRow("left, top") << left << top;
        QTest::newRow("centre, top") << centre << top;
        QTest::newRow("right, top") << right << top;
        QTest::newRow("centre, centre") << centre << middle;
        QTest::newRow("right, bottom") << right << bottom;
    }
    void labelAlignment() {
        QFETCH(int, alignment);
        QFETCH(int, layout);
        TPageObject o = labelObject("HHHHHHHH\r\nHH");
        o.label.alignment = TAlignment(alignment);
        o.label.layout = TTextLayout(layout);
        o.label.autoSize = false;
        // Far wider and higher than the text, so that left, centre and right, or top and bottom,
        // give clearly different places.
        const QRect bounds(20, 10, 240, 120);
        o.setBounds(bounds);
        const QImage image = paintedAlone(o, 280, 140);

        const QFontMetrics fm(qFontOf(o.label.font));
        const int spacing = fm.lineSpacing(), block = 2 * spacing;
        // Works out the first row of the two-line block. With a line spacing of 19, for example,
        // the block is 38 high: it starts at 10 for top, 10 + (120 - 38) / 2 = 51 for centre and
        // 130 - 38 = 92 for bottom. The bottom case adds 1 because QRect::bottom() is the last row
        // inside.
        const int blockTop = layout == int(TTextLayout::tlTop) ? bounds.top()
                             : layout == int(TTextLayout::tlCenter)
                                 ? bounds.top() + (bounds.height() - block) / 2
                                 : bounds.bottom() + 1 - block;
        // Has to come before the next check: with no ink both sides there would be null and equal,
        // and a blank image would pass.
        QVERIFY(inkBox(image).isValid());
        // No ink outside the block of lines.
        QCOMPARE(inkBox(image) & QRect(0, blockTop, 280, block), inkBox(image));

        // The strips span the whole image rather than the label, so ink to the left or right of
        // the bounds is measured as well.
        const QRect lines[2] = {QRect(0, blockTop, 280, spacing), QRect(0, blockTop + spacing, 280, spacing)};
        const QString texts[2] = {"HHHHHHHH", "HH"};
        for (int i = 0; i < 2; ++i) {
            const QRect ink = inkBox(image, lines[i]);
            const int advance = fm.horizontalAdvance(texts[i]);
            // Each line is aligned by its own advance, not by that of the widest line, so the
            // short "HH" starts further right than the long line when centred or right-aligned.
            const int expectedLeft = alignment == int(TAlignment::taLeftJustify) ? bounds.left()
                                     : alignment == int(TAlignment::taCenter)
                                         ? bounds.left() + (bounds.width() - advance) / 2
                                         : bounds.right() + 1 - advance;
            // "H" has side bearings of a pixel or two at this size.
            QVERIFY2(
                qAbs(ink.left() - expectedLeft) <= 3,
                qPrintable(
                    QString("line %1 ink from %2, expected %3").arg(i).arg(ink.left()).arg(expectedLeft)));
            QVERIFY2(qAbs(ink.right() + 1 - (expectedLeft + advance)) <= 3,
                     qPrintable(QString("line %1 ink to %2").arg(i).arg(ink.right())));
        }
    }

    // Text that does not fit a fixed-size label is cut at its bounds; with word
    // wrap on, it breaks between words instead.
    void labelOverflow_data() {
        // The label has room for "Понедельник" and two lines. Without wrap the second word is lost
        // at the right edge and one line has ink; four lines show their first two; with wrap the
        // second word moves to the second line.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<int>("inkLines");
        QTest::newRow("too wide") << "Понедельник Вторник" << false << 1;
        QTest::newRow("too many lines") << "Пн\r\nВт\r\nСр\r\nЧт" << false << 2;
        QTest::newRow("wrapped between words") << "Понедельник Вторник" << true << 2;
    }
    void labelOverflow() {
        QFETCH(QString, caption);
        QFETCH(bool, wordWrap);
        QFETCH(int, inkLines);
        TPageObject o = labelObject(caption);
        const QFontMetrics fm(qFontOf(o.label.font));
        o.label.autoSize = false;
        o.label.wordWrap = wordWrap;
        // The 4 spare pixels keep the first word whole but are too few for the next one.
        const QRect bounds(10, 10, fm.horizontalAdvance("Понедельник") + 4, 2 * fm.lineSpacing());
        o.setBounds(bounds);
        // The image reaches well past the label to the right and below, so text that escaped the
        // clipping would show up there.
        const QImage image = paintedAlone(o, bounds.right() + 60, bounds.bottom() + 60);
        const QRect ink = inkBox(image);
        QVERIFY(ink.isValid());
        // The intersection equals the ink only if no ink lies outside the bounds.
        QCOMPARE(ink & bounds, ink);
        for (int line = 0; line < 2; ++line)
            QCOMPARE(inkBox(image, QRect(0, 10 + line * fm.lineSpacing(), image.width(), fm.lineSpacing()))
                         .isValid(),
                     line < inkLines);
    }

    // The default colour has to end up black; the other rows show that the stored colour reaches
    // the painter with red and blue in the right places.
    void labelTextColour_data() {
        QTest::addColumn<int>("color");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("default is black") << int(clDefault) << QColor(Qt::black);
        QTest::newRow("red") << int(clRed) << QColor(Qt::red);
        QTest::newRow("blue") << int(rgbToColor(0, 0, 255)) << QColor(Qt::blue);
    }
    void labelTextColour() {
        QFETCH(int, color);
        QFETCH(QColor, expected);
        TPageObject o = labelObject("█", -24); // a full block: solid ink in the middle
        o.label.font.color = color;
        autoSizeLabel(o);
        const QImage image = paintedAlone(o, o.width, o.height);
        // The middle of the ink is sampled because the block's rim may be antialiased, while its
        // centre has the pure text colour.
        const QRect ink = inkBox(image);
        QVERIFY(ink.isValid());
        QCOMPARE(image.pixel(ink.center()), expected.rgb());
    }

    // A solid red shape with a black 1-pixel outline in the given bounds: which
    // pixels are fill, outline or left alone.
    void shapeGeometry_data() {
        // In the 100 x 50 bounds the centred shapes use a 50 x 50 square from column 25 to 74, so
        // 24 and 75 must stay white and 26 to 73 can be fill. The stretched shapes use the full
        // width. Points are picked a little away from curves and slopes, where a pixel would be a
        // blend.
        QTest::addColumn<int>("type");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QList<QPoint>>("red");
        QTest::addColumn<QList<QPoint>>("black");
        QTest::addColumn<QList<QPoint>>("white");
        const QRect wide(0, 0, 100, 50);
        // Covers columns 10 to 49 and rows 10 to 39. The outline takes the outermost pixels, so
        // the fill runs from 11, 11 to 48, 38.
        QTest::newRow("rectangle") << int(TShapeType::stRectangle) << QRect(10, 10, 40, 30)
                                   << QList<QPoint>{{11, 11}, {30, 25}, {48, 38}}
                                   << QList<QPoint>{{10, 10}, {49, 10}, {10, 39},
                                                    {49, 39}, {30, 10}, {10, 25}}
                                   << QList<QPoint>{{9, 10}, {50, 39}, {30, 40}, {30, 9}};
        QTest::newRow("square: the centred largest square")
            << int(TShapeType::stSquare) << wide << QList<QPoint>{{26, 1}, {50, 25}, {73, 48}}
            << QList<QPoint>{{25, 0}, {74, 49}, {25, 25}, {74, 25}}
            << QList<QPoint>{{24, 25}, {75, 25}, {5, 5}, {95, 45}};
        // Point 6, 6 is outside the curve: (44/50)² + (19/25)² is about 1.35, more than 1. Point
        // 5, 25 is inside, at (45/50)² = 0.81.
        QTest::newRow("ellipse: the corners stay blank")
            << int(TShapeType::stEllipse) << wide << QList<QPoint>{{50, 25}, {5, 25}, {94, 25}, {50, 3}}
            << QList<QPoint>{{50, 0}, {50, 49}} << QList<QPoint>{{0, 0}, {99, 0}, {0, 49}, {99, 49}, {6, 6}};
        // The radius is 25 around the middle. Point 27, 2 lies 23 pixels off in both directions,
        // about 32 from the centre, so it is blank although it is within the square.
        QTest::newRow("circle: centred, blank beside it")
            << int(TShapeType::stCircle) << wide << QList<QPoint>{{50, 25}, {28, 25}, {71, 25}}
            << QList<QPoint>{{50, 0}, {50, 49}}
            << QList<QPoint>{{10, 25}, {90, 25}, {23, 25}, {76, 25}, {27, 2}, {72, 47}, {0, 0}, {99, 49}};
        QTest::newRow("round rectangle: rounded corners")
            << int(TShapeType::stRoundRect) << QRect(0, 0, 80, 40)
            << QList<QPoint>{{40, 20}, {2, 20}, {40, 2}}
            << QList<QPoint>{{40, 0}, {0, 20}, {79, 20}, {40, 39}}
            << QList<QPoint>{{0, 0}, {79, 0}, {0, 39}, {79, 39}, {1, 1}};
        QTest::newRow("round square")
            << int(TShapeType::stRoundSquare) << wide << QList<QPoint>{{50, 25}, {27, 25}, {50, 2}}
            << QList<QPoint>{{50, 0}, {25, 25}, {74, 25}}
            << QList<QPoint>{{25, 0}, {74, 49}, {10, 25}, {90, 25}};
        // A point is inside when its distances from the centre, as shares of the half width and
        // half height, add up to less than 1: 5, 25 gives 0.9, while 10, 5 gives 0.8 + 0.8. No
        // outline pixels are listed, since the slopes are antialiased.
        QTest::newRow("diamond fills the bounds")
            << int(TShapeType::stDiamond) << wide << QList<QPoint>{{50, 25}, {5, 25}, {94, 25}, {50, 4}}
            << QList<QPoint>{} << QList<QPoint>{{10, 5}, {90, 5}, {10, 44}, {90, 44}, {0, 0}};
        QTest::newRow("squared diamond: the centred square's diamond")
            << int(TShapeType::stSquaredDiamond) << wide
            << QList<QPoint>{{50, 25}, {29, 25}, {70, 25}, {50, 4}} << QList<QPoint>{}
            << QList<QPoint>{{20, 25}, {80, 25}, {30, 5}, {70, 44}, {0, 25}};
        // The sides spread by 30 pixels over 50 rows, so at row 10 the shape reaches only 6 pixels
        // to each side of column 30, and columns 10 and 50 are blank there.
        QTest::newRow("triangle: apex at the top centre")
            << int(TShapeType::stTriangle) << QRect(0, 0, 60, 50) << QList<QPoint>{{30, 45}, {5, 46}, {30, 8}}
            << QList<QPoint>{{30, 49}} << QList<QPoint>{{2, 2}, {57, 2}, {10, 10}, {50, 10}};
    }
    void shapeGeometry() {
        QFETCH(int, type);
        QFETCH(QRect, bounds);
        QFETCH(QList<QPoint>, red);
        QFETCH(QList<QPoint>, black);
        QFETCH(QList<QPoint>, white);
        const QImage image = paintedAlone(shapeObject(TShapeType(type), bounds), 100, 60);
        // Fill and blank pixels must match exactly; only the outline check below is loose.
        for (const QPoint& pt : red)
            QVERIFY2(image.pixel(pt) == Red, qPrintable(QString("%1,%2 not red").arg(pt.x()).arg(pt.y())));
        // Outline pixels of curves and slopes are antialiased: dark is enough.
        for (const QPoint& pt : black)
            QVERIFY2(qMax(qMax(qRed(image.pixel(pt)), qGreen(image.pixel(pt))), qBlue(image.pixel(pt))) < 100,
                     qPrintable(QString("%1,%2 not black").arg(pt.x()).arg(pt.y())));
        for (const QPoint& pt : white)
            QVERIFY2(image.pixel(pt) == White,
                     qPrintable(QString("%1,%2 not white").arg(pt.x()).arg(pt.y())));
    }

    // A wide outline stays inside the bounds: exactly `width` rows of outline,
    // then the fill.
    void outlineWidth_data() {
        QTest::addColumn<int>("width");
        for (int w : {1, 2, 3, 4, 15})
            QTest::addRow("width %d", w) << w;
    }
    // The bounds cover 5 to 54 in a 60-pixel image, so 59 - i mirrors i and one expected colour
    // serves all four sides. For width 15 the colours are white up to 4, black from 5 to 19 and
    // red from 20.
    void outlineWidth() {
        QFETCH(int, width);
        TPageObject o = shapeObject(TShapeType::stRectangle, QRect(5, 5, 50, 50));
        // A pen centred on the bounds would put half its width outside them; the even and the odd
        // widths both have to come out whole and inside.
        o.shape.penWidth = width;
        const QImage image = paintedAlone(o, 60, 60);
        for (int i = 0; i < 30; ++i) {
            const QRgb expected = i < 5 ? White : i < 5 + width ? Black : Red;
            QCOMPARE(image.pixel(i, 30), expected);      // from the left
            QCOMPARE(image.pixel(30, i), expected);      // from the top
            QCOMPARE(image.pixel(59 - i, 30), expected); // from the right
            QCOMPARE(image.pixel(30, 59 - i), expected); // from the bottom
        }
    }

    // Along the top edge: a solid outline is unbroken, a styled one has gaps,
    // and no outline leaves the fill reaching the edge.
    void outlineStyle_data() {
        // Styles are told apart only by whether the edge has gaps, not by their exact pattern, so
        // a change of dash lengths within the limits passes.
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("gaps");
        QTest::newRow("solid") << int(TPenStyle::psSolid) << false;
        QTest::newRow("inside frame is solid") << int(TPenStyle::psinsideFrame) << false;
        QTest::newRow("dash") << int(TPenStyle::psDash) << true;
        QTest::newRow("dot") << int(TPenStyle::psDot) << true;
        QTest::newRow("dash dot") << int(TPenStyle::psDashDot) << true;
        QTest::newRow("dash dot dot") << int(TPenStyle::psDashDotDot) << true;
        QTest::newRow("clear") << int(TPenStyle::psClear) << true;
    }
    void outlineStyle() {
        QFETCH(int, style);
        QFETCH(bool, gaps);
        TPageObject o = shapeObject(TShapeType::stRectangle, QRect(0, 0, 80, 20));
        o.shape.penStyle = TPenStyle(style);
        // Without a fill the gaps in the outline stay white, and black pixels can be counted along
        // the first row.
        o.shape.brushStyle = TBrushStyle::bsClear;
        const QImage image = paintedAlone(o, 80, 20);
        int black = 0;
        for (int x = 0; x < 80; ++x)
            black += image.pixel(x, 0) == Black;
        // Clear is taken first because it has no black pixels at all and would fail the lower
        // limit of the dashed styles.
        if (style == int(TPenStyle::psClear))
            QVERIFY(isWhite(image));
        else if (gaps)
            QVERIFY2(black > 10 && black < 70, qPrintable(QString::number(black)));
        else
            QCOMPARE(black, 80);
    }

    // Hatches are lines of the brush colour on a see-through inside.
    void fillStyle_data() {
        // Each hatch is described by four yes or no features: a fully red row, a fully red column,
        // and runs down to the right or up to the right. A cross has both row and column, a
        // diagonal cross both slopes.
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("fullRow");
        QTest::addColumn<bool>("fullColumn");
        QTest::addColumn<bool>("falling"); // "\"
        QTest::addColumn<bool>("rising");  // "/"
        QTest::newRow("horizontal") << int(TBrushStyle::bsHorizontal) << true << false << false << false;
        QTest::newRow("vertical") << int(TBrushStyle::bsVertical) << false << true << false << false;
        QTest::newRow("cross") << int(TBrushStyle::bsCross) << true << true << false << false;
        QTest::newRow("forward diagonal") << int(TBrushStyle::bsFDiagonal) << false << false << true << false;
        QTest::newRow("backward diagonal")
            << int(TBrushStyle::bsBDiagonal) << false << false << false << true;
        QTest::newRow("diagonal cross") << int(TBrushStyle::bsDiagCross) << false << false << true << true;
    }
    void fillStyle() {
        QFETCH(int, style);
        QFETCH(bool, fullRow);
        QFETCH(bool, fullColumn);
        QFETCH(bool, falling);
        QFETCH(bool, rising);
        TPageObject o = shapeObject(TShapeType::stRectangle, QRect(0, 0, 48, 48));
        o.shape.brushStyle = TBrushStyle(style);
        // With no outline, red pixels on the border belong to the hatch and can't be mistaken for
        // a frame.
        o.shape.penStyle = TPenStyle::psClear;
        const QImage image = paintedAlone(o, 48, 48);

        int red = 0, white = 0, fallingPairs = 0, risingPairs = 0;
        bool anyFullRow = false, anyFullColumn = false;
        // One pass tests row i and column i together by swapping the coordinates, which works
        // because the image is square.
        for (int i = 0; i < 48; ++i) {
            bool row = true, column = true;
            for (int j = 0; j < 48; ++j) {
                row &= image.pixel(j, i) == Red;
                column &= image.pixel(i, j) == Red;
            }
            anyFullRow |= row;
            anyFullColumn |= column;
        }
        // The limits keep x + 1, y - 1 and y + 1 inside the 48 x 48 image.
        for (int y = 1; y < 47; ++y)
            for (int x = 0; x < 47; ++x) {
                const QRgb c = image.pixel(x, y);
                // No blended pixels are allowed: hatch lines are plain red and the gaps show the
                // white sheet.
                QVERIFY(c == Red || c == White);
                if (c != Red) {
                    ++white;
                    continue;
                }
                ++red;
                fallingPairs += image.pixel(x + 1, y + 1) == Red;
                risingPairs += image.pixel(x + 1, y - 1) == Red;
            }
        QVERIFY(red > 0);
        // The gaps must outweigh the lines, otherwise a solid fill could pass as a hatch.
        QVERIFY(white > red);
        QCOMPARE(anyFullRow, fullRow);
        QCOMPARE(anyFullColumn, fullColumn);
        // On a diagonal line nearly each red pixel has a red neighbour along the slope. In a
        // straight cross that happens just beside the crossings, which stays below a third of the
        // red pixels.
        QCOMPARE(fallingPairs > red / 3, falling);
        QCOMPARE(risingPairs > red / 3, rising);
    }

    void solidAndClearFill_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("filled");
        QTest::newRow("solid") << int(TBrushStyle::bsSolid) << true;
        QTest::newRow("clear") << int(TBrushStyle::bsClear) << false;
    }
    void solidAndClearFill() {
        QFETCH(int, style);
        QFETCH(bool, filled);
        TPageObject o = shapeObject(TShapeType::stRectangle, QRect(0, 0, 30, 30));
        o.shape.brushStyle = TBrushStyle(style);
        const QImage image = paintedAlone(o, 30, 30);
        // Looks inside the 1-pixel outline, which is present in both rows. For the solid fill the
        // red must then cover exactly that 28 x 28 interior.
        QCOMPARE(inkBox(image, QRect(1, 1, 28, 28)).isValid(), filled);
        QCOMPARE(image.pixel(0, 15), Black);
        if (filled)
            QCOMPARE(colourBox(image, 0), QRect(1, 1, 28, 28));
    }

    // The whole picture of a 10 x 6 bevel: s shadow, h highlight, . untouched.
    void bevel_data() {
        // In a box the top and left sides share one colour and the bottom and right sides the
        // other; the top right corner takes the right side's colour and the bottom left corner the
        // left side's. Raised swaps the two colours, and a spacer paints nothing.
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("picture");
        const int lowered = int(TBevelStyle::bsLowered), raised = int(TBevelStyle::bsRaised);
        QTest::newRow("box lowered") << int(TBevelShape::bsBox) << lowered
                                     << QStringList{"sssssssssh", "s........h", "s........h",
                                                    "s........h", "s........h", "shhhhhhhhh"};
        QTest::newRow("box raised") << int(TBevelShape::bsBox) << raised
                                    << QStringList{"hhhhhhhhhs", "h........s", "h........s",
                                                   "h........s", "h........s", "hsssssssss"};
        // A frame is two 9 x 5 outlines, the second one pixel to the right and below. Where they
        // cross, the first is on top: in the second row the shadow at column 8 interrupts the
        // highlight.
        QTest::newRow("frame lowered")
            << int(TBevelShape::bsFrame) << lowered << QStringList{"sssssssss.", "shhhhhhhsh", "sh......sh",
                                                                   "sh......sh", "sssssssssh", ".hhhhhhhhh"};
        QTest::newRow("frame raised")
            << int(TBevelShape::bsFrame) << raised << QStringList{"hhhhhhhhh.", "hssssssshs", "hs......hs",
                                                                  "hs......hs", "hhhhhhhhhs", ".sssssssss"};
        // A line is 2 pixels thick, one of each colour, and hugs its own side of the bounds while
        // the rest stays untouched.
        QTest::newRow("top line lowered") << int(TBevelShape::bsTopLine) << lowered
                                          << QStringList{"ssssssssss", "hhhhhhhhhh", "..........",
                                                         "..........", "..........", ".........."};
        QTest::newRow("top line raised")
            << int(TBevelShape::bsTopLine) << raised << QStringList{"hhhhhhhhhh", "ssssssssss", "..........",
                                                                    "..........", "..........", ".........."};
        QTest::newRow("bottom line lowered") << int(TBevelShape::bsBottomLine) << lowered
                                             << QStringList{"..........", "..........", "..........",
                                                            "..........", "ssssssssss", "hhhhhhhhhh"};
        QTest::newRow("left line lowered") << int(TBevelShape::bsLeftLine) << lowered
                                           << QStringList{"sh........", "sh........", "sh........",
                                                          "sh........", "sh........", "sh........"};
        QTest::newRow("right line raised") << int(TBevelShape::bsRightLine) << raised
                                           << QStringList{"........hs", "........hs", "........hs",
                                                          "........hs", "........hs", "........hs"};
        QTest::newRow("spacer") << int(TBevelShape::bsSpacer) << raised
                                << QStringList{"..........", "..........", "..........",
                                               "..........", "..........", ".........."};
    }
    void bevel() {
        QFETCH(int, shape);
        QFETCH(int, style);
        QFETCH(QStringList, picture);
        TPageObject o(ObjectClass::Bevel);
        o.bevel.shape = TBevelShape(shape);
        o.bevel.style = TBevelStyle(style);
        o.setBounds(QRect(3, 2, 10, 6));
        // Neither bevel colour nor white, so an untouched pixel can't be confused with a
        // highlight.
        const QColor background(0x40, 0x80, 0x40);
        const QImage image = paintedAlone(o, 16, 10, background);
        // The image is turned into letters so that a failure shows rows like those in the table.
        // Any colour that isn't one of the three becomes a question mark and can't match.
        QStringList seen;
        for (int y = 0; y < image.height(); ++y) {
            QString row;
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                row += c == toQColor(clBevelShadow).rgb()      ? 's'
                       : c == toQColor(clBevelHighlight).rgb() ? 'h'
                       : c == background.rgb()                 ? '.'
                                                               : '?';
            }
            seen << row;
        }
        QStringList expected;
        // The bevel sits at 3, 2 in a 16 x 10 image: two untouched rows above and below, and three
        // columns on either side. Paint outside the bounds therefore fails too.
        for (int y = 0; y < image.height(); ++y)
            expected << (y < 2 || y >= 8 ? QString(16, '.') : "..." + picture[y - 2] + "...");
        QCOMPARE(seen, expected);
    }

    // On a white sheet both edges of a line show, a light one and a dark one,
    // so a raised line (light above dark) and a sunken one differ.
    void raisedAndSunkenDifferOnWhite_data() {
        QTest::addColumn<int>("shape");
        QTest::newRow("horizontal line") << int(TBevelShape::bsTopLine);
        QTest::newRow("vertical line") << int(TBevelShape::bsLeftLine);
        QTest::newRow("platform") << int(TBevelShape::bsBox);
        QTest::newRow("frame") << int(TBevelShape::bsFrame);
    }
    void raisedAndSunkenDifferOnWhite() {
        QFETCH(int, shape);
        QImage seen[2];
        // The first image is the lowered one and the second the raised one; everything else about
        // the two objects is equal, so a difference can come only from the style.
        for (int i = 0; i < 2; ++i) {
            TPageObject o(ObjectClass::Bevel);
            o.bevel.shape = TBevelShape(shape);
            o.bevel.style = i ? TBevelStyle::bsRaised : TBevelStyle::bsLowered;
            o.setBounds(QRect(2, 2, 12, 10));
            seen[i] = paintedAlone(o, 16, 14);
        }
        QVERIFY(seen[0] != seen[1]);
        const QRgb white = qRgb(255, 255, 255);
        for (const QImage& image : seen) {
            QSet<QRgb> edges;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != white)
                        edges << image.pixel(x, y);
            // Both colours must appear and nothing else. Stopping here on a failure also keeps the
            // indexing below within the list.
            QCOMPARE(edges.size(), 2);
            const QList<QRgb> two = edges.values();
            // One clearly lighter than the other, and both visible on white.
            QVERIFY(std::abs(qGray(two[0]) - qGray(two[1])) >= 48);
            // White has a grey value of 255, so a limit of 235 keeps even the lighter edge at
            // least 20 steps away from the sheet.
            QVERIFY(qGray(two[0]) <= 235 && qGray(two[1]) <= 235);
        }
    }

    void imagePlacement_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("expected");
        // The image's bounds are (10, 10) 100 x 60 throughout.
        QTest::newRow("natural size at the top left")
            << QSize(40, 20) << false << false << false << QRect(10, 10, 40, 20);
        // Half of the spare room goes to each side: 10 + (100 - 40) / 2 = 40 and 10 + (60 - 20) /
        // 2 = 30.
        QTest::newRow("centred") << QSize(40, 20) << false << false << true << QRect(40, 30, 40, 20);
        QTest::newRow("stretched") << QSize(40, 20) << true << false << false << QRect(10, 10, 100, 60);
        // The smaller factor decides: 100 / 40 = 2.5 against 60 / 20 = 3, giving 100 x 50. The 10
        // spare rows are split evenly although centring is off, so the picture starts at 15.
        QTest::newRow("stretched proportionally, wide")
            << QSize(40, 20) << true << true << false << QRect(10, 15, 100, 50);
        QTest::newRow("stretched proportionally, tall")
            << QSize(20, 40) << true << true << false << QRect(45, 10, 30, 60);
        // Without stretch a picture that already fits keeps its size and its place at the top
        // left.
        QTest::newRow("proportional does not enlarge")
            << QSize(40, 20) << false << true << false << QRect(10, 10, 40, 20);
        // Halved to 100 x 25 to fit the width. The 35 spare rows are split, and 17.5 is cut to 17,
        // so the picture starts at 27.
        QTest::newRow("proportional shrinks a larger picture")
            << QSize(200, 50) << false << true << false << QRect(10, 27, 100, 25);
        QTest::newRow("too large, shown clipped")
            << QSize(200, 100) << false << false << false << QRect(10, 10, 100, 60);
    }
    void imagePlacement() {
        QFETCH(QSize, picture);
        QFETCH(bool, stretch);
        QFETCH(bool, proportional);
        QFETCH(bool, center);
        QFETCH(QRect, expected);
        TPageObject o(ObjectClass::Image);
        o.setBounds(QRect(10, 10, 100, 60));
        o.image.picture.image = QImage(picture, QImage::Format_RGB32);
        o.image.picture.image.fill(Qt::blue);
        o.image.stretch = stretch;
        o.image.proportional = proportional;
        o.image.center = center;
        // Large enough to hold the 200 x 100 picture uncut, so a missing clip would show beyond
        // the bounds.
        const QImage image = paintedAlone(o, 240, 140);
        // Ink of any colour and solid blue must fill the same rectangle, so scaling may leave
        // neither a pale rim inside nor a fringe outside.
        QCOMPARE(inkBox(image), expected);
        QCOMPARE(colourBox(image, 2), expected);
    }

    // A transparent bitmap drops the colour of its bottom-left pixel; a picture
    // with an alpha channel keeps its own transparency.
    void imageTransparency_data() {
        // The bitmap is green with a blue block, and its bottom left pixel is green, so turning
        // transparency on removes the green. In the alpha pictures the flag makes no difference:
        // both rows expect the same result.
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("greenShows");
        QTest::newRow("opaque bitmap") << false << false << true;
        QTest::newRow("transparent bitmap") << true << false << false;
        QTest::newRow("picture with alpha, not transparent") << false << true << false;
        QTest::newRow("picture with alpha, transparent") << true << true << false;
    }
    void imageTransparency() {
        QFETCH(bool, transparent);
        QFETCH(bool, alpha);
        QFETCH(bool, greenShows);
        // RGB32 has no alpha channel and ARGB32 has one; the format is what separates the two
        // kinds of picture here.
        QImage picture(20, 10, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        picture.fill(alpha ? QColor(Qt::transparent) : QColor(Qt::green));
        for (int y = 2; y < 8; ++y)
            for (int x = 5; x < 15; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 255));
        if (alpha)
            picture.setPixel(19, 0, qRgb(0, 255, 0)); // the one green pixel is not the key colour
        TPageObject o(ObjectClass::Image);
        o.setBounds(QRect(0, 0, 20, 10));
        o.image.picture.image = picture;
        o.image.transparent = transparent;
        const QImage image = paintedAlone(o, 20, 10);
        QCOMPARE(colourBox(image, 2), QRect(5, 2, 10, 6));
        // With alpha the single green pixel at 19, 0 must survive whether or not the flag is set,
        // hence the second condition.
        QCOMPARE(colourBox(image, 1).isValid(), greenShows || alpha);
        // The bottom left pixel shows the sheet in each case except the opaque bitmap.
        QCOMPARE(image.pixel(0, 9) == White, !greenShows);
    }

    void hiddenOrEmptyPaintsNothing_data() {
        QTest::addColumn<int>("objectClass");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("paints");
        // Runs over the four object classes by their enum value, so a class added after them needs
        // a higher limit to be covered.
        for (int c = 0; c < 4; ++c) {
            const char* name = className(ObjectClass(c));
            QTest::addRow("%s visible", name) << c << true << true;
            QTest::addRow("%s hidden", name) << c << false << false;
        }
    }
    void hiddenOrEmptyPaintsNothing() {
        QFETCH(int, objectClass);
        QFETCH(bool, visible);
        QFETCH(bool, paints);
        // The braces matter: with parentheses this line would declare a function and not an
        // object.
        TPageObject o{ObjectClass(objectClass)};
        o.setBounds(QRect(2, 2, 30, 20));
        // Content for several classes is set at once, so whichever class the row names has
        // something to show and only the visible flag can suppress it.
        o.label.caption = "Ab";
        o.label.color = clYellow;
        o.image.picture.image = QImage(5, 5, QImage::Format_RGB32);
        o.image.picture.image.fill(Qt::blue);
        o.visible = visible;
        QCOMPARE(!isWhite(paintedAlone(o, 40, 30)), paints);
    }

    // A visible object may still have nothing to paint: an image without a picture leaves no
    // placeholder, and an empty label has a see-through background by default.
    void emptyPictureOrCaption() {
        TPageObject image(ObjectClass::Image);
        image.setBounds(QRect(0, 0, 30, 20));
        QVERIFY(isWhite(paintedAlone(image, 30, 20)));
        TPageObject label = labelObject("");
        label.setBounds(QRect(0, 0, 30, 20));
        QVERIFY(isWhite(paintedAlone(label, 30, 20)));
    }

    // The tree paints in pre-order: of two overlapping shapes the later one is
    // on top, wherever the two sit in the tree.
    void paintOrder_data() {
        // The outline gives the tree by indentation, and the expected colour is that of whichever
        // shape comes later when read from top to bottom. A shape inside a group counts at the
        // place of its group.
        QTest::addColumn<QStringList>("outline");
        QTest::addColumn<QRgb>("overlap");
        const QRgb blue = qRgb(0, 0, 255);
        QTest::newRow("red, then blue") << QStringList{"P:0", "  red:64", "  blue:64"} << blue;
        QTest::newRow("blue, then red") << QStringList{"P:0", "  blue:64", "  red:64"} << Red;
        QTest::newRow("blue in a group after red")
            << QStringList{"P:0", "  red:64", "  G:169", "    blue:64"} << blue;
        QTest::newRow("group with blue, then red")
            << QStringList{"P:0", "  G:169", "    blue:64", "  red:64"} << Red;
        QTest::newRow("shape in a calendar month over an earlier shape")
            << QStringList{"P:0", "  red:64", "  C:180", "    M:169", "      blue:64"} << blue;
    }
    void paintOrder() {
        QFETCH(QStringList, outline);
        QFETCH(QRgb, overlap);
        TObjectTree tree;
        buildTree(tree, outline);
        TPageObject& red = *findNode(tree, "red")->object;
        // Red covers 0 to 29 and blue 20 to 49 both ways, so 25, 25 is in both, 5, 5 only in red
        // and 45, 45 only in blue. The last two show that neither shape was skipped.
        red.setBounds(QRect(0, 0, 30, 30));
        red.shape.brushColor = clRed;
        red.shape.penStyle = TPenStyle::psClear;
        TPageObject& blue = *findNode(tree, "blue")->object;
        blue.setBounds(QRect(20, 20, 30, 30));
        blue.shape.brushColor = rgbToColor(0, 0, 255);
        blue.shape.penStyle = TPenStyle::psClear;
        QImage image = blankImage(60, 60);
        {
            QPainter p(&image);
            paintObjects(p, tree, image.rect());
        }
        QCOMPARE(image.pixel(25, 25), overlap);
        QCOMPARE(image.pixel(5, 5), Red);
        QCOMPARE(image.pixel(45, 45), qRgb(0, 0, 255));
    }

    // Objects are skipped when they miss the exposed rectangle; one that meets
    // it is painted whole.
    void exposedArea_data() {
        // The exposed area covers 0 to 39, and an object counts as meeting it when its bounds
        // grown by the pen width do. From 41 with a pen of 1 the reach is 40, just outside; from
        // 42 with a pen of 3 it is 39, just inside.
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("painted");
        QTest::newRow("inside") << QRect(5, 5, 10, 10) << 1 << true << true;
        QTest::newRow("overlapping the edge") << QRect(35, 35, 20, 20) << 1 << true << true;
        QTest::newRow("outside") << QRect(45, 45, 10, 10) << 1 << true << false;
        QTest::newRow("a pixel beyond its pen width") << QRect(41, 10, 10, 10) << 1 << true << false;
        QTest::newRow("within the pen width of it") << QRect(42, 10, 10, 10) << 3 << true << true;
        QTest::newRow("inside but hidden") << QRect(5, 5, 10, 10) << 1 << false << false;
    }
    void exposedArea() {
        QFETCH(QRect, bounds);
        QFETCH(int, penWidth);
        QFETCH(bool, visible);
        QFETCH(bool, painted);
        TObjectTree tree;
        buildTree(tree, {"P:0", "  G:169", "    s:64"});
        TPageObject& s = *findNode(tree, "s")->object;
        s.setBounds(bounds);
        s.shape.penWidth = penWidth;
        s.shape.brushColor = clRed;
        s.visible = visible;
        QImage image = blankImage(60, 60);
        {
            QPainter p(&image);
            // The rectangle only selects objects and does not clip the painter, so the object
            // overlapping the edge must appear with its full bounds, up to 54.
            paintObjects(p, tree, QRect(0, 0, 40, 40));
        }
        QCOMPARE(inkBox(image), painted ? bounds : QRect());
    }

    // The sheet's colour fills the exposed part of the sheet, and only the
    // objects meeting it are painted; a null rectangle is the whole sheet.
    void renderSheetExposed_data() {
        // An exposed rectangle reaching past the sheet is cut to it: from 30, 25 there remain 50 -
        // 30 = 20 columns and 40 - 25 = 15 rows.
        QTest::addColumn<QRect>("exposed");
        QTest::addColumn<QRect>("sheetColour");
        QTest::addColumn<bool>("objectPainted");
        QTest::newRow("the whole sheet") << QRect() << QRect(0, 0, 50, 40) << true;
        QTest::newRow("a corner without the object") << QRect(0, 0, 20, 20) << QRect(0, 0, 20, 20) << false;
        QTest::newRow("reaching past the sheet") << QRect(30, 25, 100, 100) << QRect(30, 25, 20, 15) << true;
    }
    void renderSheetExposed() {
        QFETCH(QRect, exposed);
        QFETCH(QRect, sheetColour);
        QFETCH(bool, objectPainted);
        TObjectTree tree;
        buildTree(tree, {"P:0", "  s:64"});
        TPageObject& s = *findNode(tree, "s")->object;
        s.setBounds(QRect(30, 25, 10, 10));
        s.shape.brushColor = clRed;
        s.shape.penStyle = TPenStyle::psClear;
        TSheet sheet;
        // The edges are stored as offsets from TSheet::Origin, so adding 50 and 40 gives a sheet
        // of 50 x 40 pixels.
        sheet.rightEdge = TSheet::Origin + 50;
        sheet.bottomEdge = TSheet::Origin + 40;
        sheet.color = rgbToColor(0, 0, 255);
        // Larger than the sheet, so colour spilling over its right or bottom edge would widen the
        // box.
        QImage image = blankImage(80, 60);
        {
            QPainter p(&image);
            RenderSheet(p, tree, sheet, exposed);
        }
        // The red object covers part of the blue, but blue remains to its right and below it, so
        // the bounding box still spans the whole filled area.
        QCOMPARE(colourBox(image, 2), sheetColour);
        QCOMPARE(colourBox(image, 0), objectPainted ? QRect(30, 25, 10, 10) : QRect());
    }
};

// Text is measured and painted here, which needs the application object this main creates before
// the tests run.
QTEST_MAIN(TestObjectPainter)
#include "tst_objectpainter.moc"
