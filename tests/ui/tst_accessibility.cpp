// A screen reader can tell every control apart: each has a name of its own
// within its panel. And the window can be worked with the keyboard alone.
#include "AppFixture.h"
#include "app/AuxiliaryWindow.h"
#include "output/widgets/SheetMarginsBox.h"
#include "output/widgets/SheetPanel.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ShapePanel.h"
#include "page/widgets/SheetCanvas.h"
#include "ui/AccessibleNames.h"
#include "ui/ComponentNames.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QtTest>

namespace {
// Goes through the accessibility interface rather than the widget's own accessibleName property,
// so the test reads what a screen reader would be given, including a name Qt derives from a
// caption or a buddy label. A widget without an interface yields an empty string. Qt keeps
// ownership of the interface, so it is not deleted here.
QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// What a control is called, for a failure message.
QString describe(QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}
} // namespace

// Each test function builds its own AppFixture with a temporary settings folder, so no data row
// sees what another left behind. The fixture keeps the calendar wizard from starting.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAUniqueName_data() {
        QTest::addColumn<bool>("inMainWindow");
        QTest::newRow("main window") << true;
        QTest::newRow("auxiliary window") << false;
    }
    void everyControlHasAUniqueName() {
        QFETCH(bool, inMainWindow);
        AppFixture f;
        // The cast gives both branches a common type; two pointers to different window classes
        // would not combine in one conditional expression.
        QWidget* window =
            inMainWindow ? static_cast<QWidget*>(&f.app->mainWindow()) : &f.app->auxiliaryWindow();
        int controls = 0;
        for (QWidget* panel : AccessibleNames::panelsOf(window)) {
            // Names are collected afresh for each panel, so the same name may occur in two panels,
            // as "Отмена" does in two wizard steps, but not twice in one.
            QHash<QString, QWidget*> seen;
            // The search is recursive and also returns controls of panels nested in this one,
            // hence the walk up the parents below.
            for (QWidget* w : panel->findChildren<QWidget*>()) {
                if (!AccessibleNames::isControl(w))
                    continue;
                // Controls of an inner panel are checked with that panel.
                bool inner = false;
                // The walk stops at the panel being checked. For a control in panel B inside panel
                // A, the pass over A meets B on the way up and skips the control, while the pass
                // over B reaches B at once and counts it.
                for (QWidget* p = w->parentWidget(); p && p != panel; p = p->parentWidget())
                    if (AccessibleNames::panelsOf(window).contains(p))
                        inner = true;
                if (inner)
                    continue;
                ++controls;
                const QString name = accessibleName(w);
                // Checked before the duplicates, so that two nameless controls are reported as
                // nameless and not as sharing a name.
                QVERIFY2(!name.isEmpty(), qPrintable(describe(w)));
                if (seen.contains(name))
                    QFAIL(qPrintable(
                        QStringLiteral("%1 and %2 are both «%3» in %4")
                            .arg(describe(w), describe(seen.value(name)), name, panel->objectName())));
                seen.insert(name, w);
            }
        }
        // Guards against passing without checking anything: if no panels or controls were found,
        // the loops above would succeed silently.
        QVERIFY(controls > 20);
    }

    // A name is what the user sees beside the control or on it: never a
    // component name (letters, then the number the form designer counted),
    // and never a number appended to tell two controls apart ("Отмена 2").
    void noNameIsAComponentNameOrNumbered_data() {
        QTest::addColumn<bool>("inMainWindow");
        QTest::newRow("main window") << true;
        QTest::newRow("auxiliary window") << false;
    }
    void noNameIsAComponentNameOrNumbered() {
        QFETCH(bool, inMainWindow);
        AppFixture f;
        QWidget* window =
            inMainWindow ? static_cast<QWidget*>(&f.app->mainWindow()) : &f.app->auxiliaryWindow();
        // Not anchored, so it finds at least two Latin letters directly followed by a digit
        // anywhere in the name: "Edit12" matches, "A4" does not, having only one letter.
        static const QRegularExpression componentName(QStringLiteral("[A-Za-z]{2,}[0-9]+"));
        // Needs white space before the closing digits, so "Отмена 2" matches but a number in the
        // middle of a name does not.
        static const QRegularExpression numbered(QStringLiteral("\\s[0-9]+$"));
        int controls = 0;
        QStringList wrong;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!AccessibleNames::isControl(w))
                continue;
            ++controls;
            const QString name = accessibleName(w);
            // Offenders are gathered rather than failed on at once, so one run lists them all.
            if (componentName.match(name).hasMatch() || numbered.match(name).hasMatch())
                wrong << QStringLiteral("%1 is «%2»").arg(describe(w), name);
        }
        QVERIFY(controls > 20);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // The names a user hears for the fields and buttons that used to share one.
    void namesOfTheSheetAndShapeControls_data() {
        // QtTest reads a plain literal streamed into a QString column as UTF-8, so the Cyrillic
        // names need no conversion.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("width") << "sheetWidthField"
                               << "Ширина листа";
        QTest::newRow("height") << "sheetHeightField"
                                << "Высота листа";
        QTest::newRow("left margin") << "leftMarginField"
                                     << "Отступ слева";
        QTest::newRow("right margin") << "rightMarginField"
                                      << "Отступ справа";
        QTest::newRow("top margin") << "topMarginField"
                                    << "Отступ сверху";
        QTest::newRow("bottom margin") << "bottomMarginField"
                                       << "Отступ снизу";
        QTest::newRow("fill colour") << "fillColorButton"
                                     << "Цвет заливки";
        QTest::newRow("outline colour") << "outlineColorButton"
                                        << "Цвет контура";
    }
    void namesOfTheSheetAndShapeControls() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        AppFixture f;
        auto* w = f.app->mainWindow().findChild<QWidget*>(control);
        // Stops here when no widget has that object name, before a null pointer reaches
        // accessibleName.
        QVERIFY(w);
        QCOMPARE(accessibleName(w), name);
    }

    // What a field is called comes from the label or box beside it, and a
    // wizard step's buttons are called by their captions, the step's title
    // giving the context.
    void namesOfFieldsAndWizardButtons_data() {
        QTest::addColumn<bool>("inMainWindow");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("tree") << true << "elementTree"
                              << "Дерево объектов";
        QTest::newRow("year of the input panel") << true << "yearField"
                                                 << "Введите год";
        QTest::newRow("from year") << true << "fromYearField"
                                   << "От";
        QTest::newRow("text editor") << true << "textEditor"
                                     << "Текст надписи";
        // "yearField" exists in both windows, so the inMainWindow column decides which one is
        // looked up.
        QTest::newRow("wizard year") << false << "yearField"
                                     << "Введите год";
        QTest::newRow("wizard month") << false << "monthField"
                                      << "Месяц";
        QTest::newRow("wizard format") << false << "wizardFormatField"
                                       << "Выбранный формат листа";
        QTest::newRow("step 1 ok") << false << "wizardFormatOkButton"
                                   << "Ok";
        QTest::newRow("step 1 cancel") << false << "wizardFormatCancelButton"
                                       << "Отмена";
        QTest::newRow("step 2 cancel") << false << "wizardOrientationCancelButton"
                                       << "Отмена";
        QTest::newRow("print margin") << false << "printBottomMarginField"
                                      << "Поле снизу";
    }
    void namesOfFieldsAndWizardButtons() {
        QFETCH(bool, inMainWindow);
        QFETCH(QString, control);
        QFETCH(QString, name);
        AppFixture f;
        QWidget* window =
            inMainWindow ? static_cast<QWidget*>(&f.app->mainWindow()) : &f.app->auxiliaryWindow();
        auto* w = window->findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(accessibleName(w), name);
    }

    // Tab goes from the tree to the sheet, and through the command area and the open panel.
    void tabReachesEveryPart() {
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        a.mainWindow().activateWindow();
        // Without an active window there may be no focus widget, and the key clicks below would
        // have no target.
        QVERIFY(QTest::qWaitForWindowActive(&a.mainWindow()));
        // Opened first, so that the margin and size fields can take part in the Tab order.
        a.mainWindow().action(QString::fromLatin1(ActionName::SheetSettings))->trigger();
        a.mainWindow().treeView()->setFocus();
        QSet<QWidget*> reached;
        // Focus is recorded before each press, so the tree counts as the starting point. 200
        // presses are the upper limit for reaching every part; going round again is harmless,
        // since the set drops repeats. A widget that kept Tab for itself would hold the focus and
        // leave the later parts unreached.
        for (int i = 0; i < 200; ++i) {
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(reached.contains(a.mainWindow().treeView()));
        QVERIFY(reached.contains(a.mainWindow().sheetCanvas()));
        QVERIFY(reached.contains(a.mainWindow().findChild<QWidget*>(QStringLiteral("sheetWidthField"))));
        QVERIFY(reached.contains(a.mainWindow().findChild<QWidget*>(QStringLiteral("bottomMarginField"))));
        // The button is recognised by its default action, whose object name identifies the
        // command. This one button stands for the whole command area.
        bool commandButton = false;
        for (QWidget* w : reached)
            if (auto* b = qobject_cast<QToolButton*>(w);
                b && b->defaultAction() &&
                b->defaultAction()->objectName() == QLatin1String("openProjectAction"))
                commandButton = true;
        QVERIFY(commandButton);
    }
};

// Supplies main with the QApplication that the widgets need.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
