// Real drags in the element tree: where a drop is accepted and what it does.
// Runs on the "minimal" platform, which carries a drag out with mouse events.
#include "AppFixture.h"
#include "TestSupport.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ObjectTreeModel.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

// Builds small element trees through the application fixture, drags one row onto another with
// synthetic mouse events, and compares the tree, its selection and the view's current row with
// what is expected. The helper drag() queues the end of the gesture on timers before it sends the
// beginning, because starting a drag blocks the caller. drops() runs once per row of drops_data(),
// while the last test follows a refused drop with a delete to see which element is hit. Both tests
// expand the tree before dragging, since drop positions come from visible rows.
class TestTreeDragDrop : public QObject {
    Q_OBJECT

    static void mouse(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButtons buttons) {
        // The button that changed and the buttons held are separate arguments: a move changes none
        // but still holds the left one, and a release reports none held.
        QMouseEvent ev(t, QPointF(p), w->mapToGlobal(QPointF(p)),
                       t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    }

    // Presses on `from`, drags and releases over `to`; the release happens
    // inside the drag's own event loop, hence the timers.
    static void drag(ElementTreeView* view, TObjectNode* from, TObjectNode* to) {
        // Both points are taken before the press, so later changes to the rows cannot shift the
        // target. Row centres mean a drop on the item, not between two items.
        ObjectTreeModel* m = view->elementModel();
        const QPoint src = view->visualRect(m->indexOf(from)).center();
        const QPoint dst = view->visualRect(m->indexOf(to)).center();
        QWidget* vp = view->viewport();
        // Queued before the press because the drag's loop blocks this function until the release
        // arrives. The two moves over the target differ by one pixel, so the second is a real
        // change of position.
        QTimer::singleShot(50, vp,
                           [=] { mouse(vp, QEvent::MouseMove, dst + QPoint(0, -1), Qt::LeftButton); });
        QTimer::singleShot(100, vp, [=] { mouse(vp, QEvent::MouseMove, dst, Qt::LeftButton); });
        QTimer::singleShot(150, vp, [=] { mouse(vp, QEvent::MouseButtonRelease, dst, Qt::NoButton); });
        mouse(vp, QEvent::MouseButtonPress, src, Qt::LeftButton);
        // A standard item view uses the first move to enter its dragging state and a later one,
        // past the start distance, to begin the drag.
        mouse(vp, QEvent::MouseMove, src + QPoint(30, 0), Qt::LeftButton);
        mouse(vp, QEvent::MouseMove, src + QPoint(30, 25), Qt::LeftButton);
        QTest::qWait(300);
    }

private slots:
    void drops_data() {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("expected");
        // The highlighted element afterwards: the dragged one after a drop, the
        // one highlighted before the drag after a refused drop.
        QTest::addColumn<QString>("highlighted");
        // Numbers follow creation order and two spaces mark each level, so the ellipse, third
        // created, sits inside the group.
        const QStringList start = {"Проект", "  Текст_1", "  Группа_2", "    Эллипс_3", "  Квадрат_4"};
        QTest::newRow("onto a group: its first child")
            << "Квадрат_4"
            << "Группа_2" << QStringList{"Проект", "  Текст_1", "  Группа_2", "    Квадрат_4", "    Эллипс_3"}
            << "Квадрат_4";
        QTest::newRow("onto an object: right after it")
            << "Текст_1"
            << "Эллипс_3" << QStringList{"Проект", "  Группа_2", "    Эллипс_3", "    Текст_1", "  Квадрат_4"}
            << "Текст_1";
        // The order stays the same, yet the highlight goes from Квадрат_4 to Группа_2, unlike in
        // the refused cases below.
        QTest::newRow("onto itself: nothing moves") << "Группа_2"
                                                    << "Группа_2" << start << "Группа_2";
        // Accepting this would make the group a descendant of itself.
        QTest::newRow("onto its own member: refused") << "Группа_2"
                                                      << "Эллипс_3" << start << "Квадрат_4";
        QTest::newRow("the project onto a group: refused") << "Проект"
                                                           << "Группа_2" << start << "Квадрат_4";
    }
    void drops() {
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(QStringList, expected);
        QFETCH(QString, highlighted);
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Text, "Текст");
        // New elements go in relative to the selection. Selecting the root puts the group at top
        // level; the ellipse then lands in the group, and the root is selected again for the
        // square.
        a.document().tree().select(a.document().tree().root());
        f.add(Kind::Group, "Группа");
        f.add(Kind::Ellipse, "Эллипс");
        a.document().tree().select(a.document().tree().root());
        f.add(Kind::Square, "Квадрат");
        a.mainWindow().show();
        ElementTreeView* view = a.mainWindow().treeView();
        view->expandAll();
        QTest::qWait(20);
        drag(view, findNode(a.document().tree(), dragged), findNode(a.document().tree(), target));
        QCOMPARE(outlineOf(a.document().tree()), expected);
        QCOMPARE(a.document().tree().selected()->text, highlighted);
        // The tree's selection and the view's current row are separate states and must agree after
        // the drop.
        QCOMPARE(ObjectTreeModel::nodeOf(view->currentIndex()), a.document().tree().selected());
        QVERIFY(linksConsistent(a.document().tree()));
    }

    // A refused drop leaves the highlight on the open element, so the red
    // cross deletes what the frame shows and not the dragged calendar.
    void refusedDropKeepsTheOpenElementHighlighted() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* day = f.addCalendarLabel(QRect(0, 0, 10, 10));
        TObjectNode* month = day->parent();
        TObjectNode* calendar = month->parent();
        // Moves the selection off the calendar so that the text becomes its sibling.
        a.document().tree().select(a.document().tree().root());
        TObjectNode* text = f.add(Kind::Text, "Текст", QRect(100, 100, 40, 20));
        a.mainWindow().show();
        ElementTreeView* view = a.mainWindow().treeView();
        view->expandAll();
        QTest::qWait(20);
        const QPoint row = view->visualRect(view->elementModel()->indexOf(text)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row);
        QCOMPARE(a.page().openNode(), text);
        const QStringList before = outlineOf(a.document().tree());
        // Copied now because the node must not be read once the delete action has run.
        const QString textName = text->text;

        // The month is the calendar's own child, so the drop is refused.
        drag(view, calendar, month);
        QCOMPARE(outlineOf(a.document().tree()), before);
        QCOMPARE(a.document().tree().selected(), text);
        QCOMPARE(ObjectTreeModel::nodeOf(view->currentIndex()), text);
        QCOMPARE(a.page().openNode(), text);

        a.mainWindow().action("deleteElementAction")->trigger();
        QVERIFY(!findNode(a.document().tree(), textName));
        // The calendar and its month must survive, which shows that the delete followed the
        // restored highlight and not the dragged row.
        QCOMPARE(a.document().tree().root()->firstChild(), calendar);
        QCOMPARE(calendar->firstChild(), month);
    }
};

int main(int argc, char** argv) {
    // Must precede the QApplication constructor, which loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    TestTreeDragDrop test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_treedragdrop.moc"
