// The status bar keeps naming the open element and its size whatever dialog
// comes and goes, and the hint box says what is chosen.
#include "AppFixture.h"
#include "UiTestSupport.h"
#include "app/AuxiliaryWindow.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ShapePanel.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

class TestStatusHints : public QObject {
    Q_OBJECT
private slots:
    // After a colour dialog, accepted or cancelled, and after the step it makes.
    void statusOutlivesDialogs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("fill colour chosen") << "fillColorButton" << true;
        QTest::newRow("fill colour cancelled") << "fillColorButton" << false;
        QTest::newRow("outline colour chosen") << "outlineColorButton" << true;
    }
    void statusOutlivesDialogs() {
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(100, 50));
        const QString name = a.document().tree().selected()->text;
        QCOMPARE(a.mainWindow().statusText(3), name);
        const QString size = a.mainWindow().statusText(4);
        QVERIFY(!size.isEmpty());
        if (accepted)
            f.dialogs->colors.push_back(clRed);
        a.mainWindow().toolButton(button)->click();
        settle();
        a.history().HistoryCommand(HistoryCode::Checkpoint);
        QCOMPARE(a.mainWindow().statusText(3), name);
        QCOMPARE(a.mainWindow().statusText(4), size);
        QVERIFY(a.mainWindow()
                    .statusBar()
                    ->findChild<QLabel*>(QStringLiteral("StatusPanel3"))
                    ->isVisibleTo(a.mainWindow().statusBar()));
    }

    // An element chosen in the tree is named in the hint box; with nothing open the box invites to create.
    void hintSaysWhatIsChosen() {
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(100, 50));
        TObjectNode* shape = a.document().tree().selected();
        a.WindowCommand(WindowCode::EndEditAndHide);
        const QString idle = a.mainWindow().hintLabel()->text();
        QVERIFY(idle.startsWith(QStringLiteral("Выберите и разместите")));
        // Chosen in the tree: a click on its row.
        a.document().tree().select(shape);
        emit a.mainWindow().treeView()->elementClicked();
        settle();
        QVERIFY2(a.mainWindow().hintLabel()->text().contains(shape->text),
                 qPrintable(a.mainWindow().hintLabel()->text()));
        QVERIFY(!a.mainWindow().hintLabel()->text().startsWith(QStringLiteral("Выберите и разместите")));
        // The pointer passing over the tree and away leaves it so.
        emit a.mainWindow().treeView()->pointerEntered();
        emit a.mainWindow().treeView()->pointerLeft();
        QVERIFY(a.mainWindow().hintLabel()->text().contains(shape->text));
        // A group, opened without handles, is named as well.
        TObjectNode* group = f.add(Kind::Group, QStringLiteral("Группа"));
        a.document().tree().select(group);
        emit a.mainWindow().treeView()->elementClicked();
        settle();
        QVERIFY(a.mainWindow().hintLabel()->text().contains(group->text));
        // The edit ended: the invitation again.
        a.WindowCommand(WindowCode::EndEditAndHide);
        emit a.mainWindow().treeView()->pointerLeft();
        QCOMPARE(a.mainWindow().hintLabel()->text(), idle);
    }
};

QTEST_MAIN(TestStatusHints)
#include "tst_statushints.moc"
