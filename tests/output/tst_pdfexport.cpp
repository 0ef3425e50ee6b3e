// The sheet as a vector PDF: its page size in centimetres, its texts as text
// with embedded fonts, and its look the same as the exported picture's.
#include "PdfRaster.h"
#include "TestSupport.h"
#include "base/Picture.h"
#include "base/ProgramError.h"
#include "base/Sheet.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarTables.h"
#include "output/PdfExport.h"
#include "output/PdfPageBoxes.h"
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
    YearCalendarSheet(int widthPx, int heightPx, int detailScale) {
        sheet.rightEdge = TSheet::Origin + widthPx;
        sheet.bottomEdge = TSheet::Origin + heightPx;
        sheet.detailScale = detailScale;
        TObjectNode* project = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
        TObjectNode* calendar = tree.appendChild(project, QString(), CalendarKind::YearVertical);
        NameNewElement(tree, calendar, QStringLiteral("Календарь"));
        CalendarLayout layout;
        layout.originX = 10;
        layout.originY = 10;
        CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
        buildCalendar(build, CalendarKind::YearVertical, CalendarDates{2015, 1, 2000, 2015}, widthPx - 10,
                      heightPx - 10);
    }
    int pixelsPerCm() const { return pixelsPerCmForScale(sheet.detailScale); }
};

QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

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
    const int w = std::min(a.width(), b.width()) - 2;
    const int h = std::min(a.height(), b.height()) - 2;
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
    double best = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            best = std::min(best, meanDifference(a, b, dx, dy));
    return best;
}

} // namespace

class TestPdfExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageHasTheSheetsSizeInCentimetres_data();
    void pageHasTheSheetsSizeInCentimetres();
    void bleedAndCropMarks();
    void textsAreTextWithEmbeddedFonts();
    void rasterisedItMatchesThePicture();
    void picturesKeepTheirOwnPixels();
    void sheetWithoutAreaWritesNothing();
    void boxesNeedAPageOfQtsForm();

private:
    QTemporaryDir m_dir;
};

void TestPdfExport::initTestCase() {
    for (const char* t : {"pdfinfo", "pdftotext", "pdftoppm", "pdffonts"})
        if (tool(t).isEmpty())
            QSKIP("poppler-utils are not installed");
}

void TestPdfExport::pageHasTheSheetsSizeInCentimetres_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("detailScale");
    QTest::addColumn<QSizeF>("cm");
    QTest::newRow("A4 portrait at 1x1") << QSize(945, 1336) << 1 << QSizeF(21.0, 1336 / 45.0);
    QTest::newRow("business card at 2x1") << QSize(810, 450) << 2 << QSizeF(9.0, 5.0);
    QTest::newRow("A2 at 1x4") << QSize(462, 653) << 4 << QSizeF(42.0, 653 / 11.0);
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
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // Points are 1/72 inch; the page is whole points, no smaller than the sheet.
    const double widthCm = m.captured(1).toDouble() * 2.54 / 72;
    const double heightCm = m.captured(2).toDouble() * 2.54 / 72;
    QVERIFY2(widthCm >= cm.width() - 1e-9 && widthCm - cm.width() < 0.04,
             qPrintable(QString::number(widthCm)));
    QVERIFY2(heightCm >= cm.height() - 1e-9 && heightCm - cm.height() < 0.04,
             qPrintable(QString::number(heightCm)));
    // The trim box is the sheet to a hundredth of a millimetre (0.03 pt), at the page's top left.
    const QMap<QString, QRectF> boxes = pageBoxes(name);
    const QRectF trim = boxes.value(QStringLiteral("TrimBox"));
    QVERIFY2(qAbs(trim.width() - cm.width() * 72 / 2.54) < 0.03, qPrintable(info));
    QVERIFY2(qAbs(trim.height() - cm.height() * 72 / 2.54) < 0.03, qPrintable(info));
    QCOMPARE(trim.left(), 0.0);
    QCOMPARE(trim.bottom(), boxes.value(QStringLiteral("MediaBox")).bottom());
    QCOMPARE(boxes.value(QStringLiteral("BleedBox")), trim);
}

// Bleed and crop marks: the boxes nest, the sheet's colour and the shapes at its
// edges run into the bleed, and the marks stand outside it at the corners.
void TestPdfExport::bleedAndCropMarks() {
    TObjectTree tree;
    buildTree(tree, {"Проект:0", "  Полоса:64", "  Середина:64"});
    TPageObject* band = findNode(tree, QStringLiteral("Полоса"))->object.get();
    band->setBounds(QRect(0, 0, 810, 90)); // along the top edge, 1 cm high
    band->shape.brushColor = clRed;
    band->shape.penColor = clRed;
    TPageObject* middle = findNode(tree, QStringLiteral("Середина"))->object.get();
    middle->setBounds(QRect(300, 200, 100, 100)); // touches no edge
    middle->shape.brushColor = clRed;
    middle->shape.penColor = clRed;
    TSheet sheet; // a 9 × 5 cm card at 2x1, light blue
    sheet.rightEdge = TSheet::Origin + 810;
    sheet.bottomEdge = TSheet::Origin + 450;
    sheet.color = TColor(0xFFC080); // BGR: R 0x80, G 0xC0, B 0xFF
    const QString name = m_dir.filePath(QStringLiteral("bleed.pdf"));
    writeSheetPdf(name, tree, sheet, 90, QStringLiteral("Визитка"), PdfPrintMarks{3, true});

    const QMap<QString, QRectF> boxes = pageBoxes(name);
    const QRectF media = boxes.value(QStringLiteral("MediaBox"));
    const QRectF bleed = boxes.value(QStringLiteral("BleedBox"));
    const QRectF trim = boxes.value(QStringLiteral("TrimBox"));
    const double mm = 72 / 25.4;
    QVERIFY(qAbs(trim.width() - 90 * mm) < 0.03 && qAbs(trim.height() - 50 * mm) < 0.03);
    QVERIFY(qAbs(bleed.width() - 96 * mm) < 0.03 && qAbs(bleed.height() - 56 * mm) < 0.03);
    QVERIFY(qAbs(bleed.center().x() - trim.center().x()) < 0.01);
    QVERIFY(qAbs(bleed.center().y() - trim.center().y()) < 0.01);
    QVERIFY(media.contains(bleed));

    // At 10 dots per millimetre, from the page's top-left corner.
    const double dpi = 254;
    const QImage page = rasterisedPdf(name, dpi);
    QVERIFY(!page.isNull());
    const double k = dpi / 72;
    const QPointF t(trim.left() * k, (media.height() - trim.bottom()) * k); // the trim's top left in pixels
    const auto at = [&](double xmm, double ymm) {
        return page.pixel(QPoint(int(t.x() + xmm * 10), int(t.y() + ymm * 10)));
    };
    const auto isSheetBlue = [](QRgb c) { return qBlue(c) > 230 && qRed(c) < 160 && qRed(c) > 100; };
    const auto isRed = [](QRgb c) { return qRed(c) > 230 && qGreen(c) < 40 && qBlue(c) < 40; };
    QVERIFY(isSheetBlue(at(45, 25)));   // the sheet
    QVERIFY(isSheetBlue(at(-1.5, 25))); // its colour in the bleed at the left
    QVERIFY(isSheetBlue(at(45, 51.5))); // and below
    QVERIFY(qGray(at(45, 54)) > 250);   // nothing past the bleed
    QVERIFY(isRed(at(45, -1.5)));       // the band at the top edge runs into the bleed
    QVERIFY(isRed(at(35, 25)));         // the middle square
    QVERIFY(isRed(at(-1.5, 5)));        // the band's corner too
    // A mark along each edge line at each corner, outside the bleed: dark ink 4 to 9 mm out.
    const auto ink = [&](double xmm, double ymm) { return qGray(at(xmm, ymm)) < 128; };
    for (double x : {0.0, 90.0}) {
        QVERIFY(ink(x, -6) || ink(x - 0.1, -6) || ink(x + 0.1, -6));
        QVERIFY(ink(x, 56) || ink(x - 0.1, 56) || ink(x + 0.1, 56));
    }
    for (double y : {0.0, 50.0}) {
        QVERIFY(ink(-6, y) || ink(-6, y - 0.1) || ink(-6, y + 0.1));
        QVERIFY(ink(96, y) || ink(96, y - 0.1) || ink(96, y + 0.1));
    }
    QVERIFY(!ink(-6, 25) && !ink(45, -6)); // only at the corners
    // In registration colour: all four process inks.
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("/DeviceCMYK CS 1 1 1 1 SC\n0.2500 w"));
}

void TestPdfExport::textsAreTextWithEmbeddedFonts() {
    const YearCalendarSheet f(945, 1336, 1);
    const QString name = m_dir.filePath(QStringLiteral("year.pdf"));
    writeSheetPdf(name, f.tree, f.sheet, f.pixelsPerCm(), QStringLiteral("Календарь"));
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
        if (ok && n >= 1 && n <= 31) {
            ++days[n];
            ++dates;
        }
    }
    QCOMPARE(dates, 365);
    for (int d = 1; d <= 28; ++d)
        QCOMPARE(days.value(d), 12);
    QCOMPARE(days.value(29), 11);
    QCOMPARE(days.value(30), 11);
    QCOMPARE(days.value(31), 7);

    const QString fonts = QString::fromLocal8Bit(runTool(tool("pdffonts"), {name}));
    const QStringList rows = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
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
    runTool(tool("pdftoppm"), {QStringLiteral("-r"), QString::number(f.pixelsPerCm() * 2.54),
                               QStringLiteral("-png"), QStringLiteral("-singlefile"), name, prefix});
    const QImage raster(prefix + QStringLiteral(".png"));
    QVERIFY(!raster.isNull());
    // The page is whole points: up to a point (1.6 pixels here) wider and higher than the sheet.
    const QSize extra = raster.size() - picture.size();
    QVERIFY2(extra.width() >= -1 && extra.width() <= 2 && extra.height() >= -1 && extra.height() <= 2,
             qPrintable(QStringLiteral("%1x%2").arg(raster.width()).arg(raster.height())));
    const double same = closestDifference(picture, raster);
    // The same calendar moved by a few pixels, or a blank page, differs far more.
    QImage moved(picture.size(), QImage::Format_RGB32);
    moved.fill(Qt::white);
    {
        QPainter p(&moved);
        p.drawImage(QPoint(3, 3), picture);
    }
    QImage blank(picture.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    const double shifted = closestDifference(picture, moved);
    const double empty = closestDifference(picture, blank);
    qInfo("mean difference in grey levels: PDF %.3f, moved by 3 px %.3f, blank page %.3f", same, shifted,
          empty);
    QVERIFY2(same < 1.5, qPrintable(QString::number(same)));
    QVERIFY(shifted > 3 * same);
    QVERIFY(empty > 3 * same);
}

void TestPdfExport::picturesKeepTheirOwnPixels() {
    if (tool("pdfimages").isEmpty())
        QSKIP("pdfimages is not installed (poppler-utils)");
    TObjectTree tree;
    buildTree(tree, {"Проект:0", "  Фото:3"});
    TPageObject* photo = findNode(tree, QStringLiteral("Фото"))->object.get();
    QImage pixels(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            pixels.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    photo->image.picture = pictureFromImage(pixels);
    photo->image.stretch = true;
    photo->setBounds(QRect(20, 20, 40, 30)); // a tenth of its pixels on the sheet
    TObjectNode* again = tree.appendChild(tree.root(), QStringLiteral("Снова"), Kind::Image);
    again->object = std::make_unique<TPageObject>(*photo); // the same picture elsewhere
    again->object->setBounds(QRect(100, 20, 40, 30));
    TSheet sheet;
    const QString name = m_dir.filePath(QStringLiteral("photo.pdf"));
    writeSheetPdf(name, tree, sheet, 45, QStringLiteral("Фото"));
    const QStringList rows =
        QString::fromLocal8Bit(runTool(tool("pdfimages"), {QStringLiteral("-list"), name}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .mid(2);
    // Drawn twice, stored once: both uses name one image object.
    QCOMPARE(rows.size(), 2);
    const QStringList columns = rows.first().simplified().split(QLatin1Char(' '));
    QCOMPARE(columns.value(3), QStringLiteral("400")); // page, num, type, width, height
    QCOMPARE(columns.value(4), QStringLiteral("300"));
    QVERIFY2(columns.value(8) != QStringLiteral("jpeg"), qPrintable(rows.first())); // enc: not re-compressed
    QCOMPARE(rows.last().simplified().split(QLatin1Char(' ')).value(10), columns.value(10)); // object
    // The pixels come back as they went in.
    const QString prefix = m_dir.filePath(QStringLiteral("photo-image"));
    runTool(tool("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                QStringLiteral("-l"), QStringLiteral("1"), name, prefix});
    const QImage back = QImage(prefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(back.size(), pixels.size());
    QVERIFY(back == pixels);
}

void TestPdfExport::sheetWithoutAreaWritesNothing() {
    TObjectTree tree;
    buildTree(tree, {"Проект:0"});
    TSheet sheet;
    sheet.bottomEdge = TSheet::Origin;
    const QString name = m_dir.filePath(QStringLiteral("nothing.pdf"));
    QVERIFY_THROWS_EXCEPTION(ProgramError, writeSheetPdf(name, tree, sheet, 45, QString()));
    QVERIFY(!QFile::exists(name));
}

// The boxes are added to a file of the form Qt writes; anything else is refused, not mangled.
void TestPdfExport::boxesNeedAPageOfQtsForm() {
    const PdfPageBoxes boxes{QRectF(0, 0, 10, 10), QRectF()};
    QVERIFY_THROWS_EXCEPTION(ProgramError, withPageBoxes("not a PDF at all", boxes));
    QVERIFY_THROWS_EXCEPTION(ProgramError,
                             withPageBoxes("%PDF-1.4\n3 0 obj\n<<\n/Type /Page\n/MediaBox [0 0 20 20]\n>>\n"
                                           "endobj\n",
                                           boxes)); // no trailer
}

QTEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
