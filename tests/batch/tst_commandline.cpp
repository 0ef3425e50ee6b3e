/*
 * Tests the program's command line at two levels. The parser, the help text and the search for the
 * manual are called directly in the test process, while the answers to the user are taken from the
 * built program, started as a child with its display settings removed. The child's exit code,
 * standard output and standard error are gathered in one record, which the tests then compare. The
 * manual search runs against a folder tree made afresh for each row.
 */
#include "base/ManualFolder.h"
#include "batch/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Lets the enum serve as a test column and be read back by QFETCH. It has to stand at global
// scope, before the first use as a column.
Q_DECLARE_METATYPE(CommandLine::Action)

// The program's own command line: what each form asks for, and the answers
// the program gives without a window. Also where it finds its manual.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void helpListsCommandsOptionsAndExitCodes();
    void subcommandHelp_data();
    void subcommandHelp();
    void subcommandRefusesAnUnknownOption_data();
    void subcommandRefusesAnUnknownOption();
    void manualFolder_data();
    void manualFolder();

private:
    struct Run {
        // Stays -1 when the program does not start, hangs or crashes. No row expects -1, so each
        // of these fails the comparison of exit codes.
        int exitCode = -1;
        QString out, err;
    };
    static Run run(const QStringList& arguments);
};

// Starts the program, waits for its end and returns what it wrote. It does not fail the test
// itself; the caller notices trouble through the exit code.
TestCommandLine::Run TestCommandLine::run(const QStringList& arguments) {
    QProcess p;
    // The macro must expand to a string literal with the program's path, since QStringLiteral
    // accepts nothing else.
    p.setProgram(QStringLiteral(MORVANTILE_EXE));
    p.setArguments(arguments);
    // No display: whatever answers here must not need one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform chosen in the tester's environment, such as offscreen, would let a window
    // application start without a display and hide the very dependence this looks for.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start();
    Run r;
    // False after 60 seconds, and also when the program could not be started. The second wait lets
    // the killed child end before the QProcess is destroyed.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // After a crash the value of exitCode() means nothing, so it is replaced by -1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // The answers contain Russian text and are read as UTF-8 whatever the locale.
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Each row gives the words after the program name. Refused rows expect an empty file, even when a
// good file name came first.
void TestCommandLine::parses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("errorNames"); // what the message must quote

    using A = CommandLine::Action;
    QTest::newRow("nothing") << QStringList{} << A::Window << ""
                             << "";
    QTest::newRow("a project") << QStringList{"year.morvcl"} << A::Window << "year.morvcl"
                               << "";
    // The first word alone decides. The rest is left to the subcommand, so its options raise no
    // error here and no file is reported.
    QTest::newRow("a subcommand") << QStringList{"calendar", "--kind", "180"} << A::Batch << ""
                                  << "";
    QTest::newRow("the other subcommand") << QStringList{"dump", "x.morvcl"} << A::Batch << ""
                                          << "";
    // Only the bare word is a subcommand; with a path before it, it is a file to open.
    QTest::newRow("a file named like a subcommand, as a path")
        << QStringList{"./calendar"} << A::Window << "./calendar"
        << "";
    // After the double dash words are file names, whether they look like a subcommand or, as in
    // the next row, like an option.
    QTest::newRow("a file named like a subcommand, after --")
        << QStringList{"--", "calendar"} << A::Window << "calendar"
        << "";
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "--help"} << A::Window << "--help"
        << "";
    QTest::newRow("--help") << QStringList{"--help"} << A::Help << ""
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << A::Help << ""
                        << "";
    QTest::newRow("--version") << QStringList{"--version"} << A::Version << ""
                               << "";
    QTest::newRow("-v") << QStringList{"-v"} << A::Version << ""
                        << "";
    QTest::newRow("--manual-path") << QStringList{"--manual-path"} << A::ManualPath << ""
                                   << "";
    // The word after -style is its value and not a file; otherwise a.morvcl would be a second file
    // and be refused.
    QTest::newRow("Qt's window options go to the window")
        << QStringList{"-style", "fusion", "-reverse", "a.morvcl"} << A::Window << "a.morvcl"
        << "";
    QTest::newRow("an unknown long option") << QStringList{"--frobnicate"} << A::BadArguments << ""
                                            << "«--frobnicate»";
    QTest::newRow("an unknown short option") << QStringList{"-x", "a.morvcl"} << A::BadArguments << ""
                                             << "«-x»";
    // The message quotes the name without its value: the closing quotation mark comes straight
    // after --colour.
    QTest::newRow("an unknown option with a value") << QStringList{"--colour=red"} << A::BadArguments << ""
                                                    << "«--colour»";
    QTest::newRow("two files") << QStringList{"a.morvcl", "b.morvcl"} << A::BadArguments << ""
                               << "«b.morvcl»";
    // The first file ends the options, so --help is here a second file and is refused as one. The
    // same happens to a subcommand's name in the last row.
    QTest::newRow("an option after the file is no option")
        << QStringList{"a.morvcl", "--help"} << A::BadArguments << ""
        << "«--help»";
    QTest::newRow("a subcommand not first") << QStringList{"a.morvcl", "calendar"} << A::BadArguments << ""
                                            << "«calendar»";
}

// The parser expects the whole argument list, program name first, so the name is put in front;
// without it the first real word would be taken for the name.
void TestCommandLine::parses() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, file);
    QFETCH(QString, errorNames);
    const CommandLine c = parseCommandLine(QStringList{QStringLiteral("morvantile")} + arguments);
    QCOMPARE(c.action, action);
    QCOMPARE(c.file, file);
    // An empty expectation is a check too: these rows must produce no error text at all.
    if (errorNames.isEmpty())
        QVERIFY(c.error.isEmpty());
    else
        QVERIFY2(c.error.contains(errorNames), qPrintable(c.error));
}

// Output is compared whole, so a stray line on either stream fails the row. Version and help text
// come from the same functions the test can call, which shows that the program prints them
// unaltered, with exit code 0. A refusal leaves standard output empty and exits with 2.
void TestCommandLine::answersWithoutAWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "morvantile " + programVersion() + "\n"
                               << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << commandLineHelp() << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << ""
                                    << "morvantile: неизвестный параметр «--frobnicate»\n"
                                       "Справка: morvantile --help\n";
}

void TestCommandLine::answersWithoutAWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, out);
    QCOMPARE(r.err, err);
}

void TestCommandLine::helpListsCommandsOptionsAndExitCodes() {
    const QString help = commandLineHelp();
    // The literals are UTF-8, hence the conversion before the search; the raw item serves as the
    // failure text.
    for (const char* item :
         {"morvantile -- ФАЙЛ", "calendar", "dump", "export", "--help", "--version", "--manual-path",
          "0  выполнено", "1  файл не удалось прочитать или записать", "2  неверные аргументы"})
        QVERIFY2(help.contains(QString::fromUtf8(item)), item);
    // This has to come first: front() must not be called on an empty string, and a failed QVERIFY
    // leaves the function.
    QVERIFY(!programVersion().isEmpty());
    QVERIFY(programVersion().front().isDigit());
}

// Each subcommand's --help (anywhere after its name) lists every option the
// subcommand reads and the exit codes, on standard output, without a display.
void TestCommandLine::subcommandHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("options");
    const QStringList calendar{"--kind",  "--year",  "--month", "--from", "--to",
                               "--sheet", "--scale", "--at",    "--out",  "--json"};
    QTest::newRow("calendar") << QStringList{"calendar", "--help"} << calendar;
    // The request is incomplete, with neither a year nor an output option, yet help is given with
    // exit code 0. So help takes precedence over the check for completeness.
    QTest::newRow("calendar, -h after options") << QStringList{"calendar", "--kind", "180", "-h"} << calendar;
    QTest::newRow("dump") << QStringList{"dump", "--help"} << QStringList{"--key"};
    QTest::newRow("export") << QStringList{"export", "--help"} << QStringList{"--scale", "--key"};
}

void TestCommandLine::subcommandHelp() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, options);
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.startsWith(QStringLiteral("Использование: morvantile ") + arguments.first()),
             qPrintable(r.out));
    // The entries common to the subcommands are added here, so the rows list only what is their
    // own.
    for (const QString& o : options + QStringList{"--help", "0  выполнено", "2  неверные аргументы"})
        QVERIFY2(r.out.contains(o), qPrintable(o));
}

void TestCommandLine::subcommandRefusesAnUnknownOption_data() {
    QTest::addColumn<QStringList>("arguments");
    // Apart from --bogus these arguments form a complete request, so nothing else can be the cause
    // of the refusal.
    QTest::newRow("calendar") << QStringList{"calendar", "--kind",  "180",   "--year",
                                             "2027",     "--bogus", "--json"};
    // The test creates no x.morvcl. Exit code 2 rather than 1, the code for a file that cannot be
    // read, shows that the option is refused before the file matters.
    QTest::newRow("dump") << QStringList{"dump", "x.morvcl", "--bogus"};
    QTest::newRow("export") << QStringList{"export", "x.morvcl", "x.pdf", "--bogus"};
}

void TestCommandLine::subcommandRefusesAnUnknownOption() {
    QFETCH(QStringList, arguments);
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains(QStringLiteral("--bogus")), qPrintable(r.err));
}

void TestCommandLine::manualFolder_data() {
    QTest::addColumn<QStringList>("pages"); // index pages made under the temporary root
    QTest::addColumn<QString>("found");     // relative to the root; empty for none
    QTest::newRow("beside the program (the build folder)")
        << QStringList{"bin/help/index.html"} << "bin/help";
    QTest::newRow("installed under share")
        << QStringList{"share/morvantile/help/index.html"} << "share/morvantile/help";
    // The share page is listed, and so created, first; the result must depend on the order of the
    // search and not on that of creation.
    QTest::newRow("beside the program comes first")
        << QStringList{"share/morvantile/help/index.html", "bin/help/index.html"} << "bin/help";
    // The folder exists but holds only a style sheet, so a search that looked for the folder alone
    // would fail this row.
    QTest::newRow("a folder without its index page is no manual") << QStringList{"bin/help/style.css"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

// The bin folder stands for the one the program lies in, and is made even for rows without a
// manual. The temporary tree is removed when the function returns, so rows do not affect each
// other.
void TestCommandLine::manualFolder() {
    QFETCH(QStringList, pages);
    QFETCH(QString, found);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    for (const QString& page : pages) {
        // Opening a file for writing does not create its folders, so they are made first. The
        // pages stay empty, since only their presence counts.
        QVERIFY(QDir(root.path()).mkpath(QFileInfo(page).path()));
        QFile f(root.filePath(page));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // No manual is expected as an empty string, which must not be joined to the root, or the root
    // itself would be expected. Paths are compared as text, so the result must come cleaned:
    // root/share/morvantile/help, not root/bin/../share/morvantile/help.
    const QString expected = found.isEmpty() ? QString() : QDir::cleanPath(root.filePath(found));
    QCOMPARE(manualFolderNear(root.filePath(QStringLiteral("bin"))), expected);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
