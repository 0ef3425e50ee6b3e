// Every row of the kind and style tables, walked: a row added to a table is
// built, painted and shown here with no edit to this file.
#include "TestSupport.h"
#include "base/Sheet.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarLook.h"
#include "output/RenderSheet.h"
#include "page/KindFamily.h"
#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"
#include "page/ShapeKinds.h"
#include "ui/Icons.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

namespace {

constexpr int UnknownIndex = 7; // an image index without a picture of its own

int inkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return n;
}

QImage iconOf(int index) {
    return morvPixmap(index, 16).toImage();
}

// An image index has a picture of its own, told apart from the other rows
// of its table that stand beside it in one menu or panel.
void checkIcon(int index, const QList<int>& others) {
    const QImage icon = iconOf(index);
    QVERIFY(!isUniform(icon));
    QVERIFY(icon != iconOf(UnknownIndex));
    QVERIFY(!morvIcon(index).isNull());
    for (int other : others)
        if (other != index)
            QVERIFY2(icon != iconOf(other), qPrintable(QStringLiteral("same icon as %1").arg(other)));
}

// A caption of its own, which new elements are named after.
void checkCaption(const char* caption, const QStringList& all) {
    const QString text = QString::fromUtf8(caption);
    QVERIFY(!text.trimmed().isEmpty());
    QCOMPARE(all.count(text), 1);
}

template <class Rows, class Key> QList<int> keysOf(Rows rows, Key key) {
    QList<int> out;
    for (const auto& row : rows)
        out << row.*key;
    return out;
}
template <class Rows> QStringList captionsOf(Rows rows) {
    QStringList out;
    for (const auto& row : rows)
        out << QString::fromUtf8(row.caption);
    return out;
}

// One object painted alone on white.
QImage painted(const TPageObject& o) {
    QImage image(60, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintObject(p, o);
    return image;
}

TPageObject shapeOfKind(TObjectKind kind) {
    TPageObject o(ObjectClass::Shape);
    o.setBounds(QRect(5, 5, 50, 40));
    o.shape.shape = shapeTypeForKind(kind);
    o.shape.brushColor = rgbToColor(0, 0, 255);
    o.shape.penColor = clRed;
    o.shape.penWidth = 3;
    return o;
}

TPageObject lineOfKind(TObjectKind kind) {
    TPageObject o(ObjectClass::Bevel);
    o.setBounds(QRect(5, 5, 50, 40));
    o.bevel.shape = bevelShapeForKind(kind);
    o.bevel.style = bevelStyleForKind(kind);
    return o;
}

// A project on an A4 sheet at the standard scale with one calendar of `kind`
// built at (1, 1) for `dates`, as the build command does.
struct BuiltCalendar {
    TObjectTree tree;
    TSheet sheet;
    TObjectNode* calendar = nullptr;

    BuiltCalendar(TObjectKind kind, const CalendarDates& dates) {
        sheet.rightEdge = TSheet::Origin + 945;
        sheet.bottomEdge = TSheet::Origin + 1336;
        calendar = tree.appendChild(tree.setRoot(QStringLiteral("Проект"), Kind::Project),
                                    calendarKindCaption(kind), kind);
        CalendarLayout layout;
        layout.originX = 1;
        layout.originY = 1;
        CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
        buildCalendar(build, kind, dates, sheet.width() - 1, sheet.height() - 1);
    }
};

} // namespace

class TestKinds : public QObject {
    Q_OBJECT

private slots:
    void calendarKind_data();
    void calendarKind();
    void shapeKind_data();
    void shapeKind();
    void lineKind_data();
    void lineKind();
    void fillStyle_data();
    void fillStyle();
    void outlineStyle_data();
    void outlineStyle();
};

void TestKinds::calendarKind_data() {
    QTest::addColumn<int>("kind");
    for (const CalendarKindRow& row : calendarKinds())
        QTest::addRow("%d", row.kind) << row.kind;
}

// Each calendar kind builds labels for the dates it asks for, reads those
// dates back from what it built, paints on the sheet, and shows an icon and a
// caption in the calendar menu.
void TestKinds::calendarKind() {
    QFETCH(int, kind);
    const CalendarKindRow& row = *calendarKindRow(kind);
    const CalendarDates asked{2015, 2, 2000, 2015};
    BuiltCalendar built(kind, asked);

    int labels = 0;
    TObjectTree::forEachIn(built.calendar, [&](TObjectNode* n) { labels += n->object ? 1 : 0; });
    QVERIFY(labels > 0);

    const CalendarDates shown = calendarDatesShown(*built.calendar, builtInCalendarNames());
    switch (*calendarDatesAsked(kind)) {
    case CalendarDatesAsked::Year:
        QCOMPARE(shown.year, asked.year);
        break;
    case CalendarDatesAsked::YearAndMonth:
        QCOMPARE(shown.year, asked.year);
        QCOMPARE(shown.month, asked.month);
        break;
    case CalendarDatesAsked::YearSpan:
        QCOMPARE(shown.fromYear, asked.fromYear);
        QCOMPARE(shown.toYear, asked.toYear);
        break;
    }

    const QImage picture = RenderSheetPicture(built.tree, built.sheet, pixelsPerCmForScale(1));
    QCOMPARE(picture.size(), QSize(945, 1336));
    QVERIFY2(inkPixels(picture) > 1000, qPrintable(QString::number(inkPixels(picture))));

    QCOMPARE(kindFamily(kind), std::optional(KindFamily::Calendar)); // placed and opened by the calendars
    checkIcon(kind, keysOf(calendarKinds(), &CalendarKindRow::kind));
    checkCaption(row.caption, captionsOf(calendarKinds()));
    QVERIFY(!QString::fromUtf8(row.submenuTitle).trimmed().isEmpty());
}

void TestKinds::shapeKind_data() {
    QTest::addColumn<int>("kind");
    for (const ShapeKindRow& row : shapeKinds())
        QTest::addRow("%d", row.kind) << row.kind;
}

// Each shape kind paints a shape of its own: no other kind paints the same.
void TestKinds::shapeKind() {
    QFETCH(int, kind);
    const QImage image = painted(shapeOfKind(kind));
    QVERIFY(inkPixels(image) > 100);
    for (const ShapeKindRow& other : shapeKinds())
        if (other.kind != kind)
            QVERIFY2(image != painted(shapeOfKind(other.kind)), qPrintable(QString::number(other.kind)));
    QCOMPARE(kindFamily(kind), std::optional(KindFamily::Shape)); // placed and opened by ShapeCommand
    checkIcon(kind, keysOf(shapeKinds(), &ShapeKindRow::kind));
    checkCaption(shapeKindRow(kind)->caption, captionsOf(shapeKinds()));
}

void TestKinds::lineKind_data() {
    QTest::addColumn<int>("kind");
    for (const LineKindRow& row : lineKinds())
        QTest::addRow("%d", row.kind) << row.kind;
}

void TestKinds::lineKind() {
    QFETCH(int, kind);
    const QImage image = painted(lineOfKind(kind));
    QVERIFY(inkPixels(image) > 20);
    for (const LineKindRow& other : lineKinds())
        if (other.kind != kind)
            QVERIFY2(image != painted(lineOfKind(other.kind)), qPrintable(QString::number(other.kind)));
    QCOMPARE(kindFamily(kind), std::optional(KindFamily::Line)); // placed and opened by LineCommand
    checkIcon(kind, keysOf(lineKinds(), &LineKindRow::kind));
    checkCaption(lineKindRow(kind)->caption, captionsOf(lineKinds()));
}

void TestKinds::fillStyle_data() {
    QTest::addColumn<int>("code");
    for (const FillStyleRow& row : fillStyles())
        QTest::addRow("%d", row.code) << row.code;
}

// Each fill pattern, chosen by its code, paints a rectangle its own way.
void TestKinds::fillStyle() {
    QFETCH(int, code);
    TBrushStyle style;
    QVERIFY(brushStyleForCode(code, style));
    auto filled = [](int c) {
        TPageObject o = shapeOfKind(Kind::Rectangle);
        brushStyleForCode(c, o.shape.brushStyle);
        return painted(o);
    };
    const QImage image = filled(code);
    QVERIFY(inkPixels(image) > 100);
    for (const FillStyleRow& other : fillStyles())
        if (other.code != code)
            QVERIFY2(image != filled(other.code), qPrintable(QString::number(other.code)));
    checkIcon(code, keysOf(fillStyles(), &FillStyleRow::code));
    checkCaption(fillStyleOfCode(code)->caption, captionsOf(fillStyles()));
}

void TestKinds::outlineStyle_data() {
    QTest::addColumn<int>("code");
    for (const OutlineStyleRow& row : outlineStyles())
        QTest::addRow("%d", row.code) << row.code;
}

// Each outline style, chosen by its code, paints a rectangle's outline its own way.
void TestKinds::outlineStyle() {
    QFETCH(int, code);
    TPenStyle style;
    QVERIFY(penStyleForCode(code, style));
    auto outlined = [](int c) {
        TPageObject o = shapeOfKind(Kind::Rectangle);
        penStyleForCode(c, o.shape.penStyle);
        return painted(o);
    };
    const QImage image = outlined(code);
    QVERIFY(inkPixels(image) > 100);
    for (const OutlineStyleRow& other : outlineStyles())
        if (other.code != code)
            QVERIFY2(image != outlined(other.code), qPrintable(QString::number(other.code)));
    checkIcon(code, keysOf(outlineStyles(), &OutlineStyleRow::code));
    checkCaption(outlineStyleOfCode(code)->caption, captionsOf(outlineStyles()));
}

QTEST_MAIN(TestKinds)
#include "tst_kinds.moc"
