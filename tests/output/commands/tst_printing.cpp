// Printing: the print panel and its sample, the printed page in each fill mode
// (printed to a PDF file and rasterised with pdftoppm), and the printer's
// calibration.
#include "AppFixture.h"
#include "PdfRaster.h"
#include "app/AuxiliaryWindow.h"
#include "app/MessagePanel.h"
#include "base/ProgramError.h"
#include "output/CalibrationPage.h"
#include "output/PrinterCalibration.h"
#include "output/commands/PrintSheet.h"
#include "output/commands/PrinterSource.h"
#include "output/widgets/PrintPanel.h"
#include "output/widgets/PrintPreview.h"
#include "page/Units.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

Q_DECLARE_METATYPE(PageFill)
Q_DECLARE_METATYPE(PrinterCalibration)

namespace {
constexpr double PdfDpi = 40; // one pixel of the raster is 0.635 mm

// The printer prints into a PDF file: A4 portrait, nothing unprintable, so the
// painting starts at the paper's corner.
void printToPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// A machine without printers, whatever this one has: Qt's stand-in printer reaches no device.
class NoPrinters : public PrinterSource {
public:
    std::unique_ptr<QPrinter> makePrinter() const override {
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    bool reachesDevice(const QPrinter&) const override { return false; }
};

// A printer that takes the page and then fails at the job's end, as a printer
// whose queue refuses the job does.
class PrinterFailingAtTheEnd : public QPrinter {
    class Engine : public QPaintEngine, public QPrintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return false; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The defaults of these two call each other for a plain line.
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        Type type() const override { return QPaintEngine::User; }

        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
            m_values[key] = value;
        }
        QVariant property(PrintEnginePropertyKey key) const override {
            switch (key) {
            case PPK_QPageLayout:
                return QVariant::fromValue(
                    QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            case PPK_Resolution:
                return 72;
            default:
                return m_values.value(key);
            }
        }
        bool newPage() override { return true; }
        bool abort() override { return true; }
        int metric(QPaintDevice::PaintDeviceMetric m) const override {
            switch (m) {
            case QPaintDevice::PdmWidth:
                return 595;
            case QPaintDevice::PdmHeight:
                return 842;
            case QPaintDevice::PdmWidthMM:
                return 210;
            case QPaintDevice::PdmHeightMM:
                return 297;
            case QPaintDevice::PdmDepth:
                return 32;
            case QPaintDevice::PdmDevicePixelRatio:
                return 1;
            case QPaintDevice::PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
            default:
                return 72; // the resolutions and the colour count do not matter here
            }
        }
        QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }

    private:
        QHash<PrintEnginePropertyKey, QVariant> m_values;
    };
    Engine m_engine;

public:
    PrinterFailingAtTheEnd() {
        setEngines(&m_engine, &m_engine);
        m_engine.setProperty(QPrintEngine::PPK_PrinterName, QStringLiteral("refusing printer"));
    }
};
} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> fx;
    QTemporaryDir out;

    App& app() { return *fx->app; }
    PrintPanel& panel() {
        return *qobject_cast<PrintPanel*>(
            app().auxiliaryWindow().panel(QString::fromLatin1(PanelName::Print)));
    }
    template <typename T> T* child(const char* name) {
        T* w = panel().findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s on the print panel", name);
        return w;
    }
    QRadioButton* item(const char* group, int index) {
        return child<QGroupBox>(group)->findChildren<QRadioButton*>().at(index);
    }
    // A sheet of `cm`: red, with a blue square of a ninth of its width in its
    // top-left corner. The background is drawn transparently: its bottom-left
    // pixel, green, is the one colour left out.
    void makeSheet(QSizeF cm) {
        app().document().changeSheet([&](TSheet& s) {
            s.rightEdge = TSheet::Origin + CmToPx(cm.width(), app().document().pixelsPerCm());
        });
        app().document().changeSheet([&](TSheet& s) {
            s.bottomEdge = TSheet::Origin + CmToPx(cm.height(), app().document().pixelsPerCm());
        });
        QImage picture(90, qMax(1, qRound(90 * cm.height() / cm.width())), QImage::Format_RGB32);
        picture.fill(Qt::red);
        QPainter(&picture).fillRect(0, 0, 10, 10, Qt::blue);
        picture.setPixel(0, picture.height() - 1, qRgb(0, 255, 0));
        app().document().changeSheet([&](TSheet& s) { s.background = pictureFromImage(picture); });
        app().document().changeSheet([&](TSheet& s) { s.backgroundVisible = true; });
    }
    QString pdf(const QString& name) { return out.filePath(name + QStringLiteral(".pdf")); }

private slots:
    void init() {
        fx = std::make_unique<AppFixture>();
        printToPdf(app().output().printer(), pdf(QStringLiteral("page")));
        app().output().OutputCommand(OutputCode::PrintPanel);
        // The page starts turned as the sheet; these tests print on a portrait page.
        item("printOrientationGroup", 0)->click();
    }
    void cleanup() { fx.reset(); }

    // The panel opens with the page turned as the sheet is, whatever the printer had before.
    void pageStartsTurnedAsTheSheet_data() {
        QTest::addColumn<QSizeF>("sheetCm");
        QTest::addColumn<QPageLayout::Orientation>("printerBefore");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("landscape sheet") << QSizeF(29.7, 21) << QPageLayout::Portrait << true;
        QTest::newRow("portrait sheet") << QSizeF(21, 29.7) << QPageLayout::Landscape << false;
        QTest::newRow("square sheet") << QSizeF(10, 10) << QPageLayout::Portrait << true;
    }
    void pageStartsTurnedAsTheSheet() {
        QFETCH(QSizeF, sheetCm);
        QFETCH(QPageLayout::Orientation, printerBefore);
        QFETCH(bool, landscape);
        makeSheet(sheetCm);
        app().output().printer().setPageOrientation(printerBefore);
        app().output().OutputCommand(OutputCode::PrintPanel);
        QCOMPARE(panel().landscapeChosen(), landscape);
        QCOMPARE(item("printOrientationGroup", 1)->isChecked(), landscape);
        QCOMPARE(app().output().printer().pageLayout().orientation() == QPageLayout::Landscape, landscape);
    }

    // Without a printer "Печать" says so and points to "В PDF"; no caption offers a print to a file.
    void noPrinterSaysSo() {
        app().output().setPrinterSource(std::make_unique<NoPrinters>());
        app().output().printer().setOutputFormat(QPrinter::PdfFormat);
        app().output().printer().setOutputFileName(QString());
        app().output().OutputCommand(OutputCode::PrintPanel);
        for (QLabel* l : panel().findChildren<QLabel*>())
            QVERIFY2(l->text() != QStringLiteral("Печать в файл"), qPrintable(l->objectName()));
        child<QToolButton>("printButton")->click();
        auto* message = qobject_cast<MessagePanel*>(
            app().auxiliaryWindow().panel(QString::fromLatin1(PanelName::Message)));
        QCOMPARE(app().auxiliaryWindow().currentPanel(), static_cast<QGroupBox*>(message));
        QVERIFY2(message->message().startsWith(QStringLiteral("Принтер не установлен")),
                 qPrintable(message->message()));
        QVERIFY(message->message().contains(QStringLiteral("«В PDF»")));
    }

    void panelControls() {
        QCOMPARE(app().auxiliaryWindow().currentPanel(), static_cast<QGroupBox*>(&panel()));
        QCOMPARE(panel().title(), QStringLiteral("Вывод готового проекта на печать"));
        const std::pair<const char*, const char*> buttons[] = {
            {"printButton", "Печать"}, {"printerSettingsButton", "Принтер"}, {"printCancelButton", "Отмена"}};
        for (const auto& [name, caption] : buttons)
            QCOMPARE(child<QToolButton>(name)->text(), QString::fromUtf8(caption));
        QCOMPARE(child<QToolButton>("printButton")->toolTip(), QStringLiteral("Вывод на принтер "));
        QCOMPARE(child<QGroupBox>("printOrientationGroup")->title(),
                 QStringLiteral("Ориентация листа принтера"));
        QCOMPARE(child<QGroupBox>("printFillGroup")->title(), QStringLiteral("Заполнение страницы"));
        QCOMPARE(item("printFillGroup", 2)->text(), QStringLiteral("Пропорциональное"));
        QVERIFY(item("printOrientationGroup", 0)->isChecked());
        QVERIFY(item("printFillGroup", 0)->isChecked());
        QCOMPARE(child<QGroupBox>("printMarginsBox")->title(), QStringLiteral("Поля отступа (см)"));
        QCOMPARE(child<QDoubleSpinBox>("printBottomMarginField")->singleStep(), 0.1);
        QCOMPARE(child<QGroupBox>("printPreviewBox")->title(), QStringLiteral("Образец печати"));
    }

    // "Альбомная" turns the printer and the sample's paper; "Книжная" turns them back.
    void orientation() {
        PrintPreview* preview = panel().preview();
        QCOMPARE(preview->paperRect().size(), QSize(120, 170));
        item("printOrientationGroup", 1)->click();
        QCOMPARE(app().output().printer().pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(preview->paperRect().size(), QSize(170, 120));
        item("printOrientationGroup", 0)->click();
        QCOMPARE(app().output().printer().pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(preview->paperRect().size(), QSize(120, 170));
    }

    // The set-up dialog: cancelled it changes nothing; accepted, the sample follows the printer.
    void printerSetup() {
        child<QToolButton>("printerSettingsButton")->click();
        QCOMPARE(fx->dialogs->asked, 1);
        QCOMPARE(panel().preview()->paperRect().size(), QSize(120, 170));
        fx->dialogs->printerSetups.push_back([](QPrinter& p) {
            p.setPageOrientation(QPageLayout::Landscape);
            return true;
        });
        child<QToolButton>("printerSettingsButton")->click();
        QVERIFY(item("printOrientationGroup", 1)->isChecked());
        QCOMPARE(panel().preview()->paperRect().size(), QSize(170, 120));
        // "Параметры принтера" of the menus: the dialog alone.
        fx->dialogs->printerSetups.push_back([](QPrinter& p) {
            p.setPageOrientation(QPageLayout::Portrait);
            return true;
        });
        app().output().OutputCommand(OutputCode::PrinterSetup);
        QCOMPARE(fx->dialogs->asked, 3);
        QCOMPARE(app().output().printer().pageLayout().orientation(), QPageLayout::Portrait);
    }

    // "Параметры принтера" of the menus with the print panel shown: the panel follows
    // the printer chosen, its page and the calibration numbers kept for it.
    void menuSetupRefreshesThePanel() {
        const PrinterCalibration kept{2, 1, 99, 98};
        fx->dialogs->printerSetups.push_back([&](QPrinter& p) {
            p.setPageOrientation(QPageLayout::Landscape);
            kept.save(app().run.settingsFolder, p.printerName()); // as another printer's own numbers
            return true;
        });
        app().output().OutputCommand(OutputCode::PrinterSetup);
        QVERIFY(item("printOrientationGroup", 1)->isChecked());
        QCOMPARE(panel().preview()->paperRect().size(), QSize(170, 120));
        QCOMPARE(panel().calibration(), kept);
        // An edit now is kept on top of that printer's numbers, not of those shown before.
        child<QDoubleSpinBox>("CalibrationOffsetY")->setValue(-1);
        QCOMPARE(PrinterCalibration::load(app().run.settingsFolder, app().output().printer().printerName()),
                 (PrinterCalibration{2, -1, 99, 98}));
    }

    // "Принтер" cancelled leaves the sample as it was: nothing lays it out again.
    void cancelledSetupLeavesTheSample() {
        const QList<QRect> before = panel().preview()->copies();
        makeSheet(QSizeF(9, 5)); // a sheet the sample has not been given
        child<QToolButton>("printerSettingsButton")->click();
        QCOMPARE(fx->dialogs->asked, 1);
        QCOMPARE(panel().preview()->copies(), before);
    }

    // A calibration number is kept when it is finished (Enter), not at each key.
    void calibrationKeptWhenFinished() {
        auto* field = child<QDoubleSpinBox>("CalibrationOffsetX");
        const QString name = app().output().printer().printerName();
        QSignalSpy edited(&panel(), &PrintPanel::calibrationEdited);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("1,5"));
        QCOMPARE(edited.count(), 0);
        QVERIFY(PrinterCalibration::load(app().run.settingsFolder, name).isNeutral());
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(PrinterCalibration::load(app().run.settingsFolder, name),
                 (PrinterCalibration{1.5, 0, 100, 100}));
        // Numbers the panel is given for a printer are no edit.
        app().output().OutputCommand(OutputCode::PrintPanel);
        QCOMPARE(edited.count(), 1);
    }

    // A margin changed by 0.1 cm moves the sample's area at once.
    void marginUpdatesSample() {
        auto* left = child<QDoubleSpinBox>("printLeftMarginField");
        left->setValue(1.1);
        const int before = panel().preview()->areaRect().left();
        left->stepBy(1);
        QCOMPARE(left->value(), 1.2);
        QCOMPARE(panel().preview()->areaRect().left(), before + 1);
        QCOMPARE(panel().preview()->areaRect().left() - panel().preview()->paperRect().left(), 7);
    }

    // Business cards in the maximal fill: the sample shows 2 × 5, like the page.
    void sampleShowsTheCopies() {
        makeSheet(QSizeF(9, 5));
        app().output().OutputCommand(OutputCode::PrintPanel);
        item("printOrientationGroup", 0)->click(); // the page portrait, as a user turns it
        item("printFillGroup", 1)->click();
        const QList<QRect> copies = panel().preview()->copies();
        QCOMPARE(copies.size(), 10);
        QCOMPARE(copies.at(0).size(), QSize(51, 29));
        QCOMPARE(copies.at(5).topLeft(), copies.at(0).topLeft() + QPoint(51, 0));
    }

    // Printed in each fill mode, the picture lands where the mode puts it.
    void printedPage_data() {
        QTest::addColumn<QSizeF>("sheetCm");
        QTest::addColumn<QMarginsF>("margins"); // left, top, right, bottom in cm
        QTest::addColumn<int>("fill");
        QTest::addColumn<QRectF>("inkCm");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("no fill: real size at the margins")
            << QSizeF(9, 5) << QMarginsF(1, 2, 0, 0) << 0 << QRectF(1, 2, 9, 5) << 1 << 1;
        QTest::newRow("maximal: 2 x 5 business cards on A4")
            << QSizeF(9, 5) << QMarginsF() << 1 << QRectF(0, 0, 18, 25) << 2 << 5;
        QTest::newRow("maximal with margins: 1 x 5")
            << QSizeF(9, 5) << QMarginsF(2, 2, 2, 2) << 1 << QRectF(2, 2, 9, 25) << 1 << 5;
        QTest::newRow("proportional: the width fills")
            << QSizeF(9, 5) << QMarginsF(1, 1, 1, 1) << 2 << QRectF(1, 1, 19, 5 * 19 / 9.0) << 1 << 1;
        QTest::newRow("proportional: a tall sheet stays above the bottom margin")
            << QSizeF(10, 30) << QMarginsF(1, 1, 1, 1) << 2 << QRectF(1, 1, 10 * 27.7 / 30, 27.7) << 1 << 1;
        QTest::newRow("stretched: the area inside the margins")
            << QSizeF(9, 5) << QMarginsF(1, 1, 1, 1) << 3 << QRectF(1, 1, 19, 27.7) << 1 << 1;
    }
    void printedPage() {
        QFETCH(QSizeF, sheetCm);
        QFETCH(QMarginsF, margins);
        QFETCH(int, fill);
        QFETCH(QRectF, inkCm);
        QFETCH(int, columns);
        QFETCH(int, rows);
        makeSheet(sheetCm);
        app().output().OutputCommand(OutputCode::PrintPanel);
        item("printOrientationGroup", 0)->click(); // the page portrait, as a user turns it
        child<QDoubleSpinBox>("printLeftMarginField")->setValue(margins.left());
        child<QDoubleSpinBox>("printTopMarginField")->setValue(margins.top());
        child<QDoubleSpinBox>("printRightMarginField")->setValue(margins.right());
        child<QDoubleSpinBox>("printBottomMarginField")->setValue(margins.bottom());
        item("printFillGroup", fill)->click();
        QCOMPARE(panel().fill(), static_cast<PageFill>(fill));
        child<QToolButton>("printButton")->click();

        const QImage page = rasterisedPdf(pdf(QStringLiteral("page")), PdfDpi);
        if (page.isNull())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QCOMPARE(page.size(), QSize(331, 468)); // A4 at 40 dots per inch
        const QRectF ink = inkBoundsCm(page, PdfDpi);
        const double tolerance = 0.15; // cm: two pixels of the raster
        QVERIFY2(qAbs(ink.left() - inkCm.left()) < tolerance && qAbs(ink.top() - inkCm.top()) < tolerance &&
                     qAbs(ink.right() - inkCm.right()) < tolerance &&
                     qAbs(ink.bottom() - inkCm.bottom()) < tolerance,
                 qPrintable(QStringLiteral("ink at %1,%2 to %3,%4 cm")
                                .arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.right())
                                .arg(ink.bottom())));
        // Each copy has its blue corner: count them along the first row and column of blue.
        const QPoint blue = firstBlue(page);
        QVERIFY(blue.x() >= 0);
        QCOMPARE(runCentres(page, blue.y() + 1, true, isBlue).size(), columns);
        QCOMPARE(runCentres(page, blue.x() + 1, false, isBlue).size(), rows);
    }

    // "В PDF" of the print panel writes the page the printer gets: the same
    // copies at the same places, here 2 × 5 cards on A4, with cut marks.
    void printedPageAsPdfMatchesThePrint() {
        makeSheet(QSizeF(9, 5));
        child<QDoubleSpinBox>("printLeftMarginField")->setValue(1);
        child<QDoubleSpinBox>("printTopMarginField")->setValue(1);
        item("printFillGroup", 1)->click();
        child<QToolButton>("printButton")->click();
        child<QCheckBox>("CheckBoxCutMarks")->setChecked(true);
        fx->dialogs->files.push_back(Dialogs::FileChoice{pdf(QStringLiteral("imposed")), 1});
        panel().findChild<QAction*>(QStringLiteral("ActionPrintPdf"))->trigger();
        const QImage printed = rasterisedPdf(pdf(QStringLiteral("page")), PdfDpi);
        const QImage imposed = rasterisedPdf(pdf(QStringLiteral("imposed")), PdfDpi);
        if (printed.isNull())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QVERIFY(!imposed.isNull());
        // The imposed page is A4 exactly: its whole-point page may be a pixel wider.
        QVERIFY(qAbs(imposed.width() - printed.width()) <= 1 && imposed.height() == printed.height());
        const QPoint blue = firstBlue(printed);
        QCOMPARE(firstBlue(imposed), blue);
        const QList<double> columns = runCentres(printed, blue.y() + 1, true, isBlue);
        const QList<double> rows = runCentres(printed, blue.x() + 1, false, isBlue);
        QCOMPARE(columns.size(), 2);
        QCOMPARE(rows.size(), 5);
        // The same places to half a pixel of the raster (0.3 mm): two PDF writers round an edge apart.
        const auto samePlaces = [](const QList<double>& a, const QList<double>& b) {
            if (a.size() != b.size())
                return false;
            for (qsizetype i = 0; i < a.size(); ++i)
                if (qAbs(a[i] - b[i]) > 0.5)
                    return false;
            return true;
        };
        QVERIFY(samePlaces(runCentres(imposed, blue.y() + 1, true, isBlue), columns));
        QVERIFY(samePlaces(runCentres(imposed, blue.x() + 1, false, isBlue), rows));
        // Cut marks in the margin above the cards, at each edge line (x = 1, 10 and 19 cm), and none in the
        // print.
        const int y = qRound(0.5 / 2.54 * PdfDpi);
        const QList<double> marks = runCentres(imposed, y, true, isInk);
        QCOMPARE(marks.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(qAbs(marks[i] / PdfDpi * 2.54 - (1 + 9 * i)) < 0.1,
                     qPrintable(QString::number(marks[i])));
        QVERIFY(runCentres(printed, y, true, isInk).isEmpty());
    }

    // A printer that cannot start the job is reported, and nothing else happens.
    void printerThatCannotStart() {
        app().output().printer().setOutputFileName(out.filePath(QStringLiteral("no/such/folder/page.pdf")));
        child<QToolButton>("printButton")->click();
        auto* message = qobject_cast<MessagePanel*>(
            app().auxiliaryWindow().panel(QString::fromLatin1(PanelName::Message)));
        QVERIFY(message->message().startsWith(QStringLiteral("Не удалось начать печать")));
    }

    // Margins that leave no room for the sheet are refused before a job starts,
    // in every fill mode, with a message that says why.
    void marginsLeavingNoRoomAreRefused_data() {
        QTest::addColumn<int>("fill");
        QTest::addColumn<QMarginsF>("margins"); // left, top, right, bottom in cm
        QTest::newRow("no fill: left and right past the width") << 0 << QMarginsF(12, 0, 10, 0);
        QTest::newRow("maximal: the left margin past the page") << 1 << QMarginsF(25, 0, 0, 0);
        QTest::newRow("proportional: top and bottom past the height") << 2 << QMarginsF(0, 15, 0, 15);
        QTest::newRow("stretched: exactly the width") << 3 << QMarginsF(10.5, 0, 10.5, 0);
    }
    void marginsLeavingNoRoomAreRefused() {
        QFETCH(int, fill);
        QFETCH(QMarginsF, margins);
        makeSheet(QSizeF(9, 5));
        child<QDoubleSpinBox>("printLeftMarginField")->setValue(margins.left());
        child<QDoubleSpinBox>("printTopMarginField")->setValue(margins.top());
        child<QDoubleSpinBox>("printRightMarginField")->setValue(margins.right());
        child<QDoubleSpinBox>("printBottomMarginField")->setValue(margins.bottom());
        item("printFillGroup", fill)->click();
        QFile::remove(pdf(QStringLiteral("page")));
        child<QToolButton>("printButton")->click();
        auto* message = qobject_cast<MessagePanel*>(
            app().auxiliaryWindow().panel(QString::fromLatin1(PanelName::Message)));
        QCOMPARE(app().auxiliaryWindow().currentPanel(), static_cast<QGroupBox*>(message));
        QVERIFY2(message->message().startsWith(QStringLiteral("Поля печати не оставляют места для листа")),
                 qPrintable(message->message()));
        QVERIFY(!QFile::exists(pdf(QStringLiteral("page"))));
    }

    // The job carries the project's title, as the queue and a PDF printer show it.
    void jobIsNamedAfterTheProject() {
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        makeSheet(QSizeF(9, 5));
        app().document().setTitle(QStringLiteral("Визитки на 2027 год"));
        child<QToolButton>("printButton")->click();
        QProcess p;
        p.start(pdfinfo, {pdf(QStringLiteral("page"))});
        QVERIFY(p.waitForFinished(30000));
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Визитки на 2027 год\\n"))),
                 qPrintable(info));
    }

    // A sheet of no size is refused before a job starts: no empty page comes out.
    void sheetOfNoSizeIsNotPrinted() {
        app().document().changeSheet([&](TSheet& s) { s.rightEdge = TSheet::Origin; });
        QFile::remove(pdf(QStringLiteral("page"))); // an earlier test's print
        child<QToolButton>("printButton")->click();
        auto* message = qobject_cast<MessagePanel*>(
            app().auxiliaryWindow().panel(QString::fromLatin1(PanelName::Message)));
        QCOMPARE(message->message(), QStringLiteral("Лист не имеет размера: печатать нечего."));
        QVERIFY(!QFile::exists(pdf(QStringLiteral("page"))));
    }

    // A job the printer fails to finish is reported, for the sheet and for the calibration page.
    void printerFailingAtTheEnd() {
        makeSheet(QSizeF(9, 5));
        PrinterFailingAtTheEnd printer;
        QCOMPARE(printerPage(printer).size, QSize(595, 842));
        const QString expected =
            QStringLiteral("Не удалось завершить печать на принтере «refusing printer».");
        try {
            printSheet(printer, app().document().tree(), app().document().sheet(),
                       app().document().pixelsPerCm(), {}, PageFill::Maximal, {});
            QFAIL("the sheet's print was reported as done");
        } catch (const ProgramError& e) {
            QCOMPARE(e.message(), expected);
        }
        try {
            printCalibrationPage(printer, {});
            QFAIL("the calibration page was reported as printed");
        } catch (const ProgramError& e) {
            QCOMPARE(e.message(), expected);
        }
    }

    // The calibration numbers are kept by printer name and come back with the panel.
    void calibrationKeptForThePrinter() {
        child<QDoubleSpinBox>("CalibrationOffsetX")->setValue(1.5);
        child<QDoubleSpinBox>("CalibrationScaleY")->setValue(98);
        const QString name = app().output().printer().printerName();
        QCOMPARE(PrinterCalibration::load(app().run.settingsFolder, name),
                 (PrinterCalibration{1.5, 0, 100, 98}));
        QVERIFY(PrinterCalibration::load(app().run.settingsFolder, QStringLiteral("another printer"))
                    .isNeutral());
        child<QDoubleSpinBox>("CalibrationOffsetX")->setValue(0); // as the user left it
        PrinterCalibration{3, 4, 97, 96}.save(app().run.settingsFolder, name);
        app().output().OutputCommand(OutputCode::PrintPanel);
        QCOMPARE(panel().calibration(), (PrinterCalibration{3, 4, 97, 96}));
    }

    // With +2 mm / -1 mm and 99 %, the calibration page's marks land where the numbers say;
    // with the defaults, a whole number of centimetres from the corner.
    void calibrationPageMarks_data() {
        QTest::addColumn<PrinterCalibration>("calibration");
        QTest::newRow("defaults") << PrinterCalibration{};
        QTest::newRow("+2 mm, -1 mm, 99 %") << PrinterCalibration{2, -1, 99, 99};
    }
    void calibrationPageMarks() {
        QFETCH(PrinterCalibration, calibration);
        child<QDoubleSpinBox>("CalibrationOffsetX")->setValue(calibration.offsetXMm);
        child<QDoubleSpinBox>("CalibrationOffsetY")->setValue(calibration.offsetYMm);
        child<QDoubleSpinBox>("CalibrationScaleX")->setValue(calibration.scaleXPercent);
        child<QDoubleSpinBox>("CalibrationScaleY")->setValue(calibration.scaleYPercent);
        child<QToolButton>("ToolButtonCalibrationPage")->click();

        const double dpi = 254; // 100 pixels a centimetre
        const QImage page = rasterisedPdf(pdf(QStringLiteral("page")), dpi);
        if (page.isNull())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        const QRect frame = calibrationFrameCm(printerPage(app().output().printer()));
        QCOMPARE(frame, QRect(QPoint(1, 1), QPoint(20, 28)));
        const double sx = calibration.scaleXPercent / 100, sy = calibration.scaleYPercent / 100;
        // Where a point of the page at (x, y) cm lands, in pixels.
        auto landsX = [&](double cm) { return (calibration.offsetXMm / 10 + cm * sx) * 100; };
        auto landsY = [&](double cm) { return (calibration.offsetYMm / 10 + cm * sy) * 100; };
        const double within = 2.5; // pixels: a quarter of a millimetre

        // The row 1.5 mm inside the frame's top crosses the marks of the top side.
        const QList<double> across = runCentres(page, qRound(landsY(frame.top() + 0.15)), true, isDark);
        QCOMPARE(across.size(), frame.width());
        for (int i = 0; i < across.size(); ++i)
            QVERIFY2(qAbs(across.at(i) - landsX(frame.left() + i)) < within,
                     qPrintable(QStringLiteral("mark %1 cm at %2 px, not %3")
                                    .arg(frame.left() + i)
                                    .arg(across.at(i))
                                    .arg(landsX(frame.left() + i))));
        // The column 1.5 mm inside the frame's left crosses the marks of the left side.
        const QList<double> down = runCentres(page, qRound(landsX(frame.left() + 0.15)), false, isDark);
        QCOMPARE(down.size(), frame.height());
        for (int i = 0; i < down.size(); ++i)
            QVERIFY2(qAbs(down.at(i) - landsY(frame.top() + i)) < within,
                     qPrintable(QStringLiteral("mark %1 cm at %2 px, not %3")
                                    .arg(frame.top() + i)
                                    .arg(down.at(i))
                                    .arg(landsY(frame.top() + i))));
    }

    // The sheet's print goes through the printer's calibration too.
    void calibrationShiftsThePrint() {
        makeSheet(QSizeF(9, 5));
        child<QDoubleSpinBox>("CalibrationOffsetX")->setValue(5);
        child<QDoubleSpinBox>("CalibrationOffsetY")->setValue(-3);
        child<QDoubleSpinBox>("printLeftMarginField")->setValue(1);
        child<QDoubleSpinBox>("printTopMarginField")->setValue(1);
        child<QToolButton>("printButton")->click();
        const QImage page = rasterisedPdf(pdf(QStringLiteral("page")), PdfDpi);
        if (page.isNull())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        const QRectF ink = inkBoundsCm(page, PdfDpi);
        QVERIFY2(qAbs(ink.left() - 1.5) < 0.15 && qAbs(ink.top() - 0.7) < 0.15,
                 qPrintable(QStringLiteral("%1,%2").arg(ink.left()).arg(ink.top())));
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
