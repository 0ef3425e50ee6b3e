/*
 * Checks how the arguments of the calendar subcommand become a request: which are accepted, what
 * sheet in pixels they yield, and which are refused with which message. Accepted and refused rows
 * both go through one helper, which parses the words first and builds the request second, so a
 * refusal from either stage arrives the same way. Sheet size parsing and the choice of scale by
 * width are also tested directly, without any arguments. The limits are pinned by pairs: a value
 * just inside appears among the accepted rows, its neighbour just outside among the refused ones.
 */
#include "batch/CalendarRequest.h"
#include "calendar/CalendarKinds.h"
#include "output/SheetGeometry.h"

#include <QtTest>

namespace {
// The arguments read as `morvantile calendar` reads them.
std::optional<CalendarRequest> parseCalendarArguments(const QStringList& arguments, QString& error) {
    SubcommandParser parser(calendarOptions());
    // Any result other than Run ends here with no request. The parser's text goes into the same
    // error string that calendarRequest fills, so a test cannot tell which stage refused.
    if (parser.parse(arguments) != SubcommandParser::Result::Run) {
        error = parser.error();
        return std::nullopt;
    }
    return calendarRequest(parser, error);
}
} // namespace

// The arguments of `morvantile calendar`, and the sheet they describe.
class TestCalendarRequest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its data slot by name, adding _data, and runs it once per row.
    // Rename both together, or QFETCH finds no columns.
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void sheetSize_data();
    void sheetSize();
    void scaleFromWidth_data();
    void scaleFromWidth();
};

// At scale 1 a centimetre is 45 pixels, at 2 it is 90, at 3 it is 180 and at 4 it is 11; the
// expected sheets follow from these. Scales 1, 2 and 4 come from the width here, while 3 is asked
// for explicitly.
void TestCalendarRequest::accepted_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("dates"); // year, month, from, to
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("sheetPx");
    QTest::addColumn<QPoint>("origin");
    // Month 1 and the range 2000 to 2015 are what a request holds when those options are absent.
    // The year 2015 is also the default, as the range row shows by giving no year.
    const QList<int> defaults{2015, 1, 2000, 2015};
    // Without a sheet option the size is 21 × 29.7 cm: 21 × 45 = 945 wide and 1336 high. Without a
    // point the origin is (1, 1), not the corner.
    QTest::newRow("year, default A4")
        << QStringList{"--kind", "180", "--year", "2016", "--json"} << CalendarKind::YearVertical
        << QList<int>{2016, 1, 2000, 2015} << 1 << QSize(945, 1336) << QPoint(1, 1);
    // Year 0 and month 12 are the outermost values allowed; -1 and 13 are refused below.
    QTest::newRow("month") << QStringList{"--kind", "191", "--year", "0", "--month", "12", "--json"}
                           << CalendarKind::MonthLineHorizontal << QList<int>{0, 12, 2000, 2015} << 1
                           << QSize(945, 1336) << QPoint(1, 1);
    // Equal ends make a valid range, and 9999 is the last year. The output option stands first
    // here, so the order of options does not matter.
    QTest::newRow("range, one year") << QStringList{"--json", "--kind", "193", "--from",
                                                    "9999",   "--to",   "9999"}
                                     << CalendarKind::MultiYearHorizontal << QList<int>{2015, 1, 9999, 9999}
                                     << 1 << QSize(945, 1336) << QPoint(1, 1);
    // 9 cm is below 12: the enlarged scale, 810 × 450 pixels.
    QTest::newRow("business card") << QStringList{"--kind", "188",     "--year", "2015",  "--month",
                                                  "2",      "--sheet", "9x5",    "--json"}
                                   << CalendarKind::MonthTableVertical << QList<int>{2015, 2, 2000, 2015} << 2
                                   << QSize(810, 450) << QPoint(1, 1);
    // 42 is not below 42: the reduced scale, 59.4 × 11 = 653.4.
    QTest::newRow("A2") << QStringList{"--kind", "184", "--year", "2015", "--sheet", "42x59,4", "--json"}
                        << CalendarKind::LinearYearVertical << defaults << 4 << QSize(462, 653)
                        << QPoint(1, 1);
    // 29.7 × 45 lies just below 1336.5.
    QTest::newRow("A4 with a point, explicit scale")
        << QStringList{"--kind", "180",  "--year=2015", "--sheet=21x29.7", "--scale",
                       "3",      "--at", "100,40",      "--json"}
        << CalendarKind::YearVertical << defaults << 3 << QSize(3780, 5346) << QPoint(100, 40);
    // The separator is the Cyrillic letter, which looks like the Latin x but is another character.
    // The sheet lies on its side, so the 1336 pixels are now the width; 29.7 cm is still below 42,
    // which keeps scale 1.
    QTest::newRow("Cyrillic x") << QStringList{"--kind",  "185",     "--year", "2015",
                                               "--sheet", "29,7х21", "--json"}
                                << CalendarKind::LinearYearHorizontal << defaults << 1 << QSize(1336, 945)
                                << QPoint(1, 1);
    // The corner itself is a valid point, so a given 0,0 must not be mistaken for a point left
    // out, which would give (1, 1).
    QTest::newRow("origin at the corner")
        << QStringList{"--kind", "185", "--year", "2015", "--at", "0,0", "--json"}
        << CalendarKind::LinearYearHorizontal << defaults << 1 << QSize(945, 1336) << QPoint(0, 0);
}

// The request is checked for presence before anything is read from it: a failed QVERIFY2 leaves
// the function, so an empty optional is not dereferenced. The parser's message is printed as the
// reason.
void TestCalendarRequest::accepted() {
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QList<int>, dates);
    QFETCH(int, scale);
    QFETCH(QSize, sheetPx);
    QFETCH(QPoint, origin);
    QString error;
    const std::optional<CalendarRequest> r = parseCalendarArguments(arguments, error);
    QVERIFY2(r.has_value(), qPrintable(error));
    QCOMPARE(r->kind, kind);
    QCOMPARE(r->dates.year, dates[0]);
    QCOMPARE(r->dates.month, dates[1]);
    QCOMPARE(r->dates.fromYear, dates[2]);
    QCOMPARE(r->dates.toYear, dates[3]);
    QCOMPARE(r->detailScale, scale);
    QCOMPARE(QSize(r->sheetWidthPx(), r->sheetHeightPx()), sheetPx);
    QCOMPARE(r->origin, origin);
    QVERIFY(r->json);
}

// Each row spoils one thing and names a piece of text the message must contain, usually the
// offending value or option, so that the user can see what to correct. Plain literals become
// QString in Qt Test.
void TestCalendarRequest::rejected_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // a part of the message
    QTest::newRow("nothing") << QStringList{} << "вид календаря";
    // 179 and 194 are the nearest numbers outside the kinds; 180 and 193 are accepted above.
    QTest::newRow("kind 179") << QStringList{"--kind", "179", "--year", "2015", "--json"} << "179";
    QTest::newRow("kind 194") << QStringList{"--kind", "194", "--year", "2015", "--json"} << "194";
    QTest::newRow("kind not a number") << QStringList{"--kind", "год", "--year", "2015", "--json"} << "год";
    QTest::newRow("year 10000") << QStringList{"--kind", "180", "--year", "10000", "--json"} << "10000";
    QTest::newRow("year -1") << QStringList{"--kind", "180", "--year", "-1", "--json"} << "-1";
    QTest::newRow("year 20x5") << QStringList{"--kind", "180", "--year", "20x5", "--json"} << "20x5";
    QTest::newRow("month 0") << QStringList{"--kind", "188", "--year", "2015", "--month", "0", "--json"}
                             << "0";
    QTest::newRow("month 13") << QStringList{"--kind", "189", "--year", "2015", "--month", "13", "--json"}
                              << "13";
    QTest::newRow("from > to") << QStringList{"--kind", "192", "--from", "2016", "--to", "2015", "--json"}
                               << "2016 > 2015";
    QTest::newRow("to 10000") << QStringList{"--kind", "192", "--from", "2016", "--to", "10000", "--json"}
                              << "10000";
    // A month kind needs its month and a range kind both of its ends. The defaults of the request
    // do not stand in for them.
    QTest::newRow("month missing") << QStringList{"--kind", "190", "--year", "2015", "--json"} << "--month";
    QTest::newRow("range missing") << QStringList{"--kind", "193", "--from", "2015", "--json"} << "--to";
    // An option that does not belong to the kind is refused, not ignored, even when everything the
    // kind needs is there.
    QTest::newRow("year for a range")
        << QStringList{"--kind", "193", "--year", "2015", "--from", "1", "--to", "2", "--json"} << "--year";
    QTest::newRow("month for a year")
        << QStringList{"--kind", "180", "--year", "2015", "--month", "2", "--json"} << "--month";
    QTest::newRow("size without x") << QStringList{"--kind",  "180", "--year", "2015",
                                                   "--sheet", "21",  "--json"}
                                    << "21";
    QTest::newRow("size with two x") << QStringList{"--kind",  "180",   "--year", "2015",
                                                    "--sheet", "2x1x3", "--json"}
                                     << "2x1x3";
    // This is a width of 0 and a height of 10, not a hexadecimal number.
    QTest::newRow("size zero") << QStringList{"--kind", "180", "--year", "2015", "--sheet", "0x10", "--json"}
                               << "0x10";
    // 1000 is the largest side, as the sheet size rows below show, so 1001 is the first whole
    // number refused.
    QTest::newRow("size too large") << QStringList{"--kind",  "180",     "--year", "2015",
                                                   "--sheet", "1001x10", "--json"}
                                    << "1001x10";
    QTest::newRow("size not a number")
        << QStringList{"--kind", "180", "--year", "2015", "--sheet", "axb", "--json"} << "axb";
    // Qt's number conversion accepts the word nan, and comparisons with NaN are false, so a range
    // check has to be written so that it still refuses it.
    QTest::newRow("size nan") << QStringList{"--kind", "180", "--year", "2015", "--sheet", "nanx5", "--json"}
                              << "nanx5";
    QTest::newRow("scale 5") << QStringList{"--kind", "180", "--year", "2015", "--scale", "5", "--json"}
                             << "5";
    QTest::newRow("scale 0") << QStringList{"--kind", "180", "--year", "2015", "--scale", "0", "--json"}
                             << "0";
    QTest::newRow("point malformed") << QStringList{"--kind", "180", "--year", "2015",
                                                    "--at",   "5;5", "--json"}
                                     << "5;5";
    // The sheet is 945 pixels wide, so x runs from 0 to 944 and 945 is the first column outside.
    QTest::newRow("point outside") << QStringList{"--kind", "180",   "--year", "2015",
                                                  "--at",   "945,0", "--json"}
                                   << "945,0";
    QTest::newRow("point negative") << QStringList{"--kind", "180",  "--year", "2015",
                                                   "--at",   "-1,0", "--json"}
                                    << "-1,0";
    QTest::newRow("unknown option") << QStringList{"--kind", "180", "--year", "2015", "--xml"} << "--xml";
    // The option stands last so that no word follows it that could be taken for its value.
    QTest::newRow("value missing") << QStringList{"--kind", "180", "--json", "--year"} << "--year";
    QTest::newRow("twice") << QStringList{"--kind", "180", "--year", "1", "--year", "2", "--json"}
                           << "--year";
    QTest::newRow("no output format") << QStringList{"--kind", "180", "--year", "2015"} << "--json";
}

void TestCalendarRequest::rejected() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!parseCalendarArguments(arguments, error).has_value());
    QVERIFY2(error.contains(message), qPrintable(error));
}

// Both decimal signs, either case of the separator and blanks around the numbers are accepted. The
// sizes stay in centimetres; no scale is involved.
void TestCalendarRequest::sheetSize_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("comma") << "21x29,7" << QSizeF(21, 29.7);
    QTest::newRow("point") << "8.56x5.398" << QSizeF(8.56, 5.398);
    QTest::newRow("upper-case X, blanks") << " 12 X 8 " << QSizeF(12, 8);
    QTest::newRow("largest") << "1000x1000" << QSizeF(1000, 1000);
}

void TestCalendarRequest::sheetSize() {
    QFETCH(QString, text);
    QFETCH(QSizeF, size);
    const std::optional<QSizeF> s = parseSheetSize(text);
    QVERIFY(s.has_value());
    // QSizeF compares approximately, so 29.7 need not match to the last bit.
    QCOMPARE(*s, size);
}

// The limits are half open: below 12 cm gives scale 2, from 12 to below 42 gives 1, and from 42 on
// gives 4. Each limit is tried from both sides, so turning a < into <= fails a row.
void TestCalendarRequest::scaleFromWidth_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("scale");
    QTest::newRow("9") << 9.0 << 2;
    QTest::newRow("11.99") << 11.99 << 2;
    QTest::newRow("12") << 12.0 << 1;
    QTest::newRow("41.99") << 41.99 << 1;
    QTest::newRow("42") << 42.0 << 4;
    QTest::newRow("84.1") << 84.1 << 4;
}

void TestCalendarRequest::scaleFromWidth() {
    QFETCH(double, width);
    QFETCH(int, scale);
    QCOMPARE(detailScaleForWidth(width), scale);
}

// A core application without a window system is enough here. The moc output is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestCalendarRequest)
#include "tst_calendarrequest.moc"
