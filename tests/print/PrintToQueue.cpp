// The program's side of the end-to-end print through a CUPS queue, run by
// cups_print.sh:
//   morv_print_queue print QUEUE TITLE  prints business cards in the maximal fill
//                                  on an upright page through the print panel
//                                  to the queue, as a job named TITLE (the
//                                  project's title)
//   morv_print_queue check FILE    checks the PDF the queue wrote: 2 × 5 cards of 9 × 5 cm
// Exits 0 when all is well, 1 with a message otherwise.
#include "PdfRaster.h"
#include "app/App.h"
#include "app/AuxiliaryWindow.h"
#include "output/widgets/PrintPanel.h"
#include "page/Units.h"
#include "ui/ComponentNames.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>
#include <cstdio>

namespace {
int fail(const QString& why) {
    std::fprintf(stderr, "morv_print_queue: %s\n", qPrintable(why));
    return 1;
}

int print(const QString& queue, const QString& title) {
    App app;
    app.FormActivate();
    app.document().changeSheet([&](TSheet& s) {
        s.rightEdge = TSheet::Origin + CmToPx(9, app.document().pixelsPerCm());
        s.bottomEdge = TSheet::Origin + CmToPx(5, app.document().pixelsPerCm());
    });
    app.document().setTitle(title);
    // Red cards, each with a blue corner, so the copies can be counted. The
    // background is drawn transparently: its bottom-left colour, a green
    // pixel, is the one left out.
    QImage picture(90, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter(&picture).fillRect(0, 0, 10, 10, Qt::blue);
    picture.setPixel(0, picture.height() - 1, qRgb(0, 255, 0));
    app.document().changeSheet([&](TSheet& s) {
        s.background = pictureFromImage(picture);
        s.backgroundVisible = true;
    });

    QPrinter& printer = app.output().printer();
    printer.setPrinterName(queue);
    if (printer.printerName() != queue || printer.outputFormat() != QPrinter::NativeFormat)
        return fail(QStringLiteral("no printer %1").arg(queue));
    printer.setPageSize(QPageSize(QPageSize::A4));

    app.output().OutputCommand(OutputCode::PrintPanel);
    QGroupBox* panel = app.auxiliaryWindow().panel(QString::fromLatin1(PanelName::Print));
    // The panel starts with the page turned as the card is; the user turns it
    // upright ("Книжная") for two columns of five.
    panel->findChild<QGroupBox*>(QStringLiteral("printOrientationGroup"))
        ->findChildren<QRadioButton*>()
        .at(0)
        ->click();
    if (printer.pageLayout().orientation() != QPageLayout::Portrait)
        return fail(QStringLiteral("\"Книжная\" did not turn the page upright"));
    panel->findChild<QGroupBox*>(QStringLiteral("printFillGroup"))
        ->findChildren<QRadioButton*>()
        .at(1)
        ->click();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    std::printf("printable area %d x %d dots at %d dpi\n", page.width(), page.height(), printer.resolution());
    bool failed = false;
    app.handle([&] {
        try {
            app.output().OutputCommand(OutputCode::Print);
        } catch (...) {
            failed = true;
            throw;
        }
    });
    if (failed)
        return fail(QStringLiteral("the print did not start"));
    return 0;
}

int check(const QString& pdf) {
    const double dpi = 40;
    const QImage page = rasterisedPdf(pdf, dpi);
    if (page.isNull())
        return fail(QStringLiteral("pdftoppm cannot read %1").arg(pdf));
    const QPoint blue = firstBlue(page);
    if (blue.x() < 0)
        return fail(QStringLiteral("no card on the page"));
    const QList<double> across = runCentres(page, blue.y() + 1, true, isBlue);
    const QList<double> down = runCentres(page, blue.x() + 1, false, isBlue);
    const double cm = dpi / 2.54;
    std::printf("%lld x %lld cards\n", static_cast<long long>(across.size()),
                static_cast<long long>(down.size()));
    if (across.size() != 2 || down.size() != 5)
        return fail(QStringLiteral("expected 2 x 5 cards"));
    // The cards are 9 × 5 cm, side by side.
    if (qAbs(across.at(1) - across.at(0) - 9 * cm) > 2 || qAbs(down.at(4) - down.at(0) - 4 * 5 * cm) > 2)
        return fail(QStringLiteral("the cards are not 9 x 5 cm"));
    const QRectF ink = inkBoundsCm(page, dpi);
    std::printf("cards from %.2f, %.2f to %.2f, %.2f cm\n", ink.left(), ink.top(), ink.right(), ink.bottom());
    if (qAbs(ink.width() - 18) > 0.15 || qAbs(ink.height() - 25) > 0.15)
        return fail(QStringLiteral("the cards do not cover 18 x 25 cm"));
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    if (args.size() == 4 && args.at(1) == QStringLiteral("print"))
        return print(args.at(2), args.at(3));
    if (args.size() == 3 && args.at(1) == QStringLiteral("check"))
        return check(args.at(2));
    return fail(QStringLiteral("usage: morv_print_queue print QUEUE TITLE | check FILE.pdf"));
}
