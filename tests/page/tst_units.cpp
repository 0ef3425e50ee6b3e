// Centimetre and pixel conversions, object names and creation stamps.
#include "page/ObjectNames.h"
#include "page/PageObject.h"
#include "page/Units.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Checks the conversions between centimetres, pixels and font points, then the generated object
// names and creation stamps. Conversion cases come from data tables: Qt Test runs a slot once per
// row of the `_data` slot that shares its name, so the two names must stay paired. The remaining
// slots hold their inputs inline.
class TestUnits : public QObject {
    Q_OBJECT
private slots:
    // `ppc` is pixels per centimetre. Products ending in exactly .5 go to the even neighbour: 0.5
    // * 45 = 22.5 gives 22, while 1.5 * 45 = 67.5 gives 68.
    void cmToPx_data() {
        QTest::addColumn<double>("cm");
        QTest::addColumn<int>("ppc");
        QTest::addColumn<int>("px");
        QTest::newRow("22.5 rounds to even 22") << 0.5 << 45 << 22;
        QTest::newRow("67.5 rounds to even 68") << 1.5 << 45 << 68;
        QTest::newRow("9.5 -> 10") << 0.5 << 19 << 10;
        QTest::newRow("10.5 -> 10") << 0.5 << 21 << 10;
        QTest::newRow("A4 width") << 21.0 << 45 << 945;
        QTest::newRow("A4 height at 2x1") << 29.7 << 90 << 2673;
        QTest::newRow("1x4 scale") << 21.0 << 11 << 231;
        QTest::newRow("negative half to even") << -0.5 << 45 << -22;
        // The product, 4.5e13, exceeds a 32-bit int, so the result is capped at 1000000000.
        QTest::newRow("absurdly large stays an int") << 1e12 << 45 << 1000000000;
    }
    void cmToPx() {
        QFETCH(double, cm);
        QFETCH(int, ppc);
        QFETCH(int, px);
        QCOMPARE(CmToPx(cm, ppc), px);
    }

    void pxToCmText_data() {
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("ppc");
        QTest::addColumn<QString>("text");
        QTest::newRow("one centimetre") << 45 << 45 << "1,00";
        QTest::newRow("A4 width") << 945 << 45 << "21,00";
        // 1336 / 45 = 29.688..., shown with two decimals and a comma.
        QTest::newRow("A4 height") << 1336 << 45 << "29,69";
        QTest::newRow("zero") << 0 << 45 << "0,00";
        QTest::newRow("negative") << -45 << 90 << "-0,50";
    }
    void pxToCmText() {
        QFETCH(int, px);
        QFETCH(int, ppc);
        QFETCH(QString, text);
        QCOMPARE(PxToCmText(px, ppc), text);
    }

    void sizeText() {
        QCOMPARE(SizeText(945, 1336, 45), QString("21,00x29,69см."));
        QCOMPARE(PxToCm(90, 45), 2.0);
    }

    void fontSizeAndHeight_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("height");
        QTest::newRow("9 pt") << 9 << -12;
        QTest::newRow("10 pt: 13.33 -> 13") << 10 << -13;
        QTest::newRow("7 pt: 9.33 -> 9") << 7 << -9;
        QTest::newRow("18 pt") << 18 << -24;
    }
    // Heights are negative pixels at 96 per inch: 9 points * 96 / 72 = 12, stored as -12. Setting
    // `height` directly shows that `size()` is derived from it.
    void fontSizeAndHeight() {
        QFETCH(int, points);
        QFETCH(int, height);
        TFont f;
        f.setSize(points);
        QCOMPARE(f.height, height);
        QCOMPARE(f.size(), points);
        f.height = -11; // 8.25 points
        QCOMPARE(f.size(), 8);
        f.height = -14; // 10.5 points: halves away from zero
        QCOMPARE(f.size(), 11);
    }

    // The pattern takes 32 hex digits after the prefix, upper case, without braces or hyphens.
    void objectNamesAreFreshIdentifiers() {
        // "ID" and a random GUID: version 4, the RFC 4122 variant, never repeated.
        const QRegularExpression form("^ID[0-9A-F]{12}4[0-9A-F]{3}[89AB][0-9A-F]{15}$");
        QSet<QString> seen;
        for (int i = 0; i < 10000; ++i) {
            const QString name = NewObjectName();
            QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
            seen.insert(name);
        }
        // The set drops duplicates, so one repeated name would leave it short.
        QCOMPARE(seen.size(), 10000);
    }

    // The stamp is day number * 86400000 plus the milliseconds of the day. For 2024 that is 738886
    // * 86400000 + 43200345 = 63839793600345, which wraps to a negative signed 32-bit value.
    void creationStampCountsMillisecondsFromYearOne() {
        // 1 January 0001 00:00:00.005 is day 1.
        QCOMPARE(CreationStampAt(QDateTime(QDate(1, 1, 1), QTime(0, 0, 0, 5))), 86400000 + 5);
        // A present-day stamp keeps only the low 32 bits of the millisecond count.
        QCOMPARE(CreationStampAt(QDateTime(QDate(2024, 1, 1), QTime(12, 0, 0, 345))), -600287399);
    }
};

QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
