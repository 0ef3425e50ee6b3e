// The sheet as a vector PDF: its page size in centimetres, its texts as text
// with embedded fonts, and its look the same as the exported picture's.
#include "TestSupport.h"
#include "base/Picture.h"
#include "base/ProgramError.h"
#include "base/Sheet.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarTables.h"
#include "output/PdfExport.h"
#include "output/RenderSheet.h"
#include "page/ObjectNames.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A year calendar of 2015 (kind 180) on a sheet of `widthPx` × `heightPx`.
struct YearCalendarSheet {
    TObjectTree tree;
    TSheet sheet;
    // Edges are coordinates and not sizes, so the sheet's origin is added to each: a width of 945
    // gives Origin + 945.
    YearCalendarSheet(int widthPx, int heightPx, int detailScale) {
        sheet.rightEdge = TSheet::Origin + widthPx;
        sheet.bottomEdge = TSheet::Origin + heightPx;
        sheet.detailScale = detailScale;
        TObjectNode* project = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
        TObjectNode* calendar = tree.appendChild(project, QString(), 180);
        NameNewElement(tree, calendar, QStringLiteral("Календарь"));
        CalendarLayout layout;
        layout.originX = 10;
        layout.originY = 10;
        CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
        buildCalendar(build, 180, CalendarDates{2015, 1, 2000, 2015}, widthPx - 10, heightPx - 10);
    }
    // The scale is an index and not a factor. The sizes expected below give 45 pixels per
    // centimetre for 1, 90 for 2, 180 for 3 and 11 for 4.
    int pixelsPerCm() const { return pixelsPerCmForScale(sheet.detailScale); }
};

// Gives an empty string when the program isn't on the PATH, which the callers test in order to
// skip.
QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Returns what the program printed, or nothing if it failed to start, ran for over two minutes,
// crashed or ended with an error code. A program that prints nothing on success looks the same, so
// callers check the text or the file they expect.
QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The mean difference of two pictures in grey levels per pixel, with `b`
// moved by (dx, dy) over the common area.
double meanDifference(const QImage& a, const QImage& b, int dx, int dy) {
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    // For a common width of 945 this is 943, so x runs from 1 to 942. That is w - 1 columns, the
    // count used in the divisor, and x - dx stays between 0 and 943.
    const int w = std::min(a.width(), b.width()) - 2;
    const int h = std::min(a.height(), b.height()) - 2;
    // At 255 levels a pixel, a sheet of 5346 × 3780 could add up to about 5 billion, more than 32
    // bits hold.
    qint64 total = 0;
    for (int y = 1; y < h; ++y) {
        const uchar* la = ga.constScanLine(y);
        const uchar* lb = gb.constScanLine(y - dy);
        for (int x = 1; x < w; ++x)
            total += std::abs(int(la[x]) - int(lb[x - dx]));
    }
    return double(total) / (qint64(w - 1) * (h - 1));
}

// The smallest mean difference with `b` moved by up to a pixel each way: two
// rasterisers may round a glyph's place differently by that much.
double closestDifference(const QImage& a, const QImage& b) {
    // No mean of 8-bit grey differences can be larger, so the first of the nine shifts tried can
    // only lower it or match it.
    double best = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            best = std::min(best, meanDifference(a, b, dx, dy));
    return best;
}

} // namespace

// Each test writes a PDF with writeSheetPdf() and lets the poppler programs report on it, so the
// file is judged by an independent reader and not by the code that wrote it.
class TestPdfExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageHasTheSheetsSizeInCentimetres_data();
    void pageHasTheSheetsSizeInCentimetres();
    void textsAreTextWithEmbeddedFonts();
    void rasterisedItMatchesThePicture();
    void picturesKeepTheirOwnPixels();
    void sheetWithoutAreaWritesNothing();

private:
    // Shared by all tests and removed with the object. Each test uses its own file names, and the
    // last one relies on that when it checks that its file doesn't exist.
    QTemporaryDir m_dir;
};

// A skip in initTestCase() skips the whole class. The one further program, pdfimages, is checked
// in the only test that needs it.
void TestPdfExport::initTestCase() {
    for (const char* t : {"pdfinfo", "pdftotext", "pdftoppm", "pdffonts"})
        if (tool(t).isEmpty())
            QSKIP("poppler-utils are not installed");
}

// Expected sizes follow from the pixel counts and not from the paper's nominal size: 1336 / 45 is
// 29.69 cm, not 29.7.
void TestPdfExport::pageHasTheSheetsSizeInCentimetres_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("detailScale");
    QTest::addColumn<QSizeF>("cm");
    QTest::newRow("A4 portrait at 1x1") << QSize(945, 1336) << 1 << QSizeF(21.0, 1336 / 45.0);
    QTest::newRow("business card at 2x1") << QSize(810, 450) << 2 << QSizeF(9.0, 5.0);
    QTest::newRow("A2 at 1x4") << QSize(462, 653) << 4 << QSizeF(42.0, 653 / 11.0);
    // Index 3 stands for 4x1: 5346 / 180 = 29.7 and 3780 / 180 = 21.
    QTest::newRow("landscape at 4x1") << QSize(5346, 3780) << 3 << QSizeF(29.7, 21.0);
}

void TestPdfExport::pageHasTheSheetsSizeInCentimetres() {
    QFETCH(QSize, pixels);
    QFETCH(int, detailScale);
    QFETCH(QSizeF, cm);
    TObjectTree tree;
    buildTree(tree, {"Проект:0", "  Прямоугольник:64"});
    TSheet sheet;
    sheet.rightEdge = TSheet::Origin + pixels.width();
    sheet.bottomEdge = TSheet::Origin + pixels.height();
    const QString name = m_dir.filePath(QStringLiteral("size.pdf"));
    writeSheetPdf(name, tree, sheet, pixelsPerCmForScale(detailScale), QStringLiteral("Проект"));
    const QString info = QString::fromLocal8Bit(runTool(tool("pdfinfo"), {name}));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    QVERIFY2(m.hasMatch(), qPrintable(info));
    // The line break in the pattern matters, as without it 10 or 12 pages would match too.
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // Points are 1/72 inch; the page may round to whole points.
    const double widthCm = m.captured(1).toDouble() * 2.54 / 72;
    const double heightCm = m.captured(2).toDouble() * 2.54 / 72;
    // Rounding to a whole point moves a side by at most half a point, 0.0176 cm, which is just
    // within the tolerance.
    QVERIFY2(qAbs(widthCm - cm.width()) < 0.02, qPrintable(QString::number(widthCm)));
    QVERIFY2(qAbs(heightCm - cm.height()) < 0.02, qPrintable(QString::number(heightCm)));
}

void TestPdfExport::textsAreTextWithEmbeddedFonts() {
    const YearCalendarSheet f(945, 1336, 1);
    const QString name = m_dir.filePath(QStringLiteral("year.pdf"));
    writeSheetPdf(name, f.tree, f.sheet, f.pixelsPerCm(), QStringLiteral("Календарь"));
    // The final "-" sends the text to standard output, where runTool() collects it.
    const QString text = QString::fromUtf8(runTool(
        tool("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), name, QStringLiteral("-")}));
    for (const char* month : {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
                              "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"})
        QVERIFY2(text.contains(QString::fromUtf8(month)), month);
    QVERIFY(text.contains(QStringLiteral("2015")));
    // Every date of the year is there as a word of its own: 365 numbers from 1 to 31,
    // and each day number as often as the months that have it.
    QMap<int, int> days;
    int dates = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = word.toInt(&ok);
        // The year itself parses as a number too, and the upper limit keeps it out. Any other
        // number from 1 to 31 printed on the sheet would upset the counts below.
        if (ok && n >= 1 && n <= 31) {
            ++days[n];
            ++dates;
        }
    }
    QCOMPARE(dates, 365);
    for (int d = 1; d <= 28; ++d)
        QCOMPARE(days.value(d), 12);
    // 2015 isn't a leap year, so February lacks the 29th as well as the 30th. In total 28 × 12 +
    // 11 + 11 + 7 = 365.
    QCOMPARE(days.value(29), 11);
    QCOMPARE(days.value(30), 11);
    QCOMPARE(days.value(31), 7);

    const QString fonts = QString::fromLocal8Bit(runTool(tool("pdffonts"), {name}));
    // The first two lines are the column titles and a rule of dashes.
    const QStringList rows = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // Without this check a failed run or a PDF without fonts would pass, since the loop below
    // would have nothing to look at.
    QVERIFY2(!rows.isEmpty(), qPrintable(fonts));
    for (const QString& row : rows) // name, type, encoding, then "emb sub uni" as yes/no
        QVERIFY2(row.contains(QRegularExpression(
                     QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"))),
                 qPrintable(fonts));
}

void TestPdfExport::rasterisedItMatchesThePicture() {
    const YearCalendarSheet f(945, 1336, 1);
    const QString name = m_dir.filePath(QStringLiteral("raster.pdf"));
    writeSheetPdf(name, f.tree, f.sheet, f.pixelsPerCm(), QStringLiteral("Календарь"));
    const QImage picture = RenderSheetPicture(f.tree, f.sheet, f.pixelsPerCm());
    // At the sheet's own resolution: 45 pixels per centimetre are 114.3 per inch.
    const QString prefix = m_dir.filePath(QStringLiteral("raster"));
    // With -singlefile the picture is named prefix.png, without a page number, which is the name
    // read next. The result of the run isn't checked here; a failure shows up as a null image.
    runTool(tool("pdftoppm"), {QStringLiteral("-r"), QString::number(f.pixelsPerCm() * 2.54),
                               QStringLiteral("-png"), QStringLiteral("-singlefile"), name, prefix});
    const QImage raster(prefix + QStringLiteral(".png"));
    QVERIFY(!raster.isNull());
    // The page may be rounded to whole points: 945 pixels are 595.28 points, and 595 points give
    // 944.6 pixels back, so a side may be one pixel off.
    QVERIFY2(qAbs(raster.width() - picture.width()) <= 1 && qAbs(raster.height() - picture.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(raster.width()).arg(raster.height())));
    const double same = closestDifference(picture, raster);
    // The same calendar moved by a few pixels, or a blank page, differs far more.
    QImage moved(picture.size(), QImage::Format_RGB32);
    moved.fill(Qt::white);
    {
        // The block ends the painter before the image is read.
        QPainter p(&moved);
        p.drawImage(QPoint(3, 3), picture);
    }
    QImage blank(picture.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    // The search covers one pixel each way, so a shift of 3 leaves at least 2 uncorrected.
    const double shifted = closestDifference(picture, moved);
    const double empty = closestDifference(picture, blank);
    qInfo("mean difference in grey levels: PDF %.3f, moved by 3 px %.3f, blank page %.3f", same, shifted,
          empty);
    QVERIFY2(same < 1.5, qPrintable(QString::number(same)));
    // The limit above would mean little if wrong pages met it too. These two ratios show that the
    // measure tells them apart: with a difference of 1.2, both must exceed 3.6.
    QVERIFY(shifted > 3 * same);
    QVERIFY(empty > 3 * same);
}

void TestPdfExport::picturesKeepTheirOwnPixels() {
    if (tool("pdfimages").isEmpty())
        QSKIP("pdfimages is not installed (poppler-utils)");
    TObjectTree tree;
    buildTree(tree, {"Проект:0", "  Фото:3"});
    TPageObject* photo = findNode(tree, QStringLiteral("Фото"))->object.get();
    // This format has no alpha channel, so no separate mask should be added to the list of images,
    // where exactly one row is expected.
    QImage pixels(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            pixels.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    photo->image.picture = pictureFromImage(pixels);
    photo->image.stretch = true;
    // If the export drew the photo at the sheet's resolution, the PDF would hold about 40 × 30
    // pixels in place of 400 × 300.
    photo->setBounds(QRect(20, 20, 40, 30)); // a tenth of its pixels on the sheet
    TSheet sheet;
    const QString name = m_dir.filePath(QStringLiteral("photo.pdf"));
    writeSheetPdf(name, tree, sheet, 45, QStringLiteral("Фото"));
    const QStringList rows =
        QString::fromLocal8Bit(runTool(tool("pdfimages"), {QStringLiteral("-list"), name}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .mid(2);
    QCOMPARE(rows.size(), 1);
    // The columns are padded with runs of spaces; simplified() makes each run a single space so
    // that the positions can be counted.
    const QStringList columns = rows.first().simplified().split(QLatin1Char(' '));
    QCOMPARE(columns.value(3), QStringLiteral("400")); // page, num, type, width, height
    QCOMPARE(columns.value(4), QStringLiteral("300"));
}

void TestPdfExport::sheetWithoutAreaWritesNothing() {
    TObjectTree tree;
    buildTree(tree, {"Проект:0"});
    TSheet sheet;
    // With the bottom edge on the origin the sheet has a height of 0, whatever its width.
    sheet.bottomEdge = TSheet::Origin;
    const QString name = m_dir.filePath(QStringLiteral("nothing.pdf"));
    QVERIFY_THROWS_EXCEPTION(ProgramError, writeSheetPdf(name, tree, sheet, 45, QString()));
    // The exception alone isn't enough: a refused export must not leave an empty or partial file
    // behind.
    QVERIFY(!QFile::exists(name));
}

QTEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
