// `morvantile export …` run as a program: the sheet of a project file as a
// PDF, a picture or an HTML page, with the window's file-name rules; bad
// arguments exit 2, an unreadable project 1, and no output is left half-written.
#include "PdfRaster.h"
#include "ProgramRun.h"
#include "base/SaveFile.h"
#include "batch/BatchExport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The tests run `export` or `calendar` and judge the run by its exit code, its messages and the
// files found in m_out. initTestCase() builds one project that the later tests share, so they must
// read it and leave it unchanged. m_out lies beside that project inside m_dir, which lets
// clearOutput() wipe the folder without touching the project, and comparing outputFiles() with an
// exact list also catches an extra file.
class TestExportCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writesEveryOutput_data();
    void writesEveryOutput();
    void pdfOfTheProject();
    void badArguments_data();
    void badArguments();
    void unreadableProject_data();
    void unreadableProject();
    void failedWriteLeavesTheOldFile();
    void calendarWritesTheSheetInOneStep();
    void calendarOutTakesTheExportOptions_data();
    void calendarOutTakesTheExportOptions();
    void calendarOutRefusesExportOptions_data();
    void calendarOutRefusesExportOptions();

private:
    using Run = ProgramRun;
    // The default subcommand is `export`; tests that need a calendar built name `calendar` as the
    // second argument. Both kinds of run come back as the same Run, with an exit code and the
    // bytes of the two output streams.
    static Run run(const QStringList& arguments, const QString& subcommand = QStringLiteral("export")) {
        return runProgram(subcommand, arguments);
    }
    QStringList outputFiles() const; // every file below the output folder, relative
    void clearOutput();

    QTemporaryDir m_dir;
    QString m_project; // a year calendar of 2015 on A4 at 1x1: 945 × 1336 pixels
    QString m_out;     // the output folder
};

// Looks one folder deep, which is enough for an HTML page and its folder of pictures. An empty
// subfolder adds nothing to the list. Files and folders are sorted together by name, so the
// expected lists must follow that order: `report.htm.htm` comes before `report_files/image1.png`
// because a dot sorts before an underscore.
QStringList TestExportCli::outputFiles() const {
    QStringList files;
    QDir out(m_out);
    for (const QFileInfo& f :
         out.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (f.isDir())
            for (const QString& inner : QDir(f.filePath()).entryList(QDir::Files))
                files << f.fileName() + QLatin1Char('/') + inner;
        else
            files << f.fileName();
    }
    return files;
}

// Deleting the folder and making it again gives each test an empty output folder. The first call
// also creates it, since initTestCase() only sets the path.
void TestExportCli::clearOutput() {
    QDir(m_out).removeRecursively();
    QDir().mkpath(m_out);
}

// Qt Test runs none of the other tests when a check in initTestCase() fails, so they may rely on
// m_project being there.
void TestExportCli::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_project = m_dir.filePath(QStringLiteral("year.morvcl"));
    m_out = m_dir.filePath(QStringLiteral("out"));
    // The year is not arbitrary: writesEveryOutput() looks for the red title "2015", and
    // calendarWritesTheSheetInOneStep() builds the same kind and year again to compare the bytes.
    const Run built =
        run({"--kind", "180", "--year", "2015", "--out", m_project}, QStringLiteral("calendar"));
    QCOMPARE(built.exitCode, 0);
}

// Sizes and resolutions belong together. The sheet has 45 pixels to the centimetre, so 945 × 1336
// pixels at 4500 dots per metre are 21 × 29.69 cm. A scale multiplies both numbers and leaves the
// size on paper alone: with scale 2 it is 1890 × 2672 at 9000.
void TestExportCli::writesEveryOutput_data() {
    QTest::addColumn<QStringList>("arguments"); // after the project file; %1 is the output folder
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dotsPerMetre");
    QTest::newRow("PNG") << QStringList{"%1/year.png"} << QStringList{"year.png"} << QByteArray("png")
                         << QSize(945, 1336) << 4500;
    QTest::newRow("PNG twice as large")
        << QStringList{"%1/year.png", "--scale", "2"} << QStringList{"year.png"} << QByteArray("png")
        << QSize(1890, 2672) << 9000;
    // Here the option stands before the output name; the order of names and options must not
    // matter.
    QTest::newRow("JPEG") << QStringList{"--scale", "1", "%1/year.jpg"} << QStringList{"year.jpg"}
                          << QByteArray("jpeg") << QSize(945, 1336) << 4500;
    QTest::newRow("bitmap") << QStringList{"%1/year.bmp"} << QStringList{"year.bmp"} << QByteArray("bmp")
                            << QSize(945, 1336) << 4500;
    QTest::newRow("TIFF") << QStringList{"%1/year.tif"} << QStringList{"year.tif"} << QByteArray("tiff")
                          << QSize(945, 1336) << 4500;
    // A4 of 945 × 1336 sheet pixels is 21 × 29.69 cm.
    QTest::newRow("PNG at 300 dpi") << QStringList{"%1/year.png", "--dpi", "300"} << QStringList{"year.png"}
                                    << QByteArray("png") << QSize(2480, 3507) << 11811;
    // 21 cm / 2.54 × 400 = 3307.1 and 29.69 cm / 2.54 × 400 = 4675.4 give the pixels, 400 / 0.0254
    // = 15748 the dots per metre. The row also covers an option joined to its value by an equals
    // sign.
    QTest::newRow("JPEG at 400 dpi, quality 80")
        << QStringList{"%1/year.jpg", "--dpi=400", "--quality", "80"} << QStringList{"year.jpg"}
        << QByteArray("jpeg") << QSize(3307, 4675) << 15748;
    // A resolution of 0 tells the test to leave the resolution unchecked.
    QTest::newRow("colour pixmap") << QStringList{"%1/year.ppm"} << QStringList{"year.ppm"}
                                   << QByteArray("ppm") << QSize(945, 1336) << 0;
    // The picture folder takes its name from the part before the first dot, so `report.htm.htm`
    // gets `report_files`. The picture must stay last in the list, because the test opens the last
    // file. Scale 4 gives 945 × 4 = 3780 and 1336 × 4 = 5344 pixels at 18000 dots per metre.
    QTest::newRow("HTML page") << QStringList{"%1/report.htm.htm", "--scale", "4"}
                               << QStringList{"report.htm.htm", "report_files/image1.png"}
                               << QByteArray("png") << QSize(3780, 5344) << 18000;
}

void TestExportCli::writesEveryOutput() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(int, dotsPerMetre);
    clearOutput();
    // A plain replacement suits the arguments that hold no placeholder, such as `--scale`: they
    // pass through unchanged.
    for (QString& a : arguments)
        a = a.replace(QStringLiteral("%1"), m_out);
    const Run r = run(QStringList{m_project} + arguments);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(outputFiles(), files);
    QImageReader reader(m_out + QLatin1Char('/') + files.last());
    // Without this the reader would go by the file's extension first. Judging by content makes the
    // test fail when, say, PNG data is written into `year.bmp`.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QCOMPARE(image.size(), size);
    if (dotsPerMetre > 0) // a portable pixmap records no resolution
        QVERIFY2(qAbs(image.dotsPerMeterX() - dotsPerMetre) <= 1,
                 qPrintable(QString::number(image.dotsPerMeterX())));
    // The title "2015" is painted in red near the top left.
    bool red = false;
    // The search covers the top twentieth and the left third of the picture, rows 0 to 65 and
    // columns 0 to 314 at 945 × 1336. As fractions they fit the larger scales too. Both loops stop
    // at the first red pixel.
    for (int y = 0; y < image.height() / 20 && !red; ++y)
        for (int x = 0; x < image.width() / 3 && !red; ++x) {
            const QRgb c = image.pixel(x, y);
            // The limits are loose on purpose, so that smoothed edges and JPEG losses still leave
            // pixels that count as red.
            red = qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
        }
    QVERIFY(red);
}

void TestExportCli::pdfOfTheProject() {
    // QSKIP leaves the whole test function, so nothing is exported when either of the two tools is
    // missing.
    for (const char* t : {"pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
            QSKIP("poppler-utils are not installed");
    clearOutput();
    const QString pdf = m_out + QStringLiteral("/year.pdf");
    const Run r = run({m_project, pdf});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(outputFiles(), QStringList{QStringLiteral("year.pdf")});
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // waitForFinished() also returns false when the tool could not be started, so a failed start
    // ends the test here and not at a puzzling text comparison.
    QVERIFY(info.waitForFinished(30000));
    // 21 cm are 595.28 points and 29.69 cm are 841.57 points. The page is rounded up to whole
    // points, 596 × 842, so the sheet's edge is not cut off.
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    // 21 × 29.69 cm on a page of whole points.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Page size:\\s+596 x 842 pts"))),
             qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Title:\\s+Morvantile_CL"))), qPrintable(text));
    QProcess toText;
    // The lone dash sends the text to standard output. Finding Cyrillic words there shows that the
    // PDF holds real text with usable character codes, not a picture of it.
    toText.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(toText.waitForFinished(30000));
    const QString words = QString::fromUtf8(toText.readAllStandardOutput());
    // The first and the last month together show that the text of the whole year reached the page.
    QVERIFY(words.contains(QStringLiteral("Январь")));
    QVERIFY(words.contains(QStringLiteral("Декабрь")));
}

// Each row is meant to be wrong in one way only, so the other arguments have to stay valid. For a
// limit the value just outside it is used: scale 4 is accepted in writesEveryOutput(), so 5 is
// refused here, and 71 and 1201 lie on either side of the 72 to 1200 dpi allowed.
void TestExportCli::badArguments_data() {
    QTest::addColumn<QStringList>("arguments"); // %1 is the project, %2 the output folder
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("no output") << QStringList{"%1"};
    QTest::newRow("three names") << QStringList{"%1", "%2/a.png", "%2/b.png"};
    QTest::newRow("no extension") << QStringList{"%1", "%2/year"};
    QTest::newRow("unknown format") << QStringList{"%1", "%2/year.xyz"};
    QTest::newRow("scale 5") << QStringList{"%1", "%2/year.png", "--scale", "5"};
    QTest::newRow("scale 0") << QStringList{"%1", "%2/year.png", "--scale", "0"};
    QTest::newRow("scale not a number") << QStringList{"%1", "%2/year.png", "--scale", "two"};
    // The option is the last argument, so there is nothing after it to take as its value.
    QTest::newRow("scale without value") << QStringList{"%1", "%2/year.png", "--scale"};
    QTest::newRow("scale of a PDF") << QStringList{"%1", "%2/year.pdf", "--scale", "2"};
    QTest::newRow("unknown option") << QStringList{"%1", "%2/year.png", "--colour", "300"};
    QTest::newRow("dpi 71") << QStringList{"%1", "%2/year.png", "--dpi", "71"};
    QTest::newRow("dpi 1201") << QStringList{"%1", "%2/year.png", "--dpi", "1201"};
    QTest::newRow("dpi and scale") << QStringList{"%1", "%2/year.png", "--dpi", "300", "--scale", "2"};
    QTest::newRow("dpi of a PDF") << QStringList{"%1", "%2/year.pdf", "--dpi", "300"};
    QTest::newRow("quality 0") << QStringList{"%1", "%2/year.jpg", "--quality", "0"};
    QTest::newRow("quality of a PDF") << QStringList{"%1", "%2/year.pdf", "--quality", "90"};
    QTest::newRow("bleed of a picture") << QStringList{"%1", "%2/year.png", "--bleed", "3"};
    QTest::newRow("bleed 21 mm") << QStringList{"%1", "%2/year.pdf", "--bleed", "21"};
    QTest::newRow("bleed not a number") << QStringList{"%1", "%2/year.pdf", "--bleed", "3mm"};
    QTest::newRow("marks of a picture") << QStringList{"%1", "%2/year.png", "--marks"};
    QTest::newRow("unknown paper") << QStringList{"%1", "%2/year.pdf", "--paper", "B9"};
    QTest::newRow("paper of a picture") << QStringList{"%1", "%2/year.png", "--paper", "A4"};
    QTest::newRow("fill without paper") << QStringList{"%1", "%2/year.pdf", "--fill", "1"};
    // The paper is named and valid here, so the refusal can only come from the fill value; without
    // `--paper` the row would repeat the one above it.
    QTest::newRow("fill 4") << QStringList{"%1", "%2/year.pdf", "--paper", "A4", "--fill", "4"};
    QTest::newRow("three margins") << QStringList{"%1", "%2/year.pdf", "--paper", "A4", "--margins", "1,1,1"};
    QTest::newRow("bleed with paper") << QStringList{"%1", "%2/year.pdf", "--paper", "A4", "--bleed", "3"};
    QTest::newRow("empty cipher") << QStringList{"%1", "%2/year.png", "--key", ""};
}

void TestExportCli::badArguments() {
    QFETCH(QStringList, arguments);
    clearOutput();
    for (QString& a : arguments)
        a = a.replace(QStringLiteral("%1"), m_project).replace(QStringLiteral("%2"), m_out);
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 2);
    // Errors belong on the error stream alone; a script that reads standard output must get
    // nothing from a refused command.
    QVERIFY(r.out.isEmpty());
    const QString err = QString::fromUtf8(r.err);
    // A Cyrillic letter stands for "the message is in Russian"; the exact wording is checked in
    // calendarOutRefusesExportOptions().
    QVERIFY2(err.contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))), r.err.constData());
    QVERIFY2(err.contains(QStringLiteral("Использование: morvantile export")), r.err.constData());
    QCOMPARE(outputFiles(), QStringList());
}

void TestExportCli::unreadableProject_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QByteArray>("content"); // written first unless empty
    QTest::addColumn<QStringList>("more");
    // With no content given the test writes no file, so the path really leads nowhere.
    QTest::newRow("missing") << "missing.morvcl" << QByteArray() << QStringList();
    QTest::newRow("not a project") << "text.morvcl" << QByteArray("just some text, not a project file\n")
                                   << QStringList();
    QTest::newRow("wrong cipher") << "" << QByteArray() << QStringList{"--key", "не тот шифр"};
}

void TestExportCli::unreadableProject() {
    QFETCH(QString, project);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, more);
    clearOutput();
    // The good project is the default, for the row that spoils only the cipher. A row with a name
    // of its own points at a file in m_dir, outside the output folder, so that input never shows
    // up in outputFiles().
    QString file = m_project;
    if (!project.isEmpty()) {
        file = m_dir.filePath(project);
        if (!content.isEmpty()) {
            // The file is closed at the end of this block, before the program is started, so the
            // program finds the whole content on disk.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
    }
    // A picture, a PDF and a page with a picture folder are tried in turn. The folder is cleared
    // only once before them, so a file left by one format would still be noticed.
    for (const QString& out :
         {QStringLiteral("year.png"), QStringLiteral("year.pdf"), QStringLiteral("page.htm")}) {
        const Run r = run(QStringList{file, m_out + QLatin1Char('/') + out} + more);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(QString::fromUtf8(r.err).contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))),
                 r.err.constData());
        QCOMPARE(outputFiles(), QStringList());
    }
}

// A disk that fills up midway: the old file stays as it was, no new file or
// temporary file is left.
void TestExportCli::failedWriteLeavesTheOldFile() {
    clearOutput();
    const QString png = m_out + QStringLiteral("/year.png");
    {
        QFile f(png);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old picture");
    }
    const QString pdf = m_out + QStringLiteral("/year.pdf");
    {
        // The command is called inside the test's own process here, where the injected failure can
        // act on it. The braces end the failure's life before the last export; that one must
        // succeed, which shows that the two refusals came from the failure and not from the
        // project or the path.
        const InjectedWriteFailure full(1000);
        QCOMPARE(runExportCommand({m_project, png}), 1);
        QCOMPARE(runExportCommand({m_project, pdf}), 1);
    }
    // Neither the PDF nor a partly written file may be listed; the one file left is the old
    // picture, whose bytes are compared next.
    QCOMPARE(outputFiles(), QStringList{QStringLiteral("year.png")});
    QFile f(png);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old picture"));
    QCOMPARE(runExportCommand({m_project, pdf}), 0);
    QVERIFY(QFile::exists(pdf));
}

// `calendar … --out` with an export format's extension writes the finished
// sheet at once, the same file as `export` writes from the project.
void TestExportCli::calendarWritesTheSheetInOneStep() {
    clearOutput();
    for (const char* name : {"year.png", "year.pdf"}) {
        const QString direct = m_out + QStringLiteral("/direct-") + QString::fromLatin1(name);
        const QString exported = m_out + QLatin1Char('/') + QString::fromLatin1(name);
        const Run built =
            run({"--kind", "180", "--year", "2015", "--out", direct}, QStringLiteral("calendar"));
        QVERIFY2(built.exitCode == 0, built.err.constData());
        QCOMPARE(run({m_project, exported}).exitCode, 0);
        QFile a(direct), b(exported);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QByteArray first = a.readAll(), second = b.readAll();
        // Two PDFs made at different moments differ in this entry alone if all is well, so it is
        // cut out before the comparison.
        static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
        // Latin-1 maps each of the 256 byte values to one character and back, so compressed binary
        // data survives the detour through QString.
        first = QString::fromLatin1(first).remove(date).toLatin1();
        second = QString::fromLatin1(second).remove(date).toLatin1();
        // Guards against two empty or nearly empty files counting as equal.
        QVERIFY(first.size() > 1000);
        QVERIFY2(first == second, name);
    }
}

namespace {
// The line of a program's messages that its subcommand said (Qt may warn before it), without the name.
QString subcommandSaid(const QByteArray& err, const QString& subcommand) {
    // From "calendar: text" with the subcommand `calendar` the first 8 + 2 characters go, the
    // name, the colon and the space, and "text" is returned. The first matching line wins.
    for (const QString& line : QString::fromUtf8(err).split(QLatin1Char('\n')))
        if (line.startsWith(subcommand + QStringLiteral(": ")))
            return line.mid(subcommand.size() + 2);
    // A null string contains none of the expected messages, so a missing message fails the
    // caller's check.
    return QString();
}

// A file's bytes without the PDF's creation time, which differs between two runs.
QByteArray withoutCreationDate(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
    return QString::fromLatin1(f.readAll()).remove(date).toLatin1();
}
} // namespace

// `calendar … --out FILE` with export options writes what `export` writes
// from the same calendar's project with the same options, and the options
// change what is written.
void TestExportCli::calendarOutTakesTheExportOptions_data() {
    QTest::addColumn<QStringList>("calendar"); // the calendar asked for
    QTest::addColumn<QString>("name");         // the output's name
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("pixels"); // a picture's size; a PDF's media box in whole points
    QTest::addColumn<int>("dotsPerMetre");
    QTest::addColumn<double>("bleedMm"); // a PDF's bleed box past its trim box
    const QStringList year{"--kind", "180", "--year", "2027"};
    // A4 of 945 × 1336 sheet pixels is 21 × 29.69 cm.
    QTest::newRow("PDF with bleed and crop marks")
        << year << "y.pdf" << QStringList{"--bleed", "3", "--marks"} << QSize(652, 899) << 0 << 3.0;
    // 21 cm / 2.54 × 300 = 2480.3 and 29.69 cm / 2.54 × 300 = 3506.6, rounded to the nearest
    // pixel.
    QTest::newRow("PNG at 300 dpi") << year << "y.png" << QStringList{"--dpi", "300"} << QSize(2480, 3507)
                                    << 11811 << 0.0;
    // Quality alone must leave size and resolution at those of a plain export.
    QTest::newRow("JPEG at quality 80")
        << year << "y.jpg" << QStringList{"--quality=80"} << QSize(945, 1336) << 4500 << 0.0;
    // The scale is in the calendar's own arguments, so it shapes the project and is not passed to
    // `export`, which refuses it together with `--dpi`. The finer sheet comes closer to 29.7 cm:
    // 29.7 / 2.54 × 150 = 1753.9 gives 1754 pixels, where 1336 pixels at scale 1 would give 1753.
    QTest::newRow("JPEG at 150 dpi, quality 60, detail scale 2")
        << (year + QStringList{"--scale", "2"}) << "y.jpg" << QStringList{"--dpi", "150", "--quality", "60"}
        << QSize(1240, 1754) << 5906 << 0.0;
    QTest::newRow("ten cards imposed on A4 with cut marks")
        << QStringList{"--kind", "186", "--year", "2027", "--sheet", "9x5"} << "cards.pdf"
        << QStringList{"--paper", "A4", "--fill", "1", "--marks"} << QSize(596, 842) << 0 << 0.0;
    // With a paper size the page is the paper, not the card: 21 × 14.8 cm are 595.3 × 419.5
    // points, rounded up to 596 × 420.
    QTest::newRow("one card on A5 landscape, margins")
        << QStringList{"--kind", "186", "--year", "2027", "--sheet", "9x5"} << "card.pdf"
        << QStringList{"--paper", "A5", "--landscape", "--margins", "2,1.5,1,0.5"} << QSize(596, 420) << 0
        << 0.0;
}

// Four runs make the comparison: a project, its export with the options, the calendar written
// directly with the same options, and the calendar written directly without them. The second and
// third must match byte for byte; the third and fourth must differ, or options silently ignored by
// both commands would pass.
void TestExportCli::calendarOutTakesTheExportOptions() {
    QFETCH(QStringList, calendar);
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QSize, pixels);
    QFETCH(int, dotsPerMetre);
    QFETCH(double, bleedMm);
    clearOutput();
    const QString project = m_out + QStringLiteral("/calendar.morvcl");
    const QString exported = m_out + QStringLiteral("/exported-") + name;
    const QString direct = m_out + QStringLiteral("/direct-") + name;
    const QString plain = m_out + QStringLiteral("/plain-") + name;
    Run r = run(calendar + QStringList{"--out", project}, QStringLiteral("calendar"));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    r = run(QStringList{project, exported} + options);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    r = run(calendar + QStringList{"--out", direct} + options, QStringLiteral("calendar"));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    r = run(calendar + QStringList{"--out", plain}, QStringLiteral("calendar"));
    QVERIFY2(r.exitCode == 0, r.err.constData());

    const QByteArray bytes = withoutCreationDate(direct);
    QVERIFY(bytes.size() > 1000);
    QVERIFY2(bytes == withoutCreationDate(exported), "calendar --out and export wrote different files");
    QVERIFY2(bytes != withoutCreationDate(plain), "the options changed nothing");

    if (!name.endsWith(QLatin1String(".pdf"))) {
        const QImage image(direct);
        QCOMPARE(image.size(), pixels);
        QVERIFY2(qAbs(image.dotsPerMeterX() - dotsPerMetre) <= 1,
                 qPrintable(QString::number(image.dotsPerMeterX())));
        return;
    }
    // The skip comes after the byte comparisons, so these still count on a machine without the PDF
    // tools.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils are not installed");
    const QMap<QString, QRectF> boxes = pageBoxes(direct);
    const QRectF media = boxes.value(QStringLiteral("MediaBox"));
    const QRectF bleed = boxes.value(QStringLiteral("BleedBox"));
    const QRectF trim = boxes.value(QStringLiteral("TrimBox"));
    QVERIFY2(qAbs(media.width() - pixels.width()) < 0.01 && qAbs(media.height() - pixels.height()) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(media.width()).arg(media.height())));
    // Points per millimetre, about 2.835; a bleed of 3 mm is 8.5 points.
    const double mm = 72 / 25.4;
    if (bleedMm > 0) {
        // The trim box is the sheet, the bleed box that much larger each way.
        QVERIFY(qAbs(trim.width() - 945 / 45.0 * 10 * mm) < 0.03);
        // 1336 pixels / 45 × 10 = 296.9 mm, or 841.6 points. The boxes keep fractions of a point,
        // unlike the media box, which is compared in whole points.
        QVERIFY(qAbs(trim.height() - 1336 / 45.0 * 10 * mm) < 0.03);
        const QRectF expected = trim.adjusted(-bleedMm * mm, -bleedMm * mm, bleedMm * mm, bleedMm * mm);
        QVERIFY(qAbs(bleed.left() - expected.left()) < 0.03 && qAbs(bleed.top() - expected.top()) < 0.03);
        QVERIFY(qAbs(bleed.right() - expected.right()) < 0.03 &&
                qAbs(bleed.bottom() - expected.bottom()) < 0.03);
        // The page has to reach at least as far as the bleed, or the bleed would be cut off.
        QVERIFY(media.contains(bleed));
    }
}

// Export options where they cannot apply are refused with export's own
// messages, and nothing is written.
void TestExportCli::calendarOutRefusesExportOptions_data() {
    // An empty name makes the test ask for `--json` in place of an output file.
    QTest::addColumn<QString>("name"); // the output's name; empty: --json only
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    // False where `export` has no matching case: a project file or JSON is not one of its outputs,
    // and the missing value is checked only loosely.
    QTest::addColumn<bool>("asExport"); // `export` refuses the same options with the same message
    QTest::newRow("bleed of a project file")
        << "y.morvcl" << QStringList{"--bleed", "3"} << "Параметр --bleed применяется только к готовому листу"
        << false;
    QTest::newRow("dpi of a project file") << "y.morvcl" << QStringList{"--dpi", "300"}
                                           << "Параметр --dpi применяется только к готовому листу" << false;
    QTest::newRow("marks with JSON only")
        << "" << QStringList{"--marks"} << "Параметр --marks применяется только к готовому листу" << false;
    QTest::newRow("paper of a file of no export format")
        << "y.cal" << QStringList{"--paper", "A4"} << "Параметр --paper применяется только к готовому листу"
        << false;
    QTest::newRow("bleed with paper") << "y.pdf" << QStringList{"--paper", "A4", "--bleed", "3"}
                                      << "--bleed не применяется с --paper" << true;
    QTest::newRow("dpi of a PDF") << "y.pdf" << QStringList{"--dpi", "300"} << "--dpi не применяется к PDF"
                                  << true;
    QTest::newRow("quality of a PDF")
        << "y.pdf" << QStringList{"--quality", "90"} << "--quality не применяется к PDF" << true;
    QTest::newRow("bleed of a picture")
        << "y.png" << QStringList{"--bleed", "3"} << "--bleed применяется только к PDF" << true;
    QTest::newRow("marks of a picture")
        << "y.jpg" << QStringList{"--marks"} << "--marks применяется только к PDF" << true;
    QTest::newRow("dpi 71") << "y.png" << QStringList{"--dpi", "71"}
                            << "разрешение «71» не число от 72 до 1200" << true;
    QTest::newRow("dpi not a number")
        << "y.png" << QStringList{"--dpi", "high"} << "разрешение «high» не число от 72 до 1200" << true;
    QTest::newRow("quality 101") << "y.jpg" << QStringList{"--quality", "101"}
                                 << "качество «101» не число от 1 до 100" << true;
    QTest::newRow("bleed 21 mm") << "y.pdf" << QStringList{"--bleed", "21"}
                                 << "вылет «21» не число от 0 до 20" << true;
    QTest::newRow("fill 4") << "y.pdf" << QStringList{"--paper", "A4", "--fill", "4"}
                            << "заполнение «4» не число от 0 до 3" << true;
    // The expected text is only the start of the list of papers, since messages are matched by a
    // part of them.
    QTest::newRow("unknown paper") << "y.pdf" << QStringList{"--paper", "B9"} << "бумага «B9» не A3" << true;
    QTest::newRow("three margins") << "y.pdf" << QStringList{"--paper", "A4", "--margins", "1,1,1"}
                                   << "поля «1,1,1» не четыре числа" << true;
    QTest::newRow("landscape without paper")
        << "y.pdf" << QStringList{"--landscape"} << "--landscape применяется только с --paper" << true;
    QTest::newRow("dpi without a value") << "y.png" << QStringList{"--dpi"} << "--dpi" << false;
}

void TestExportCli::calendarOutRefusesExportOptions() {
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    QFETCH(bool, asExport);
    clearOutput();
    const QString out = m_out + QLatin1Char('/') + name;
    // The options follow the output, so `--dpi` without a value is truly the last argument.
    const QStringList where = name.isEmpty() ? QStringList{"--json"} : QStringList{"--out", out};
    const Run r =
        run(QStringList{"--kind", "180", "--year", "2027"} + where + options, QStringLiteral("calendar"));
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    const QString said = subcommandSaid(r.err, QStringLiteral("calendar"));
    QVERIFY2(said.contains(message), r.err.constData());
    QCOMPARE(outputFiles(), QStringList());
    if (!asExport)
        return;
    const Run e = run(QStringList{m_project, out} + options);
    QCOMPARE(e.exitCode, 2);
    // Both commands must say the same words after their own name, so the rules for export options
    // cannot drift apart between them. The project's different year does not matter, as the
    // arguments are refused.
    QCOMPARE(subcommandSaid(e.err, QStringLiteral("export")), said);
    QCOMPARE(outputFiles(), QStringList());
}

QTEST_MAIN(TestExportCli)
#include "tst_exportcli.moc"
