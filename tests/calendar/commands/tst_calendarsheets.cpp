/*
 * Checks that calendars can be laid out on sheets of very different sizes. The data function turns
 * the size menu's captions into one row per distinct size. The test passes each size through a
 * CalendarRequest to get pixels, then runs buildCalendar() on a fresh object tree for one kind
 * after another. Counting the date labels makes a layout fail that drops dates in order to fit.
 */
#include "app/MenuTables.h"
#include "batch/CalendarRequest.h"
#include "calendar/CalendarKinds.h"
#include "output/SheetGeometry.h"
#include "page/ObjectTree.h"

#include <QGuiApplication>
#include <QtTest>
#include <set>

// Every calendar kind on every standard sheet of the size menu, from the
// smallest badge to A0, placed at (1, 1) at the scale the width chooses.
class TestCalendarSheets : public QObject {
    Q_OBJECT

private slots:
    void everyKindOnEveryStandardSheet_data();
    void everyKindOnEveryStandardSheet();
};

void TestCalendarSheets::everyKindOnEveryStandardSheet_data() {
    QTest::addColumn<QSizeF>("sheetCm");
    std::set<std::pair<double, double>> seen;
    for (const SizeItem& item : standardSizeItems()) {
        const QString caption = QString::fromUtf8(item.caption);
        // The size is the text between the first pair of brackets; captions without such a pair
        // are passed over.
        const qsizetype open = caption.indexOf(QLatin1Char('(')), close = caption.indexOf(QLatin1Char(')'));
        if (open < 0 || close < open)
            continue;
        const std::optional<QSizeF> size = parseSheetSize(caption.mid(open + 1, close - open - 1));
        QVERIFY2(size.has_value(), qPrintable(caption));
        // insert() reports false for a size already seen, so a size listed twice in the menu is
        // tested once.
        if (seen.insert({size->width(), size->height()}).second)
            QTest::newRow(qPrintable(caption.trimmed())) << *size;
    }
    // Guards against captions that no longer match the pattern, which would leave few rows and a
    // test that proves little.
    QVERIFY(seen.size() > 50);
}

void TestCalendarSheets::everyKindOnEveryStandardSheet() {
    QFETCH(QSizeF, sheetCm);
    CalendarRequest r;
    r.sheetWidthCm = sheetCm.width();
    r.sheetHeightCm = sheetCm.height();
    r.detailScale = detailScaleForWidth(r.sheetWidthCm);
    const CalendarDates dates{2015, 1, 2000, 2015};
    for (TObjectKind kind = CalendarKind::YearVertical; kind <= CalendarKind::MultiYearHorizontal; ++kind) {
        TObjectTree tree;
        TObjectNode* calendar = tree.appendChild(tree.setRoot(QStringLiteral("Проект"), Kind::Project),
                                                 QStringLiteral("Календарь_1"), kind);
        CalendarLayout layout;
        layout.originX = 1;
        layout.originY = 1;
        CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
        buildCalendar(build, kind, dates, r.sheetWidthPx() - 1, r.sheetHeightPx() - 1);
        QVERIFY(layout.fontSize >= MinCalendarFontSize && layout.fontSize <= MaxCalendarFontSize);
        QVERIFY(layout.cellWidth >= 1 && layout.cellHeight >= 1);
        int dateLabels = 0;
        TObjectTree::forEachIn(calendar, [&](TObjectNode* n) {
            dateLabels += n->stateNumber == crDate || n->stateNumber == crWeekendDate ? 1 : 0;
        });
        // 2015 has 365 days and January 31. The multi-year kinds carry 12 labels for each of the
        // 16 years 2000 to 2015 and 7 × 31 more, 192 + 217 = 409.
        const int expected = kind <= CalendarKind::LinearYearHorizontalExtended ? 365
                             : kind <= CalendarKind::MonthLineHorizontal        ? 31
                                                                                : 12 * 16 + 7 * 31;
        QCOMPARE(dateLabels, expected);
        QCOMPARE(build.insertionParent, calendar);
    }
}

QTEST_MAIN(TestCalendarSheets)
#include "tst_calendarsheets.moc"
