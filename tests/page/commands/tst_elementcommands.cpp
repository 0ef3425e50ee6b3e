// The element commands as the window runs them: adding and naming elements,
// opening, deleting, hiding, re-ordering, dropping, and clicks on the sheet.
#include "AppFixture.h"
#include "TestSupport.h"
#include "app/AuxiliaryWindow.h"
#include "app/ProjectPanel.h"
#include "calendar/CalendarKinds.h"
#include "page/FrameGeometry.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ObjectTreeModel.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/ShapePanel.h"
#include "page/widgets/SheetCanvas.h"
#include "ui/Icons.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

// Drives the application through its window actions, page commands, tree drops and synthetic mouse
// and key events, then reads the result back from the tree, the page, the panels, the selection
// frame and the status bar. Each test builds its own AppFixture, so no state passes from one test
// to the next. Selecting a node in the tree and opening it on the page are separate steps, and
// tests that select from code send ElementCode::Open where they need the element open. Answers for
// the file dialogs are queued in the fixture before the action that asks for them is triggered.
// MarkSaved is used to clear the modified flag, so that a later check of it speaks only for the
// step in between.
class TestElementCommands : public QObject {
    Q_OBJECT

    static QString statusOf(App& a, int panel) { return a.mainWindow().statusText(panel); }

    // Folds the state of the four actions into two flags, one for "some are enabled" and one for
    // "none is disabled". The result is true only when all four are enabled; a mixed state gives
    // false and leaves a warning in the log.
    static bool elementCommandsEnabled(App& a) {
        bool any = false, all = true;
        for (const char* name :
             {"cutElementAction", "copyElementAction", "duplicateElementAction", "deleteElementAction"}) {
            any = any || a.mainWindow().action(name)->isEnabled();
            all = all && a.mainWindow().action(name)->isEnabled();
        }
        // The flags differ only in a mixed state: four enabled actions give true and true, four
        // disabled ones false and false.
        if (any != all)
            qWarning("the element commands disagree");
        return all;
    }

private slots:
    // Cut, copy, duplicate and delete act on the chosen element: enabled
    // exactly when one is chosen, through start, a refused open, an edit and its undo.
    void elementCommandsFollowTheChosenElement() {
        AppFixture f;
        App& a = *f.app;
        // The fixture starts with the project row chosen, and the project does not count as an
        // element for these commands.
        QVERIFY(!elementCommandsEnabled(a));
        QTemporaryDir dir;
        const QString bad = dir.filePath("bad.morvcl");
        {
            // The inner scope matters: the QFile destructor flushes and closes the file, so the
            // text is on disk before the application tries to read it.
            QFile out(bad);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("not a project at all");
        }
        // The answer has to be in the queue before the action is triggered, because the dialog is
        // asked for a file during the trigger.
        f.dialogs->files.push_back(Dialogs::FileChoice{bad, 1});
        a.mainWindow().action("openProjectDialogAction")->trigger();
        QVERIFY(a.auxiliaryWindow().isVisible()); // the message
        // A refused file leaves the tree with its project row alone, with nothing half loaded.
        QCOMPARE(outlineOf(a.document().tree()), QStringList{"Проект"});
        QVERIFY(!elementCommandsEnabled(a));

        TObjectNode* shape = f.add(Kind::Rectangle, "Прямоугольник", QRect(20, 20, 50, 50));
        a.document().tree().select(shape);
        a.page().ElementCommand(ElementCode::Open); // a checkpoint
        QVERIFY(elementCommandsEnabled(a));
        a.mainWindow().action("undoAction")->trigger(); // undo
        // The selection is read afresh after the undo instead of reusing the earlier shape
        // pointer. The expected state is worked out from it: enabled for a chosen element,
        // disabled for the project row or for no selection at all.
        const TObjectNode* sel = a.document().tree().selected();
        QCOMPARE(elementCommandsEnabled(a), sel && sel->kind != Kind::Project);
        // A click on the project row, or on the empty sheet with the project chosen: disabled.
        a.document().tree().select(a.document().tree().root());
        a.page().ElementCommand(ElementCode::Open);
        QVERIFY(!elementCommandsEnabled(a));
        // Ending the edit while the project is chosen must not switch the commands on either.
        a.WindowCommand(WindowCode::EndEditAndHide);
        QVERIFY(!elementCommandsEnabled(a));
    }

    // A name is one line: Tab leaves the name editor, Return types no line break,
    // and control characters become spaces.
    void namesStayOneLine() {
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        // Keyboard focus exists only in an active window, so without this wait the hasFocus checks
        // and the Tab key below would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&a.mainWindow()));
        TObjectNode* group = f.add(Kind::Group, "Группа");
        a.document().tree().select(group);
        a.page().ElementCommand(ElementCode::Open);
        auto* nameEditor = a.mainWindow().projectPanel()->findChild<QPlainTextEdit*>("projectNameEditor");
        nameEditor->setFocus();
        QVERIFY(nameEditor->hasFocus());
        // The cursor goes to the end first, so that the typed letter lands behind the existing
        // name and not in front of it.
        QTest::keyClick(nameEditor, Qt::Key_End);
        QTest::keyClick(nameEditor, Qt::Key_Return);
        QTest::keyClicks(nameEditor, "x");
        QTest::keyClick(nameEditor, Qt::Key_Tab);
        // The group was the first element added, hence "Группа_1". Return added nothing, the
        // letter was appended, and Tab moved the focus on without leaving a character in the name.
        QCOMPARE(group->text, QString("Группа_1x"));
        QVERIFY(!nameEditor->hasFocus());
        // A pasted tab or line break becomes a space.
        nameEditor->setPlainText("Две\nстроки\tи таб");
        // The line break and the tab each turn into one space, and the node receives the cleaned
        // text, not the raw text set in the editor.
        QCOMPARE(group->text, QString("Две строки и таб"));
    }

    // F2 in the tree renames any element, a shape too; the name is the one saved.
    void elementsAreRenamedInTheTree() {
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowActive(&a.mainWindow()));
        TObjectNode* shape = f.add(Kind::Triangle, "Треугольник", QRect(20, 20, 50, 50));
        a.document().tree().select(shape);
        a.page().ElementCommand(ElementCode::Open);
        ElementTreeView* view = a.mainWindow().treeView();
        view->setFocus();
        // F2 edits the view's current row, so this makes sure that opening the shape has also made
        // its row the current one.
        QCOMPARE(ObjectTreeModel::nodeOf(view->currentIndex()), shape);
        QTest::keyClick(view, Qt::Key_F2);
        // The inline editor is found as the widget that holds the focus. The cast gives null when
        // F2 opened no line editor, and the next check then stops the test before the pointer is
        // used.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->setText("Крыша\tдома"); // as pasted
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view takes the name once the key is handled
        QCOMPARE(shape->text, QString("Крыша дома"));
        // The panel title must follow a rename made in the tree, not only one made in a name
        // editor.
        QCOMPARE(a.mainWindow().shapePanel()->title(), QString("Крыша дома"));
        QVERIFY(a.document().isModified());

        QTemporaryDir dir;
        const QString file = dir.filePath("named.morvcl");
        // One answer is queued for the save here and another for the open further down; both give
        // the same path.
        f.dialogs->files.push_back(Dialogs::FileChoice{file, 1});
        a.document().tree().select(a.document().tree().root());
        a.mainWindow().action("saveProjectAsAction")->trigger();
        // The project is emptied between saving and opening, so the outline compared below can
        // only come from the file.
        a.ResetProject();
        f.dialogs->files.push_back(Dialogs::FileChoice{file, 1});
        a.mainWindow().action("openProjectDialogAction")->trigger();
        // The parentheses around the list are needed: the preprocessor does not treat braces as
        // grouping, so the comma inside would split the macro's arguments. Two leading spaces in
        // an outline line stand for one level below the project.
        QCOMPARE(outlineOf(a.document().tree()), (QStringList{"Проект", "  Крыша дома"}));

        // A file whose name holds control characters (as an older version wrote
        // them) is read with spaces in their place.
        a.document().tree().setText(a.document().tree().root()->child(0), "\t\tГруппа\r\n_2");
        f.dialogs->files.push_back(Dialogs::FileChoice{file, 1});
        a.document().tree().select(a.document().tree().root());
        a.mainWindow().action("saveProjectAsAction")->trigger();
        a.ResetProject();
        f.dialogs->files.push_back(Dialogs::FileChoice{file, 1});
        a.mainWindow().action("openProjectDialogAction")->trigger();
        // Replacement goes character by character, without trimming or merging: the two tabs
        // become two leading spaces, and the carriage return and line feed become the two spaces
        // before "_2".
        QCOMPARE(a.document().tree().root()->child(0)->text, QString("  Группа  _2"));
    }

    // Pins down the state right after start: one project row that is both selected and the
    // insertion parent, its panel showing, the element actions off and the status bar filled.
    // Panel 1 is empty because it carries the "*" of a changed project.
    void startsWithTheProjectNodeOnly() {
        AppFixture f;
        App& a = *f.app;
        QCOMPARE(a.mainWindow().windowTitle(), QString("Morvantile_CL"));
        QCOMPARE(outlineOf(a.document().tree()), QStringList{"Проект"});
        QCOMPARE(a.document().tree().selected(), a.document().tree().root());
        QCOMPARE(a.page().insertionParent(), a.document().tree().root());
        QVERIFY(!a.mainWindow().projectPanel()->isHidden());
        QCOMPARE(a.mainWindow().projectPanel()->title(), QString("Проект"));
        for (const char* name :
             {"cutElementAction", "copyElementAction", "duplicateElementAction", "deleteElementAction"})
            QVERIFY2(!a.mainWindow().action(name)->isEnabled(), name);
        QCOMPARE(statusOf(a, 0), QString("Лист"));
        QCOMPARE(statusOf(a, 1), QString());
        QCOMPARE(statusOf(a, 2), QString("14,60x9,09см."));
        // The view shows the same single node.
        QCOMPARE(a.mainWindow().treeView()->model()->rowCount(), 1);
        // A second activation does not reset anything.
        f.add(Kind::Text, "Текст");
        a.FormActivate();
        // The project and the added text make two; a second activation that set the project up
        // again would have dropped the text.
        QCOMPARE(a.document().tree().count(), 2);
    }

    // The number in a new name is the node's position in the whole tree counted from the project
    // as 0, not a count per kind. Insertion depends on the selection, and since an added element
    // becomes the selected one, the order of the calls below decides where each next element goes.
    void newElementsAreNamedByTheirAbsoluteIndex() {
        AppFixture f;
        App& a = *f.app;
        QCOMPARE(f.add(Kind::Text, "Текст")->text, QString("Текст_1"));
        // A text element shows its own name at first: the caption on the sheet gets the same
        // string as the tree row.
        QCOMPARE(a.document().tree().selected()->object->label.caption, QString("Текст_1"));
        QVERIFY(a.document().tree().selected()->stateNumber != 0);
        // With an object selected the next one goes next to it.
        QCOMPARE(f.add(Kind::Rectangle, "Прямоугольник")->text, QString("Прямоугольник_2"));
        TObjectNode* group = f.add(Kind::Group, "Группа");
        QCOMPARE(group->text, QString("Группа_3"));
        // With a group selected new elements go inside it, as its last child.
        TObjectNode* inGroup = f.add(Kind::Circle, "Круг");
        QCOMPARE(inGroup->parent(), group);
        QCOMPARE(inGroup->text, QString("Круг_4"));
        // An object inside a group selected: into that group.
        QCOMPARE(f.add(Kind::Text, "Текст")->parent(), group);
        // Project, text, rectangle, group, circle and text are six nodes so far. Four ellipses
        // bring the tree to ten, which occupy indexes 0 to 9.
        for (int i = 0; i < 4; ++i)
            f.add(Kind::Ellipse, "Эллипс");
        // Ten nodes; a text added as the project's last child gets index 10.
        a.document().tree().select(a.document().tree().root());
        QCOMPARE(a.document().tree().count(), 10);
        // Selecting the project made the insertion go to its end, behind everything inside the
        // group, so the new node's index equals the old count of 10.
        QCOMPARE(f.add(Kind::Text, "Текст")->text, QString("Текст_10"));
        QCOMPARE(a.document().tree().root()->lastChild()->text, QString("Текст_10"));
    }

    // With a calendar's label selected, a new element must not join the label's parent as it would
    // in a group. It is placed under the project, directly behind the calendar.
    void elementsNeverGoIntoACalendar() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* label = f.addCalendarLabel(QRect(0, 0, 10, 10));
        // The label sits two levels below the calendar node, so two steps up reach the calendar
        // itself.
        TObjectNode* cal = label->parent()->parent();
        a.document().tree().select(label);
        TObjectNode* text = f.add(Kind::Text, "Текст");
        QCOMPARE(text->parent(), a.document().tree().root());
        QCOMPARE(text->previousSibling(), cal);
    }

    // A click below the tree's rows is a click like one on a row: the edit ends
    // and the highlighted element opens.
    void aClickOnTheTreesEmptyAreaEndsTheEdit_data() {
        // The "framed" column tells what opening the target shows: an element gets the selection
        // frame, the project gets its panel instead.
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<bool>("framed");
        QTest::newRow("the open circle itself") << "circle" << true;
        QTest::newRow("another element") << "rectangle" << true;
        QTest::newRow("the project") << "project" << false;
    }
    // Leaves a freshly placed circle open, moves the highlight to the target and clicks below the
    // last row. The click must end the edit and open whatever is highlighted, even when that is
    // the circle which was open already.
    void aClickOnTheTreesEmptyAreaEndsTheEdit() {
        QFETCH(QString, highlighted);
        QFETCH(bool, framed);
        AppFixture f;
        App& a = *f.app;
        TObjectNode* rectangle = f.add(Kind::Rectangle, "Прямоугольник", QRect(200, 200, 40, 20));
        // Placing takes two steps, choosing the kind and then clicking the sheet. It leaves the
        // new circle both selected and open, which is the edit this test wants to see ended.
        a.page().ChooseKindByMenuItem(Kind::Circle, "Круг");
        a.page().PlaceClick(QPoint(10, 10));
        TObjectNode* circle = a.document().tree().selected();
        QCOMPARE(circle->kind, Kind::Circle);
        QCOMPARE(a.page().openNode(), circle);
        a.mainWindow().show();
        a.WindowCommand(WindowCode::ShowWindow);
        TObjectNode* target = highlighted == "circle"      ? circle
                              : highlighted == "rectangle" ? rectangle
                                                           : a.document().tree().root();
        a.document().tree().select(target); // as the arrow keys move the highlight
        ElementTreeView* view = a.mainWindow().treeView();
        // A point three pixels above the bottom of the viewport; the next check proves that no row
        // reaches down to it, as otherwise the click would test a row and not the empty area.
        const QPoint empty(5, view->viewport()->height() - 3);
        QVERIFY(!view->nodeAt(empty));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, empty);
        QVERIFY(!a.auxiliaryWindow().isVisible()); // the edit ended
        QCOMPARE(a.page().openNode(), target);
        QCOMPARE(a.mainWindow().selectionFrame()->isShown(), framed);
        // Panel and frame exclude each other, so one expected value serves both checks: the
        // project panel is hidden exactly when the frame is shown.
        QCOMPARE(a.mainWindow().projectPanel()->isHidden(), framed);
    }

    // Clicks on the sheet pick the element under the point, but a calendar label stands for its
    // whole calendar. The test goes from a plain shape to the calendar, back to the shape and then
    // to the empty sheet.
    void clickOnACalendarLabelOpensTheCalendar() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* cal = f.addCalendarLabel(QRect(200, 100, 30, 20))->parent()->parent();
        TObjectNode* loose = f.add(Kind::Rectangle, "Прямоугольник", QRect(300, 100, 40, 40));
        a.document().tree().select(a.document().tree().root());

        SheetCanvas* sheet = a.mainWindow().sheetCanvas();
        // The rectangle covers 300 to 340 across and 100 to 140 down, so (320, 120) is its middle.
        // The later points are chosen the same way: (210, 110) lies in the label, and (5, 300)
        // lies in neither.
        QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(320, 120));
        QCOMPARE(a.document().tree().selected(), loose);
        QCOMPARE(a.page().currentObject(), loose->object.get());
        QVERIFY(a.mainWindow().selectionFrame()->isShown());
        QVERIFY(!a.mainWindow().shapePanel()->isHidden());
        // A click on one of its labels makes the whole calendar the open element:
        // the rectangle's edit ends, its panel goes, and the calendar's panel and
        // a frame around all its labels show.
        QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(210, 110));
        QCOMPARE(a.document().tree().selected(), cal);
        QCOMPARE(a.page().openNode(), cal);
        QCOMPARE(a.page().currentKind(), CalendarKind::YearVertical);
        // An open calendar has an open node and a kind but no current object, so code that works
        // with the current object has to allow for null here.
        QCOMPARE(a.page().currentObject(), nullptr);
        QVERIFY(a.mainWindow().selectionFrame()->isShown());
        // The calendar has a single label in this test, so the frame around all labels is the
        // frame around that one rectangle.
        QCOMPARE(a.page().frameRect(), Frame::around(QRect(200, 100, 30, 20)));
        // Checks both directions at once: the calendar panel must show and every other kind panel
        // must be hidden. Names that yield no panel are passed over, and the name is the failure
        // message.
        for (const QString& name : a.mainWindow().kindPanelNames())
            if (QGroupBox* panel = a.mainWindow().kindPanel(name))
                QVERIFY2(panel->isHidden() == (name != QLatin1String("calendarToolPanel")), qPrintable(name));
        QVERIFY(!a.auxiliaryWindow().isVisible());
        QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(320, 120));
        QCOMPARE(a.document().tree().selected(), loose);
        // The empty sheet ends the edit; the selection stays.
        QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(5, 300));
        QCOMPARE(a.document().tree().selected(), loose);
    }

    // Later siblings are painted over earlier ones, so the order of rows in the tree is the
    // stacking order on the sheet. Bringing an element to the front means making it the last
    // child.
    void sheetPaintsInTreeOrder() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* red = f.add(Kind::Rectangle, "Прямоугольник", QRect(20, 20, 60, 60));
        red->object->shape.brushColor = clRed;
        a.document().tree().select(a.document().tree().root());
        TObjectNode* yellow = f.add(Kind::Rectangle, "Прямоугольник", QRect(40, 40, 60, 60));
        yellow->object->shape.brushColor = clYellow;
        // Renders the canvas anew on each call, so a colour read after a command shows the sheet
        // as it is then.
        auto colorAt = [&](QPoint p) { return a.mainWindow().sheetCanvas()->grab().toImage().pixelColor(p); };
        // The red square begins at 20 and the yellow one at 40, each 60 wide. The point (60, 60)
        // lies in both and shows the upper one, while (30, 30) lies in the red one only.
        QCOMPARE(colorAt(QPoint(60, 60)), QColor(Qt::yellow));
        QCOMPARE(colorAt(QPoint(30, 30)), QColor(Qt::red));
        a.document().tree().select(red);
        a.mainWindow().action("toFrontAction")->trigger(); // to the front
        QCOMPARE(colorAt(QPoint(60, 60)), QColor(Qt::red));
        QCOMPARE(a.document().tree().root()->lastChild(), red);
        QCOMPARE(a.document().tree().selected(), red);
        QCOMPARE(statusOf(a, 1), QString("*"));
    }

    // Deleting a group takes everything below it along and leaves its parent selected but not
    // opened, which is why neither an object nor the project panel is showing afterwards.
    void deleteFreesTheSubtreeAndSelectsTheParent() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* group = f.add(Kind::Group, "Группа");
        f.add(Kind::Text, "Текст");
        TObjectNode* inner = f.add(Kind::Group, "Группа");
        QCOMPARE(inner->parent(), group);
        f.add(Kind::Ellipse, "Эллипс");
        // The inner group was added while a text of the outer group was selected, so it went into
        // the outer one. Project, two groups, text and ellipse make five, and deleting the outer
        // group must remove four of them.
        QCOMPARE(a.document().tree().count(), 5);
        a.document().tree().select(group);
        a.page().ElementCommand(ElementCode::Open); // opening an element enables the element actions
        QVERIFY(a.mainWindow().action("deleteElementAction")->isEnabled());
        a.mainWindow().action("deleteElementAction")->trigger();
        QCOMPARE(outlineOf(a.document().tree()), QStringList{"Проект"});
        QCOMPARE(a.document().tree().selected(), a.document().tree().root());
        QVERIFY(!a.page().currentObject());
        QVERIFY(a.mainWindow().projectPanel()->isHidden()); // selected, not opened
        QVERIFY(!a.mainWindow().action("deleteElementAction")->isEnabled());
        QVERIFY(a.document().isModified());
        // The project node itself is never deleted, and trying changes nothing.
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        // The flag was cleared just before, so it would be set again only if this refused delete
        // counted as a change.
        a.page().ElementCommand(ElementCode::Delete);
        QCOMPARE(a.document().tree().count(), 1);
        QVERIFY(!a.document().isModified());
    }

    // Switching a group's visibility turns each member's own flag round; it does not give all
    // members one common state.
    void visibilityTogglesAndMarksTheProjectChanged() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* group = f.add(Kind::Group, "Группа");
        TObjectNode* t = f.add(Kind::Text, "Текст");
        TObjectNode* s = f.add(Kind::Square, "Квадрат");
        // One member starts hidden, so that the toggle has to hide the text and show the square in
        // the same step.
        s->object->visible = false;
        a.document().tree().select(group);
        a.mainWindow().action("visibilityAction")->trigger();
        QVERIFY(!t->object->visible);
        QVERIFY(s->object->visible);
        QVERIFY(a.document().isModified()); // what is shown is saved with the project
    }

    // "Видимость" hides an element on the sheet; its row greys, with a dimmed
    // icon, so the user can find it again. A group looks hidden when all its objects are.
    void hiddenElementsLookHiddenInTheTree() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* group = f.add(Kind::Group, "Группа");
        TObjectNode* circle = f.add(Kind::Circle, "Круг");
        TObjectNode* square = f.add(Kind::Square, "Квадрат");
        // With the project selected the next text lands outside the group, which gives the test an
        // element that the group's state must not depend on.
        a.document().tree().select(a.document().tree().root());
        TObjectNode* text = f.add(Kind::Text, "Текст");
        ObjectTreeModel* model = a.mainWindow().treeView()->elementModel();
        // Icons are compared as rendered 16-pixel images, because two QIcon objects cannot be
        // compared by their content.
        auto iconOf = [&](TObjectNode* n) {
            return model->data(model->indexOf(n), Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
        };
        // Greyed text and a dimmed icon.
        auto hidden = [&](TObjectNode* n) {
            const QVariant fg = model->data(model->indexOf(n), Qt::ForegroundRole);
            const bool grey =
                fg.isValid() && fg.value<QBrush>().color() ==
                                    QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
            return grey && iconOf(n) != morvIcon(n->kind).pixmap(16).toImage();
        };
        // Not simply the opposite of the check above: a row with grey text and a normal icon, or
        // the reverse, fails both, so a half-updated row is caught whichever state is expected.
        auto shown = [&](TObjectNode* n) {
            return !model->data(model->indexOf(n), Qt::ForegroundRole).isValid() &&
                   iconOf(n) == morvIcon(n->kind).pixmap(16).toImage();
        };
        auto toggle = [&](TObjectNode* n) {
            a.document().tree().select(n);
            a.mainWindow().action("visibilityAction")->trigger();
        };
        for (TObjectNode* n : {a.document().tree().root(), group, circle, square, text})
            QVERIFY(shown(n));

        // The spy must be in place before the toggle, since it records only signals sent after it
        // was made.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        toggle(text);
        QVERIFY(hidden(text));
        QVERIFY(shown(a.document().tree().root()));
        // One toggle may announce several rows, so all recorded signals are searched for one whose
        // first index is the text's row. Without such a signal the view would keep painting the
        // old look.
        bool textRepainted = false;
        for (const QList<QVariant>& args : changed)
            textRepainted = textRepainted || args.at(0).toModelIndex() == model->indexOf(text);
        QVERIFY(textRepainted);

        // One member hidden: the group still shows something.
        toggle(circle);
        QVERIFY(hidden(circle));
        QVERIFY(shown(group));
        toggle(square);
        QVERIFY(hidden(group));
        QVERIFY(shown(a.document().tree().root())); // the project is never an element to hide

        // Shown again, the rows look as before.
        toggle(group);
        // Both members were hidden, so toggling the group turned both back on. The text stands
        // outside the group and needs a toggle of its own.
        toggle(text);
        for (TObjectNode* n : {group, circle, square, text})
            QVERIFY(shown(n));
    }

    // A refused order move changes nothing, so the project stays as saved.
    void refusedOrderMovesLeaveTheProjectAsSaved() {
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Text, "Текст");
        // Adding the text has marked the project changed, so the flag is cleared before the
        // refused move is tried.
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        a.document().tree().select(a.document().tree().root());
        a.mainWindow().action("toBackAction")->trigger();
        QVERIFY(!a.document().isModified());
        QCOMPARE(statusOf(a, 1), QString());
        QCOMPARE(a.document().tree().count(), 2);
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        // The second refusal is the case with nothing selected at all: the command must cope with
        // a null selection and still leave the flag alone.
        a.document().tree().select(nullptr);
        a.page().ElementCommand(ElementCode::StepForward);
        QVERIFY(!a.document().isModified());
    }

    // The selected node plays the part of the dragged one: both the question whether a drop is
    // allowed and the drop itself take only the target as argument.
    void dropInTheTreeFollowsTheElementRules() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* group = f.add(Kind::Group, "Группа");
        TObjectNode* member = f.add(Kind::Text, "Текст");
        a.document().tree().select(a.document().tree().root());
        TObjectNode* loose = f.add(Kind::Ellipse, "Эллипс");
        ElementTreeView* view = a.mainWindow().treeView();
        a.document().tree().select(group);
        // The group would end up inside its own child, which would cut it off from the tree.
        QVERIFY(!view->canDropOn(member)); // not below itself
        QVERIFY(view->canDropOn(group));   // onto itself: accepted
        a.document().tree().select(loose);
        QVERIFY(view->canDropOn(group));
        a.page().TreeDrop(group);
        // The group already held a text, and the dropped ellipse comes in front of it as the first
        // child.
        QCOMPARE(group->firstChild(), loose);
        QCOMPARE(a.document().tree().selected(), loose);
        QCOMPARE(a.page().currentObject(), loose->object.get()); // re-opened
        // The row has moved, so the view's current index must be the ellipse's new one and not the
        // place it left.
        QCOMPARE(view->currentIndex(), view->elementModel()->indexOf(loose));
    }

    // Open an element by clicking its row, move the highlight with a key, then
    // use a command: it acts on the element the frame stands on, never another.
    void commandsActOnTheFramedElementAfterAKeyMove_data() {
        // Each row starts from the same tree: project, "Ромб_1", "Круг_2". Down from the first or
        // Up from the second reaches the other shape, while Up from the first reaches the project,
        // where "framed" is empty.
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("framed"); // the element framed after the key; none for the project
        QTest::newRow("Down, delete") << "Ромб_1" << int(Qt::Key_Down) << "deleteElementAction"
                                      << "Круг_2";
        QTest::newRow("Up, delete") << "Круг_2" << int(Qt::Key_Up) << "deleteElementAction"
                                    << "Ромб_1";
        QTest::newRow("Down, visibility") << "Ромб_1" << int(Qt::Key_Down) << "visibilityAction"
                                          << "Круг_2";
        QTest::newRow("Up onto the project, delete") << "Ромб_1" << int(Qt::Key_Up) << "deleteElementAction"
                                                     << "";
    }
    void commandsActOnTheFramedElementAfterAKeyMove() {
        QFETCH(QString, clicked);
        QFETCH(int, key);
        QFETCH(QString, action);
        QFETCH(QString, framed);
        AppFixture f;
        App& a = *f.app;
        // The shapes are set far apart, (10, 10) to (50, 50) and (200, 100) to (230, 130), so a
        // frame around one cannot touch the other and the frame checks below are unambiguous.
        f.add(Kind::Diamond, "Ромб", QRect(10, 10, 40, 40));
        f.add(Kind::Circle, "Круг", QRect(200, 100, 30, 30));
        ElementTreeView* view = a.mainWindow().treeView();
        a.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.mainWindow()));
        view->expandAll();
        const QStringList before = outlineOf(a.document().tree());
        TObjectNode* opened = findNode(a.document().tree(), clicked);
        // The row's rectangle is in viewport coordinates, so the click has to be sent to the
        // viewport. The window must be shown and the tree expanded before, or the row has no place
        // on screen.
        const QPoint row = view->visualRect(view->elementModel()->indexOf(opened)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row);
        QCOMPARE(a.page().openNode(), opened);
        SelectionFrame* frame = a.mainWindow().selectionFrame();
        QVERIFY(frame->isShown());

        view->setFocus();
        QTest::keyClick(view, Qt::Key(key));
        TObjectNode* highlighted = ObjectTreeModel::nodeOf(view->currentIndex());
        QCOMPARE(highlighted, a.document().tree().selected());
        if (framed.isEmpty()) {
            QCOMPARE(highlighted, a.document().tree().root());
            QVERIFY(!frame->isShown()); // the project panel instead of a frame
        } else {
            QCOMPARE(highlighted->text, framed);
            // The key press opens the element it lands on as well as highlighting it, so
            // highlight, open node and frame agree before the command runs.
            QCOMPARE(a.page().openNode(), highlighted);
            QCOMPARE(a.page().currentObject(), highlighted->object.get());
            QVERIFY(frame->isShown());
            QVERIFY(frame->rect().contains(highlighted->object->bounds()));
            QVERIFY(!frame->rect().intersects(opened->object->bounds()));
        }

        a.mainWindow().action(action)->trigger();
        // The expectation is built from the outline taken before the click: a delete on a framed
        // element loses that one line, indented by two spaces. Hiding changes no line, and
        // deleting with the project highlighted must do nothing.
        QStringList expected = before;
        if (action == "deleteElementAction" && !framed.isEmpty())
            expected.removeAll("  " + framed);
        QCOMPARE(outlineOf(a.document().tree()), expected);
        // The element the click opened is left as it was.
        QVERIFY(findNode(a.document().tree(), clicked));
        // The node is looked up again by name, so nothing here depends on a pointer taken before
        // the command.
        QVERIFY(findNode(a.document().tree(), clicked)->object->visible);
        if (action == "visibilityAction")
            QVERIFY(!findNode(a.document().tree(), framed)->object->visible);
    }

    // Whatever removes nodes, the editing state never keeps pointing into them.
    void editingStateNeverDangles_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("new tree") << "newRoot";
        QTest::newRow("clear") << "clearTree";
        QTest::newRow("delete an ancestor") << "delete";
        QTest::newRow("children removed directly") << "removeChildren";
        QTest::newRow("new project") << "reset";
    }
    // Puts the editing state on a text two groups deep, removes nodes in the way the row names,
    // and then asks that whatever the page still holds is either null or part of the present tree.
    void editingStateNeverDangles() {
        QFETCH(QString, how);
        AppFixture f;
        App& a = *f.app;
        TObjectNode* outer = f.add(Kind::Group, "Группа");
        f.add(Kind::Group, "Группа");
        TObjectNode* text = f.add(Kind::Text, "Текст");
        // These two checks establish the starting point: object and insertion parent really do
        // point into the part of the tree that is about to go.
        QCOMPARE(a.page().currentObject(), text->object.get());
        QCOMPARE(a.page().insertionParent(), text->parent());
        // Four of the ways go through the page or the application. Removing the children directly
        // goes to the tree, so the page has to learn of the loss without having been given a
        // command.
        if (how == "newRoot")
            a.page().ElementCommand(ElementCode::NewRoot, 0, "Проект");
        else if (how == "clearTree")
            a.page().ElementCommand(ElementCode::ClearTree);
        else if (how == "delete") {
            a.document().tree().select(outer);
            a.page().ElementCommand(ElementCode::Delete);
        } else if (how == "removeChildren")
            a.document().tree().removeChildren(a.document().tree().root());
        else
            a.ResetProject();
        // Membership is tested by searching the tree for the held pointer: objects through
        // findByObject, nodes through an absolute index that is not negative.
        QVERIFY(!a.page().currentObject() || a.document().tree().findByObject(a.page().currentObject()));
        QVERIFY(!a.page().insertionParent() ||
                a.document().tree().absoluteIndex(a.page().insertionParent()) >= 0);
        QVERIFY(!a.page().openNode() || a.document().tree().absoluteIndex(a.page().openNode()) >= 0);
        // Adding under the insertion parent afterwards is safe (the sanitizers watch).
        a.page().ElementCommand(ElementCode::AddToInsertionParent, Kind::Group, "Группа");
        f.add(Kind::Text, "Текст");
        QVERIFY(linksConsistent(a.document().tree()));
    }

    // A kind that no routine handles (a row missing from the kinds' tables) stops
    // the program in debug and test builds instead of being silently ignored.
    void aKindWithoutARoutineFailsLoudly_data() {
        QTest::addColumn<int>("kind");
        // Most of these values lie just outside a range of handled kinds, one below its first or
        // one above its last, where a wrong bound in a range check would show. The number itself
        // names the test row.
        for (const TObjectKind kind :
             {1, 4, Kind::FirstShape - 1, Kind::LastShape + 1, Kind::FirstLine - 1, Kind::LastLine + 1,
              Kind::Group - 1, Kind::Group + 1, Kind::LastCalendar + 1})
            QTest::addRow("%d", kind) << kind;
    }
    // Choosing such a kind is still accepted; the exception comes when the page has to act on it,
    // first when placing and then when opening.
    void aKindWithoutARoutineFailsLoudly() {
        QFETCH(int, kind);
        AppFixture f;
        App& a = *f.app;
        a.page().ChooseKindByMenuItem(kind, QStringLiteral("Нет такого"));
        const int count = a.document().tree().count();
        QVERIFY_THROWS_EXCEPTION(ProgrammingError, a.page().PlaceClick(QPoint(20, 20)));
        // The exception must come before a node is inserted, or the tree would keep an element
        // that no routine can handle.
        QCOMPARE(a.document().tree().count(), count); // nothing was made
        a.document().tree().select(a.document().tree().root());
        QVERIFY_THROWS_EXCEPTION(ProgrammingError, a.page().KindCommand(KindCode::Open));
    }

    // Compares a drop without effect with a real one: the ellipse dropped on itself leaves the
    // saved state alone, and dropped on the group it sets the flag and the "*" in the status bar.
    void dropMarksTheProjectChangedOnlyWhenItMovesSomething() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* group = f.add(Kind::Group, "Группа");
        a.document().tree().select(a.document().tree().root());
        TObjectNode* loose = f.add(Kind::Ellipse, "Эллипс");
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        a.document().tree().select(loose);
        a.page().TreeDrop(loose);
        QVERIFY(!a.document().isModified());
        a.page().TreeDrop(group);
        QVERIFY(a.document().isModified());
        QCOMPARE(statusOf(a, 1), QString("*"));
    }

    // The view's model stays a valid item model through every tree operation.
    void treeModelStaysConsistent() {
        AppFixture f;
        App& a = *f.app;
        // The tester listens to the model from here on and reports a broken rule as a test
        // failure, so it has to exist before the first change. Being declared after the fixture,
        // it is also destroyed before it.
        QAbstractItemModelTester tester(a.mainWindow().treeView()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        TObjectNode* g = f.add(Kind::Group, "Группа");
        f.add(Kind::Text, "Текст");
        f.add(Kind::Group, "Группа");
        f.add(Kind::Square, "Квадрат");
        a.document().tree().select(a.document().tree().root());
        TObjectNode* e = f.add(Kind::Ellipse, "Эллипс");
        a.mainWindow().treeView()->expandAll();
        // These actions act on the ellipse, which was added last and is therefore selected; the
        // tester checks the model's signals at every move.
        for (const char* act : {"stepBackAction", "stepBackAction", "stepBackAction", "stepForwardAction",
                                "stepForwardAction", "toFrontAction", "toBackAction"})
            a.mainWindow().action(act)->trigger();
        a.page().TreeDrop(g->firstChild());
        a.document().tree().select(g);
        a.page().TreeDrop(e);
        QVERIFY(linksConsistent(a.document().tree()));
        a.mainWindow().action("visibilityAction")->trigger();
        // Opening the group enables the element actions, which the delete that follows relies on.
        a.page().ElementCommand(ElementCode::Open);
        a.mainWindow().action("deleteElementAction")->trigger();
        a.ResetProject();
        QCOMPARE(a.mainWindow().treeView()->model()->rowCount(), 1);
    }

    // The status panels are filled and cleared by codes sent to the history: one for the element's
    // name and size, another that also removes the mark of a changed project.
    void statusBarFollowsHistoryCodes() {
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Text, "Текст");
        a.mainWindow().selectionFrame()->setRect(QRect(0, 0, 90, 45));
        a.history().HistoryCommand(HistoryCode::ElementStatus);
        QCOMPARE(statusOf(a, 3), QString("Текст_1"));
        // Sheet units become centimetres at 45 to one: the frame of 90 by 45 reads 2,00 by 1,00.
        QCOMPARE(statusOf(a, 4), QString("2,00x1,00см."));
        a.document().setTitle(QStringLiteral("Другой")); // an edit marks the project
        QCOMPARE(statusOf(a, 1), QString("*"));
        // Marking the project as saved clears the element's name and size along with the "*", so
        // all three panels are empty afterwards.
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        QVERIFY(!a.document().isModified());
        QCOMPARE(statusOf(a, 1), QString());
        QCOMPARE(statusOf(a, 3), QString());
        QCOMPARE(statusOf(a, 4), QString());
    }

    void renamingFromTheNameEditor() {
        AppFixture f;
        App& a = *f.app;
        QVERIFY(!a.document().isModified()); // filling the editor renamed nothing
        // The window is not shown in this test, so the rename has to follow from the changed text
        // itself and cannot depend on the editor losing the focus.
        a.mainWindow()
            .projectPanel()
            ->findChild<QPlainTextEdit*>("projectNameEditor")
            ->setPlainText("Мой календарь");
        QCOMPARE(a.document().tree().root()->text, QString("Мой календарь"));
        QVERIFY(a.document().isModified());
    }

    // Starting a new project empties the tree but keeps the sheet's settings, so a size and a
    // colour chosen earlier carry over.
    void newProjectKeepsTheSheetAndRemovesObjects() {
        AppFixture f;
        App& a = *f.app;
        // The sheet is changed through a function that receives it for editing, while reading goes
        // through sheet().
        a.document().changeSheet([&](TSheet& s) { s.rightEdge = 970; });
        a.document().changeSheet([&](TSheet& s) { s.color = clYellow; });
        f.add(Kind::Text, "Текст");
        a.ResetProject();
        QCOMPARE(outlineOf(a.document().tree()), QStringList{"Проект"});
        QCOMPARE(a.document().sheet().rightEdge, 970);
        QCOMPARE(a.document().sheet().color, clYellow);
    }
};

// Generates the main function, which creates the application object and runs the private slots as
// tests. The moc file is included below because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(TestElementCommands)
#include "tst_elementcommands.moc"
