// The status bar keeps naming the open element and its size whatever dialog
// comes and goes, and the hint box says what is chosen.
#include "AppFixture.h"
#include "app/TForm2.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ShapePanel.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

namespace {
void settle() {
    QTest::qWait(1);
}
void placeAt(AppFixture& f, TObjectKind kind, const char* caption, QPoint at) {
    f.app->page().ChooseKindByMenuItem(kind, QString::fromUtf8(caption));
    f.app->page().PlaceClick(at);
    settle();
}
} // namespace

class TestStatusHints : public QObject {
    Q_OBJECT
private slots:
    // After a colour dialog, accepted or cancelled, and after the step it makes.
    void statusOutlivesDialogs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("fill colour chosen") << "ToolButton70" << true;
        QTest::newRow("fill colour cancelled") << "ToolButton70" << false;
        QTest::newRow("outline colour chosen") << "ToolButton64" << true;
    }
    void statusOutlivesDialogs() {
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(100, 50));
        const QString name = a.document().tree().selected()->text;
        QCOMPARE(a.form1().statusText(3), name);
        const QString size = a.form1().statusText(4);
        QVERIFY(!size.isEmpty());
        if (accepted)
            f.dialogs->colors.push_back(clRed);
        a.form1().toolButton(button)->click();
        settle();
        a.HistoryCommand(HistoryCode::Checkpoint);
        QCOMPARE(a.form1().statusText(3), name);
        QCOMPARE(a.form1().statusText(4), size);
        QVERIFY(a.form1()
                    .statusBar()
                    ->findChild<QLabel*>(QStringLiteral("StatusPanel3"))
                    ->isVisibleTo(a.form1().statusBar()));
    }

    // An element chosen in the tree is named in the hint box; with nothing open the box invites to create.
    void hintSaysWhatIsChosen() {
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(100, 50));
        TObjectNode* shape = a.document().tree().selected();
        a.WindowCommand(WindowCode::EndEditAndHide);
        const QString idle = a.form1().hintLabel()->text();
        QVERIFY(idle.startsWith(QStringLiteral("Выберите и разместите")));
        // Chosen in the tree: a click on its row.
        a.document().tree().select(shape);
        emit a.form1().treeView()->elementClicked();
        settle();
        QVERIFY2(a.form1().hintLabel()->text().contains(shape->text),
                 qPrintable(a.form1().hintLabel()->text()));
        QVERIFY(!a.form1().hintLabel()->text().startsWith(QStringLiteral("Выберите и разместите")));
        // The pointer passing over the tree and away leaves it so.
        emit a.form1().treeView()->pointerEntered();
        emit a.form1().treeView()->pointerLeft();
        QVERIFY(a.form1().hintLabel()->text().contains(shape->text));
        // A group, opened without handles, is named as well.
        TObjectNode* group = f.add(Kind::Group, QStringLiteral("Группа"));
        a.document().tree().select(group);
        emit a.form1().treeView()->elementClicked();
        settle();
        QVERIFY(a.form1().hintLabel()->text().contains(group->text));
        // The edit ended: the invitation again.
        a.WindowCommand(WindowCode::EndEditAndHide);
        emit a.form1().treeView()->pointerLeft();
        QCOMPARE(a.form1().hintLabel()->text(), idle);
    }
};

QTEST_MAIN(TestStatusHints)
#include "tst_statushints.moc"
