// `morvantile export …` run as a program: the sheet of a project file as a
// PDF, a picture or an HTML page, with the window's file-name rules; bad
// arguments exit 2, an unreadable project 1, and no output is left half-written.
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

// initTestCase makes one project file that the other tests only read. Each of them empties the
// output folder first, so they don't depend on each other's order. Most start the program through
// run(); the write-failure test calls runExportCommand directly.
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

private:
    using Run = ProgramRun;
    static Run run(const QStringList& arguments, const QString& subcommand = QStringLiteral("export")) {
        return runProgram(subcommand, arguments);
    }
    QStringList outputFiles() const; // every file below the output folder, relative
    void clearOutput();

    // Deletes the folder with everything in it when the test object goes, including the project
    // and the output folder.
    QTemporaryDir m_dir;
    QString m_project; // a year calendar of 2015 on A4 at 1x1: 945 × 1336 pixels
    QString m_out;     // the output folder
};

// Sorted by name with files and folders mixed, so the expected lists must follow that order:
// "report.htm.htm" comes before "report_files" because a dot sorts before an underscore.
QStringList TestExportCli::outputFiles() const {
    QStringList files;
    QDir out(m_out);
    for (const QFileInfo& f :
         out.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Goes one folder deep, enough for the picture folder of an HTML page. An empty folder
        // adds nothing to the list.
        if (f.isDir())
            for (const QString& inner : QDir(f.filePath()).entryList(QDir::Files))
                files << f.fileName() + QLatin1Char('/') + inner;
        else
            files << f.fileName();
    }
    return files;
}

void TestExportCli::clearOutput() {
    // The folder is made again at once because the exports write into it. The first call creates
    // it, as initTestCase only sets its name.
    QDir(m_out).removeRecursively();
    QDir().mkpath(m_out);
}

// Qt Test runs this slot once before all others, and skips them if it fails.
void TestExportCli::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_project = m_dir.filePath(QStringLiteral("year.morvcl"));
    m_out = m_dir.filePath(QStringLiteral("out"));
    // The project is made by the program's own `calendar` subcommand, without a key; the
    // wrong-cipher row below depends on that.
    const Run built =
        run({"--kind", "180", "--year", "2015", "--out", m_project}, QStringLiteral("calendar"));
    QCOMPARE(built.exitCode, 0);
}

void TestExportCli::writesEveryOutput_data() {
    QTest::addColumn<QStringList>("arguments"); // after the project file; %1 is the output folder
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dotsPerMetre");
    // 45 pixels per centimetre are 4500 dots per metre.
    QTest::newRow("PNG") << QStringList{"%1/year.png"} << QStringList{"year.png"} << QByteArray("png")
                         << QSize(945, 1336) << 4500;
    // Pixels and resolution double together, so the printed size stays the same.
    QTest::newRow("PNG twice as large")
        << QStringList{"%1/year.png", "--scale", "2"} << QStringList{"year.png"} << QByteArray("png")
        << QSize(1890, 2672) << 9000;
    // Options may also stand before the output name.
    QTest::newRow("JPEG") << QStringList{"--scale", "1", "%1/year.jpg"} << QStringList{"year.jpg"}
                          << QByteArray("jpeg") << QSize(945, 1336) << 4500;
    QTest::newRow("bitmap") << QStringList{"%1/year.bmp"} << QStringList{"year.bmp"} << QByteArray("bmp")
                            << QSize(945, 1336) << 4500;
    QTest::newRow("TIFF") << QStringList{"%1/year.tif"} << QStringList{"year.tif"} << QByteArray("tiff")
                          << QSize(945, 1336) << 4500;
    // A4 of 945 × 1336 sheet pixels is 21 × 29.69 cm.
    QTest::newRow("PNG at 300 dpi") << QStringList{"%1/year.png", "--dpi", "300"} << QStringList{"year.png"}
                                    << QByteArray("png") << QSize(2480, 3507) << 11811;
    // 400 dots per inch are 400 / 0.0254 = 15748 per metre. 21 cm gives 3307 pixels and 29.69 cm
    // gives 4675. The value is joined with an equals sign here to cover that form as well.
    QTest::newRow("JPEG at 400 dpi, quality 80")
        << QStringList{"%1/year.jpg", "--dpi=400", "--quality", "80"} << QStringList{"year.jpg"}
        << QByteArray("jpeg") << QSize(3307, 4675) << 15748;
    // 0 tells the test to leave out the resolution check.
    QTest::newRow("colour pixmap") << QStringList{"%1/year.ppm"} << QStringList{"year.ppm"}
                                   << QByteArray("ppm") << QSize(945, 1336) << 0;
    // Both .htm endings are dropped for the name of the picture folder. The picture must be last
    // in the list, since the test opens the last file. At scale 4, 945 × 1336 becomes 3780 × 5344,
    // and 4500 dots per metre become 18000.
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
    for (QString& a : arguments)
        a = a.replace(QStringLiteral("%1"), m_out);
    const Run r = run(QStringList{m_project} + arguments);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Compares the whole list, so a leftover temporary file or an extra picture fails the test
    // too.
    QCOMPARE(outputFiles(), files);
    QImageReader reader(m_out + QLatin1Char('/') + files.last());
    // The format is found from the bytes and not from the extension, so a PNG saved under the name
    // year.jpg would be noticed.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QCOMPARE(image.size(), size);
    // One dot per metre either way is allowed for rounding in the file's own unit of resolution.
    if (dotsPerMetre > 0) // a portable pixmap records no resolution
        QVERIFY2(qAbs(image.dotsPerMeterX() - dotsPerMetre) <= 1,
                 qPrintable(QString::number(image.dotsPerMeterX())));
    // The title "2015" is painted in red near the top left.
    bool red = false;
    // Searches the top twentieth and the left third: for 945 × 1336 that is 66 rows of 315 pixels.
    // Both loops stop at the first red pixel.
    for (int y = 0; y < image.height() / 20 && !red; ++y)
        for (int x = 0; x < image.width() / 3 && !red; ++x) {
            const QRgb c = image.pixel(x, y);
            // Limits instead of an exact colour, because JPEG compression shifts the values a
            // little.
            red = qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
        }
    QVERIFY(red);
}

void TestExportCli::pdfOfTheProject() {
    // The check needs two outside programs. If either is missing, the test is skipped and not
    // failed.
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
    QVERIFY(info.waitForFinished(30000));
    // In points, 21 cm is 595.3 and 29.69 cm is 841.6; the page expected below has both taken up
    // to the next whole number.
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    // 21 × 29.69 cm on a page of whole points.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Page size:\\s+596 x 842 pts"))),
             qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Title:\\s+Morvantile_CL"))), qPrintable(text));
    // The final "-" sends the text to standard output, and the encoding is set so that the
    // Cyrillic month names can be read as UTF-8.
    QProcess toText;
    toText.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(toText.waitForFinished(30000));
    const QString words = QString::fromUtf8(toText.readAllStandardOutput());
    // The names can be found only if the PDF holds them as text and not as a picture.
    QVERIFY(words.contains(QStringLiteral("Январь")));
    QVERIFY(words.contains(QStringLiteral("Декабрь")));
}

void TestExportCli::badArguments_data() {
    QTest::addColumn<QStringList>("arguments"); // %1 is the project, %2 the output folder
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("no output") << QStringList{"%1"};
    QTest::newRow("three names") << QStringList{"%1", "%2/a.png", "%2/b.png"};
    QTest::newRow("no extension") << QStringList{"%1", "%2/year"};
    QTest::newRow("unknown format") << QStringList{"%1", "%2/year.xyz"};
    // Scale 4 is accepted in the HTML row above; 5 and 0 must be refused.
    QTest::newRow("scale 5") << QStringList{"%1", "%2/year.png", "--scale", "5"};
    QTest::newRow("scale 0") << QStringList{"%1", "%2/year.png", "--scale", "0"};
    QTest::newRow("scale not a number") << QStringList{"%1", "%2/year.png", "--scale", "two"};
    QTest::newRow("scale without value") << QStringList{"%1", "%2/year.png", "--scale"};
    // --scale and --dpi set the pixels of a picture, so both are refused for a PDF.
    QTest::newRow("scale of a PDF") << QStringList{"%1", "%2/year.pdf", "--scale", "2"};
    QTest::newRow("unknown option") << QStringList{"%1", "%2/year.png", "--colour", "300"};
    QTest::newRow("dpi 71") << QStringList{"%1", "%2/year.png", "--dpi", "71"};
    QTest::newRow("dpi 1201") << QStringList{"%1", "%2/year.png", "--dpi", "1201"};
    // Each of the two options sets the picture's size, so they can't be given together.
    QTest::newRow("dpi and scale") << QStringList{"%1", "%2/year.png", "--dpi", "300", "--scale", "2"};
    QTest::newRow("dpi of a PDF") << QStringList{"%1", "%2/year.pdf", "--dpi", "300"};
    QTest::newRow("quality 0") << QStringList{"%1", "%2/year.jpg", "--quality", "0"};
    QTest::newRow("quality of a PDF") << QStringList{"%1", "%2/year.pdf", "--quality", "90"};
    // Bleed, marks and paper belong to the PDF and are refused for a picture.
    QTest::newRow("bleed of a picture") << QStringList{"%1", "%2/year.png", "--bleed", "3"};
    QTest::newRow("bleed 21 mm") << QStringList{"%1", "%2/year.pdf", "--bleed", "21"};
    // The whole value must be a number: a unit after it is not cut off.
    QTest::newRow("bleed not a number") << QStringList{"%1", "%2/year.pdf", "--bleed", "3mm"};
    QTest::newRow("marks of a picture") << QStringList{"%1", "%2/year.png", "--marks"};
    QTest::newRow("unknown paper") << QStringList{"%1", "%2/year.pdf", "--paper", "B9"};
    QTest::newRow("paper of a picture") << QStringList{"%1", "%2/year.png", "--paper", "A4"};
    // --fill is refused unless --paper is given too; the next row has the paper but a value that
    // isn't accepted.
    QTest::newRow("fill without paper") << QStringList{"%1", "%2/year.pdf", "--fill", "1"};
    QTest::newRow("fill 4") << QStringList{"%1", "%2/year.pdf", "--paper", "A4", "--fill", "4"};
    QTest::newRow("three margins") << QStringList{"%1", "%2/year.pdf", "--paper", "A4", "--margins", "1,1,1"};
    // Each option is valid alone for a PDF; the pair is what must be refused.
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
    QVERIFY(r.out.isEmpty());
    const QString err = QString::fromUtf8(r.err);
    QVERIFY2(err.contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))), r.err.constData());
    // The usage text is expected with every bad argument, whatever the message before it says.
    QVERIFY2(err.contains(QStringLiteral("Использование: morvantile export")), r.err.constData());
    // Bad arguments have to be found before any output is created.
    QCOMPARE(outputFiles(), QStringList());
}

// An empty project name stands for the good project from initTestCase. Empty content means that no
// file is written, which is how the missing one stays missing.
void TestExportCli::unreadableProject_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QByteArray>("content"); // written first unless empty
    QTest::addColumn<QStringList>("more");
    QTest::newRow("missing") << "missing.morvcl" << QByteArray() << QStringList();
    QTest::newRow("not a project") << "text.morvcl" << QByteArray("just some text, not a project file\n")
                                   << QStringList();
    // The project was saved without a key, so giving one must make it unreadable.
    QTest::newRow("wrong cipher") << "" << QByteArray() << QStringList{"--key", "не тот шифр"};
}

void TestExportCli::unreadableProject() {
    QFETCH(QString, project);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, more);
    clearOutput();
    QString file = m_project;
    if (!project.isEmpty()) {
        file = m_dir.filePath(project);
        if (!content.isEmpty()) {
            // f goes out of scope at the end of the block, which closes the file and writes its
            // bytes out before the program reads it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
    }
    // A picture, a PDF and an HTML page in turn, since each kind of output must hold back its
    // files when the project can't be read.
    for (const QString& out :
         {QStringLiteral("year.png"), QStringLiteral("year.pdf"), QStringLiteral("page.htm")}) {
        const Run r = run(QStringList{file, m_out + QLatin1Char('/') + out} + more);
        // 1 is for a project that can't be read; 2 is kept for bad arguments.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(QString::fromUtf8(r.err).contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))),
                 r.err.constData());
        // Checked after each run, so a leftover is tied to the output that caused it.
        QCOMPARE(outputFiles(), QStringList());
    }
}

// A disk that fills up midway: the old file stays as it was, no new file or
// temporary file is left.
void TestExportCli::failedWriteLeavesTheOldFile() {
    clearOutput();
    const QString png = m_out + QStringLiteral("/year.png");
    {
        // The block closes the file, so its contents are on disk before the export tries to
        // replace it.
        QFile f(png);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old picture");
    }
    const QString pdf = m_out + QStringLiteral("/year.pdf");
    {
        // The failure lasts as long as this object and acts inside this process, so the export is
        // called directly here and not through run(). One export would replace an existing file,
        // the other would create a new one.
        const InjectedWriteFailure full(1000);
        QCOMPARE(runExportCommand({m_project, png}), 1);
        QCOMPARE(runExportCommand({m_project, pdf}), 1);
    }
    // The picture is still there and the PDF was never created.
    QCOMPARE(outputFiles(), QStringList{QStringLiteral("year.png")});
    QFile f(png);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old picture"));
    // The same export succeeds once the object is gone, which shows that the injected failure
    // caused the earlier exit code.
    QCOMPARE(runExportCommand({m_project, pdf}), 0);
    QVERIFY(QFile::exists(pdf));
}

// `calendar … --out` with an export format's extension writes the finished
// sheet at once, the same file as `export` writes from the project.
void TestExportCli::calendarWritesTheSheetInOneStep() {
    clearOutput();
    for (const char* name : {"year.png", "year.pdf"}) {
        // The prefix keeps both files side by side in the output folder.
        const QString direct = m_out + QStringLiteral("/direct-") + QString::fromLatin1(name);
        const QString exported = m_out + QLatin1Char('/') + QString::fromLatin1(name);
        const Run built =
            run({"--kind", "180", "--year", "2015", "--out", direct}, QStringLiteral("calendar"));
        QVERIFY2(built.exitCode == 0, built.err.constData());
        QCOMPARE(run({m_project, exported}).exitCode, 0);
        QFile a(direct), b(exported);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QByteArray first = a.readAll(), second = b.readAll();
        // The creation time in a PDF differs between two runs, so it is cut out of both before
        // comparing.
        static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
        // Latin-1 maps each byte to one character and back, so binary data survives the round
        // trip; decoding as UTF-8 would damage it.
        first = QString::fromLatin1(first).remove(date).toLatin1();
        second = QString::fromLatin1(second).remove(date).toLatin1();
        // Keeps two empty or nearly empty files from passing as equal.
        QVERIFY(first.size() > 1000);
        // Compared with == so that a failure prints the file's name and not binary data.
        QVERIFY2(first == second, name);
    }
}

// A GUI application is needed, because the write-failure test exports a picture and a PDF within
// this process.
QTEST_MAIN(TestExportCli)
#include "tst_exportcli.moc"
