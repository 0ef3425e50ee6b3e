// The main window as a user meets it, driven with the mouse: a layout that
// holds still, status tips that leave the status bar alone, captions that
// follow the element, the panels' previews and pictures, and Qt's own dialogs
// in Russian.
#include "AppFixture.h"
#include "TestSupport.h"
#include "app/AboutPanel.h"
#include "app/AuxiliaryWindow.h"
#include "app/ProjectPanel.h"
#include "app/QtDialogs.h"
#include "calendar/CalendarKinds.h"
#include "calendar/widgets/CalendarPanel.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ImagePanel.h"
#include "page/widgets/LinePanel.h"
#include "page/widgets/ObjectPreview.h"
#include "page/widgets/ObjectTreeModel.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/ShapePanel.h"
#include "page/widgets/SheetCanvas.h"
#include "page/widgets/TextPanel.h"
#include "ui/ComponentNames.h"
#include "ui/Icons.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Where a widget lies in its window, and how big it is.
QRect placeIn(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The places of what lies under the pointer while the user works: the tree, the
// canvas area and the fixed command boxes.
QList<QRect> steadyPlaces(MainWindow& form) {
    QList<QRect> places = {placeIn(form.treeView()), placeIn(form.findChild<QWidget*>("canvasArea"))};
    for (const char* box : {"GroupBoxProject", "GroupBoxCreate", "GroupBoxChange"})
        places << placeIn(form.findChild<QWidget*>(box));
    return places;
}

QPoint centreOf(const TObjectNode* n) {
    return n->object->bounds().center();
}

void showWindow(App& a, int width, int height) {
    a.mainWindow().resize(width, height);
    a.mainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&a.mainWindow()));
    QApplication::processEvents();
}

QLabel* statusTipLine(App& a) {
    return a.mainWindow().statusBar()->findChild<QLabel*>("StatusTip");
}

// A fresh picture of the widget as it is painted now.
QImage shot(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int countColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    // The hint box keeps its height whatever the hint says, so the tree below
    // does not move when the pointer enters or leaves it.
    void treeHoldsStillWhenTheHintChanges() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a, 1000, 700);
        ElementTreeView* view = a.mainWindow().treeView();
        const QRect tree = placeIn(view);
        const QString idle = a.mainWindow().hintLabel()->text();

        QTest::mouseMove(view->viewport(), QPoint(20, 20));
        QTRY_VERIFY(a.mainWindow().hintLabel()->text() != idle); // the tree's own hint
        const QString treeHint = a.mainWindow().hintLabel()->text();
        QCOMPARE(placeIn(view), tree);
        QTest::mouseMove(a.mainWindow().sheetCanvas(), QPoint(300, 200));
        QTRY_VERIFY(a.mainWindow().hintLabel()->text() != treeHint);
        QCOMPARE(placeIn(view), tree);

        // Every hint, the longest included, leaves the tree where it is.
        for (HintCode code : {HintCode::StartHint, HintCode::PlacementHint, HintCode::FrameHint,
                              HintCode::IdleHint, HintCode::TreeHint, HintCode::SheetResizeHint}) {
            a.HintCommand(code);
            QApplication::processEvents();
            QCOMPARE(placeIn(view), tree);
        }
    }

    // Opening and closing each object's panel moves nothing the pointer may be
    // on, and never widens the window: the command area fits the window.
    void layoutHoldsStillWhenPanelsOpenAndClose_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("width");
        QTest::newRow("text, wide window") << int(Kind::Text) << "textToolPanel" << 1400;
        QTest::newRow("text, full-HD window") << int(Kind::Text) << "textToolPanel" << 1920;
        QTest::newRow("text, narrow window") << int(Kind::Text) << "textToolPanel" << 760;
        QTest::newRow("picture") << int(Kind::Image) << "pictureToolPanel" << 760;
        QTest::newRow("shape") << int(Kind::Rectangle) << "shapeToolPanel" << 760;
        QTest::newRow("line") << int(Kind::BoxRaised) << "lineToolPanel" << 760;
    }
    void layoutHoldsStillWhenPanelsOpenAndClose() {
        QFETCH(int, kind);
        QFETCH(QString, panel);
        QFETCH(int, width);
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = f.add(kind, "Элемент", QRect(100, 100, 80, 40));
        if (kind == Kind::Text)
            n->object->label.caption = QStringLiteral("Текст");
        a.document().tree().select(a.document().tree().root());
        a.page().ElementCommand(ElementCode::Open); // the project panel, as after start-up
        showWindow(a, width, 600);
        MainWindow& form = a.mainWindow();
        QVERIFY(!form.projectPanel()->isHidden());
        const QList<QRect> before = steadyPlaces(form);
        const int windowWidth = form.width();
        QCOMPARE(windowWidth, width); // the command area asks for no width of its own

        QTest::mouseClick(form.sheetCanvas(), Qt::LeftButton, {}, centreOf(n));
        QApplication::processEvents();
        QVERIFY(!form.kindPanel(panel)->isHidden());
        QCOMPARE(form.width(), windowWidth);
        QCOMPARE(steadyPlaces(form), before);

        // The empty sheet ends the edit: no panel at all.
        QTest::mouseClick(form.sheetCanvas(), Qt::LeftButton, {}, QPoint(400, 300));
        QApplication::processEvents();
        QVERIFY(form.kindPanel(panel)->isHidden());
        QVERIFY(form.projectPanel()->isHidden());
        QCOMPARE(form.width(), windowWidth);
        QCOMPARE(steadyPlaces(form), before);
    }

    // At 1024 pixels, a usual small screen, every object's panel shows whole
    // beside the command area.
    void panelsFitASmallScreen_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("panel");
        QTest::newRow("text") << int(Kind::Text) << "textToolPanel";
        QTest::newRow("picture") << int(Kind::Image) << "pictureToolPanel";
        QTest::newRow("shape") << int(Kind::Rectangle) << "shapeToolPanel";
        QTest::newRow("line") << int(Kind::BoxRaised) << "lineToolPanel";
    }
    void panelsFitASmallScreen() {
        QFETCH(int, kind);
        QFETCH(QString, panel);
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = f.add(kind, "Элемент", QRect(100, 100, 80, 40));
        showWindow(a, 1024, 700);
        MainWindow& form = a.mainWindow();
        QTest::mouseClick(form.sheetCanvas(), Qt::LeftButton, {}, centreOf(n));
        QApplication::processEvents();
        QWidget* box = form.kindPanel(panel);
        QVERIFY(box->isVisible());
        QCOMPARE(form.width(), 1024);
        const QRect seen = placeIn(box);
        QVERIFY2(seen.right() < form.width(),
                 qPrintable(QString("%1 > %2").arg(seen.right()).arg(form.width())));
        // Its buttons keep their tooltips where their captions had to go.
        QCOMPARE(form.toolButton("createImageButton")->toolTip(), QString("Создать изображение"));
    }

    // The calendar's panel, with "Даты" on its first page, shows whole at 1024
    // pixels too, every button of every page inside it.
    void calendarPanelFitsASmallScreen() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a, 1024, 700);
        a.page().ChooseKindByMenuItem(CalendarKind::YearHorizontal, QStringLiteral("Календарь"));
        a.page().PlaceClick(QPoint(1, 1));
        a.calendars().CalendarInputAccepted(); // "Ok": built and opened
        QApplication::processEvents();
        MainWindow& form = a.mainWindow();
        QWidget* box = form.calendarPanel();
        QVERIFY(box->isVisible());
        QCOMPARE(form.width(), 1024);
        QVERIFY2(placeIn(box).right() < form.width(),
                 qPrintable(QString("%1 > %2").arg(placeIn(box).right()).arg(form.width())));
        auto* notebook = box->findChild<QTabWidget*>(QStringLiteral("calendarNotebook"));
        for (int i = 0; i < notebook->count(); ++i) {
            notebook->setCurrentIndex(i);
            QApplication::processEvents();
            QWidget* page = notebook->widget(i);
            for (QToolButton* b : page->findChildren<QToolButton*>())
                QVERIFY2(page->rect().contains(b->geometry()), qPrintable(b->objectName()));
        }
        notebook->setCurrentIndex(0);
        QVERIFY(form.findChild<QToolButton*>(QStringLiteral("NewDatesButton"))->isVisible());
    }

    // The sheet's panel and its margins open together; at 1024 pixels both show
    // whole, every size and margin field inside the window.
    void sheetPanelsFitASmallScreen() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a, 1024, 700);
        MainWindow& form = a.mainWindow();
        form.action(QString::fromLatin1(ActionName::SheetSettings))->trigger();
        QApplication::processEvents();
        QCOMPARE(form.width(), 1024);
        for (const char* name : {"sheetToolPanel", "sheetMarginsBox"}) {
            QWidget* box = form.findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(box->isVisible(), name);
            const QRect seen = placeIn(box);
            QVERIFY2(seen.right() < form.width(),
                     qPrintable(QString("%1 reaches %2").arg(name).arg(seen.right())));
        }
        const auto fields =
            form.findChild<QWidget*>(QStringLiteral("sheetMarginsBox"))->findChildren<QDoubleSpinBox*>();
        QCOMPARE(fields.size(), 4);
        for (QDoubleSpinBox* field : fields)
            QVERIFY2(placeIn(field).right() < form.width(), qPrintable(field->objectName()));
    }

    // A menu item's status tip shows beside the six panels; they stay shown
    // with their texts, and the tip goes when the menu closes.
    void statusPanelsStayWhileAMenuTipShows() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a, 1000, 700);
        QMenuBar* bar = a.mainWindow().menuBar();
        QAction* service = nullptr;
        for (QAction* top : bar->actions())
            if (top->text() == QStringLiteral("Сервис"))
                service = top;
        QVERIFY(service);
        QMenu* menu = service->menu();
        QAction* item = nullptr;
        for (QAction* act : menu->actions())
            if (!act->isSeparator() && !act->statusTip().isEmpty() && !act->menu())
                item = item ? item : act;
        QVERIFY(item);
        const QStringList texts = {a.mainWindow().statusText(0), a.mainWindow().statusText(2)};
        QCOMPARE(texts.first(), QString("Лист"));

        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(service).center());
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(item).center());
        QTRY_COMPARE(statusTipLine(a)->text(), item->statusTip());
        for (int i = 0; i < 6; ++i)
            QVERIFY2(a.mainWindow().findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i))->isVisible(),
                     qPrintable(QString::number(i)));
        QCOMPARE(QStringList({a.mainWindow().statusText(0), a.mainWindow().statusText(2)}), texts);
        QVERIFY(a.mainWindow().statusBar()->currentMessage().isEmpty());

        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QTRY_VERIFY(statusTipLine(a)->text().isEmpty());
        for (int i = 0; i < 6; ++i)
            QVERIFY(a.mainWindow().findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i))->isVisible());
    }

    // The tips of a drop-down button's menu show there too, and go with the menu.
    void popupMenuTipsShowBesideThePanels() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a, 1400, 700);
        QToolButton* settings = a.mainWindow().toolButton("ToolButtonSettings");
        QMenu* menu = settings->menu();
        QTest::mousePress(settings, Qt::LeftButton, {}, settings->rect().center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseRelease(menu, Qt::LeftButton, {},
                            menu->mapFromGlobal(settings->mapToGlobal(settings->rect().center())));
        QAction* item = nullptr;
        for (QAction* act : menu->actions())
            if (!item && !act->isSeparator() && !act->statusTip().isEmpty())
                item = act;
        QVERIFY(item);
        QTest::mouseMove(menu, menu->actionGeometry(item).center());
        QTRY_COMPARE(statusTipLine(a)->text(), item->statusTip());
        QVERIFY(a.mainWindow().findChild<QLabel*>("StatusPanel2")->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QTRY_VERIFY(statusTipLine(a)->text().isEmpty());
    }

    // A button's tip goes when the pointer leaves it, and also when the button
    // goes away under the pointer, as the finish button does with its panel.
    void statusTipsNeverStick() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* text = f.add(Kind::Text, "Текст", QRect(100, 100, 80, 40));
        showWindow(a, 1400, 700);
        MainWindow& form = a.mainWindow();

        QToolButton* del = form.toolButton("deleteElementButton");
        QTest::mouseMove(del, del->rect().center());
        QTRY_COMPARE(statusTipLine(a)->text(), del->statusTip());
        QTest::mouseMove(form.sheetCanvas(), QPoint(400, 300));
        QTRY_VERIFY(statusTipLine(a)->text().isEmpty());

        QTest::mouseClick(form.sheetCanvas(), Qt::LeftButton, {}, centreOf(text));
        QToolButton* finish = form.textPanel()->finishButton();
        QVERIFY(finish->isVisible());
        QTest::mouseMove(finish, finish->rect().center());
        QTRY_VERIFY(!statusTipLine(a)->text().isEmpty());
        QTest::mouseClick(finish, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(form.textPanel()->isHidden());
        QVERIFY(statusTipLine(a)->text().isEmpty());
        QVERIFY(form.statusBar()->currentMessage().isEmpty());
    }

    // After "Стиль фигуры" changes the kind, and after a line panel button, the
    // panel's caption is the element's new name, as the tree shows it; after a
    // delete the status bar no longer names the deleted element.
    void captionsAndStatusFollowTheElement() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* circle = f.add(Kind::Circle, "Круг_3", QRect(100, 100, 60, 60));
        TObjectNode* line =
            f.add(Kind::HLineRaised, "Горизонтальная линия приподнятая_4", QRect(300, 100, 80, 30));
        showWindow(a, 1400, 700);
        MainWindow& form = a.mainWindow();

        QTest::mouseClick(form.sheetCanvas(), Qt::LeftButton, {}, centreOf(circle));
        QVERIFY(circle->text.startsWith("Круг"));
        QCOMPARE(form.shapePanel()->title(), circle->text);
        QTest::mouseClick(form.toolButton("shapeKindButton"), Qt::LeftButton);
        QMenu* shapes = form.popupMenu(QString::fromLatin1(ControlName::ShapeMenu));
        QTRY_VERIFY(shapes->isVisible());
        QAction* triangle = shapes->findChild<QAction*>("MenuItemKind68");
        QVERIFY(triangle);
        QTest::mouseClick(shapes, Qt::LeftButton, {}, shapes->actionGeometry(triangle).center());
        QTRY_COMPARE(circle->kind, Kind::Triangle);
        QCOMPARE(form.shapePanel()->title(), circle->text);
        QCOMPARE(form.statusText(3), circle->text);

        QTest::mouseClick(form.sheetCanvas(), Qt::LeftButton, {}, centreOf(line));
        QCOMPARE(form.linePanel()->title(), line->text);
        QTest::mouseClick(form.linePanel()->kindButton(Kind::FrameRaised), Qt::LeftButton);
        QCOMPARE(line->kind, Kind::FrameRaised);
        QCOMPARE(line->text, QString("Рамка приподнятая_2")); // the new kind, the element's own number
        QCOMPARE(form.linePanel()->title(), line->text);
        QCOMPARE(form.statusText(3), line->text);

        QVERIFY(!form.statusText(4).isEmpty());
        QTest::mouseClick(form.toolButton("deleteElementButton"), Qt::LeftButton); // the red cross
        QVERIFY(!findNode(a.document().tree(), "Рамка приподнятая"));
        QCOMPARE(form.statusText(3), QString());
        QCOMPARE(form.statusText(4), QString());
    }

    // The picture panel shows the open picture; its proportions button has a
    // picture of its own.
    void picturePanelShowsThePicture() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = f.add(Kind::Image, "Изображение", QRect(100, 100, 120, 60));
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.setPixel(0, 19, qRgb(0, 0, 0)); // the bottom-left pixel, which a transparent picture drops
        n->object->image.picture = pictureFromImage(red);
        n->object->image.stretch = true;
        showWindow(a, 1400, 700);
        MainWindow& form = a.mainWindow();
        QTest::mouseClick(form.sheetCanvas(), Qt::LeftButton, {}, centreOf(n));
        ObjectPreview* preview = form.imagePanel()->preview();
        QVERIFY(preview->isVisible());
        const QImage seen = shot(preview);
        // Fitted with its proportions into 79 x 66: 79 x 39 red pixels, or about that.
        QVERIFY2(countColour(seen, qRgb(255, 0, 0)) > 70 * 35,
                 qPrintable(QString::number(countColour(seen, qRgb(255, 0, 0)))));

        // A picture placed with the mouse shows in the preview at once.
        QTemporaryDir dir;
        QImage photo(60, 40, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(0, 4 * x, 6 * y));
        const QString file = dir.filePath("photo.png");
        QVERIFY(photo.save(file));
        f.dialogs->pictures.push_back(file);
        QTest::mouseClick(form.toolButton("createImageButton"), Qt::LeftButton);
        QWidget* overlay = form.placementOverlay(); // lies over the sheet while placing
        QVERIFY(overlay->isVisible());
        QTest::mouseClick(overlay, Qt::LeftButton, {},
                          overlay->mapFrom(form.sheetCanvas(), QPoint(300, 200)));
        QCOMPARE(a.page().currentObject()->image.picture.image.size(), QSize(60, 40));
        QVERIFY(!form.imagePanel()->isHidden());
        const QImage placed = shot(preview);
        QVERIFY2(countColour(placed, placed.pixel(0, 0)) < placed.width() * placed.height() / 2,
                 "the preview shows the placed picture");

        QAction* proportional = form.imagePanel()->findChild<QAction*>("proportionalAction");
        const QImage icon = proportional->icon().pixmap(16, 16).toImage();
        QVERIFY(icon != commandIcon(QStringLiteral("sheet")).pixmap(16, 16).toImage());
        QVERIFY(icon != commandIcon(QStringLiteral("no such picture")).pixmap(16, 16).toImage());
    }

    // The shape preview shows a thick outline whole: as much of it on the right
    // and bottom as on the left and top.
    void shapePreviewKeepsThickOutlines() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = f.add(Kind::Rectangle, "Прямоугольник", QRect(100, 100, 80, 60));
        n->object->shape.penWidth = 15;
        n->object->shape.penColor = 0xFF0000; // blue as 0x00BBGGRR
        showWindow(a, 1400, 700);
        QTest::mouseClick(a.mainWindow().sheetCanvas(), Qt::LeftButton, {}, centreOf(n));
        ObjectPreview* preview = a.mainWindow().shapePanel()->preview();
        QCOMPARE(preview->object.shape.penWidth, 15);
        const QImage seen = shot(preview);
        const int h = seen.height(), w = seen.width();
        auto blueRun = [&](QPoint from, QPoint step) {
            int n = 0;
            for (QPoint p = from; seen.rect().contains(p) && seen.pixel(p) == qRgb(0, 0, 255); p += step)
                ++n;
            return n;
        };
        const int left = blueRun(QPoint(0, h / 2), QPoint(1, 0));
        QVERIFY(left > 0);
        QCOMPARE(blueRun(QPoint(w - 1, h / 2), QPoint(-1, 0)), left);
        QCOMPARE(blueRun(QPoint(w / 2, 0), QPoint(0, 1)), left);
        QCOMPARE(blueRun(QPoint(w / 2, h - 1), QPoint(0, -1)), left);
    }

    // The drop-down buttons of the command area look released once their menus close.
    void dropDownButtonsReleaseAfterTheirMenus_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("escape"); // closed with Escape, else by a click on the sheet
        for (const char* name : {ControlName::ShapeButton, "positionButton"}) {
            QTest::addRow("%s, Escape", name) << QString::fromLatin1(name) << true;
            QTest::addRow("%s, click beside", name) << QString::fromLatin1(name) << false;
        }
    }
    void dropDownButtonsReleaseAfterTheirMenus() {
        QFETCH(QString, button);
        QFETCH(bool, escape);
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Rectangle, "Прямоугольник", QRect(100, 100, 80, 60));
        showWindow(a, 1400, 700);
        QToolButton* b = a.mainWindow().toolButton(button);
        const QImage released = shot(b);
        QMenu* menu = b->menu();
        QTest::mouseMove(b, b->rect().center());
        QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseRelease(menu, Qt::LeftButton, {},
                            menu->mapFromGlobal(b->mapToGlobal(b->rect().center())));
        const QPoint away = a.mainWindow().sheetCanvas()->mapToGlobal(QPoint(400, 300));
        if (escape) {
            QTest::keyClick(menu, Qt::Key_Escape);
        } else {
            QTest::mouseMove(menu, menu->actionGeometry(menu->actions().first()).center());
            QTest::mouseMove(menu, menu->mapFromGlobal(away));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->mapFromGlobal(away));
        }
        QTRY_VERIFY(!menu->isVisible());
        QTest::mouseMove(a.mainWindow().sheetCanvas(), QPoint(410, 300));
        QApplication::processEvents();
        QVERIFY(!b->isDown());
        QCOMPARE(shot(b), released);
    }

    // A row's full name is its tooltip, for names wider than the tree.
    void treeRowsShowTheirFullNameAsTooltip() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = f.add(Kind::Text, "Очень длинное имя надписи, шире любой панели дерева");
        ElementTreeView* view = a.mainWindow().treeView();
        const QModelIndex index = view->elementModel()->indexOf(n);
        QCOMPARE(view->model()->data(index, Qt::ToolTipRole).toString(), n->text);
    }

    // The about text is in paragraphs that wrap at the panel's width.
    void aboutTextWrapsNaturally() {
        AppFixture f;
        App& a = *f.app;
        a.WindowCommand(WindowCode::About);
        auto* memo = a.auxiliaryWindow().currentPanel()->findChild<QPlainTextEdit*>("aboutTextView");
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        const QStringList paragraphs = memo->toPlainText().split('\n');
        QCOMPARE(
            paragraphs.first(),
            QString("Программа для быстрого создания документов, содержащих календари различного формата. "
                    "Кроме обычных календарей на год или выбранный месяц, предоставляется возможность "
                    "генерации многолетних календарей (на одном листе) - эксклюзивная разработка."));
        QCOMPARE(paragraphs.at(1), QString());
        QVERIFY(
            paragraphs.at(2).startsWith("Программа предназначена для создания календарей различного формата "
                                        "от размера"));
        QVERIFY(paragraphs.at(2).endsWith("не обладающих навыками компьютерного дизайна."));
        QVERIFY(paragraphs.contains("Проект может быть сохранен в виде специализированного файла."));
        QCOMPARE(paragraphs.last(), QString("Результат (графическое изображение) может быть выведен в виде "
                                            "стандартных графических файлов, в буфер обмена или на печать."));
    }

    // Qt's own dialogs speak Russian once the program has loaded Qt's translation.
    void qtDialogsSpeakRussian() {
        QVERIFY(installQtRussian());
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Отмена"));
        QColorDialog colours;
        colours.setOption(QColorDialog::DontUseNativeDialog);
        QCOMPARE(colours.windowTitle(), QString("Выбор цвета"));
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        QLabel* lookIn = files.findChild<QLabel*>("lookInLabel");
        QVERIFY(lookIn);
        QVERIFY2(!lookIn->text().contains("Look in"), qPrintable(lookIn->text()));
    }

    // The picture-open dialog carries the program's Russian caption.
    void pictureDialogHasARussianCaption() {
        QWidget owner;
        QtDialogs dialogs(&owner);
        QString caption;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                caption = d->windowTitle();
                d->reject();
            }
        });
        QVERIFY(!dialogs.openPicture());
        QCOMPARE(caption, QString::fromUtf8(OpenPictureCaption));
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
