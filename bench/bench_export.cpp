// How long the finished sheet takes to leave the program: an A4 sheet at 4x1
// (180 pixels per centimetre) with a year calendar and a 12-megapixel
// photograph, rendered, exported as PNG and as PDF, beside the time of
// encoding the same picture alone; the same as a PNG at 300 dots per inch
// and as a PDF with a bleed and crop marks; and ten business cards imposed on
// an A4 PDF; and `calendar … --out y.pdf` as a whole process beside pcal's
// pipeline when pcal is installed. The goals: a PNG export takes at most twice
// as long as encoding its picture alone; the calendar process at most 0.4 x pcal's.
#include "BenchTiming.h"
#include "base/Sheet.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarTables.h"
#include "output/ExportFormats.h"
#include "output/ImageExport.h"
#include "output/ImposedPdf.h"
#include "output/PdfExport.h"
#include "output/RenderSheet.h"
#include "page/ObjectNames.h"
#include "page/ObjectTree.h"
#include "page/Units.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// A photograph's worth of detail: smooth colour over the picture with noise
// in every pixel, so that no encoder finds it easy.
QImage noisyPhoto(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(12);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 n = random.generate();
            line[x] = qRgb((x * 255 / width + int(n & 31)) & 255,
                           (y * 255 / height + int((n >> 8) & 31)) & 255, (128 + int((n >> 16) & 63)) & 255);
        }
    }
    return image;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const int pixelsPerCm = pixelsPerCmForScale(3);
    TSheet sheet;
    sheet.detailScale = 3;
    sheet.rightEdge = TSheet::Origin + CmToPx(21.0, pixelsPerCm);
    sheet.bottomEdge = TSheet::Origin + CmToPx(29.7, pixelsPerCm);

    TObjectTree tree;
    TObjectNode* project = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
    // The photograph over the upper half, the year calendar below it.
    TObjectNode* photo = tree.appendChild(project, QStringLiteral("Фото"), Kind::Image);
    photo->object = std::make_unique<TPageObject>(ObjectClass::Image);
    photo->object->image.picture.image = noisyPhoto(4000, 3000);
    photo->object->image.stretch = true;
    photo->object->image.proportional = true;
    const int margin = CmToPx(1.0, pixelsPerCm);
    photo->object->setBounds(QRect(margin, margin, sheet.width() - 2 * margin, sheet.height() / 2 - margin));
    TObjectNode* calendar = tree.appendChild(project, QString(), 180);
    NameNewElement(tree, calendar, QStringLiteral("Календарь"));
    CalendarLayout layout;
    layout.originX = margin;
    layout.originY = sheet.height() / 2 + margin / 2;
    CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
    buildCalendar(build, 180, CalendarDates{2015, 1, 2000, 2015}, sheet.width() - 2 * margin,
                  sheet.height() / 2 - margin);
    int labels = 0;
    tree.forEach(
        [&](TObjectNode* n) { labels += n->object && n->object->objectClass == ObjectClass::Label; });

    std::printf("sheet: A4 at 4x1, %d x %d pixels (%d px/cm), %d calendar labels, photograph 4000 x 3000\n",
                sheet.width(), sheet.height(), pixelsPerCm, labels);

    QImage picture;
    const double render = bestMs(3, [&] { picture = RenderSheetPicture(tree, sheet, pixelsPerCm); });
    std::printf("render the output picture:          %8.1f ms\n", render);

    QByteArray encoded;
    const double encode =
        bestMs(3, [&] { encoded = encodeGraphicFile(picture, QStringLiteral("png"), QString()); });
    std::printf("encode that picture alone as PNG:   %8.1f ms (%.1f MB)\n", encode, encoded.size() / 1e6);

    QTemporaryDir dir;
    const QString png = QDir(dir.path()).filePath(QStringLiteral("sheet.png"));
    const double exportPng = bestMs(3, [&] {
        const QImage fresh = RenderSheetPicture(tree, sheet, pixelsPerCm);
        writeGraphicFile(fresh, png, QStringLiteral("png"));
    });
    std::printf("PNG export (render, encode, write): %8.1f ms = %.2f x encoding alone (goal: at most 2)\n",
                exportPng, exportPng / encode);

    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("sheet.pdf"));
    const double exportPdf =
        bestMs(3, [&] { writeSheetPdf(pdf, tree, sheet, pixelsPerCm, QStringLiteral("Morvantile_CL")); });
    std::printf("PDF export (vector, photo embedded):%8.1f ms (%.1f MB)\n", exportPdf,
                QFileInfo(pdf).size() / 1e6);

    const QString bleedPdf = QDir(dir.path()).filePath(QStringLiteral("bleed.pdf"));
    const double exportBleed = bestMs(3, [&] {
        writeSheetPdf(bleedPdf, tree, sheet, pixelsPerCm, QStringLiteral("Morvantile_CL"),
                      PdfPrintMarks{3, true});
    });
    std::printf("PDF, 3 mm bleed and crop marks:     %8.1f ms (%.1f MB)\n", exportBleed,
                QFileInfo(bleedPdf).size() / 1e6);

    // At 300 dots per inch: the picture alone, then the whole export.
    ExportSheet at300{tree, sheet, pixelsPerCm, QStringLiteral("Morvantile_CL")};
    at300.options.dpi = 300;
    const QImage picture300 = exportPicture(at300);
    const double encode300 =
        bestMs(3, [&] { encoded = encodeGraphicFile(picture300, QStringLiteral("png"), QString()); });
    const QString png300 = QDir(dir.path()).filePath(QStringLiteral("sheet300.png"));
    const double export300 = bestMs(3, [&] {
        writeExport({png300, QStringLiteral("png"), exportFormatForExtension(QStringLiteral("png"))}, at300);
    });
    std::printf("PNG at 300 dpi (%d x %d): encode %8.1f ms, export %8.1f ms = %.2f x (goal: at most 2)\n",
                picture300.width(), picture300.height(), encode300, export300, export300 / encode300);

    // Ten business cards of 9 x 5 cm on A4, as the printer gets them, with cut marks.
    TSheet card;
    card.detailScale = 2;
    card.rightEdge = TSheet::Origin + CmToPx(9.0, pixelsPerCmForScale(2));
    card.bottomEdge = TSheet::Origin + CmToPx(5.0, pixelsPerCmForScale(2));
    Imposition cards;
    cards.fill = PageFill::Maximal;
    cards.margins = PrintMargins{1, 1, 1, 1};
    cards.cutMarks = true;
    QByteArray imposed;
    const double impose = bestMs(3, [&] {
        imposed = imposedPdf(tree, card, pixelsPerCmForScale(2), QStringLiteral("Визитки"), cards);
    });
    std::printf("10 cards imposed on an A4 PDF:      %8.1f ms (%.1f MB)\n", impose, imposed.size() / 1e6);

    // From dates to paper in one process, the program beside the build folder,
    // measured with pcal's pipeline in the same run when pcal is installed; the
    // best of more rounds, as a whole process is easily held up on a busy machine.
    constexpr int ProcessRounds = 7;
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../morvantile"));
    const QString yearPdf = QDir(dir.path()).filePath(QStringLiteral("y.pdf"));
    const double calendarRun = bestMs(ProcessRounds, [&] {
        QProcess p;
        p.start(program,
                {QStringLiteral("calendar"), QStringLiteral("--kind"), QStringLiteral("180"),
                 QStringLiteral("--year"), QStringLiteral("2027"), QStringLiteral("--out"), yearPdf});
        p.waitForFinished(60000);
    });
    if (!QFileInfo::exists(yearPdf)) {
        std::printf("calendar --kind 180 --year 2027 --out y.pdf: %s did not write it\n",
                    qPrintable(program));
        return 1;
    }
    std::printf("calendar --kind 180 --year 2027 --out y.pdf, whole process: %8.1f ms\n", calendarRun);
    if (QStandardPaths::findExecutable(QStringLiteral("pcal")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("ps2pdf")).isEmpty()) {
        std::printf("pcal -w 2027 | ps2pdf: pcal or ps2pdf is not installed, no comparison\n");
        return 0;
    }
    const QString pcalPdf = QDir(dir.path()).filePath(QStringLiteral("pcal.pdf"));
    const double pcalRun = bestMs(ProcessRounds, [&] {
        QProcess p;
        p.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("pcal -w 2027 | ps2pdf - \"$0\""), pcalPdf});
        p.waitForFinished(60000);
    });
    std::printf("pcal -w 2027 | ps2pdf:             %8.1f ms; calendar takes %.2f x (goal: at most 0.4)\n",
                pcalRun, calendarRun / pcalRun);
    return 0;
}
