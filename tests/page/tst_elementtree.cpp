// The element tree and the operations on it that need no window.
#include "TestSupport.h"
#include "page/ElementOperations.h"

#include <QtTest>

// Checks the page element tree by building small trees from indented text outlines, running one
// operation and comparing the resulting outline, return value or node with what is expected.
// Table-driven tests come in pairs: Qt Test calls the slot ending in _data first, then runs its
// partner once per row, and each QFETCH name and type must match a column declared there. Each
// test run builds its own tree, so the tests can run in any order; what some of them share is the
// constant sample outline. A failed QCOMPARE or QVERIFY returns from the slot at once, so the
// checks after it are skipped for that row.
class TestElementTree : public QObject {
    Q_OBJECT

    // A project with a loose object, a group with a nested group, and a calendar
    // holding a month group of labels.
    const QStringList sample = {
        "P:0",     "  a:2",     "  G:169",    "    g1:64",  "    H:169", "      h1:2", "  b:3",
        "  C:180", "    M:169", "      l1:2", "      l2:2", "    t:2",   "  c:61",
    };

private slots:
    // Positions count from 0 in preorder, a parent before its children. In the sample that gives P
    // 0, a 1, G 2, g1 3, H 4, h1 5, b 6, C 7, M 8 and l1 9, which is where the 5 and the 9 below
    // come from.
    void preorderHelpers() {
        TObjectTree tree;
        buildTree(tree, sample);
        QCOMPARE(tree.count(), 13);
        QCOMPARE(tree.absoluteIndex(tree.root()), 0);
        QCOMPARE(tree.absoluteIndex(findNode(tree, "h1")), 5);
        QCOMPARE(tree.nodeAt(9)->text, QString("l1"));
        // The last descendant is found at any depth: G's last child is H, and H's last child is
        // h1. That makes h1 the node just before b in preorder although the two sit at different
        // levels, and the next two checks cross that boundary in both directions.
        QCOMPARE(findNode(tree, "G")->lastDescendant()->text, QString("h1"));
        QCOMPARE(TObjectTree::previousInPreorder(findNode(tree, "b"))->text, QString("h1"));
        QCOMPARE(TObjectTree::nextInPreorder(findNode(tree, "h1"))->text, QString("b"));
        QVERIFY(findNode(tree, "G")->isAncestorOf(findNode(tree, "h1")));
        QVERIFY(!findNode(tree, "h1")->isAncestorOf(findNode(tree, "G")));
        // Ancestry is strict: a node does not count as its own ancestor.
        QVERIFY(!findNode(tree, "G")->isAncestorOf(findNode(tree, "G")));
    }

    // Each row gives the selected node and the parent a new element should get. A selected group
    // takes the element itself, a plain object passes it to its own parent, and anything belonging
    // to a calendar passes it to the calendar's parent.
    void insertionParent_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("project") << "P"
                                 << "P";
        QTest::newRow("loose object: its parent") << "a"
                                                  << "P";
        QTest::newRow("group: into it") << "G"
                                        << "G";
        QTest::newRow("object in a group: that group") << "g1"
                                                       << "G";
        QTest::newRow("object in a nested group") << "h1"
                                                  << "H";
        QTest::newRow("calendar: next to it") << "C"
                                              << "P";
        // The label t is a direct child of C, so its own parent would be the calendar. The answer
        // has to climb one step further, to P.
        QTest::newRow("calendar label: next to the calendar") << "t"
                                                              << "P";
        QTest::newRow("month group of a calendar") << "M"
                                                   << "P";
        // From l1 the climb passes the month group M and then C before it reaches P. Stopping at
        // the nearest group, as for g1, would put the new element inside the calendar.
        QTest::newRow("label in a calendar's month group") << "l1"
                                                           << "P";
        // The empty string is turned into a null selection by the test body, and H is the current
        // parent passed there.
        QTest::newRow("nothing selected keeps the current parent") << ""
                                                                   << "H";
    }
    void insertionParent() {
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        TObjectTree tree;
        buildTree(tree, sample);
        TObjectNode* sel = selected.isEmpty() ? nullptr : findNode(tree, selected);
        // H is passed as the current parent in every row, so a row expecting P or G also shows
        // that a selection takes precedence over it.
        QCOMPARE(insertionParentFor(sel, findNode(tree, "H"))->text, expected);
    }

    // A multi-year calendar's labels sit three levels down (years, month, January);
    // a calendar inside a group goes next to the calendar, into that group.
    void insertionParentLooksThroughEveryCalendarLevel_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");
        // The climb here is jan1, Jan, Months, Years, Y and finally P. Looking only one or two
        // levels up for a calendar would stop at a group that is still inside it.
        QTest::newRow("letter entry of January") << "jan1"
                                                 << "P";
        QTest::newRow("January's group") << "Jan"
                                         << "P";
        QTest::newRow("the letter table") << "Months"
                                          << "P";
        QTest::newRow("the years group") << "Years"
                                         << "P";
        QTest::newRow("a month block's weekday name") << "mon"
                                                      << "P";
        // The parent of the calendar need not be the project: d1 climbs through Feb and C2 and
        // ends at G, where the climb stops because G is an ordinary group.
        QTest::newRow("label of a calendar in a group") << "d1"
                                                        << "G";
        QTest::newRow("calendar in a group") << "C2"
                                             << "G";
    }
    void insertionParentLooksThroughEveryCalendarLevel() {
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        TObjectTree tree;
        buildTree(tree, {"P:0", "  Y:192", "    Years:169", "      Months:169", "        Jan:169",
                         "          jan1:2", "    Blocks:169", "      A:169", "        mon:2", "  G:169",
                         "    C2:188", "      Feb:169", "        d1:2"});
        // With no current parent to fall back on, the result can only come from the selected node.
        QCOMPARE(insertionParentFor(findNode(tree, selected), nullptr)->text, expected);
    }

    // Every order move stays at the element's level: a step exchanges it with
    // its neighbour, whatever groups lie around it.
    void orderMoves_data() {
        // The move column holds the number that the test body casts to OrderMove: 110 to the back,
        // 111 to the front, 112 one step back, 113 one step forward. Back means earlier among the
        // siblings and front means later. The start list carries a kind after each colon, while
        // the expected outline has names only.
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("move");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("expected");
        const QStringList flat = {"P:0", "  a:2", "  G:169", "    g1:2", "    g2:2", "  b:2"};
        const QStringList tree3 = {"P", "  a", "  G", "    g1", "    g2", "  b"};
        QTest::newRow("to the back") << flat << "b" << 110 << true
                                     << QStringList{"P", "  b", "  a", "  G", "    g1", "    g2"};
        // A move that has nowhere to go returns false and must leave the outline as it was; the
        // other rows marked false follow the same rule.
        QTest::newRow("to the back, already first") << flat << "a" << 110 << false << tree3;
        QTest::newRow("to the front")
            << flat << "a" << 111 << true << QStringList{"P", "  G", "    g1", "    g2", "  b", "  a"};
        QTest::newRow("to the front, already last") << flat << "b" << 111 << false << tree3;
        // The node just before b in preorder is g2, but its neighbour at the same level is G. The
        // step must exchange b with G and its members together, otherwise b would end up inside
        // the group.
        QTest::newRow("step back over a whole group")
            << flat << "b" << 112 << true << QStringList{"P", "  a", "  b", "  G", "    g1", "    g2"};
        QTest::newRow("step back, first child") << flat << "a" << 112 << false << tree3;
        QTest::newRow("step back over a leaf")
            << flat << "g2" << 112 << true << QStringList{"P", "  a", "  G", "    g2", "    g1", "  b"};
        QTest::newRow("step back, first in its group") << flat << "g1" << 112 << false << tree3;
        QTest::newRow("step forward over a whole group")
            << flat << "a" << 113 << true << QStringList{"P", "  G", "    g1", "    g2", "  a", "  b"};
        QTest::newRow("step forward, a group with its members")
            << flat << "G" << 113 << true << QStringList{"P", "  a", "  b", "  G", "    g1", "    g2"};
        QTest::newRow("step forward, last of its parent") << flat << "b" << 113 << false << tree3;
        QTest::newRow("step forward, last in its group") << flat << "g2" << 113 << false << tree3;
        // The project node is the root and has no siblings to change places with.
        QTest::newRow("the project node never moves") << flat << "P" << 111 << false << tree3;

        // A group G holding a group G2, with elements before and after.
        const QStringList nested = {"P:0",       "  a:2",    "  G:169", "    G2:169", "      x:2",
                                    "      y:2", "    z:64", "  e:2",   "  f:2"};
        const QStringList nestedOutline = {"P",       "  a",   "  G", "    G2", "      x",
                                           "      y", "    z", "  e", "  f"};
        // Preorder puts z directly before e, two closing levels away from G2's members. The
        // sibling before e is G, so one step carries e past G, G2, x, y and z at once.
        QTest::newRow("nested: step back over the group, not into G2")
            << nested << "e" << 112 << true
            << QStringList{"P", "  a", "  e", "  G", "    G2", "      x", "      y", "    z", "  f"};
        QTest::newRow("nested: step forward over the group, not into it")
            << nested << "a" << 113 << true
            << QStringList{"P", "  G", "    G2", "      x", "      y", "    z", "  a", "  e", "  f"};
        QTest::newRow("nested: inside G, step back over G2")
            << nested << "z" << 112 << true
            << QStringList{"P", "  a", "  G", "    z", "    G2", "      x", "      y", "  e", "  f"};
        // G2 is the first child of G. Although a stands before G in the outline, the step ends at
        // the edge of the parent and reports no change.
        QTest::newRow("nested: inside G, first: does not leave G")
            << nested << "G2" << 112 << false << nestedOutline;
        QTest::newRow("nested: inside G, last: does not leave G")
            << nested << "z" << 113 << false << nestedOutline;
        QTest::newRow("nested: inside G2, step forward")
            << nested << "x" << 113 << true
            << QStringList{"P", "  a", "  G", "    G2", "      y", "      x", "    z", "  e", "  f"};
        QTest::newRow("nested: inside G2, last: does not leave G2")
            << nested << "y" << 113 << false << nestedOutline;
        QTest::newRow("nested: to the back stays in G")
            << nested << "z" << 110 << true
            << QStringList{"P", "  a", "  G", "    z", "    G2", "      x", "      y", "  e", "  f"};
        QTest::newRow("nested: to the front stays in G2")
            << nested << "x" << 111 << true
            << QStringList{"P", "  a", "  G", "    G2", "      y", "      x", "    z", "  e", "  f"};
        QTest::newRow("nested: a group steps back with all it holds")
            << nested << "G" << 112 << true
            << QStringList{"P", "  G", "    G2", "      x", "      y", "    z", "  a", "  e", "  f"};
    }
    void orderMoves() {
        QFETCH(QStringList, start);
        QFETCH(QString, node);
        QFETCH(int, move);
        QFETCH(bool, changed);
        QFETCH(QStringList, expected);
        TObjectTree tree;
        buildTree(tree, start);
        TObjectNode* moved = findNode(tree, node);
        // Taken before the move so that the last check can compare the same parent pointer; for
        // the project node both are null.
        TObjectNode* parentBefore = moved->parent();
        QCOMPARE(moveElement(tree, moved, static_cast<OrderMove>(move)), changed);
        QCOMPARE(outlineOf(tree), expected);
        // The outline shows only names, nesting and order, so the links between the nodes are
        // checked separately.
        QVERIFY(linksConsistent(tree));
        QCOMPARE(moved->parent(), parentBefore);
    }

    // The target decides where the node lands: the project or a group takes it as first child,
    // while an object or a calendar takes it as the next sibling. A refused drop expects the
    // starting outline again.
    void dropRules_data() {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("expected");
        const QStringList start = {"P", "  a", "  G", "    g1", "  b", "  C", "    l"};
        QTest::newRow("onto the project: first child")
            << "b"
            << "P" << true << QStringList{"P", "  b", "  a", "  G", "    g1", "  C", "    l"};
        QTest::newRow("onto a group: its first child")
            << "b"
            << "G" << true << QStringList{"P", "  a", "  G", "    b", "    g1", "  C", "    l"};
        QTest::newRow("onto an object: right after it")
            << "a"
            << "b" << true << QStringList{"P", "  G", "    g1", "  b", "  a", "  C", "    l"};
        // In the outline a comes after l because C's label is listed before C's next sibling; the
        // indentation shows that a is a child of P.
        QTest::newRow("onto a calendar: after it, not inside")
            << "a"
            << "C" << true << QStringList{"P", "  G", "    g1", "  b", "  C", "    l", "  a"};
        QTest::newRow("onto a calendar label: refused, a calendar holds only its labels")
            << "a"
            << "l" << false << start;
        // G stays in the tree as an empty group after its only member has left.
        QTest::newRow("out of a group onto an object")
            << "g1"
            << "a" << true << QStringList{"P", "  a", "  g1", "  G", "  b", "  C", "    l"};
        QTest::newRow("onto itself: accepted, nothing changes") << "G"
                                                                << "G" << true << start;
        // Accepting this would hang G below its own child and cut both off from the root.
        QTest::newRow("onto its own descendant: refused") << "G"
                                                          << "g1" << false << start;
        QTest::newRow("the project onto a child: refused") << "P"
                                                           << "a" << false << start;
        // The empty name becomes a null target in the test body.
        QTest::newRow("outside every node: refused") << "a"
                                                     << "" << false << start;
    }
    void dropRules() {
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(bool, accepted);
        QFETCH(QStringList, expected);
        TObjectTree tree;
        buildTree(tree, {"P:0", "  a:2", "  G:169", "    g1:2", "  b:2", "  C:180", "    l:2"});
        TObjectNode* d = findNode(tree, dragged);
        TObjectNode* t = target.isEmpty() ? nullptr : findNode(tree, target);
        QCOMPARE(dropAccepted(d, t), accepted);
        // The drop is carried out even when the check above said no, so dropElement has to refuse
        // by itself and leave the tree alone.
        dropElement(tree, d, t);
        QCOMPARE(outlineOf(tree), expected);
        QVERIFY(linksConsistent(tree));
    }

    // A calendar is rebuilt from its own labels: nothing is dropped into it at any
    // depth, whether over one of its month groups or a label inside one.
    void dropNeverLandsInACalendar_data() {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("over a month group") << "a"
                                            << "M" << false;
        QTest::newRow("over a label in a month group") << "a"
                                                       << "d" << false;
        QTest::newRow("over a group of the multi-year table") << "a"
                                                              << "Y" << false;
        // Belonging to the calendar already gives no exception: d may not be dropped back onto M.
        QTest::newRow("a label onto its own calendar's group") << "d"
                                                               << "M" << false;
        QTest::newRow("over the calendar: beside it") << "a"
                                                      << "C" << true;
        // The rule works in one direction only, so a label may leave its calendar.
        QTest::newRow("a label out onto the project") << "d"
                                                      << "P" << true;
    }
    void dropNeverLandsInACalendar() {
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(bool, accepted);
        TObjectTree tree;
        buildTree(tree, {"P:0", "  a:2", "  C:192", "    Y:169", "      M:169", "        d:2", "  b:2"});
        const QStringList before = outlineOf(tree);
        TObjectNode* d = findNode(tree, dragged);
        TObjectNode* t = findNode(tree, target);
        QCOMPARE(dropAccepted(d, t), accepted);
        // The drop must report the same answer as the check made beforehand, in both the accepted
        // and the refused rows.
        QCOMPARE(dropElement(tree, d, t), accepted);
        if (!accepted)
            QCOMPARE(outlineOf(tree), before);
        // Wherever the dragged node went, no calendar holds it now unless it was its label.
        for (const TObjectNode* p = d->parent(); p; p = p->parent())
            QVERIFY(!isCalendarKind(p->kind) || dragged == QLatin1String("d"));
        QVERIFY(linksConsistent(tree));
    }

    // Toggling a group flips each member by itself instead of setting them all alike. With g2
    // hidden at the start, g1 and h1 become hidden while g2 becomes visible; h1 shows that nested
    // groups are reached, and o that elements outside G are untouched.
    void toggleVisibilityInvertsEachMember() {
        TObjectTree tree;
        buildTree(tree, {"P:0", "  G:169", "    g1:2", "    H:169", "      h1:2", "    g2:2", "  o:2"});
        findNode(tree, "g2")->object->visible = false;
        toggleVisibility(findNode(tree, "G"));
        QCOMPARE(findNode(tree, "g1")->object->visible, false);
        QCOMPARE(findNode(tree, "h1")->object->visible, false);
        QCOMPARE(findNode(tree, "g2")->object->visible, true);
        QCOMPARE(findNode(tree, "o")->object->visible, true);
        toggleVisibility(findNode(tree, "o"));
        QCOMPARE(findNode(tree, "o")->object->visible, false);
    }

    // The selected node is h1, two levels below the removed G, so clearing the selection only when
    // the removed node itself is selected would not be enough.
    void removingASubtreeFreesItsObjectsAndSelection() {
        TObjectTree tree;
        buildTree(tree, sample);
        tree.select(findNode(tree, "h1"));
        tree.remove(findNode(tree, "G"));
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list into several macro arguments at its commas.
        QCOMPARE(outlineOf(tree),
                 (QStringList{"P", "  a", "  b", "  C", "    M", "      l1", "      l2", "    t", "  c"}));
        QVERIFY(!tree.selected()); // never left pointing at a freed node
        QVERIFY(linksConsistent(tree));
        // Nine nodes remain, but the project, the calendar C and its month group M are not
        // painted. That leaves a, b, l1, l2, t and c.
        QCOMPARE(paintingOrder(tree).size(), size_t(6));
        tree.clear();
        QVERIFY(tree.isEmpty());
        QCOMPARE(tree.count(), 0);
    }

    // All four objects get the same rectangle, so the position in the tree alone decides which one
    // is hit. The painting order runs from back to front, and the hit test returns the visible
    // object painted last at the point.
    void paintingOrderAndHitTestFollowTheTree() {
        TObjectTree tree;
        buildTree(tree, {"P:0", "  low:64", "  G:169", "    mid:64", "  top:64", "  hidden:64"});
        for (const char* n : {"low", "mid", "top", "hidden"})
            findNode(tree, n)->object->setBounds(QRect(0, 0, 50, 50));
        findNode(tree, "hidden")->object->visible = false;
        const auto order = paintingOrder(tree);
        // The hidden object is still part of the painting order, which is why the size is 4;
        // visibility matters in the hit test below.
        QCOMPARE(order.size(), size_t(4));
        QCOMPARE(order[0]->name, QString("low"));
        QCOMPARE(order[1]->name, QString("mid"));
        QCOMPARE(order[2]->name, QString("top"));
        QCOMPARE(hitTest(tree, QPoint(10, 10))->text, QString("top")); // hidden ones are not hit
        // After this low is the last child of the project, painted after top, so the same point
        // now hits it.
        QVERIFY(moveElement(tree, findNode(tree, "low"), OrderMove::ToFront));
        QCOMPARE(hitTest(tree, QPoint(10, 10))->text, QString("low"));
        // The rectangles are 50 wide from 0, so x 60 lies outside all of them and the result is
        // null.
        QVERIFY(!hitTest(tree, QPoint(60, 10)));
    }

    void clickOnCalendarLabelOpensTheCalendar() {
        TObjectTree tree;
        buildTree(tree, sample);
        // Between l2 and C lies the month group M, while t hangs directly under C; both must lead
        // to the calendar.
        QCOMPARE(elementForClick(tree, findNode(tree, "l2")->object.get())->text, QString("C"));
        QCOMPARE(elementForClick(tree, findNode(tree, "t")->object.get())->text, QString("C"));
        // Groups are not looked for: an object in a group opens itself.
        QCOMPARE(elementForClick(tree, findNode(tree, "h1")->object.get())->text, QString("h1"));
        // This object was never added to the tree, so no node matches it and the result is null.
        TPageObject stranger(ObjectClass::Label);
        QVERIFY(!elementForClick(tree, &stranger));
    }
};

// The guiless main creates a core application without a window system, which suits operations that
// need no window. The moc file is included after the class because Q_OBJECT is used in a source
// file, and the generated code needs the class definition before it.
QTEST_GUILESS_MAIN(TestElementTree)
#include "tst_elementtree.moc"
