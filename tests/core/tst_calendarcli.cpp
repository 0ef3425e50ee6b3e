/*
 * Runs the `calendar` subcommand with different arguments and checks its exit code, its JSON and
 * the file it writes. Table-driven tests take their rows from the matching `_data` slot; the
 * others spell out their arguments. Calendars are judged by the flat `nodes` array of the JSON,
 * where `level`, `kind` and `stateNumber` tell the nodes apart. One test also feeds the written
 * project to the `dump` subcommand and compares the two node lists.
 */
#include "ProgramRun.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// `morvantile calendar …` run as a program: JSON on standard output, or a
// message on standard error with exit code 2.
class TestCalendarCli : public QObject {
    Q_OBJECT

private slots:
    void builds_data();
    void builds();
    void allYears();
    void writesAProjectFileThatDumpReads();
    void badArguments_data();
    void badArguments();

private:
    using Run = ProgramRun;
    // The subcommand defaults to `calendar`; only the dump check passes another one.
    static Run run(const QStringList& arguments, const QString& subcommand = QStringLiteral("calendar")) {
        return runProgram(subcommand, arguments);
    }
};

void TestCalendarCli::builds_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<int>("pixelsPerCm");
    QTest::addColumn<QPoint>("titleAt"); // left edge before the title moves, top
    QTest::addColumn<int>("dates");
    // 21 cm at 45 pixels per centimetre is 945 pixels. 2015 is a common year, hence 365 dates.
    QTest::newRow("year calendar on A4")
        << QStringList{"--kind", "180", "--year", "2015", "--json"} << "Вертикальный календарь стандартный"
        << QSize(945, 1336) << 45 << QPoint(1, 1) << 365;
    // 9 × 5 cm at 90 pixels per centimetre is 810 × 450. 2100 is divisible by 100 but not by 400,
    // so its February has 28 days.
    QTest::newRow("one month on a business card")
        << QStringList{"--kind", "189", "--year", "2100", "--month", "2", "--sheet", "9x5", "--json"}
        << "Обычный (табличный) горизонтальный" << QSize(810, 450) << 90 << QPoint(1, 1) << 28;
    // 2016 is a leap year, so 29 dates; the title starts from the point given by --at.
    QTest::newRow("linear month at a point")
        << QStringList{"--kind", "191", "--year", "2016", "--month", "2", "--at", "200,300", "--json"}
        << "Линейный горизонтальный" << QSize(945, 1336) << 45 << QPoint(200, 300) << 29;
    // Sizes on the command line may use a decimal comma. 84.1 cm at 11 pixels per centimetre is
    // 925 pixels, 118.9 cm is 1308. The expected count is 336 + 217 = 553.
    QTest::newRow("multi-year on A0, reduced scale")
        << QStringList{"--kind", "192", "--from", "2000", "--to", "2060", "--sheet", "84,1x118,9", "--json"}
        << "Многолетний вертикальный календарь" << QSize(925, 1308) << 11 << QPoint(1, 1) << 12 * 28 + 7 * 31;
}

void TestCalendarCli::builds() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, caption);
    QFETCH(QSize, sheet);
    QFETCH(int, pixelsPerCm);
    QFETCH(QPoint, titleAt);
    QFETCH(int, dates);
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 0);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(r.out, &error).object();
    // Checked before the contents, so that broken JSON is reported as such and not as a wrong
    // sheet size.
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject s = o.value("sheet").toObject();
    QCOMPARE(QSize(s.value("width").toInt(), s.value("height").toInt()), sheet);
    QCOMPARE(s.value("pixelsPerCm").toInt(), pixelsPerCm);
    const QJsonArray nodes = o.value("nodes").toArray();
    // The project node comes first and the calendar directly after it. A missing element reads as
    // an empty object and fails the comparison.
    QCOMPARE(nodes[0].toObject().value("text").toString(), QStringLiteral("Проект"));
    QCOMPARE(nodes[1].toObject().value("text").toString(), caption + QStringLiteral("_1"));
    QCOMPARE(nodes[1].toObject().value("level").toInt(), 1);
    int dateLabels = 0;
    for (const QJsonValue& v : nodes) {
        const QJsonObject n = v.toObject();
        // Two state numbers count as dates. The level test leaves out the project and the calendar
        // node, which lie at levels 0 and 1.
        if (n.value("level").toInt() >= 2 &&
            (n.value("stateNumber").toInt() == 12 || n.value("stateNumber").toInt() == 120))
            ++dateLabels;
        if (n.contains("properties")) {
            const QJsonObject p = n.value("properties").toObject();
            QCOMPARE(p.value("Caption").toString(), n.value("text").toString());
            QCOMPARE(p.value("Alignment").toString(), QStringLiteral("taCenter"));
            QCOMPARE(p.value("Font.Name").toString(), QStringLiteral("default"));
            // A missing height would read as 0 and fail here too.
            QVERIFY(p.value("Font.Height").toInt() < 0);
        }
    }
    QCOMPARE(dateLabels, dates);
    // The first label is the title, at the origin.
    QJsonObject title;
    // Only the first node of kind 2 is looked at. Without one, title stays empty and its Top reads
    // as 0, which no row expects.
    for (const QJsonValue& v : nodes)
        if (v.toObject().value("kind").toInt() == 2) {
            QCOMPARE(v.toObject().value("stateNumber").toInt(), 9);
            title = v.toObject().value("properties").toObject();
            break;
        }
    QCOMPARE(title.value("Top").toInt(), titleAt.y());
    // Only a lower bound: the title may be moved right from the left edge, by an amount the rows
    // don't give.
    QVERIFY(title.value("Left").toInt() >= titleAt.x());
    QCOMPARE(title.value("Font.Color").toString(), QStringLiteral("clRed"));
}

// All years 0 … 9999 do not fit one letter table (100 has no 29 February):
// the command says so, names the widest span from 0 and builds nothing; the
// widest span of the 20th and 21st centuries builds, one year label each.
void TestCalendarCli::allYears() {
    const Run refused = run({"--kind", "193", "--from", "0", "--to", "9999", "--json"});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(refused.out.isEmpty());
    QVERIFY2(QString::fromUtf8(refused.err).contains(QStringLiteral("одна таблица вмещает годы 0–99")),
             refused.err.constData());

    // 1901 to 2099 is 199 years. 1900 and 2100 have no 29 February but 2000 has, so within the
    // span every fourth year is a leap year.
    const Run r = run({"--kind", "193", "--from", "1901", "--to", "2099", "--json"});
    QCOMPARE(r.exitCode, 0);
    const QJsonArray nodes = QJsonDocument::fromJson(r.out).object().value("nodes").toArray();
    int years = 0;
    for (const QJsonValue& v : nodes)
        if (v.toObject().value("stateNumber").toInt() == 10) {
            // Captions that aren't numbers are passed over, so another label with the same state
            // number doesn't raise the count.
            bool number = false;
            v.toObject().value("text").toString().toInt(&number);
            years += number ? 1 : 0;
        }
    QCOMPARE(years, 199);
}

// The project file written by --out holds the same calendar, node for node.
void TestCalendarCli::writesAProjectFileThatDumpReads() {
    QTemporaryDir dir;
    const QString file = dir.filePath("february.morvcl");
    // With both --out and --json the file is written and the JSON still goes to standard output,
    // which gives the list to compare with.
    const Run built = run({"--kind", "188", "--year", "2010", "--month", "2", "--out", file, "--json"});
    QCOMPARE(built.exitCode, 0);
    QVERIFY(QFile::exists(file));
    const Run dumped = run({file}, QStringLiteral("dump"));
    QCOMPARE(dumped.exitCode, 0);
    // Reduces each node to "text/kind", in order. Positions and fonts are not compared here.
    auto texts = [](const QJsonArray& nodes) {
        QStringList out;
        for (const QJsonValue& v : nodes)
            out << v.toObject().value("text").toString() + "/" +
                       QString::number(v.toObject().value("kind").toInt());
        return out;
    };
    // `calendar` puts the nodes at the top of its JSON, `dump` puts them under `content`.
    const QJsonArray original = QJsonDocument::fromJson(built.out).object().value("nodes").toArray();
    const QJsonArray reread =
        QJsonDocument::fromJson(dumped.out).object().value("content").toObject().value("nodes").toArray();
    // The 28 dates of February 2010 alone need that many nodes; the check also keeps two empty
    // lists from passing as equal.
    QVERIFY(original.size() > 28);
    QCOMPARE(texts(reread), texts(original));
    // Only --out: nothing on standard output.
    const Run quiet = run({"--kind", "188", "--year", "2010", "--month", "2", "--out", file});
    QCOMPARE(quiet.exitCode, 0);
    QVERIFY(quiet.out.isEmpty());
}

void TestCalendarCli::badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown kind") << QStringList{"--kind", "200", "--year", "2015", "--json"};
    QTest::newRow("year 10000") << QStringList{"--kind", "180", "--year", "10000", "--json"};
    QTest::newRow("month 13") << QStringList{"--kind", "188", "--year", "2015", "--month", "13", "--json"};
    QTest::newRow("from > to") << QStringList{"--kind", "193", "--from", "2015", "--to", "2014", "--json"};
    // Both ends are valid years and in order; the span is refused because 2100 breaks the
    // four-year rhythm of leap years.
    QTest::newRow("2090–2130 across 2100")
        << QStringList{"--kind", "192", "--from", "2090", "--to", "2130", "--json"};
    // The accepted form separates width and height with `x`, as in 9x5.
    QTest::newRow("malformed size") << QStringList{"--kind",  "180",   "--year", "2015",
                                                   "--sheet", "21*29", "--json"};
    QTest::newRow("no arguments") << QStringList{};
}

void TestCalendarCli::badArguments() {
    QFETCH(QStringList, arguments);
    const Run r = run(arguments);
    // Every row must end with the same exit code and leave standard output empty, so a caller
    // never takes a message for JSON.
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    // A message in Russian: it holds Cyrillic letters.
    QVERIFY2(QString::fromUtf8(r.err).contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))),
             r.err.constData());
}

QTEST_GUILESS_MAIN(TestCalendarCli)
#include "tst_calendarcli.moc"
