// Where the copies of the sheet land on a printed page in each fill mode, the
// preview's paper, and the printer calibration's numbers and transform.
#include "output/CalibrationPage.h"
#include "output/PrintLayout.h"
#include "output/PrinterCalibration.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Centimetres, upright. At 600 dots an inch the width is 21 / 2.54 × 600 = 4960.6, rounded to
// 4961, and the height 7015.7, rounded to 7016.
const QSizeF A4(21, 29.7);

// Starts from a null rectangle, which leaves the first union equal to the copy itself; an empty
// list therefore gives QRect(), the value the row without copies expects.
QRect boundsOf(const QList<QRect>& rects) {
    QRect r;
    for (const QRect& q : rects)
        r |= q;
    return r;
}
} // namespace

// A test data column stores its values by meta type, so the enum has to be declared as one before
// the tables below can hold it.
Q_DECLARE_METATYPE(PageFill)

class TestPrintLayout : public QObject {
    Q_OBJECT
private slots:
    void pageFromPaper() {
        const PageGeometry portrait = PageGeometry::fromPaper(A4, false, 600);
        QCOMPARE(portrait.size, QSize(4961, 7016));
        QCOMPARE(PageGeometry::fromPaper(A4, true, 600).size, QSize(7016, 4961));
        // Unequal resolutions across and down show up a mix-up of the two: 4800 dots at 600 are 8
        // inches or 20.32 cm, 6600 dots at 300 are 22 inches or 55.88 cm.
        const PageGeometry dots = PageGeometry::fromDots(QSize(4800, 6600), 600, 300);
        QCOMPARE(dots.widthCm(), 4800 / 600.0 * 2.54);
        QCOMPARE(dots.heightCm(), 6600 / 300.0 * 2.54);
    }

    // Printer pages at 600 dots per inch: 1 cm is 236 dots, 9 × 5 cm is 2126 × 1181.
    void placements_data() {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSizeF>("sheetCm");
        QTest::addColumn<double>("margin"); // the same on all four sides
        QTest::addColumn<PageFill>("fill");
        QTest::addColumn<int>("copies");
        // The copy at index 0, or a null rectangle when there is none.
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("bounds");

        QTest::newRow("no fill: real size at the margins")
            << false << QSizeF(9, 5) << 1.0 << PageFill::None << 1 << QRect(236, 236, 2126, 1181)
            << QRect(236, 236, 2126, 1181);
        // The sheet is neither shrunk nor clipped: it starts at the margin and its right side ends
        // at 236 + 4961 = 5197, past the page's 4961 dots.
        QTest::newRow("no fill: an A4 sheet runs off the page")
            << false << A4 << 1.0 << PageFill::None << 1 << QRect(236, 236, 4961, 7016)
            << QRect(236, 236, 4961, 7016);
        // Whole copies are counted: 21 / 9 = 2.3 gives 2 columns, 29.7 / 5 = 5.9 gives 5 rows.
        QTest::newRow("maximal: 2 x 5 business cards on A4")
            << false << QSizeF(9, 5) << 0.0 << PageFill::Maximal << 10 << QRect(0, 0, 2126, 1181)
            << QRect(0, 0, 2 * 2126, 5 * 1181);
        // The page turns, the sheet does not: 29.7 / 9 = 3.3 gives 3 columns and 21 / 5 = 4.2
        // gives 4 rows.
        QTest::newRow("maximal: 3 x 4 business cards on A4 landscape")
            << true << QSizeF(9, 5) << 0.0 << PageFill::Maximal << 12 << QRect(0, 0, 2126, 1181)
            << QRect(0, 0, 3 * 2126, 4 * 1181);
        // Inside the margins 17 × 25.7 cm remain, so 17 / 9 = 1.9 gives 1 column and 25.7 / 5 =
        // 5.1 gives 5 rows.
        QTest::newRow("maximal: margins leave 1 x 5")
            << false << QSizeF(9, 5) << 2.0 << PageFill::Maximal << 5 << QRect(472, 472, 2126, 1181)
            << QRect(472, 472, 2126, 5 * 1181);
        // 30 cm do not fit into 21, which would make zero columns; one copy is placed all the
        // same, wider than the page.
        QTest::newRow("maximal: no copy fits, one at real size")
            << false << QSizeF(30, 10) << 0.0 << PageFill::Maximal << 1 << QRect(0, 0, 7087, 2362)
            << QRect(0, 0, 7087, 2362);
        // The smaller of the two ratios decides: 19 / 30 against 27.7 / 10. The width becomes 4961
        // - 2 × 236 = 4489 dots and the height a third of it, 1496.
        QTest::newRow("proportional: a wide sheet takes the width")
            << false << QSizeF(30, 10) << 1.0 << PageFill::Proportional << 1 << QRect(236, 236, 4489, 1496)
            << QRect(236, 236, 4489, 1496);
        // Here 27.7 / 30 is smaller than 19 / 10, so the height is filled and the width is a third
        // of 6544, rounded to 2181.
        QTest::newRow("proportional: a tall sheet takes the height")
            << false << QSizeF(10, 30) << 1.0 << PageFill::Proportional << 1 << QRect(236, 236, 2181, 6544)
            << QRect(236, 236, 2181, 6544);
        QTest::newRow("stretched: the area inside the margins")
            << false << QSizeF(9, 5) << 1.0 << PageFill::Stretched << 1 << QRect(236, 236, 4489, 6543)
            << QRect(236, 236, 4489, 6543);
        // Each copy is painted anew, on the page and in the preview: a page holds 5000 at most
        // (stickers of half a centimetre fill A4 with 2478), the grid keeping about the page's shape.
        QTest::newRow("maximal: a speck of a sheet stops at 5000 copies, 59 x 84")
            << false << QSizeF(0.01, 0.01) << 0.0 << PageFill::Maximal << 59 * 84 << QRect(0, 0, 2, 2)
            << QRect(0, 0, 59 * 2, 84 * 2);
        // 42 × 59 = 2478 copies stay under the limit, so the grid is what really fits. In the row
        // above 59 × 84 = 4956 copies are the end: a further column would make 5040, a further row
        // 5015.
        QTest::newRow("maximal: stickers of half a centimetre all fit, 42 x 59")
            << false << QSizeF(0.5, 0.5) << 0.0 << PageFill::Maximal << 42 * 59 << QRect(0, 0, 118, 118)
            << QRect(0, 0, 42 * 118, 59 * 118);
        // 2 columns of 2970 strips would fit, 5940 copies. The columns are kept and the rows cut
        // to 5000 / 2 = 2500.
        QTest::newRow("maximal: narrow strips stop at 5000 copies, 2 x 2500")
            << false << QSizeF(10, 0.01) << 0.0 << PageFill::Maximal << 5000 << QRect(0, 0, 2362, 2)
            << QRect(0, 0, 2 * 2362, 2500 * 2);
        // 29.7 / 0.005 = 5940 strips would fit in the single column. A strip is 1.2 dots high and
        // is rounded to 1, so 5000 of them cover 5000 dots.
        QTest::newRow("maximal: one column of strips stops at 5000")
            << false << QSizeF(20, 0.005) << 0.0 << PageFill::Maximal << 5000 << QRect(0, 0, 4724, 1)
            << QRect(0, 0, 4724, 5000);
        // Margins of 11 cm on both sides take 22 of the 21 cm. The result is an empty list, not a
        // rectangle of negative size.
        QTest::newRow("margins wider than the page: nothing to stretch")
            << false << QSizeF(9, 5) << 11.0 << PageFill::Stretched << 0 << QRect() << QRect();
    }
    void placements() {
        QFETCH(bool, landscape);
        QFETCH(QSizeF, sheetCm);
        QFETCH(double, margin);
        QFETCH(PageFill, fill);
        QFETCH(int, copies);
        QFETCH(QRect, first);
        QFETCH(QRect, bounds);
        const PageGeometry page = PageGeometry::fromPaper(A4, landscape, 600);
        const QList<QRect> got = sheetPlacements(page, sheetCm, {margin, margin, margin, margin}, fill);
        QCOMPARE(got.size(), copies);
        // value(0) yields a null rectangle for an empty list, where at(0) would be out of range.
        QCOMPARE(got.value(0), first);
        QCOMPARE(boundsOf(got), bounds);
    }

    // The copies of the maximal fill tile the area column by column without overlapping.
    void maximalCopiesTile() {
        const QList<QRect> got =
            sheetPlacements(PageGeometry::fromPaper(A4, false, 600), QSizeF(9, 5), {}, PageFill::Maximal);
        QCOMPARE(got.size(), 10);
        // Copies run down a column before the next one starts, so with 5 rows the copy at index i
        // stands in column i / 5 and row i % 5.
        QCOMPARE(got.at(1), QRect(0, 1181, 2126, 1181)); // below the first
        QCOMPARE(got.at(5), QRect(2126, 0, 2126, 1181)); // the second column's top
        for (int i = 0; i < got.size(); ++i)
            for (int j = i + 1; j < got.size(); ++j)
                QVERIFY(!got.at(i).intersects(got.at(j)));
    }

    // Whatever its proportions, the proportional copy keeps them and stays inside the margins.
    void proportionalStaysInside_data() {
        QTest::addColumn<QSizeF>("sheetCm");
        QTest::newRow("tall") << QSizeF(10, 30);
        QTest::newRow("very tall") << QSizeF(2, 40);
        QTest::newRow("wide") << QSizeF(40, 3);
        QTest::newRow("small") << QSizeF(9, 5);
        QTest::newRow("the page's own") << A4;
    }
    void proportionalStaysInside() {
        QFETCH(QSizeF, sheetCm);
        const PageGeometry page = PageGeometry::fromPaper(A4, false, 600);
        // Four different margins, so that two sides taken for each other move or resize the area.
        const PrintMargins m{1.5, 1, 2, 3};
        const QRect area = marginArea(page, m);
        const QList<QRect> got = sheetPlacements(page, sheetCm, m, PageFill::Proportional);
        // A failed QCOMPARE leaves the function, so first() below is not reached with an empty
        // list.
        QCOMPARE(got.size(), 1);
        const QRect r = got.first();
        QCOMPARE(r.topLeft(), area.topLeft());
        // One dot of slack for rounding to whole dots.
        QVERIFY2(r.right() <= area.right() + 1 && r.bottom() <= area.bottom() + 1, "past the margins");
        // At least one side has to reach the area's full length, otherwise a copy that is merely
        // small enough would pass.
        QVERIFY2(r.width() >= area.width() - 1 || r.height() >= area.height() - 1, "not fitted");
        // The tolerance is tight enough to catch one dot: a 40 × 3 sheet about 4135 dots wide has
        // to be 310 high (13.34 against 13.33), while 311 would give 13.30.
        QVERIFY(qAbs(double(r.width()) / r.height() - sheetCm.width() / sheetCm.height()) < 0.01);
    }

    // The preview's shorter side is 120 pixels in both orientations, the longer one 120 × 29.7 /
    // 21 = 169.7, rounded to 170. The card's width differs by a pixel: 9 × 120 / 21 = 51.4 gives
    // 51, 9 × 170 / 29.7 = 51.5 gives 52.
    void previewPaperOfPage_data() {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("paper");
        QTest::addColumn<QSize>("businessCard");
        QTest::addColumn<int>("copies");
        QTest::newRow("portrait") << false << QSize(120, 170) << QSize(51, 29) << 10;
        QTest::newRow("landscape") << true << QSize(170, 120) << QSize(52, 29) << 12;
    }
    void previewPaperOfPage() {
        QFETCH(bool, landscape);
        QFETCH(QSize, paper);
        QFETCH(QSize, businessCard);
        QFETCH(int, copies);
        const PageGeometry preview = previewPaper(PageGeometry::fromPaper(A4, landscape, 600));
        QCOMPARE(preview.size, paper);
        // The same placement function serves the printer's page and the preview, so the counts
        // must match the printed 10 and 12 despite the coarse pixels.
        const QList<QRect> got = sheetPlacements(preview, QSizeF(9, 5), {}, PageFill::Maximal);
        QCOMPARE(got.size(), copies);
        QCOMPARE(got.first().size(), businessCard);
    }

    void marginAreaRounds() {
        const PageGeometry preview = previewPaper(PageGeometry::fromPaper(A4, false, 600));
        // 0.1 cm more at the left moves the area one preview pixel in (120 / 21 pixels a centimetre).
        QCOMPARE(marginArea(preview, {1, 0, 0, 0}).left(), 6);
        // Rounded to the nearest pixel: 1 cm is 5.7 and 1.1 cm 6.3, both 6, while 1.2 cm is 6.9
        // and becomes 7.
        QCOMPARE(marginArea(preview, {1.1, 0, 0, 0}).left(), 6);
        QCOMPARE(marginArea(preview, {1.2, 0, 0, 0}).left(), 7);
        // The margins are given as left, top, right, bottom. In pixels they are 5.7, 11.4, 17.1
        // and 22.9, rounded one by one to 6, 11, 17 and 23.
        QCOMPARE(marginArea(preview, {1, 2, 3, 4}), QRect(6, 11, 120 - 6 - 17, 170 - 11 - 23));
    }

    void calibrationTransform() {
        QVERIFY(PrinterCalibration{}.isNeutral());
        QVERIFY(PrinterCalibration{}.transform(600, 600).isIdentity());
        // Offsets across and down in millimetres, then the scales across and down in percent.
        const PrinterCalibration c{2, -1, 99, 101};
        QVERIFY(!c.isNeutral());
        const QPointF p = c.transform(254, 508).map(QPointF(1000, 2000)); // 10 dots a mm across, 20 down
        // The offset is added after scaling and is not scaled itself: 1000 × 0.99 + 2 × 10 = 1010.
        // Scaling it too would give 1009.8.
        QCOMPARE(p.x(), 20 + 990.0);
        QCOMPARE(p.y(), -20 + 2020.0);
    }

    void calibrationKeptByPrinter() {
        QTemporaryDir dir;
        const PrinterCalibration c{2, -1, 99, 98.5};
        // Square brackets also delimit a section in an ini file, so this name has to survive being
        // stored and found again.
        c.save(dir.path(), QStringLiteral("Office/Laser [2]"));
        PrinterCalibration{-3, 4, 101, 102}.save(dir.path(), QStringLiteral("MorvPdf"));
        // Loaded after the second printer was saved to the same folder, which must not have
        // replaced the first one's numbers.
        QCOMPARE(PrinterCalibration::load(dir.path(), QStringLiteral("Office/Laser [2]")), c);
        QCOMPARE(PrinterCalibration::load(dir.path(), QStringLiteral("MorvPdf")),
                 (PrinterCalibration{-3, 4, 101, 102}));
        // A printer never saved, and an empty name, get the neutral calibration.
        QVERIFY(PrinterCalibration::load(dir.path(), QStringLiteral("Other")).isNeutral());
        QVERIFY(PrinterCalibration::load(dir.path(), QString()).isNeutral());
    }

    void calibrationOutOfRangeIsIgnored() {
        QTemporaryDir dir;
        {
            QFile f(dir.filePath(QStringLiteral("printers.ini")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One usable value among three bad ones. The block closes the file before it is
            // loaded, so the text is on disk by then.
            f.write("[P]\nOffsetX=2\nOffsetY=oops\nScaleX=0\nScaleY=1e9\n");
        }
        // Values are judged one by one: the offset of 2 is kept, the unreadable one becomes 0, and
        // the scales of 0 and 1e9 become 100.
        QCOMPARE(PrinterCalibration::load(dir.path(), QStringLiteral("P")),
                 (PrinterCalibration{2, 0, 100, 100}));
    }

    // The marks of the calibration page stand a whole number of centimetres from the corner.
    void calibrationPageMarks() {
        const PageGeometry page = PageGeometry::fromPaper(A4, false, 254); // 100 dots a centimetre
        // Built from two corner points, both inclusive: the frame runs from 1 to 20 cm across and
        // from 1 to 28 cm down.
        QCOMPARE(calibrationFrameCm(page), QRect(QPoint(1, 1), QPoint(20, 28)));
        QImage image(page.size, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, which the search for dark ones would pick up.
        image.fill(Qt::white);
        {
            QPainter p(&image);
            paintCalibrationPage(p, page);
        }
        // The row 1.5 mm below the frame's top crosses only the marks.
        QList<int> dark;
        // Records where a mark begins. A dark pixel directly after the last recorded one belongs
        // to the same mark, so marks one or two pixels wide count once.
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, 115)) < 128 && (dark.isEmpty() || dark.last() < x - 1))
                dark.append(x);
        // One mark for each centimetre from 1 to 20, so mark i is expected at (i + 1) × 100 dots,
        // give or take 2.
        QCOMPARE(dark.size(), 20);
        for (int i = 0; i < dark.size(); ++i)
            QVERIFY2(qAbs(dark.at(i) - (i + 1) * 100) <= 2, qPrintable(QString::number(dark.at(i))));
    }
};

QTEST_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
