// Pasted and duplicated elements stand beside their original, each further
// paste further off, and are named as a new element of their kind is.
#include "AppFixture.h"
#include "UiTestSupport.h"
#include "page/ObjectNames.h"
#include "page/Units.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QSet>
#include <QtTest>

namespace {
void run(App& a, const char* action) {
    a.mainWindow().action(QString::fromLatin1(action))->trigger();
    settle();
}
} // namespace

class TestPasteCopies : public QObject {
    Q_OBJECT
private slots:
    // At every detail scale the step is 3 mm of the sheet.
    void pastesStepFurtherEachTime_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x1") << 1;
        QTest::newRow("2x1") << 2;
        QTest::newRow("1x4") << 4;
    }
    void pastesStepFurtherEachTime() {
        QFETCH(int, scale);
        AppFixture f;
        App& a = *f.app;
        a.sheet().SetDetailScale(scale, true);
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(40, 30));
        TObjectNode* original = a.document().tree().selected();
        const QRect at = original->object->bounds();
        run(a, ActionName::CopyElement);
        const int step = CmToPx(0.3, a.document().pixelsPerCm());
        QVERIFY(step > 0);
        QSet<QString> names{original->text};
        for (int n = 1; n <= 3; ++n) {
            run(a, ActionName::PasteElement);
            TObjectNode* copy = a.document().tree().selected();
            QVERIFY(copy != original);
            QCOMPARE(copy->object->bounds(), at.translated(n * step, n * step));
            QVERIFY2(!names.contains(copy->text), qPrintable(copy->text));
            QVERIFY(copy->text.startsWith(QStringLiteral("Прямоугольник_")));
            names << copy->text;
        }
        // Each stands beside the others, none inside another.
        QCOMPARE(a.document().tree().root()->childCount(), 4);
        // Each paste is one undo step.
        run(a, ActionName::Undo);
        QCOMPARE(a.document().tree().root()->childCount(), 3);
    }

    // A copy heads a new series: the next paste is again one step off.
    void aNewCopyStartsAgain() {
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(40, 30));
        const QRect at = a.document().tree().selected()->object->bounds();
        const int step = CmToPx(0.3, a.document().pixelsPerCm());
        run(a, ActionName::CopyElement);
        run(a, ActionName::PasteElement);
        run(a, ActionName::PasteElement);
        a.document().tree().select(a.document().tree().root()->child(0));
        a.page().ElementCommand(ElementCode::Open);
        run(a, ActionName::CopyElement);
        run(a, ActionName::PasteElement);
        QCOMPARE(a.document().tree().selected()->object->bounds(), at.translated(step, step));
    }

    // What was cut comes back where it stood at the first paste, and steps off after.
    void cutPastesInPlaceFirst() {
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(40, 30));
        const QRect at = a.document().tree().selected()->object->bounds();
        const int step = CmToPx(0.3, a.document().pixelsPerCm());
        run(a, ActionName::CutElement);
        QCOMPARE(a.document().tree().root()->childCount(), 0);
        run(a, ActionName::PasteElement);
        QCOMPARE(a.document().tree().selected()->object->bounds(), at);
        run(a, ActionName::PasteElement);
        QCOMPARE(a.document().tree().selected()->object->bounds(), at.translated(step, step));
    }

    // A pasted group is opened, and the next paste still goes beside it.
    void groupsPasteSideBySide() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* group = f.add(Kind::Group, QStringLiteral("Группа"));
        a.page().setInsertionParent(group);
        f.add(Kind::Text, QStringLiteral("Текст"), QRect(50, 60, 30, 20));
        a.document().tree().select(group);
        a.page().ElementCommand(ElementCode::Open);
        run(a, ActionName::CopyElement);
        // Pasted into the project.
        a.document().tree().select(a.document().tree().root());
        a.page().ElementCommand(ElementCode::Open);
        a.page().setInsertionParent(a.document().tree().root());
        run(a, ActionName::PasteElement);
        run(a, ActionName::PasteElement);
        QCOMPARE(a.document().tree().root()->childCount(), 3);
        for (int g = 0; g < 3; ++g)
            QCOMPARE(a.document().tree().root()->child(g)->childCount(), 1);
        QCOMPARE(a.page().openNode(), a.document().tree().root()->child(2));
    }

    // A duplicate stands one step off its original, with a name of its own; a group's members go with it.
    void duplicateStepsOffAndIsRenamed() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* group = f.add(Kind::Group, QStringLiteral("Группа"));
        a.document().tree().setText(group, QStringLiteral("Группа_420"));
        a.page().setInsertionParent(group);
        TObjectNode* member = f.add(Kind::Text, QStringLiteral("Текст"), QRect(50, 60, 30, 20));
        a.document().tree().select(group);
        a.page().ElementCommand(ElementCode::Open);
        const int step = CmToPx(0.3, a.document().pixelsPerCm());
        QStringList names;
        for (int n = 0; n < 3; ++n) {
            a.document().tree().select(group);
            run(a, ActionName::DuplicateElement);
            TObjectNode* copy = a.document().tree().selected();
            QVERIFY(copy != group);
            QCOMPARE(copy->kind, Kind::Group);
            QCOMPARE(copy->child(0)->object->bounds(), member->object->bounds().translated(step, step));
            QVERIFY(copy->text.startsWith(QStringLiteral("Группа_")));
            QVERIFY(copy->text != QStringLiteral("Группа_420"));
            names << copy->text;
        }
        names.removeDuplicates();
        QCOMPARE(names.size(), 3);
    }

    // The naming rule: the original's name without its number, and the copy's place in the tree.
    void copyNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copy");
        QTest::newRow("numbered") << "Текст_420"
                                  << "Текст_7";
        QTest::newRow("renamed") << "Заголовок"
                                 << "Заголовок_7";
        QTest::newRow("digits only") << "2027"
                                     << "2027_7";
        QTest::newRow("underscore inside") << "Мой_текст_12"
                                           << "Мой_текст_7";
        QTest::newRow("no number after underscore") << "Текст_"
                                                    << "Текст__7";
    }
    void copyNames() {
        QFETCH(QString, name);
        QFETCH(QString, copy);
        QCOMPARE(nameForCopy(name, 7), copy);
    }
};

QTEST_MAIN(TestPasteCopies)
#include "tst_pastecopies.moc"
