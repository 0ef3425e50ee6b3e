// The finished sheet as a picture, a graphic file and an HTML page: the names
// chosen in the dialogs, the page's text and the resolution the files record.
#include "TestSupport.h"
#include "base/ProgramError.h"
#include "base/Sheet.h"
#include "output/ExportFormats.h"
#include "output/ExportNames.h"
#include "output/HtmlPage.h"
#include "output/ImageExport.h"
#include "output/RenderSheet.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <numeric>

namespace {

// A sheet of `width` × `height` pixels with one red rectangle at `red`.
struct SheetFixture {
    TObjectTree tree;
    TSheet sheet;
    SheetFixture(int width, int height, int detailScale, QRect red = QRect(10, 10, 20, 20)) {
        // The edges are absolute positions, so the size is counted from TSheet::Origin. The
        // rectangle's bounds below are not: they are pixels from the sheet's own corner, as the
        // colour checks in the rendered picture show.
        sheet.rightEdge = TSheet::Origin + width;
        sheet.bottomEdge = TSheet::Origin + height;
        sheet.detailScale = detailScale;
        buildTree(tree, {"Проект:0", "  Прямоугольник:64"});
        // A borrowed pointer: the tree keeps owning the object.
        TPageObject* o = findNode(tree, QStringLiteral("Прямоугольник"))->object.get();
        o->setBounds(red);
        // Fill and outline get the same colour, so a sampled pixel is red wherever in the
        // rectangle it falls.
        o->shape.brushColor = clRed;
        o->shape.penColor = clRed;
    }
    // The factor multiplies the pixels and the recorded resolution alike, so the size in
    // centimetres stays the same.
    QImage picture(int factor = 1) const {
        return RenderSheetPicture(tree, sheet, pixelsPerCmForScale(sheet.detailScale), factor);
    }
    // Carries the tree and the sheet as well as a picture already rendered at the sheet's own
    // resolution. A test that wants the export to render for itself has to clear the picture.
    ExportSheet exported() const {
        return {tree, sheet, pixelsPerCmForScale(sheet.detailScale), QStringLiteral("Лист"), {}, picture()};
    }
};

// The picture dialog's last filter, "Все файлы".
int allFilesIndex() {
    // Filter indexes count from 1, so the entry after the six picture formats is 7.
    return int(dialogFormats(ExportDialog::Picture).size()) + 1;
}

// A file that cannot be opened reads as empty, which makes the comparisons with expected bytes
// fail instead of needing a check of their own.
QByteArray fileBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The extension is ignored, so a PNG written under the name sheet.bmp is reported as png. An
// unrecognised file gives an empty name.
QByteArray formatByContent(const QString& name) {
    QImageReader reader(name);
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

// The page's picture address: line 3's src attribute, decoded from
// windows-1251 and from the HTML escapes.
QString pictureSource(const QByteArray& page) {
    const QString text = QStringDecoder("windows-1251").decode(page);
    // The match ends at the first quotation mark. A raw one inside the address would cut it short,
    // and the path resolved from it would no longer be the picture's.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<img src=\"([^\"]*)\"")).match(text);
    if (!m.hasMatch())
        return {};
    QString src = m.captured(1);
    src.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    src.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    src.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand comes last. Decoded first, the text &amp;lt; would turn into &lt; and then
    // wrongly into an angle bracket.
    src.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return src;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data fills the table
// for the test of the same name. The tests that write files do so in a QTemporaryDir of their own,
// removed when the test ends, so they do not depend on one another. Names are tested first as pure
// text, then the rendered picture, then the files read back from disk.
class TestSheetExport : public QObject {
    Q_OBJECT

private slots:
    void filterExtensions_data();
    void filterExtensions();
    void graphicTargets_data();
    void graphicTargets();
    void htmlTargets_data();
    void htmlTargets();
    void outputPictureHasTheSheetsPixelsAndResolution_data();
    void outputPictureHasTheSheetsPixelsAndResolution();
    void graphicFilesWrittenUnderTheChosenName_data();
    void graphicFilesWrittenUnderTheChosenName();
    void unknownFormatWritesNothing();
    void filesRecordTheResolution_data();
    void filesRecordTheResolution();
    void tiffinfoReadsTheResolution();
    void jpegKeepsEveryColourSample_data();
    void jpegKeepsEveryColourSample();
    void picturesAtAnyResolution_data();
    void picturesAtAnyResolution();
    void resolutionOutOfRangeIsRefused();
    void htmlPageLinesAndPicture();
    void htmlPageKeepsAnExistingFolderAndReplacesFiles();
    void htmlPagePointsAtItsPictureWhateverTheName_data();
    void htmlPagePointsAtItsPictureWhateverTheName();
    void windows1251FallsBackToCharacterReferences();
};

void TestSheetExport::filterExtensions_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("extension");
    QTest::newRow("JPEG") << 1 << "jpg";
    QTest::newRow("bitmap") << 2 << "bmp";
    QTest::newRow("pixmap") << 3 << "xpm";
    QTest::newRow("PNG") << 4 << "png";
    // Of the portable formats ppm is the one that holds colour; pgm holds greys and pbm black and
    // white.
    QTest::newRow("portable pixmap, in colour") << 5 << "ppm";
    QTest::newRow("TIFF") << 6 << "tif";
    // "All files" is a valid choice without an extension of its own, and gives the same empty text
    // as an index outside the list, 0 or 8.
    QTest::newRow("all files") << 7 << "";
    QTest::newRow("no filter") << 0 << "";
    QTest::newRow("past the last filter") << 8 << "";
}

void TestSheetExport::filterExtensions() {
    QFETCH(int, index);
    QFETCH(QString, extension);
    QCOMPARE(filterExtension(exportFilter(ExportDialog::Picture), index), extension);
}

void TestSheetExport::graphicTargets_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filterExt");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("format");
    // A picture extension the dialog knows names the format; any other name gets the filter's.
    QTest::newRow("png appended") << "/d/sheet"
                                  << "png"
                                  << "/d/sheet.png"
                                  << "png";
    // The name wins over the filter when its extension is a known one.
    QTest::newRow(".bmp name with the PNG filter: a bitmap") << "/d/sheet.bmp"
                                                             << "png"
                                                             << "/d/sheet.bmp"
                                                             << "bmp";
    // Known extensions are matched without regard to case, but the format is handed on as typed,
    // here in capitals.
    QTest::newRow(".PNG name with the JPEG filter, any case") << "/d/sheet.PNG"
                                                              << "jpg"
                                                              << "/d/sheet.PNG"
                                                              << "PNG";
    // The unknown extension is kept as part of the name and the filter's is added after it, so
    // sheet.v2 does not turn into sheet.png.
    QTest::newRow("an unknown extension gets the filter's") << "/d/sheet.v2"
                                                            << "png"
                                                            << "/d/sheet.v2.png"
                                                            << "png";
    // The dot already there is used, not doubled.
    QTest::newRow("a name ending in a dot") << "/d/sheet."
                                            << "tif"
                                            << "/d/sheet.tif"
                                            << "tif";
    QTest::newRow("all files: the name's own format") << "/d/sheet.tiff"
                                                      << ""
                                                      << "/d/sheet.tiff"
                                                      << "tiff";
    // The search for an extension has to stop at the last slash. Otherwise v2/sheet would be taken
    // for one.
    QTest::newRow("a dot in the folder is no extension") << "/d.v2/sheet"
                                                         << "jpg"
                                                         << "/d.v2/sheet.jpg"
                                                         << "jpg";
    // Without a filter extension the name's own is returned even if it is not in the known list.
    // Refusing it is a later step: exportTarget throws for such a name.
    QTest::newRow("the last dot counts") << "/d/a.b.c"
                                         << ""
                                         << "/d/a.b.c"
                                         << "c";
}

void TestSheetExport::graphicTargets() {
    QFETCH(QString, chosen);
    QFETCH(QString, filterExt);
    QFETCH(QString, fileName);
    QFETCH(QString, format);
    // Passed in by the test, so these rows do not depend on which formats the dialog offers.
    const QStringList known = {"jpg", "jpeg", "jpe", "jfif", "bmp", "xpm",
                               "png", "ppm",  "pgm", "pbm",  "tif", "tiff"};
    const GraphicTarget t = graphicTarget(chosen, filterExt, known);
    QCOMPARE(t.fileName, fileName);
    QCOMPARE(t.format, format);
}

void TestSheetExport::htmlTargets_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("pictureFile");
    QTest::newRow("page.htm") << "/w/page.htm"
                              << "page_files"
                              << "/w/page_files/image1.png";
    // The base name is cut at the first .htm, so both extensions go and the folder is
    // report_files, not report.htm_files.
    QTest::newRow("first occurrence of the extension") << "/w/report.htm.htm"
                                                       << "report_files"
                                                       << "/w/report_files/image1.png";
    // The first occurrence, even where it is not the extension.
    QTest::newRow("extension inside the name") << "/w/a.htmx.htm"
                                               << "a_files"
                                               << "/w/a_files/image1.png";
    // With no .htm to cut at, the base name is empty and the folder is called just _files.
    QTest::newRow("no extension") << "/w/page"
                                  << "_files"
                                  << "/w/_files/image1.png";
}

void TestSheetExport::htmlTargets() {
    QFETCH(QString, chosen);
    QFETCH(QString, folderName);
    QFETCH(QString, pictureFile);
    const HtmlTarget t = htmlTarget(chosen);
    // The page keeps the chosen name unchanged, even without an extension; the folder and the
    // picture are derived from it.
    QCOMPARE(t.pageFile, chosen);
    QCOMPARE(t.folderName, folderName);
    QCOMPARE(t.pictureFile, pictureFile);
}

void TestSheetExport::outputPictureHasTheSheetsPixelsAndResolution_data() {
    QTest::addColumn<int>("detailScale");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dotsPerMetre");
    // 9 × 5 cm at 2x1.
    QTest::newRow("business card at 2x1") << 2 << 1 << QSize(810, 450) << 9000;
    // Twice the pixels at twice the density, still 9 × 5 cm: 1620 / 180 = 9.
    QTest::newRow("business card at 2x1, twice") << 2 << 2 << QSize(1620, 900) << 18000;
    // The detail scale changes the density and not the pixels: 810 pixels at 180 a centimetre are
    // 4.5 cm.
    QTest::newRow("same pixels at 4x1") << 3 << 1 << QSize(810, 450) << 18000;
}

void TestSheetExport::outputPictureHasTheSheetsPixelsAndResolution() {
    QFETCH(int, detailScale);
    QFETCH(int, factor);
    QFETCH(QSize, size);
    QFETCH(int, dotsPerMetre);
    const SheetFixture f(810, 450, detailScale);
    const QImage image = f.picture(factor);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(image.dotsPerMeterY(), dotsPerMetre);
    // The rectangle at (10, 10, 20, 20) lies where the factor puts it; the sheet around it is white.
    QCOMPARE(image.pixel(20 * factor, 20 * factor), qRgb(255, 0, 0));
    // One point before the rectangle and one behind it, since it spans 10 to 30 in both directions
    // before the factor.
    QCOMPARE(image.pixel(5 * factor, 5 * factor), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(35 * factor, 35 * factor), qRgb(255, 255, 255));

    TSheet empty;
    // The right edge on the origin makes a sheet of no width. Rendering it must give a null image.
    empty.rightEdge = TSheet::Origin;
    QVERIFY(RenderSheetPicture(f.tree, empty, 45).isNull());
}

void TestSheetExport::graphicFilesWrittenUnderTheChosenName_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("written");
    // The name Qt's reader gives the format, which can differ from the extension: jpeg for .jpg,
    // tiff for .tif.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("png appended") << "sheet" << 4 << "sheet.png" << QByteArray("png");
    QTest::newRow(".bmp name with the PNG filter") << "sheet.bmp" << 4 << "sheet.bmp" << QByteArray("bmp");
    // File name and content must agree: the name makes it a PNG although the JPEG filter was
    // chosen.
    QTest::newRow(".png name with the JPEG filter") << "sheet.png" << 1 << "sheet.png" << QByteArray("png");
    QTest::newRow("ppm appended: a colour pixmap") << "sheet" << 5 << "sheet.ppm" << QByteArray("ppm");
    QTest::newRow("jpg appended") << "sheet" << 1 << "sheet.jpg" << QByteArray("jpeg");
    QTest::newRow("tif appended") << "sheet" << 6 << "sheet.tif" << QByteArray("tiff");
    QTest::newRow("all files, bitmap by name") << "sheet.bmp" << 7 << "sheet.bmp" << QByteArray("bmp");
}

void TestSheetExport::graphicFilesWrittenUnderTheChosenName() {
    QFETCH(QString, chosen);
    QFETCH(int, filterIndex);
    QFETCH(QString, written);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const SheetFixture f(405, 225, 1);
    // The whole way from the dialog's answer to the file: exportTarget settles name and format,
    // writeExport encodes and writes.
    writeExport(exportTarget(ExportDialog::Picture, dir.filePath(chosen), filterIndex), f.exported());
    // The whole folder is compared, so a second file left beside the chosen one would fail the
    // test too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(formatByContent(dir.filePath(written)), content);
    const QImage back(dir.filePath(written));
    QCOMPARE(back.size(), QSize(405, 225));
    // In colour, whatever the format: the red rectangle stays red.
    const QRgb red = back.pixel(20, 20);
    // Limits instead of exact red, because JPEG does not bring colours back exactly.
    QVERIFY2(qRed(red) > 200 && qGreen(red) < 60 && qBlue(red) < 60, qPrintable(QString::number(red, 16)));
}

void TestSheetExport::unknownFormatWritesNothing() {
    QTemporaryDir dir;
    const SheetFixture f(405, 225, 1);
    // Under "Все файлы" the name chooses, and only among the picture dialog's formats.
    for (const QString& chosen : {QStringLiteral("sheet.xyz"), QStringLiteral("sheet"),
                                  QStringLiteral("sheet.pdf"), QStringLiteral("sheet.htm")})
        QVERIFY_THROWS_EXCEPTION(ProgramError,
                                 exportTarget(ExportDialog::Picture, dir.filePath(chosen), allFilesIndex()));
    // The writer refuses an unknown format by itself, also when it is called without exportTarget
    // having checked the name.
    QVERIFY_THROWS_EXCEPTION(ProgramError, writeGraphicFile(f.picture(), dir.filePath("sheet.xyz"), "xyz"));
    // Not even an empty file may remain after the refusals.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestSheetExport::filesRecordTheResolution_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("detailScale");
    QTest::addColumn<int>("dotsPerMetre");
    QTest::newRow("PNG at 1x1") << "png" << 1 << 4500;
    QTest::newRow("PNG at 4x1") << "png" << 3 << 18000;
    QTest::newRow("TIFF at 2x1") << "tif" << 2 << 9000;
    // 1100 a metre is a whole 11 pixels a centimetre, where a quarter of the 45 at 1x1 would be
    // 11.25.
    QTest::newRow("TIFF at 1x4") << "tif" << 4 << 1100;
    QTest::newRow("BMP at 1x1") << "bmp" << 1 << 4500;
    QTest::newRow("JPEG at 1x1") << "jpg" << 1 << 4500;
    // JFIF stores the density as a whole number per inch or per centimetre. 18000 a metre is
    // exactly 180 a centimetre but 457.2 an inch, so the value comes back unchanged only if
    // centimetres are the unit.
    QTest::newRow("JPEG at 4x1") << "jpg" << 3 << 18000;
}

void TestSheetExport::filesRecordTheResolution() {
    QFETCH(QString, format);
    QFETCH(int, detailScale);
    QFETCH(int, dotsPerMetre);
    QTemporaryDir dir;
    const SheetFixture f(200, 100, detailScale);
    const QString name = dir.filePath(QStringLiteral("sheet.") + format);
    writeGraphicFile(f.picture(), name, format);
    // Read back from disk, so the check covers what the file records and not what the image in
    // memory held.
    const QImage back(name);
    QVERIFY(!back.isNull());
    QVERIFY2(back.dotsPerMeterX() == dotsPerMetre, qPrintable(QString::number(back.dotsPerMeterX())));
    QVERIFY2(back.dotsPerMeterY() == dotsPerMetre, qPrintable(QString::number(back.dotsPerMeterY())));
}

void TestSheetExport::tiffinfoReadsTheResolution() {
    // A reader other than Qt's checks the file, so an error that Qt's writer and reader share
    // would still show. The test is skipped where the tool is missing.
    const QString tiffinfo = QStandardPaths::findExecutable(QStringLiteral("tiffinfo"));
    if (tiffinfo.isEmpty())
        QSKIP("tiffinfo is not installed (libtiff-tools)");
    QTemporaryDir dir;
    const SheetFixture f(810, 450, 2);
    const QString name = dir.filePath(QStringLiteral("card.tif"));
    writeGraphicFile(f.picture(), name, QStringLiteral("tif"));
    QProcess p;
    p.start(tiffinfo, {name});
    // Also false when the program could not be started, not just after 30 seconds.
    QVERIFY(p.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("Image Width: 810 Image Length: 450")), qPrintable(out));
    // The unit has to be the centimetre: the sheet's 90 pixels stay a whole number there, while
    // per inch they would be 228.6.
    QVERIFY2(out.contains(QStringLiteral("Resolution: 90, 90 pixels/cm")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Compression Scheme: LZW")), qPrintable(out));
}

namespace {
// The marker segments of a JPEG file up to the first scan: marker byte and content.
QList<QPair<uchar, QByteArray>> jpegSegments(const QByteArray& jpeg) {
    QList<QPair<uchar, QByteArray>> segments;
    qsizetype at = 2; // after SOI
    // Needs four bytes, two of marker and two of length, and ends the walk at a byte that does not
    // start a marker.
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        // Big-endian, and counting its own two bytes but not the marker. A single 8-bit
        // quantisation table has length 2 + 1 + 64 = 67, so its content is 65 bytes and the next
        // marker stands 69 bytes on.
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        segments.append({marker, jpeg.mid(at + 4, length - 2)});
        // Compressed picture data follows the scan header without a length of its own, so the walk
        // cannot go on by segment lengths.
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return segments;
}

// libjpeg's luminance table at `quality`, in the order of the standard's example.
QList<int> luminanceTable(int quality) {
    static const int base[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                 14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                 18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    // The quality has to be at least 1, as it divides here. 50 gives a scale of 100 and leaves the
    // base table as it is; 95 gives 10, so the first entry becomes (16 × 10 + 50) / 100 = 2.
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    QList<int> table;
    // Entries stay between 1 and 255: a divisor of 0 is not allowed, and an 8-bit table holds no
    // more than 255.
    for (int v : base)
        table << std::clamp((v * scale + 50) / 100, 1, 255);
    return table;
}
} // namespace

// Red text on white keeps its edges: no chroma subsampling, and the quantisation
// of the quality asked for (95 unless told), read back from the file's own tables.
void TestSheetExport::jpegKeepsEveryColourSample_data() {
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("expected");
    // The 0 is a mark for calling the encoder without a quality, which is how its default gets
    // tested; it is not passed on.
    QTest::newRow("default: 95") << 0 << 95;
    QTest::newRow("asked for 50") << 50 << 50;
}

void TestSheetExport::jpegKeepsEveryColourSample() {
    QFETCH(int, quality);
    QFETCH(int, expected);
    const SheetFixture f(405, 225, 1);
    const QByteArray jpeg = quality == 0 ? encodeGraphicFile(f.picture(), "jpeg", "sheet.jpg")
                                         : encodeGraphicFile(f.picture(), "jpeg", "sheet.jpg", quality);
    bool sawFrame = false, sawTable = false;
    for (const auto& [marker, data] : jpegSegments(jpeg)) {
        // A progressive file would carry another frame marker, leave sawFrame unset and so fail at
        // the end.
        if (marker == 0xC0) { // baseline frame: precision, height, width, components
            sawFrame = true;
            // The component count follows one byte of precision and two each of height and width,
            // hence index 5.
            QCOMPARE(int(uchar(data[5])), 3);
            // Three bytes for each component: its id, the sampling factors, the table it uses. The
            // factors are the middle byte, horizontal in the upper four bits and vertical in the
            // lower.
            for (int c = 0; c < 3; ++c)
                QCOMPARE(int(uchar(data[6 + 3 * c + 1])), 0x11); // 1 × 1 sampling for Y, Cb and Cr
        }
        if (marker == 0xDB && !sawTable) { // the first table is the luminance's, in zigzag order
            sawTable = true;
            // The upper half of the first byte is the entry size, 0 for 8 bits. With 16-bit
            // entries the sum below would read the wrong bytes.
            QCOMPARE(int(uchar(data[0])) >> 4, 0); // 8-bit entries
            // The sum does not depend on the order; qualities 5 apart give other sums.
            int sum = 0;
            for (int i = 0; i < 64; ++i)
                sum += uchar(data[1 + i]);
            const auto sumAt = [](int q) {
                const QList<int> t = luminanceTable(q);
                return std::accumulate(t.begin(), t.end(), 0);
            };
            QCOMPARE(sum, sumAt(expected));
            // Guards the check itself: if clamping made neighbouring qualities add up alike, an
            // equal sum would prove nothing.
            QVERIFY(sumAt(expected) != sumAt(expected - 5));
        }
    }
    // Without this, a file in which neither segment was found would pass with nothing compared.
    QVERIFY(sawFrame && sawTable);
}

// Any resolution from 72 to 1200 dots per inch: the picture's size follows the
// sheet's centimetres, and the resolution goes into the file.
void TestSheetExport::picturesAtAnyResolution_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dotsPerMetre");
    // A business card of 9 × 5 cm.
    QTest::newRow("72 dpi PNG") << 72 << "png" << QSize(255, 142) << 2835;
    // 9 / 2.54 × 300 = 1062.99 and 5 / 2.54 × 300 = 590.6, rounded to 1063 and 591; 300 / 0.0254
    // gives 11811 dots a metre. The other rows follow the same sum.
    QTest::newRow("300 dpi PNG") << 300 << "png" << QSize(1063, 591) << 11811;
    QTest::newRow("300 dpi TIFF") << 300 << "tif" << QSize(1063, 591) << 11811;
    QTest::newRow("300 dpi JPEG") << 300 << "jpg" << QSize(1063, 591) << 11811;
    QTest::newRow("1200 dpi PNG") << 1200 << "png" << QSize(4252, 2362) << 47244;
}

void TestSheetExport::picturesAtAnyResolution() {
    QFETCH(int, dpi);
    QFETCH(QString, format);
    QFETCH(QSize, size);
    QFETCH(int, dotsPerMetre);
    QTemporaryDir dir;
    SheetFixture f(810, 450, 2, QRect(405, 0, 405, 225)); // the top right quarter red
    ExportSheet sheet = f.exported();
    // With no ready picture, the one in the file has to be rendered from the tree at the requested
    // resolution instead of the sheet's 90 pixels a centimetre.
    sheet.picture = {};
    sheet.options.dpi = dpi;
    const QString name = dir.filePath(QStringLiteral("card.") + format);
    // The target is put together by hand, so the dialog's rules for names play no part here.
    writeExport({name, format, exportFormatForExtension(format)}, sheet);
    const QImage back(name);
    QCOMPARE(back.size(), size);
    // One dot a metre of slack, as formats keep the density in different units and rounding.
    QVERIFY2(qAbs(back.dotsPerMeterX() - dotsPerMetre) <= 1,
             qPrintable(QString::number(back.dotsPerMeterX())));
    QVERIFY2(qAbs(back.dotsPerMeterY() - dotsPerMetre) <= 1,
             qPrintable(QString::number(back.dotsPerMeterY())));
    // The middle of the red quarter, and below it the middle of the opposite white one. Both are
    // far from an edge, where scaling or JPEG could blend the colours.
    const QRgb red = back.pixel(size.width() * 3 / 4, size.height() / 4);
    const QRgb white = back.pixel(size.width() / 4, size.height() * 3 / 4);
    QVERIFY(qRed(red) > 200 && qGreen(red) < 60);
    QVERIFY(qGray(white) > 240);
}

void TestSheetExport::resolutionOutOfRangeIsRefused() {
    const SheetFixture f(810, 450, 2);
    // The values next to both ends of the range from 72 to 1200, and a negative one.
    for (int dpi : {-1, 71, 1201}) {
        ExportSheet sheet = f.exported();
        sheet.options.dpi = dpi;
        QVERIFY_THROWS_EXCEPTION(ProgramError, exportPicture(sheet));
    }
}

void TestSheetExport::htmlPageLinesAndPicture() {
    QTemporaryDir dir;
    const SheetFixture f(405, 225, 1);
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    // The title becomes the picture's alt text. Its ampersand and quotation marks need escaping,
    // its Cyrillic letters become single windows-1251 bytes.
    writeHtmlPage(page, f.picture(), QStringLiteral("Календарь & \"рамка\""));
    // A doctype, the charset declared inside the head, and a text for the picture, in windows-1251.
    const QByteArray expected =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
        "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n"
        "<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
        "<TITLE> Created by Morvantile QR </TITLE></HEAD>\r\n"
        "<BODY>\r\n"
        "<img src=\"page_files/image1.png\" alt=\"\xCA\xE0\xEB\xE5\xED\xE4\xE0\xF0\xFC &amp; "
        "&quot;\xF0\xE0\xEC\xEA\xE0&quot;\" hspace=0  vspace=0 border=0 >\r\n"
        "</BODY></HTML>\r\n";
    // Compared byte for byte, so the CR LF line ends and the encoding count as well as the markup.
    QCOMPARE(fileBytes(page), expected);
    const QString picture = dir.filePath(QStringLiteral("page_files/image1.png"));
    QCOMPARE(formatByContent(picture), QByteArray("png"));
    QCOMPARE(QImage(picture).size(), QSize(405, 225));
    QCOMPARE(QImage(picture).pixel(20, 20), qRgb(255, 0, 0));
}

void TestSheetExport::htmlPageKeepsAnExistingFolderAndReplacesFiles() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("report_files")));
    // A foreign file already in the page's picture folder, which the export must leave alone. The
    // block closes it, so its content is on disk before the pages are written.
    const QString other = dir.filePath(QStringLiteral("report_files/other.txt"));
    {
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    const QString page = dir.filePath(QStringLiteral("report.htm.htm"));
    writeHtmlPage(page, SheetFixture(100, 50, 1).picture());
    // The second export, of another size, goes over the first. The size read back below tells
    // which of the two pictures is there.
    writeHtmlPage(page, SheetFixture(300, 150, 1).picture());
    QCOMPARE(fileBytes(other), QByteArray("kept"));
    QCOMPARE(QImage(dir.filePath(QStringLiteral("report_files/image1.png"))).size(), QSize(300, 150));
    QVERIFY(fileBytes(page).contains("<img src=\"report_files/image1.png\""));
    // The page is the only file beside the folder: replacing it leaves no temporary or backup
    // file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.htm.htm")});
}

void TestSheetExport::htmlPagePointsAtItsPictureWhateverTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("src"); // the attribute as the page holds it
    // Two layers protect the address: characters with a meaning in a URL or in markup are
    // percent-encoded, and an ampersand, which a URL may hold as it is, is written as an HTML
    // escape.
    QTest::newRow("quote and angle bracket") << "a\"b<c>.htm" << QByteArray("a%22b%3Cc%3E_files/image1.png");
    // The encoded quotation mark cannot end the attribute, so the rest of the name stays part of
    // the address and does not become an attribute of the tag.
    QTest::newRow("markup in the name")
        << "x\" onerror=\"alert(1).htm" << QByteArray("x%22%20onerror=%22alert(1)_files/image1.png");
    // Left as they are, the hash would start a fragment, the question mark a query, and the
    // percent sign an escape.
    QTest::newRow("ampersand, hash, percent, question mark")
        << "Tom & Jerry #1 100% ?.htm"
        << QByteArray("Tom%20&amp;%20Jerry%20%231%20100%25%20%3F_files/image1.png");
    QTest::newRow("Cyrillic stays in windows-1251")
        << "Отчёт.htm" << QByteArray("\xCE\xF2\xF7\xB8\xF2_files/image1.png");
    // Omega has no byte in windows-1251, so its UTF-8 bytes CE A9 are percent-encoded instead.
    QTest::newRow("a letter windows-1251 lacks") << "Ωmega.htm" << QByteArray("%CE%A9mega_files/image1.png");
    // Browsers take a backslash for a slash, and a colon in the first part of a relative address
    // can make what precedes it read as a scheme.
    QTest::newRow("backslash and colon") << "a\\b:c.htm" << QByteArray("a%5Cb%3Ac_files/image1.png");
}

void TestSheetExport::htmlPagePointsAtItsPictureWhateverTheName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, src);
    QTemporaryDir dir;
    const QString page = dir.filePath(name);
    writeHtmlPage(page, SheetFixture(100, 50, 1).picture());
    const QByteArray bytes = fileBytes(page);
    // Splitting after the fifth line end leaves an empty sixth piece.
    QCOMPARE(bytes.split('\n').size(), 6); // five lines, each ending with CR LF
    QCOMPARE(bytes.count("<img"), 1);
    // The doctype's two texts, the META's two attributes, src and alt, nothing more.
    QCOMPARE(bytes.count('"'), 12);
    const QByteArray line4 = bytes.split('\n').at(3);
    // The CR stays because the split was made at LF alone. The alt text is empty as no title was
    // passed.
    QCOMPARE(line4, "<img src=\"" + src + "\" alt=\"\" hspace=0  vspace=0 border=0 >\r");
    // The address, resolved against the page as a browser does, is the picture written.
    const QString resolved =
        QUrl::fromLocalFile(page).resolved(QUrl(pictureSource(bytes), QUrl::TolerantMode)).toLocalFile();
    // Compared with the path htmlTarget computes, so the address in the page and the place of the
    // file cannot drift apart; the next line makes sure a file is really there.
    QCOMPARE(resolved, htmlTarget(page).pictureFile);
    QVERIFY(QFile::exists(resolved));
}

void TestSheetExport::windows1251FallsBackToCharacterReferences() {
    // The numero and euro signs have single bytes here, B9 and 88. The digit 1 is written as a hex
    // escape because a plain 1 after B9 would be read as part of that escape.
    QCOMPARE(toWindows1251(QStringLiteral("Январь №1 €")),
             QByteArray("\xDF\xED\xE2\xE0\xF0\xFC \xB9\x31 \x88"));
    // Decimal references: omega is U+03A9 or 937. The emoji is two UTF-16 units but has to give
    // one reference, 128512 for U+1F600.
    QCOMPARE(toWindows1251(QStringLiteral("Ω 😀")), QByteArray("&#937; &#128512;"));
    // Each character is escaped once: the ampersands brought in by the escapes are not escaped
    // again.
    QCOMPARE(htmlAttribute(QStringLiteral("a\"<&>")), QStringLiteral("a&quot;&lt;&amp;&gt;"));
}

QTEST_MAIN(TestSheetExport)
#include "tst_sheetexport.moc"
