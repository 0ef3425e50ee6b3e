// The usual keys and the right-click menus of the main window: each key reaches
// its command from the tree and from the sheet, a text field keeps its own keys,
// the arrows move the open element as one undo step a burst, and a right click
// offers what can be done with an element, the sheet or a row of the tree.
#include "AppFixture.h"
#include "UiTestSupport.h"
#include "app/AuxiliaryWindow.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/SheetCanvas.h"
#include "page/widgets/TextPanel.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {
void showWindow(App& a) {
    a.mainWindow().show();
    a.mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&a.mainWindow()));
}

QWidget* focusTarget(App& a, const QString& where) {
    if (where == QLatin1String("tree"))
        return a.mainWindow().treeView();
    return a.mainWindow().sheetCanvas();
}

void closePopups() {
    while (QWidget* p = QApplication::activePopupWidget())
        p->close();
}
} // namespace

class TestKeysAndMenus : public QObject {
    Q_OBJECT
private slots:
    // Each key runs its command with the focus in the tree and on the sheet.
    void keysReachTheirCommands_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("action");
        struct Row {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const char* action;
        };
        const Row rows[] = {
            {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, ActionName::NewProject},
            {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, ActionName::OpenDialog},
            {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, ActionName::Save},
            {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, ActionName::SaveAsDialog},
            {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, ActionName::Undo},
            {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, ActionName::Redo},
            {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, ActionName::Redo},
            {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, ActionName::CutElement},
            {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, ActionName::CopyElement},
            {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, ActionName::PasteElement},
            {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, ActionName::DuplicateElement},
            {"Delete", Qt::Key_Delete, Qt::NoModifier, ActionName::DeleteElement},
            {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, ActionName::Print},
            {"F1", Qt::Key_F1, Qt::NoModifier, ActionName::Help},
            {"Escape", Qt::Key_Escape, Qt::NoModifier, ActionName::FinishEdit},
        };
        for (const char* focus : {"tree", "sheet"})
            for (const Row& r : rows)
                QTest::addRow("%s, %s", r.name, focus) << QString::fromLatin1(focus) << int(r.key)
                                                       << int(r.mods) << QString::fromLatin1(r.action);
    }
    void keysReachTheirCommands() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, action);
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        // An element is open, something is on the element clipboard and a step
        // can be brought back, so that every command has something to act on.
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(100, 50));
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(200, 50));
        a.triggerAction(ActionName::Undo);
        settle();
        QCOMPARE(a.document().tree().root()->childCount(), 1);
        a.document().tree().select(a.document().tree().root()->child(0));
        a.page().ElementCommand(ElementCode::Open);
        a.triggerAction(ActionName::CopyElement);
        settle();
        QAction* wanted = a.mainWindow().action(action);
        QVERIFY(wanted->isEnabled());
        QWidget* target = focusTarget(a, focus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        QSignalSpy spy(wanted, &QAction::triggered);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(spy.count(), 1);
        a.auxiliaryWindow().hide();
        closePopups();
    }

    // Inside a text field the field's own keys edit its text; the elements are left alone.
    void textFieldKeepsItsKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier);
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier);
    }
    void textFieldKeepsItsKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        placeAt(f, Kind::Text, "Текст", QPoint(100, 50));
        TObjectNode* text = a.document().tree().selected();
        QVERIFY(text && text->kind == Kind::Text);
        const QRect bounds = text->object->bounds();
        auto* memo = a.mainWindow().textPanel()->findChild<QPlainTextEdit*>(QStringLiteral("textEditor"));
        QVERIFY(memo);
        memo->setFocus();
        QCOMPARE(QApplication::focusWidget(), memo);
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (const char* name :
             {ActionName::Undo, ActionName::CutElement, ActionName::CopyElement, ActionName::PasteElement,
              ActionName::DuplicateElement, ActionName::DeleteElement})
            spies << std::make_shared<QSignalSpy>(a.mainWindow().action(QString::fromLatin1(name)),
                                                  &QAction::triggered);
        const int elements = a.document().tree().root()->childCount();
        QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        settle();
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(a.document().tree().root()->childCount(), elements);
        // The text may change (Ctrl+X and Delete take the selected text away); the element stays put.
        QCOMPARE(text->object->bounds().topLeft(), bounds.topLeft());
    }

    // "Правка"'s text commands are offered only while a text field has the focus.
    void textCommandsFollowTheFocus() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        placeAt(f, Kind::Text, "Текст", QPoint(100, 50));
        const char* const names[] = {ActionName::EditCut,  ActionName::EditCopy,      ActionName::EditPaste,
                                     ActionName::EditUndo, ActionName::EditSelectAll, ActionName::EditDelete};
        a.mainWindow().treeView()->setFocus();
        settle();
        for (const char* n : names)
            QVERIFY2(!a.mainWindow().action(QString::fromLatin1(n))->isEnabled(), n);
        a.mainWindow().textPanel()->findChild<QPlainTextEdit*>(QStringLiteral("textEditor"))->setFocus();
        settle();
        for (const char* n : names)
            QVERIFY2(a.mainWindow().action(QString::fromLatin1(n))->isEnabled(), n);
        a.mainWindow().sheetCanvas()->setFocus();
        settle();
        for (const char* n : names)
            QVERIFY2(!a.mainWindow().action(QString::fromLatin1(n))->isEnabled(), n);
    }

    // Delete takes the open element away, from the sheet and from the tree.
    void deleteRemovesTheOpenElement_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("sheet") << "sheet";
        QTest::newRow("tree") << "tree";
    }
    void deleteRemovesTheOpenElement() {
        QFETCH(QString, focus);
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(100, 50));
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(200, 50));
        TObjectNode* second = a.document().tree().selected();
        QCOMPARE(a.document().tree().root()->childCount(), 2);
        focusTarget(a, focus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        settle();
        QCOMPARE(a.document().tree().root()->childCount(), 1);
        QVERIFY(a.document().tree().root()->child(0) != second);
        QVERIFY(!a.mainWindow().selectionFrame()->isShown());
    }

    // The arrows move the open element one pixel, ten with Shift; a burst of them is one undo step.
    void arrowsNudgeAsOneStep() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(100, 50));
        TObjectNode* shape = a.document().tree().selected();
        const QRect start = shape->object->bounds();
        a.history().HistoryCommand(HistoryCode::Checkpoint);
        QWidget* sheet = a.mainWindow().sheetCanvas();
        sheet->setFocus();
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(sheet, Qt::Key_Right);
            settle();
        }
        QTest::keyClick(sheet, Qt::Key_Down, Qt::ShiftModifier);
        settle();
        QTest::keyClick(sheet, Qt::Key_Left);
        settle();
        const QRect moved = start.translated(2, 10);
        QCOMPARE(shape->object->bounds(), moved);
        QCOMPARE(a.mainWindow().selectionFrame()->rect().topLeft(), moved.topLeft() - QPoint(2, 2));
        QVERIFY(a.document().isModified());
        a.triggerAction(ActionName::Undo);
        settle();
        TObjectNode* back = a.document().tree().root()->child(0);
        QCOMPARE(back->object->bounds(), start);
        a.triggerAction(ActionName::Redo);
        settle();
        QCOMPARE(a.document().tree().root()->child(0)->object->bounds(), moved);
    }

    // A nudge at the canvas's edge stops where a drag of the frame would.
    void nudgeKeepsTheFrameOnTheCanvas() {
        AppFixture f;
        App& a = *f.app;
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(0, 0));
        TObjectNode* shape = a.document().tree().selected();
        const QRect frame = a.mainWindow().selectionFrame()->rect();
        a.page().SelectionCommand(SelectionCode::Nudge, -10000, 0);
        QCOMPARE(a.mainWindow().selectionFrame()->rect().left(), 5 - frame.width());
        QCOMPARE(shape->object->bounds().left(), 5 - frame.width() + 2);
    }

    // Escape ends the edit; with nothing open the key is left to the control.
    void escapeEndsTheEdit() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(100, 50));
        QVERIFY(a.mainWindow().selectionFrame()->isShown());
        a.mainWindow().sheetCanvas()->setFocus();
        QTest::keyClick(a.mainWindow().sheetCanvas(), Qt::Key_Escape);
        QVERIFY(!a.mainWindow().selectionFrame()->isShown());
        QVERIFY(a.mainWindow().kindPanel(QStringLiteral("shapeToolPanel"))->isHidden());
    }

    // The menus show the keys: "Сохранить " of "Файл" shows Ctrl+S though it is an item of its own.
    void menusShowTheKeys() {
        AppFixture f;
        auto* item = f.app->mainWindow().menuBar()->findChild<QAction*>(QStringLiteral("saveMenuItem"));
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(item->shortcutContext(), Qt::WidgetShortcut);
        QCOMPARE(f.app->mainWindow().action(QString::fromLatin1(ActionName::Redo))->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    }

    // A right click on an element opens it and offers the element's commands;
    // on the empty sheet, the sheet's.
    void rightClickMenus_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("opens");
        QTest::newRow("element") << QPoint(110, 60) << QString::fromLatin1(ControlName::ElementMenu) << true;
        QTest::newRow("empty sheet") << QPoint(400, 300) << QString::fromLatin1(ControlName::SheetMenu)
                                     << false;
    }
    void rightClickMenus() {
        QFETCH(QPoint, at);
        QFETCH(QString, menu);
        QFETCH(bool, opens);
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(100, 50));
        TObjectNode* shape = a.document().tree().selected();
        a.WindowCommand(WindowCode::EndEditAndHide);
        a.document().tree().select(a.document().tree().root());
        QVERIFY(!a.mainWindow().selectionFrame()->isShown());
        SheetCanvas* canvas = a.mainWindow().sheetCanvas();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &e);
        QMenu* shown = a.mainWindow().popupMenu(menu);
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(a.mainWindow().selectionFrame()->isShown(), opens);
        if (opens) {
            QCOMPARE(a.document().tree().selected(), shape);
            // Its commands act on it: "Удалить элемент" from the menu takes it away.
            QAction* del = nullptr;
            for (QAction* item : shown->actions())
                if (item->objectName() == QLatin1String(ActionName::DeleteElement))
                    del = item;
            QVERIFY(del && del->isEnabled());
            shown->close();
            del->trigger();
            QCOMPARE(a.document().tree().root()->childCount(), 0);
        }
        closePopups();
    }

    // The tree's menu also renames the row in place.
    void treeMenuRenames() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        placeAt(f, Kind::Rectangle, "Прямоугольник", QPoint(100, 50));
        TObjectNode* shape = a.document().tree().selected();
        QMenu* menu = a.mainWindow().popupMenu(QString::fromLatin1(ControlName::TreeMenu));
        auto* rename = menu->findChild<QAction*>(QStringLiteral("MenuItemRename"));
        QVERIFY(rename);
        rename->trigger();
        ElementTreeView* view = a.mainWindow().treeView();
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(view->isAncestorOf(editor));
        editor->setText(QStringLiteral("Рамка"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(shape->text, QStringLiteral("Рамка"));
    }
};

QTEST_MAIN(TestKeysAndMenus)
#include "tst_keysandmenus.moc"
