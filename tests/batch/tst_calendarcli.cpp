/*
 * Runs the `calendar` subcommand as a separate process and judges it by exit code, standard
 * output, standard error and the files it writes. Fresh calendars are checked by walking the flat
 * `nodes` array of the JSON, where `level` gives the nesting and `stateNumber` the role of a
 * label. The `--restyle-from` tests first write a project, mostly with the program's own classes
 * in this process, then let the program build the next year from it. The result is read back from
 * the container or from JSON. Exit code 2 stands for arguments or day files that are refused, 1
 * for a project that cannot be read.
 */
#include "CalendarLookSupport.h"
#include "ProgramRun.h"
#include "base/Sheet.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarLook.h"
#include "calendar/CalendarStyling.h"
#include "persist/Container.h"
#include "persist/ProgramSettings.h"
#include "persist/ProjectContent.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <map>
#include <set>

// `morvantile calendar …` run as a program: JSON on standard output, or a
// message on standard error with exit code 2.
class TestCalendarCli : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: `builds_data` fills the table and `builds` then runs once
    // per row, so the two have to be renamed together.
    void builds_data();
    void builds();
    void allYears();
    void writesAProjectFileThatDumpReads();
    void badArguments_data();
    void badArguments();
    void restyleFromKeepsTheLookAndTheProject();
    void restyleFromKeepsTheCipher();
    void restyleFromKeepsSingleDaysAndElementsInside();
    void restyleFromRefusesWhatItCannotServe_data();
    void restyleFromRefusesWhatItCannotServe();
    void holidaysOnTheCommandLine();
    void daysFromFiles_data();
    void daysFromFiles();
    void restyleFromKeepsHolidaysAndTakesTheFileAgain();

private:
    using Run = ProgramRun;
    // Tests name only the arguments that matter to them; the subcommand is given explicitly just
    // where a written project is read back with `dump`.
    static Run run(const QStringList& arguments, const QString& subcommand = QStringLiteral("calendar")) {
        return runProgram(subcommand, arguments);
    }
};

// Each row gives the arguments and the size, scale, title position and number of date labels
// expected in the JSON. The sheet is in pixels, that is, centimetres times `pixelsPerCm`.
void TestCalendarCli::builds_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<int>("pixelsPerCm");
    QTest::addColumn<QPoint>("titleAt"); // left edge before the title moves, top
    QTest::addColumn<int>("dates");
    // No `--sheet` means A4: 21 cm × 45 = 945, and 29.7 × 45 = 1336.5 is expected as 1336. The
    // last row expects 118.9 × 11 = 1307.9 as 1308, so neither cutting off the fraction nor
    // rounding each half up would satisfy both.
    QTest::newRow("year calendar on A4")
        << QStringList{"--kind", "180", "--year", "2015", "--json"} << "Вертикальный календарь стандартный"
        << QSize(945, 1336) << 45 << QPoint(1, 1) << 365;
    // 9 × 5 cm at 90 pixels per centimetre gives 810 × 450. February 2100 has 28 dates because a
    // century year not divisible by 400 is no leap year.
    QTest::newRow("one month on a business card")
        << QStringList{"--kind", "189", "--year", "2100", "--month", "2", "--sheet", "9x5", "--json"}
        << "Обычный (табличный) горизонтальный" << QSize(810, 450) << 90 << QPoint(1, 1) << 28;
    // `--at` moves the origin of the calendar, so the title is expected at top 300 rather than 1.
    // February 2016 belongs to a leap year, hence 29 dates.
    QTest::newRow("linear month at a point")
        << QStringList{"--kind", "191", "--year", "2016", "--month", "2", "--at", "200,300", "--json"}
        << "Линейный горизонтальный" << QSize(945, 1336) << 45 << QPoint(200, 300) << 29;
    // The decimal comma is accepted in `--sheet`. The 336 + 217 = 553 date labels are far fewer
    // than the days of 61 years, so this kind does not have one label per day of its range.
    QTest::newRow("multi-year on A0, reduced scale")
        << QStringList{"--kind", "192", "--from", "2000", "--to", "2060", "--sheet", "84,1x118,9", "--json"}
        << "Многолетний вертикальный календарь" << QSize(925, 1308) << 11 << QPoint(1, 1) << 12 * 28 + 7 * 31;
}

// Checks one calendar from the outside in: sheet, the two head nodes, the common properties of its
// labels, the number of dates and last the title.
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
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject s = o.value("sheet").toObject();
    QCOMPARE(QSize(s.value("width").toInt(), s.value("height").toInt()), sheet);
    QCOMPARE(s.value("pixelsPerCm").toInt(), pixelsPerCm);
    const QJsonArray nodes = o.value("nodes").toArray();
    // Node order matters: the project comes first and the calendar second, at level 1. Reading
    // past the end of a const QJsonArray yields an undefined value, so a short array fails the
    // comparison instead of crashing.
    QCOMPARE(nodes[0].toObject().value("text").toString(), QStringLiteral("Проект"));
    QCOMPARE(nodes[1].toObject().value("text").toString(), caption + QStringLiteral("_1"));
    QCOMPARE(nodes[1].toObject().value("level").toInt(), 1);
    int dateLabels = 0;
    for (const QJsonValue& v : nodes) {
        const QJsonObject n = v.toObject();
        // Both roles count as dates, 12 for a weekday and 120 for a weekend. Level 2 and deeper
        // leaves out the project and the calendar node itself.
        if (n.value("level").toInt() >= 2 &&
            (n.value("stateNumber").toInt() == 12 || n.value("stateNumber").toInt() == 120))
            ++dateLabels;
        // Only nodes that carry `properties` are compared here; the others have no caption or font
        // to look at.
        if (n.contains("properties")) {
            const QJsonObject p = n.value("properties").toObject();
            QCOMPARE(p.value("Caption").toString(), n.value("text").toString());
            QCOMPARE(p.value("Alignment").toString(), QStringLiteral("taCenter"));
            QCOMPARE(p.value("Font.Name").toString(), QStringLiteral("default"));
            QVERIFY(p.value("Font.Height").toInt() < 0);
        }
    }
    QCOMPARE(dateLabels, dates);
    // The first label is the title, at the origin.
    QJsonObject title;
    for (const QJsonValue& v : nodes)
        if (v.toObject().value("kind").toInt() == 2) {
            QCOMPARE(v.toObject().value("stateNumber").toInt(), 9);
            title = v.toObject().value("properties").toObject();
            break;
        }
    // The top must match exactly, while the title may have moved right from the origin, so its
    // left edge has only a lower bound. Had no label been found, `title` would be empty and Top
    // would read as 0, which fails here.
    QCOMPARE(title.value("Top").toInt(), titleAt.y());
    QVERIFY(title.value("Left").toInt() >= titleAt.x());
    QCOMPARE(title.value("Font.Color").toString(), QStringLiteral("clRed"));
}

// All years 0 … 9999 are one table, each year once; so are the 20th and 21st centuries.
void TestCalendarCli::allYears() {
    // The first range gives 10000 years, the second 199. The sheet of 1000 × 1000 cm is needed for
    // the first one: on the default A4 the same range is refused because no font fits, as a row of
    // `badArguments_data` checks.
    for (const auto& [from, to] : {std::pair{0, 9999}, std::pair{1901, 2099}}) {
        const Run r = run({"--kind", "193", "--from", QString::number(from), "--to", QString::number(to),
                           "--sheet", "1000x1000", "--json"});
        QCOMPARE(r.exitCode, 0);
        const QJsonArray nodes = QJsonDocument::fromJson(r.out).object().value("nodes").toArray();
        QSet<int> years;
        int labels = 0;
        for (const QJsonValue& v : nodes)
            if (v.toObject().value("stateNumber").toInt() == 10) {
                // Labels of role 10 whose text is not a number are passed over; `number` also
                // tells a real year 0 from the 0 that a failed conversion returns.
                bool number = false;
                const int year = v.toObject().value("text").toString().toInt(&number);
                if (number) {
                    years.insert(year);
                    ++labels;
                }
            }
        // The two checks work as a pair. The label count would accept one year shown twice in
        // place of another, and the set would hide a repeated label; when both equal the length of
        // the range, no year is repeated.
        QCOMPARE(labels, to - from + 1);
        QCOMPARE(years.size(), to - from + 1);
    }
}

// The project file written by --out holds the same calendar, node for node.
void TestCalendarCli::writesAProjectFileThatDumpReads() {
    QTemporaryDir dir;
    const QString file = dir.filePath("february.morvcl");
    // With both `--out` and `--json` the program writes the file and prints the JSON, which lets
    // one run supply both sides of the comparison.
    const Run built = run({"--kind", "188", "--year", "2010", "--month", "2", "--out", file, "--json"});
    QCOMPARE(built.exitCode, 0);
    QVERIFY(QFile::exists(file));
    const Run dumped = run({file}, QStringLiteral("dump"));
    QCOMPARE(dumped.exitCode, 0);
    // Reduces each node to "text/kind", so the order, texts and kinds of the nodes are compared,
    // but not positions or fonts.
    auto texts = [](const QJsonArray& nodes) {
        QStringList out;
        for (const QJsonValue& v : nodes)
            out << v.toObject().value("text").toString() + "/" +
                       QString::number(v.toObject().value("kind").toInt());
        return out;
    };
    const QJsonArray original = QJsonDocument::fromJson(built.out).object().value("nodes").toArray();
    // `dump` nests the nodes one step deeper, under `content`, than `calendar` does.
    const QJsonArray reread =
        QJsonDocument::fromJson(dumped.out).object().value("content").toObject().value("nodes").toArray();
    // Two empty arrays would compare equal, so the size is checked first: February 2010 has 28
    // dates, and the project, calendar and title nodes come on top of them.
    QVERIFY(original.size() > 28);
    QCOMPARE(texts(reread), texts(original));
    // Only --out: nothing on standard output.
    const Run quiet = run({"--kind", "188", "--year", "2010", "--month", "2", "--out", file});
    QCOMPARE(quiet.exitCode, 0);
    QVERIFY(quiet.out.isEmpty());
}

// Each row must end in exit code 2 with nothing on standard output, although nearly all of them
// ask for `--json`.
void TestCalendarCli::badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown kind") << QStringList{"--kind", "200", "--year", "2015", "--json"};
    QTest::newRow("year 10000") << QStringList{"--kind", "180", "--year", "10000", "--json"};
    QTest::newRow("month 13") << QStringList{"--kind", "188", "--year", "2015", "--month", "13", "--json"};
    QTest::newRow("from > to") << QStringList{"--kind", "193", "--from", "2015", "--to", "2014", "--json"};
    QTest::newRow("0–9999 on A4: no font fits")
        << QStringList{"--kind", "193", "--from", "0", "--to", "9999", "--json"};
    QTest::newRow("malformed size") << QStringList{"--kind",  "180",   "--year", "2015",
                                                   "--sheet", "21*29", "--json"};
    QTest::newRow("no arguments") << QStringList{};
    // No such project is created by this test, yet the code expected is 2 and not the 1 of a
    // missing project: the clash of `--sheet` with `--restyle-from` has to be found before the
    // file is opened.
    QTest::newRow("a sheet for a calendar built again")
        << QStringList{"--restyle-from", "old.morvcl", "--year", "2027", "--sheet", "9x5", "--json"};
    // `--key` goes with `--restyle-from`; for a calendar built from nothing there is no project to
    // read with it.
    QTest::newRow("a cipher without a project")
        << QStringList{"--kind", "180", "--year", "2027", "--key", "k", "--json"};
}

void TestCalendarCli::badArguments() {
    QFETCH(QStringList, arguments);
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    // A message in Russian: it holds Cyrillic letters.
    QVERIFY2(QString::fromUtf8(r.err).contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))),
             r.err.constData());
}

namespace {
// The key for projects written without a cipher of their own. Runs without `--key` have to open
// what the tests wrote under it, so it is taken from the program's settings rather than fixed
// here.
QByteArray fileKey() {
    return ProgramSettings::load(settingsFolderPath()).initialKey.toUtf8();
}

// A project on A4 with a text and a restyled calendar of `kind` for `dates`
// placed at (120, 90), written to `file` under `key`.
void writeRestyledProject(const QString& file, TObjectKind kind, const CalendarDates& dates,
                          const QByteArray& key = fileKey()) {
    TObjectTree tree;
    TObjectNode* project = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
    TObjectNode* text = tree.appendChild(project, QStringLiteral("Подпись"), Kind::Text);
    text->object = std::make_unique<TPageObject>(ObjectClass::Label);
    text->object->label.caption = QStringLiteral("Наш календарь");
    TObjectNode* calendar = tree.appendChild(project, QStringLiteral("Календарь семьи"), kind);
    CalendarLayout layout;
    layout.originX = 120;
    layout.originY = 90;
    // The labels go under the existing `calendar` node, so the calendar keeps the name "Календарь
    // семьи" given above.
    CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
    // The calendar gets the room right of and below its origin: 945 − 120 = 825 by 1336 − 90 =
    // 1246 pixels. The labels must exist before `restyleCalendar` can change them, so the build
    // comes first.
    buildCalendar(build, kind, dates, 945 - 120, 1336 - 90);
    restyleCalendar(calendar);
    TSheet sheet;
    // Sheet edges are coordinates counted from `TSheet::Origin`, not sizes, so the width of 945 is
    // added to it.
    sheet.rightEdge = TSheet::Origin + 945;
    sheet.bottomEdge = TSheet::Origin + 1336;
    WriteProjectFile(file, QStringLiteral("Семья"), tree, sheet, key);
}

// Returns empty content if the container cannot be read with the default key. Callers therefore
// check `nodes.tree` before they follow it.
ProjectContent readProject(const QString& file) {
    const std::optional<QByteArray> bytes = ReadContainer(file, fileKey());
    if (!bytes)
        return {};
    return ReadProjectContent(*bytes);
}
} // namespace

// The calendar of a saved project, built again by `calendar --restyle-from`
// for the next year, is label for label the same restyling of a fresh build;
// the project's other elements, title and sheet stay.
void TestCalendarCli::restyleFromKeepsTheLookAndTheProject() {
    QTemporaryDir dir;
    const QString old = dir.filePath("семья 2026.morvcl");
    const QString next = dir.filePath("семья 2027.morvcl");
    writeRestyledProject(old, CalendarKind::YearHorizontalExtended, CalendarDates{2026, 1, 2000, 2015});
    const Run r = run({"--restyle-from", old, "--year", "2027", "--out", next});
    // On failure the program's own message from standard error is shown, which says more than the
    // bare exit code.
    QVERIFY2(r.exitCode == 0, r.err.constData());

    const ProjectContent written = readProject(next);
    QVERIFY(written.nodes.tree);
    QCOMPARE(written.title, QStringLiteral("Семья"));
    QCOMPARE(written.sheet.rightEdge, TSheet::Origin + 945);
    TObjectNode* project = written.nodes.tree->root();
    QCOMPARE(project->childCount(), 2);
    QCOMPARE(project->child(0)->object->label.caption, QStringLiteral("Наш календарь"));
    TObjectNode* calendar = project->child(1);
    QCOMPARE(calendar->text, QStringLiteral("Календарь семьи"));

    const QString expectedFile = dir.filePath("expected.morvcl");
    // The expected calendar never passes through `--restyle-from`: it is built for 2027 directly
    // and restyled by the same helper. It is also written and read back, so that both sides have
    // gone through the file format.
    writeRestyledProject(expectedFile, CalendarKind::YearHorizontalExtended,
                         CalendarDates{2027, 1, 2000, 2015});
    const ProjectContent expected = readProject(expectedFile);
    QCOMPARE(described(calendar), described(expected.nodes.tree->root()->child(1)));
}

namespace {
// Finds a date by the name of the month node above it and its number without a leading zero; the
// first match wins. Weekdays and weekends are both searched, since the same date changes role from
// year to year. Returns null if there is none, as for 29 February in a common year, so a caller
// that dereferences the result must know that the date exists.
TObjectNode* dateOf(TObjectNode* calendar, const QString& month, int day) {
    TObjectNode* found = nullptr;
    TObjectTree::forEachIn(calendar, [&](TObjectNode* n) {
        if (!found && n->object && (n->stateNumber == crDate || n->stateNumber == crWeekendDate) &&
            n->parent()->text == month && n->object->label.caption == QString::number(day))
            found = n;
    });
    return found;
}
} // namespace

// A year calendar with 1 January green and bigger, the month names recoloured,
// one day hidden and a text inside "Январь" (and a 29 February of its own in a
// leap year): the next year keeps each, and the lost leap day is said.
void TestCalendarCli::restyleFromKeepsSingleDaysAndElementsInside() {
    const TColor green = rgbToColor(0, 160, 0), violet = rgbToColor(120, 0, 160);
    QTemporaryDir dir;
    const QString old = dir.filePath("2024.morvcl");
    const QString next = dir.filePath("2025.morvcl");
    {
        TObjectTree tree;
        TObjectNode* project = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
        TObjectNode* calendar =
            tree.appendChild(project, QStringLiteral("Календарь"), CalendarKind::YearVertical);
        CalendarLayout layout;
        layout.originX = 1;
        layout.originY = 1;
        CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
        // From the origin (1, 1) the room left on A4 is 945 − 1 = 944 by 1336 − 1 = 1335.
        buildCalendar(build, CalendarKind::YearVertical, CalendarDates{2024, 1, 2000, 2015}, 944, 1335);
        setFontColour(calendarLabels(calendar, CalendarRoleGroup::MonthNames), violet);
        TPageObject* newYear = dateOf(calendar, QStringLiteral("Январь"), 1)->object.get();
        setFontColour({newYear}, green);
        changeFontSizes({newYear}, 3);
        // 2024 has a 29 February and 2025 has not, so this change has nowhere to go and must be
        // reported.
        setFontColour({dateOf(calendar, QStringLiteral("Февраль"), 29)->object.get()}, green);
        dateOf(calendar, QStringLiteral("Апрель"), 12)->object->visible = false;
        // The month node is reached as the parent of one of its dates. Any date of January would
        // do.
        TObjectNode* january = dateOf(calendar, QStringLiteral("Январь"), 2)->parent();
        TObjectNode* note = tree.appendChild(january, QStringLiteral("День рождения"), Kind::Text);
        note->stateNumber = 24680;
        note->object = std::make_unique<TPageObject>(ObjectClass::Label);
        note->object->label.caption = note->text;
        TSheet sheet;
        sheet.rightEdge = TSheet::Origin + 945;
        sheet.bottomEdge = TSheet::Origin + 1336;
        WriteProjectFile(old, QStringLiteral("Праздники"), tree, sheet, fileKey());
    }
    const Run r = run({"--restyle-from", old, "--year", "2025", "--out", next});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // A look that cannot be carried over is no failure: the exit code stays 0 and the lost day is
    // named on standard error.
    QVERIFY2(QString::fromUtf8(r.err).contains(QStringLiteral("29 (Февраль)")), r.err.constData());

    const ProjectContent written = readProject(next);
    QVERIFY(written.nodes.tree);
    TObjectNode* calendar = written.nodes.tree->root()->child(0);
    QCOMPARE(calendarDatesShown(*calendar, builtInCalendarNames()).year, 2025);
    for (const TPageObject* o : calendarLabels(calendar, CalendarRoleGroup::MonthNames))
        QCOMPARE(o->label.font.color, violet);
    const TPageObject* newYear = dateOf(calendar, QStringLiteral("Январь"), 1)->object.get();
    const TPageObject* second = dateOf(calendar, QStringLiteral("Январь"), 2)->object.get();
    QCOMPARE(newYear->label.font.color, green);
    // The size is compared with the neighbouring date and not with a fixed number, because what
    // was changed is a difference of 3 from the ordinary size. 2 January also shows that the
    // changes did not spread to other dates.
    QCOMPARE(newYear->label.font.size(), second->label.font.size() + 3);
    QVERIFY(second->label.font.color != green);
    QVERIFY(!dateOf(calendar, QStringLiteral("Апрель"), 12)->object->visible);
    // The neighbour of the hidden day must still be visible, which shows that only 12 April was
    // hidden and not the whole month.
    QVERIFY(dateOf(calendar, QStringLiteral("Апрель"), 13)->object->visible);
    QVERIFY(!dateOf(calendar, QStringLiteral("Февраль"), 29));
    int found = 0;
    TObjectTree::forEachIn(calendar, [&](TObjectNode* n) {
        if (n->text == QStringLiteral("День рождения")) {
            ++found;
            // A failing QCOMPARE inside the lambda leaves only the lambda; the failure is still
            // recorded and the walk goes on. The count after it catches a text that is lost or
            // doubled.
            QCOMPARE(n->parent()->text, QStringLiteral("Январь"));
        }
    });
    QCOMPARE(found, 1);
}

// A project written with a cipher is read with --key, and the new one is
// written with the same cipher, never in the open.
void TestCalendarCli::restyleFromKeepsTheCipher() {
    QTemporaryDir dir;
    const QString old = dir.filePath("secret.morvcl");
    const QString next = dir.filePath("secret-2031.morvcl");
    writeRestyledProject(old, CalendarKind::MonthTableHorizontal, CalendarDates{2030, 6, 2000, 2015},
                         "тайна");
    // Without the cipher the project cannot be read, which is exit code 1: the arguments
    // themselves are in order.
    QCOMPARE(run({"--restyle-from", old, "--year", "2031", "--month", "6", "--json"}).exitCode, 1);
    const Run r =
        run({"--restyle-from", old, "--key", "тайна", "--year", "2031", "--month", "6", "--out", next});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Reading with the default key has to fail and reading with the cipher has to succeed. Either
    // check alone would not show that the new file was written with the cipher of the old one.
    QVERIFY(!ReadContainer(next, fileKey()));
    const std::optional<QByteArray> bytes = ReadContainer(next, QStringLiteral("тайна").toUtf8());
    QVERIFY(bytes);
    const ProjectContent c = ReadProjectContent(*bytes);
    QCOMPARE(calendarDatesShown(*c.nodes.tree->root()->child(1), builtInCalendarNames()).year, 2031);
}

// The project of the first two rows holds a calendar of kind 183, the number their messages name.
// `said` is a part of the message, so the rest of its wording may change.
void TestCalendarCli::restyleFromRefusesWhatItCannotServe_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("another kind") << QStringList{"--kind", "181", "--year", "2027"} << "вида 183, а не 181";
    QTest::newRow("dates of another kind")
        << QStringList{"--from", "2020", "--to", "2030"} << "Для вида 183 нужен параметр --year";
    QTest::newRow("a project without a calendar") << QStringList{"--year", "2027"} << "нет календаря";
}

void TestCalendarCli::restyleFromRefusesWhatItCannotServe() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString file = dir.filePath("project.morvcl");
    // The row's name decides which project is written, so the text here must stay the same as in
    // the data function.
    if (QTest::currentDataTag() == QLatin1String("a project without a calendar")) {
        TObjectTree tree;
        tree.setRoot(QStringLiteral("Проект"), Kind::Project);
        WriteProjectFile(file, QStringLiteral("Пусто"), tree, TSheet{}, fileKey());
    } else {
        writeRestyledProject(file, CalendarKind::YearHorizontalExtended, CalendarDates{});
    }
    // Keeps the bytes of the project to show later that a refused run left it untouched.
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString out = dir.filePath("out.morvcl");
    // Both outputs are requested, so the checks below cover both: no JSON printed and no file
    // created.
    const Run r = run(QStringList{"--restyle-from", file, "--out", out, "--json"} + arguments);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(QString::fromUtf8(r.err).contains(said), r.err.constData());
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(out));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);

    const Run missing =
        run({"--restyle-from", dir.filePath("нет такого.morvcl"), "--year", "2027", "--json"});
    // A project that does not exist gives 1, unlike the refusals above, which give 2 for a project
    // that was read but does not suit the arguments.
    QCOMPARE(missing.exitCode, 1);
}

namespace {
// Month and day of each date label of a calendar's JSON, with its role.
std::map<std::pair<int, int>, int> dateRoles(const QByteArray& json) {
    const QStringList months{"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                             "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    const QJsonArray nodes = QJsonDocument::fromJson(json).object().value("nodes").toArray();
    // A node's parent is the last node of one level less before it.
    std::map<int, QString> textAtLevel;
    std::map<std::pair<int, int>, int> out;
    for (const QJsonValue& v : nodes) {
        const QJsonObject o = v.toObject();
        const int level = o.value("level").toInt();
        // Parents come before their children, so the entry one level up is the current parent
        // whenever a node is read. Entries of deeper levels may be left from an earlier branch,
        // but are overwritten before they are used.
        textAtLevel[level] = o.value("text").toString();
        const int role = o.value("stateNumber").toInt();
        if (o.value("kind").toInt() != 2 || (role != 12 && role != 120 && role != 121))
            continue;
        // With "Март" one level above a label "9" the key is {3, 9}. An unknown name gives −1 + 1
        // = 0, a month that no check asks for.
        const int month = int(months.indexOf(textAtLevel[level - 1])) + 1;
        out[{month, o.value("text").toString().toInt()}] = role;
    }
    return out;
}

bool isWeekend(int y, int m, int d) {
    using namespace std::chrono;
    // ISO numbering runs from Monday 1 to Sunday 7, so 6 and 7 are the weekend: 13 November 2027,
    // a Saturday, gives 6. This is reckoned apart from the program under test.
    return weekday{sys_days{year{y} / month{unsigned(m)} / day{unsigned(d)}}}.iso_encoding() >= 6;
}

// Returns an empty path if the file cannot be opened or not all bytes are written. The file is
// closed on return, so its content is complete before the program is started on it.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return {};
    return path;
}
} // namespace

// calendar --kind 180 --year 2027 --holidays: exactly the holidays and every
// Saturday and Sunday in the weekend role, every other date a weekday.
void TestCalendarCli::holidaysOnTheCommandLine() {
    const std::set<std::pair<int, int>> holidays = {{1, 1}, {1, 2}, {1, 3},  {1, 4},  {1, 5},
                                                    {1, 6}, {1, 7}, {1, 8},  {2, 23}, {3, 8},
                                                    {5, 1}, {5, 9}, {6, 12}, {11, 4}};
    const Run r = run({"--kind", "180", "--year", "2027", "--holidays", "--json"});
    QCOMPARE(r.exitCode, 0);
    const auto roles = dateRoles(r.out);
    QCOMPARE(int(roles.size()), 365);
    for (const auto& [date, role] : roles) {
        // A holiday that falls on a weekend brings no substitute day: 9 May 2027 is a Sunday, and
        // Monday 10 May must still have the weekday role.
        const bool off = holidays.count(date) || isWeekend(2027, date.first, date.second);
        if (role != (off ? 120 : 12))
            QFAIL(qPrintable(QStringLiteral("%1.%2: %3").arg(date.second).arg(date.first).arg(role)));
    }
    const Run plain = run({"--kind", "180", "--year", "2027", "--json"});
    // 7 January 2027 is a Thursday, so without `--holidays` it must be an ordinary weekday. That
    // shows the switch, and not the weekend rule, coloured it above. `at` throws if the date is
    // absent.
    QCOMPARE(dateRoles(plain.out).at({1, 7}), 12);
}

void TestCalendarCli::daysFromFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("badLine");
    // The same three days as in the text row. The yearly event starts in 1980 and must reach 2027
    // through its rule. The fourth event has no date, and the line reported for it is 20, its
    // BEGIN:VEVENT.
    QTest::newRow("iCalendar") << "дни.ics"
                               << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//RU\r\n"
                                             "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270309\r\n"
                                             "SUMMARY:Концерт\r\nEND:VEVENT\r\n"
                                             "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:19800614\r\n"
                                             "RRULE:FREQ=YEARLY\r\nSUMMARY:День рождения\r\nEND:VEVENT\r\n"
                                             "BEGIN:VEVENT\r\nUID:c\r\nDTSTART;VALUE=DATE:20271113\r\n"
                                             "SUMMARY:рабочий\r\nEND:VEVENT\r\n"
                                             "BEGIN:VEVENT\r\nUID:d\r\nSUMMARY:нет даты\r\nEND:VEVENT\r\n"
                                             "END:VCALENDAR\r\n")
                               << 20;
    QTest::newRow("text") << "дни.txt"
                          << QByteArray("09.03.2027 Концерт\n14.06 День рождения\n13.11.2027 рабочий\n"
                                        "30.02.2027 выходной\n")
                          << 4;
}

// --days with a one-day event on 9 March 2027, a yearly birthday on 14 June
// and a working Saturday: the three in their roles, the bad line told by its
// number, the calendar built. Then a production calendar of 2027 in the data
// set's form, and a file that is not there.
void TestCalendarCli::daysFromFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, badLine);
    QTemporaryDir dir;
    const QString file = writeFile(dir, name, content);
    QVERIFY(!file.isEmpty());
    const Run r = run({"--kind", "181", "--year", "2027", "--days", file, "--json"});
    // A bad line is reported but does not stop the build, so the code is 0 and the days of the
    // other lines are used.
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(QString::fromUtf8(r.err).contains(QStringLiteral("строка %1:").arg(badLine)), r.err.constData());
    const auto roles = dateRoles(r.out);
    QCOMPARE(int(roles.size()), 365);
    QCOMPARE(roles.at({3, 9}), 121);
    QCOMPARE(roles.at({6, 14}), 121);
    // 13 November is a Saturday turned into a working day, so it takes the weekday role 12 and not
    // the 121 of a marked day. The Sunday after it keeps 120.
    QCOMPARE(roles.at({11, 13}), 12);
    QCOMPARE(roles.at({11, 14}), 120);

    // Dates here are written month first: "02.20" is 20 February. The roles checked below show
    // what each `t` leads to: 3 makes that Saturday a weekday, 1 makes Monday 22 February a day
    // off, and 2 marks 30 April.
    const QString xml = writeFile(dir, QStringLiteral("calendar.xml"),
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<calendar year=\"2027\" lang=\"ru\" country=\"ru\">\n"
                                  "<days>\n"
                                  "<day d=\"02.20\" t=\"3\"/>\n"
                                  "<day d=\"02.22\" t=\"1\" f=\"02.20\"/>\n"
                                  "<day d=\"04.30\" t=\"2\"/>\n"
                                  "</days>\n</calendar>\n");
    const Run x = run({"--kind", "188", "--year", "2027", "--month", "2", "--days", xml, "--json"});
    QCOMPARE(x.exitCode, 0);
    // The entry for 30 April lies outside the month shown and must be passed over without a
    // message.
    QVERIFY2(!x.err.contains("calendar:"), x.err.constData());
    const auto february = dateRoles(x.out);
    QCOMPARE(int(february.size()), 28);
    QCOMPARE(february.at({2, 20}), 12);
    QCOMPARE(february.at({2, 22}), 120);
    QCOMPARE(february.at({2, 21}), 120);
    QCOMPARE(february.at({2, 23}), 12); // without --holidays
    const Run april = run({"--kind", "190", "--year", "2027", "--month", "4", "--days", xml, "--json"});
    QCOMPARE(dateRoles(april.out).at({4, 30}), 121);

    const Run missing = run({"--kind", "181", "--year", "2027", "--days", dir.filePath("нет.ics"), "--json"});
    // A missing days file is refused with 2 and no calendar, whereas a bad line within a file
    // still lets the calendar be built.
    QCOMPARE(missing.exitCode, 2);
    QVERIFY(missing.out.isEmpty());
}

// A calendar with holidays, week numbers and days of a file, built again for
// the next year: the switches stay; the days of the new year come from the file given again.
void TestCalendarCli::restyleFromKeepsHolidaysAndTakesTheFileAgain() {
    QTemporaryDir dir;
    const QString days = writeFile(dir, "дни.txt", "14.06 День рождения\n09.03.2027 Концерт\n");
    const QString project = dir.filePath("2027.morvcl");
    QCOMPARE(run({"--kind", "180", "--year", "2027", "--holidays", "--week-numbers", "--days", days, "--out",
                  project})
                 .exitCode,
             0);
    // `--holidays` and `--week-numbers` are left out on purpose: they must come from the saved
    // project. Only the days file is named again.
    const Run again = run({"--restyle-from", project, "--year", "2028", "--days", days, "--json"});
    QCOMPARE(again.exitCode, 0);
    const auto roles = dateRoles(again.out);
    QCOMPARE(int(roles.size()), 366);
    QCOMPARE(roles.at({1, 7}), 120); // a Friday in 2028, a holiday
    QCOMPARE(roles.at({6, 14}), 121);
    QCOMPARE(roles.at({3, 9}), 12); // the concert was in 2027
    int weekNumbers = 0;
    for (const QJsonValue& v : QJsonDocument::fromJson(again.out).object().value("nodes").toArray())
        weekNumbers += v.toObject().value("stateNumber").toInt() == 13 ? 1 : 0;
    // 2028 is a leap year, so each month has at least 29 days and touches at least five weeks,
    // which gives a minimum of 12 × 5 = 60 numbers. The exact count depends on where the months
    // begin.
    QVERIFY(weekNumbers >= 12 * 5);
}

int main(int argc, char** argv) {
    // The calendars this test builds itself measure their labels' fonts.
    QGuiApplication app(argc, argv);
    TestCalendarCli t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_calendarcli.moc"
