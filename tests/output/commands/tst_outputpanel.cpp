// "Вывести" and the output panel: the picture rendered from the sheet, its
// preview, and the clipboard, graphic file, HTML page and PDF made from it.
#include "AppFixture.h"
#include "app/AuxiliaryWindow.h"
#include "app/MessagePanel.h"
#include "output/widgets/OutputPanel.h"
#include "ui/ComponentNames.h"

#include "PdfRaster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// A business card of 9 × 5 cm at 2x1 with a red rectangle at (10, 10, 50, 40).
void makeBusinessCard(AppFixture& f) {
    App& app = *f.app;
    // At this scale a centimetre takes 90 pixels, so 9 × 5 cm is 810 × 450. The edges are
    // positions counted from TSheet::Origin, so the origin is added to each length.
    app.document().setDetailScale(2);
    app.document().changeSheet([&](TSheet& s) { s.rightEdge = TSheet::Origin + 810; });
    app.document().changeSheet([&](TSheet& s) { s.bottomEdge = TSheet::Origin + 450; });
    TObjectNode* shape = f.add(Kind::Rectangle, QStringLiteral("Прямоугольник"));
    shape->object->shape.brushColor = clRed;
    shape->object->shape.penColor = clRed;
    // The edit is ended here so that callers start from a finished card and not from one still
    // being worked on.
    app.page().SelectionCommand(SelectionCode::EndEdit);
}

// The cast gives null when the window has no such panel or when the name belongs to another type.
// buttons() checks for that.
OutputPanel* outputPanel(App& app) {
    return qobject_cast<OutputPanel*>(app.auxiliaryWindow().panel(QString::fromLatin1(PanelName::Output)));
}

// Goes through the main window's action, as a user would. The tests read the picture right after
// this returns without running the event loop, so the rendering has to be finished inside
// trigger().
void runOutput(App& app) {
    app.mainWindow().action(QString::fromLatin1(ActionName::Output))->trigger();
}

// Finds the action by object name at any depth of the panel. buttons() ties these actions to the
// visible buttons, so the other tests can trigger them directly.
QAction* panelAction(App& app, const char* name) {
    return outputPanel(app)->findChild<QAction*>(QString::fromLatin1(name));
}

// Reads the format from the file's bytes and ignores its extension. A PNG stored as card.bmp is
// reported as "png", which lets the filter test tell a right name from right contents. An
// unreadable file gives an empty array.
QByteArray formatByContent(const QString& name) {
    QImageReader reader(name);
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

// The text of the message panel, used both as a checked result and as the explanation printed when
// a file is not written. It is empty if the panel is not found.
QString message(App& app) {
    auto* panel =
        qobject_cast<MessagePanel*>(app.auxiliaryWindow().panel(QString::fromLatin1(PanelName::Message)));
    return panel ? panel->message() : QString();
}

} // namespace

// Each test builds its own AppFixture, so no sheet or panel setting passes from one test to the
// next. Apart from buttons(), they draw the card, run the output, trigger an action of the panel
// and read the result back from the disk or the clipboard. Where a file is needed, the dialog's
// answer is queued in f.dialogs->files before the action is triggered, because the dialog is asked
// for during the trigger.
class TestOutputPanel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data to fill a table, then runs the slot of the bare name
    // once for each row.
    void buttons_data();
    void buttons();
    void outputShowsTheRenderedSheet();
    void clipboardGetsTheBitmap();
    void graphicFileFollowsTheFilter_data();
    void graphicFileFollowsTheFilter();
    void outputsHoldTheSheetAsItIsWhenPressed_data();
    void outputsHoldTheSheetAsItIsWhenPressed();
    void fileAtTheChosenResolution();
    void pdfWithBleedAndCropMarks();
    void htmlPageWithItsFolder();
    void cancelledDialogsWriteNothing();
    void pdfOfTheSheet();
    void failedWriteIsReported();
};

void TestOutputPanel::buttons_data() {
    // The rows below stream plain literals into QString columns. Qt Test converts them as UTF-8,
    // so the Russian captions need this source to stay in that encoding.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("print") << "outputPrintButton"
                           << "outputPrintAction"
                           << "На печать"
                           << "Вывод готового проекта на печать";
    QTest::newRow("clipboard") << "outputClipboardButton"
                               << "outputClipboardAction"
                               << "В буфер"
                               << "Поместить проект как рисунок в буфер обмена";
    QTest::newRow("file") << "outputFileButton"
                          << "outputFileAction"
                          << "В файл"
                          << "Вывод готового проекта в графический файл";
    QTest::newRow("html") << "outputHtmlButton"
                          << "outputHtmlAction"
                          << "В html"
                          << "Вывод готового проекта в виде страницы html (web-страницы)";
    QTest::newRow("pdf")
        << "ToolButtonPdf"
        << "ActionPdf"
        << "В PDF"
        << "Вывод готового проекта в документ PDF настоящего размера: текст остаётся текстом";
}

void TestOutputPanel::buttons() {
    QFETCH(QString, button);
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    AppFixture f;
    OutputPanel* panel = outputPanel(*f.app);
    QVERIFY(panel);
    QCOMPARE(panel->title(), QStringLiteral("Вывод готового проекта"));
    auto* b = panel->findChild<QToolButton*>(button);
    QVERIFY(b);
    // The caption and hint are then read from the button itself and not from its action, so they
    // are compared as the user sees them.
    QCOMPARE(b->defaultAction()->objectName(), action);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->toolTip(), hint);
}

void TestOutputPanel::outputShowsTheRenderedSheet() {
    AppFixture f;
    App& app = *f.app;
    makeBusinessCard(f);
    runOutput(app);
    QVERIFY(app.auxiliaryWindow().isVisible());
    QCOMPARE(app.auxiliaryWindow().currentPanel()->objectName(), QString::fromLatin1(PanelName::Output));
    // 9 × 5 cm at 2x1.
    QCOMPARE(app.output().outputPicture().size(), QSize(810, 450));
    // 9000 dots per metre is 90 per centimetre, which makes 810 pixels exactly 9 cm.
    QCOMPARE(app.output().outputPicture().dotsPerMeterX(), 9000);
    // The rectangle covers x from 10 to 60 and y from 10 to 50: (30, 30) lies inside it, and (100,
    // 100) on the bare sheet.
    QCOMPARE(app.output().outputPicture().pixel(30, 30), qRgb(255, 0, 0));
    QCOMPARE(app.output().outputPicture().pixel(100, 100), qRgb(255, 255, 255));
    // Nothing of the selection frame or the canvas around the sheet.
    QCOMPARE(app.output().outputPicture().pixel(0, 0), qRgb(255, 255, 255));

    OutputPanel* panel = outputPanel(app);
    QCOMPARE(panel->picture().size(), QSize(810, 450));
    // Gives the preview a shape that does not come from the card. The events are processed so that
    // the layout is settled before previewRect() is asked.
    app.auxiliaryWindow().resize(600, 400);
    QCoreApplication::processEvents();
    auto* outputImage = panel->findChild<QWidget*>(QStringLiteral("outputPreview"));
    QVERIFY(outputImage);
    const QRect r = panel->previewRect();
    QVERIFY(outputImage->rect().contains(r));
    // 810 / 450 is 1.8. The slack covers rounding the scaled sides to whole pixels.
    QVERIFY(qAbs(double(r.width()) / r.height() - 1.8) < 0.02);
    // Centred: the free space is shared equally by both sides of one axis.
    QVERIFY(qAbs(r.left() - (outputImage->width() - r.right() - 1)) <= 1);
    // QRect::bottom() is top + height - 1, hence the extra 1: a picture 200 high at top 50 in a
    // widget of 300 ends at 249 and leaves 300 - 249 - 1 = 50 below. An odd remainder cannot be
    // halved, so one pixel of difference is allowed.
    QVERIFY(qAbs(r.top() - (outputImage->height() - r.bottom() - 1)) <= 1);
    // The picture must also be as large as fits: it touches both edges along at least one axis.
    QVERIFY(r.width() == outputImage->width() || r.height() == outputImage->height());

    // Code 2 shows the panel again without rendering.
    app.auxiliaryWindow().hide();
    // A QImage gets a new cache key when it is changed or replaced. A second rendering of the same
    // sheet would have equal pixels, so only the key can show that none took place.
    const qint64 key = app.output().outputPicture().cacheKey();
    app.output().OutputCommand(OutputCode::ShowAgain);
    QVERIFY(app.auxiliaryWindow().isVisible());
    QCOMPARE(app.output().outputPicture().cacheKey(), key);
}

void TestOutputPanel::clipboardGetsTheBitmap() {
    AppFixture f;
    App& app = *f.app;
    makeBusinessCard(f);
    runOutput(app);
    panelAction(app, "outputClipboardAction")->trigger();
    const QImage pasted = QApplication::clipboard()->image();
    QCOMPARE(pasted.size(), QSize(810, 450));
    QCOMPARE(pasted.pixel(30, 30), qRgb(255, 0, 0));
}

void TestOutputPanel::graphicFileFollowsTheFilter_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("content");
    // The number is the chosen entry of the dialog's filter list. In these rows 1 is JPEG, 4 PNG,
    // 6 TIFF and 7 all files.
    QTest::newRow("png appended") << "card" << 4 << "card.png" << QByteArray("png");
    // A name with a picture extension is written in that format, whatever the filter.
    QTest::newRow(".bmp name with the PNG filter") << "card.bmp" << 4 << "card.bmp" << QByteArray("bmp");
    QTest::newRow(".png name with the JPEG filter") << "sheet.png" << 1 << "sheet.png" << QByteArray("png");
    // "v2" names no picture format, so it is kept as part of the name and the filter's extension
    // goes after it.
    QTest::newRow("an unknown extension gets the filter's")
        << "card.v2" << 4 << "card.v2.png" << QByteArray("png");
    // Qt calls the format "tiff" though the extension is .tif. The same goes for "jpeg" and .jpg
    // in the next row.
    QTest::newRow("tif appended") << "card" << 6 << "card.tif" << QByteArray("tiff");
    QTest::newRow("all files: by the name") << "card.jpg" << 7 << "card.jpg" << QByteArray("jpeg");
}

void TestOutputPanel::graphicFileFollowsTheFilter() {
    QFETCH(QString, chosen);
    QFETCH(int, filterIndex);
    QFETCH(QString, written);
    QFETCH(QByteArray, content);
    AppFixture f;
    App& app = *f.app;
    makeBusinessCard(f);
    runOutput(app);
    QTemporaryDir dir;
    f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath(chosen), filterIndex});
    panelAction(app, "outputFileAction")->trigger();
    // Compares the whole folder listing, so a second file under another name fails the test as
    // surely as a missing one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(formatByContent(dir.filePath(written)), content);
    const QImage back(dir.filePath(written));
    QCOMPARE(back.size(), QSize(810, 450));
    // The resolution has to survive in the file for each format tried, or the card would no longer
    // measure 9 cm when opened elsewhere.
    QCOMPARE(back.dotsPerMeterX(), 9000);
}

// The window is not modal: the sheet may change after "Вывести". Every output
// takes the sheet as it is when its button is pressed, and the preview follows.
void TestOutputPanel::outputsHoldTheSheetAsItIsWhenPressed_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("file") << "outputFileAction";
    QTest::newRow("clipboard") << "outputClipboardAction";
    QTest::newRow("html") << "outputHtmlAction";
    QTest::newRow("pdf") << "ActionPdf";
}

void TestOutputPanel::outputsHoldTheSheetAsItIsWhenPressed() {
    QFETCH(QString, action);
    AppFixture f;
    App& app = *f.app;
    makeBusinessCard(f);
    runOutput(app);
    // Added after the picture was rendered. It covers 200 to 250 on both axes, where the earlier
    // picture is white, so an output made from the old picture is told apart at (225, 225).
    TObjectNode* later = f.add(Kind::Rectangle, QStringLiteral("Позже"), QRect(200, 200, 50, 50));
    later->object->shape.brushColor = clBlack;
    later->object->shape.penColor = clBlack;
    app.page().SelectionCommand(SelectionCode::EndEdit);
    QTemporaryDir dir;
    // The clipboard asks for no file, so its row queues no answer.
    if (action == QLatin1String("outputFileAction"))
        f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("card.png"), 4});
    else if (action == QLatin1String("outputHtmlAction"))
        f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("card.htm"), 1});
    else if (action == QLatin1String("ActionPdf"))
        f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("card.pdf"), 1});
    panelAction(app, qPrintable(action))->trigger();
    // Each output is brought back as an image of 90 pixels per centimetre, so the same coordinates
    // serve for all of them. For the PDF that is 2.54 × 90 = 228.6 dots per inch.
    QImage written;
    if (action == QLatin1String("outputFileAction"))
        written = QImage(dir.filePath("card.png"));
    else if (action == QLatin1String("outputClipboardAction"))
        written = QApplication::clipboard()->image();
    else if (action == QLatin1String("outputHtmlAction"))
        written = QImage(dir.filePath("card_files/image1.png"));
    else
        written = rasterisedPdf(dir.filePath("card.pdf"), 2.54 * 90);
    // Skipped only if the PDF exists but gave no raster. A PDF that was never written falls
    // through to the next check and fails with the program's own message.
    if (written.isNull() && action == QLatin1String("ActionPdf") && QFile::exists(dir.filePath("card.pdf")))
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QVERIFY2(!written.isNull(), qPrintable(message(app)));
    QCOMPARE(qRed(written.pixel(30, 30)), 255);
    // Black and white are tested with some slack because a rasterised PDF need not give exact
    // values. This pixel also rules out a card left on the clipboard by an earlier test, which has
    // no black square.
    QVERIFY(qGray(written.pixel(225, 225)) < 30);
    QVERIFY(qGray(written.pixel(400, 400)) > 240);
    if (action != QLatin1String("ActionPdf")) // the PDF is painted anew, not from the output picture
        QVERIFY(qGray(outputPanel(app)->picture().pixel(225, 225)) < 30);
}

void TestOutputPanel::htmlPageWithItsFolder() {
    AppFixture f;
    App& app = *f.app;
    makeBusinessCard(f);
    runOutput(app);
    QTemporaryDir dir;
    // The page keeps the doubled extension as chosen, while the folder's name drops both:
    // report_files, not report.htm_files.
    f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("report.htm.htm"), 1});
    panelAction(app, "outputHtmlAction")->trigger();
    QFile page(dir.filePath("report.htm.htm"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The link is relative, so the page and its folder can be moved together.
    QVERIFY(page.readAll().contains("<img src=\"report_files/image1.png\""));
    QCOMPARE(QImage(dir.filePath("report_files/image1.png")).size(), QSize(810, 450));
}

void TestOutputPanel::cancelledDialogsWriteNothing() {
    AppFixture f;
    App& app = *f.app;
    makeBusinessCard(f);
    runOutput(app);
    // A write of a cancelled choice would go to the working folder: make that an empty one.
    QTemporaryDir dir;
    // The working folder belongs to the whole process, so it is remembered and put back for the
    // tests that follow.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    for (const char* action : {"outputFileAction", "outputHtmlAction", "ActionPdf"}) {
        // Counting the questions proves that each action really opened its dialog once. Otherwise
        // an action that did nothing would pass as cancelled.
        const int asked = f.dialogs->asked;
        panelAction(app, action)->trigger(); // an empty script cancels
        QCOMPARE(f.dialogs->asked, asked + 1);
    }
    // Restored before the last checks, since a failing QVERIFY leaves the function at once.
    QDir::setCurrent(before);
    // Hidden entries count too: an extension added to an empty name would give a file such as
    // ".png", which a plain listing on Unix omits.
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // Cancelling is no error, so the message panel must not have replaced this one.
    QCOMPARE(app.auxiliaryWindow().currentPanel()->objectName(), QString::fromLatin1(PanelName::Output));
}

void TestOutputPanel::pdfOfTheSheet() {
    AppFixture f;
    App& app = *f.app;
    makeBusinessCard(f);
    runOutput(app);
    QTemporaryDir dir;
    f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("card.pdf"), 1});
    panelAction(app, "ActionPdf")->trigger();
    QFile pdf(dir.filePath("card.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // 9 × 5 cm is 255.1 × 141.7 points: the page is whole points, the trim box the card exactly.
    QVERIFY2(bytes.contains("/MediaBox [0 0 256.000000 142.000000]"), bytes.left(2000).constData());
    // PDF measures from the bottom-left corner. The card lies against the top of the page, so its
    // lower edge is at 142 - 141.7323 = 0.2677 points and its right edge at 9 × 72 / 2.54 =
    // 255.1181.
    QVERIFY2(bytes.contains("/TrimBox [0.0000 0.2677 255.1181 142.0000]"), bytes.right(600).constData());
}

// "В файл" writes the picture at the resolution chosen beside it.
void TestOutputPanel::fileAtTheChosenResolution() {
    AppFixture f;
    App& app = *f.app;
    makeBusinessCard(f);
    runOutput(app);
    auto* dpi = outputPanel(app)->findChild<QComboBox*>(QStringLiteral("ComboBoxDpi"));
    QVERIFY(dpi);
    QCOMPARE(dpi->currentData().toInt(), 0); // the sheet's own pixels unless chosen
    dpi->setCurrentIndex(dpi->findData(300));
    // findData() gives -1 for a missing entry, and 0 would be the default one, so this refuses
    // both.
    QVERIFY(dpi->currentIndex() > 0);
    QTemporaryDir dir;
    f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("card"), 4});
    panelAction(app, "outputFileAction")->trigger();
    const QImage back(dir.filePath("card.png"));
    // 9 / 2.54 × 300 is 1062.99 and 5 / 2.54 × 300 is 590.55, each rounded to a whole pixel. 300
    // dots per inch is 11811 per metre.
    QCOMPARE(back.size(), QSize(1063, 591));
    QCOMPARE(back.dotsPerMeterX(), 11811);
    // The picture is about 1.31 times larger than on the sheet, so the rectangle now spans roughly
    // 13 to 79 across and 13 to 66 down.
    QCOMPARE(back.pixel(60, 60), qRgb(255, 0, 0));
}

// "В PDF" with a bleed and crop marks chosen beside it: the boxes a print shop reads.
void TestOutputPanel::pdfWithBleedAndCropMarks() {
    AppFixture f;
    App& app = *f.app;
    makeBusinessCard(f);
    runOutput(app);
    OutputPanel* panel = outputPanel(app);
    panel->findChild<QDoubleSpinBox*>(QStringLiteral("SpinEditBleed"))->setValue(3);
    panel->findChild<QCheckBox*>(QStringLiteral("CheckBoxMarks"))->setChecked(true);
    QTemporaryDir dir;
    f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("card.pdf"), 1});
    panelAction(app, "ActionPdf")->trigger();
    QFile pdf(dir.filePath("card.pdf"));
    QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(message(app)));
    const QByteArray bytes = pdf.readAll();
    // The four captures are the left, bottom, right and top edges in points. Only distances
    // between edges are compared below, so the checks hold wherever the card sits on the page.
    const QRegularExpressionMatch trim =
        QRegularExpression(QStringLiteral("/TrimBox \\[([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(bytes));
    const QRegularExpressionMatch bleed =
        QRegularExpression(QStringLiteral("/BleedBox \\[([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(bytes));
    QVERIFY(trim.hasMatch() && bleed.hasMatch());
    // The bleed of 3 mm in points, about 8.504.
    const double mm3 = 3 * 72 / 25.4;
    // The bleed must not enlarge the trim box: it stays 9 × 5 cm, the size the card is cut to.
    QVERIFY(qAbs(trim.captured(3).toDouble() - trim.captured(1).toDouble() - 255.118) < 0.03);
    QVERIFY(qAbs(trim.captured(4).toDouble() - trim.captured(2).toDouble() - 141.732) < 0.03);
    // The bleed box starts 3 mm before the trim box on the left and at the bottom, and below ends
    // 3 mm past it on the right and at the top. The subtraction is therefore reversed for captures
    // 3 and 4.
    for (int i : {1, 2})
        QVERIFY(qAbs(trim.captured(i).toDouble() - bleed.captured(i).toDouble() - mm3) < 0.01);
    for (int i : {3, 4})
        QVERIFY(qAbs(bleed.captured(i).toDouble() - trim.captured(i).toDouble() - mm3) < 0.01);
}

void TestOutputPanel::failedWriteIsReported() {
    AppFixture f;
    App& app = *f.app;
    makeBusinessCard(f);
    runOutput(app);
    QTemporaryDir dir;
    // The parent folder does not exist, so the file cannot be created.
    const QString missing = dir.filePath("no such folder/card.png");
    f.dialogs->files.push_back(Dialogs::FileChoice{missing, 4});
    panelAction(app, "outputFileAction")->trigger();
    QCOMPARE(app.auxiliaryWindow().currentPanel()->objectName(), QString::fromLatin1(PanelName::Message));
    // The message has to give the full path, so that the user can see which place failed.
    QVERIFY2(message(app).contains(missing), qPrintable(message(app)));
    QVERIFY(!QFile::exists(missing));
}

QTEST_MAIN(TestOutputPanel)
#include "tst_outputpanel.moc"
