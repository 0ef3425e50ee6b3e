// Opening an element (which writes one checkpoint) and one undo, on an A4
// project holding a 12-megapixel photograph that covers the sheet and a full
// year calendar.
#include "BenchTiming.h"
#include "app/App.h"
#include "app/TForm1.h"
#include "base/Picture.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarTables.h"
#include "page/ObjectNames.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {
// A photograph-like 4000 × 3000 picture: gradients and noise, kept as JPEG bytes.
QByteArray photographJpeg() {
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, QColor(30, 90, 160));
    g.setColorAt(1, QColor(220, 180, 90));
    p.fillRect(image.rect(), g);
    QRandomGenerator rng(7);
    for (int i = 0; i < 4000; ++i) {
        p.setBrush(QColor::fromRgb(rng.generate()));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(rng.bounded(4000), rng.bounded(3000)), rng.bounded(5, 80), rng.bounded(5, 80));
    }
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "JPEG", 90);
    return bytes;
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication qapp(argc, argv);
    App app;
    app.FormActivate();
    app.document().changeSheet(
        [&](TSheet& s) { s.rightEdge = TSheet::Origin + 945; }); // A4 at 45 pixels per centimetre
    app.document().changeSheet([&](TSheet& s) { s.bottomEdge = TSheet::Origin + 1337; });

    TObjectTree& tree = app.document().tree();
    TObjectNode* root = tree.root();
    TObjectNode* photo = tree.appendChild(root, QString(), Kind::Image);
    NameNewElement(tree, photo, QStringLiteral("Изображение"));
    photo->object = std::make_unique<TPageObject>(ObjectClass::Image);
    const QByteArray jpeg = photographJpeg();
    const double decodeMs =
        onceMs([&] { photo->object->image.picture = decodePicture(QStringLiteral("TJpegImage"), jpeg); });
    photo->object->image.stretch = true;
    photo->object->setBounds(QRect(0, 0, app.document().sheet().width(), app.document().sheet().height()));

    TObjectNode* calendar = tree.appendChild(root, QString(), 180);
    NameNewElement(tree, calendar, QStringLiteral("Календарь"));
    CalendarLayout layout;
    CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
    CalendarDates dates;
    dates.year = 2027;
    buildCalendar(build, 180, dates, app.document().sheet().width(), app.document().sheet().height());
    int labels = 0;
    tree.forEach([&](TObjectNode* n) { labels += n->object && n->kind == Kind::Text ? 1 : 0; });
    std::printf("project: %d nodes, %d calendar labels, photograph 4000x3000 (%lld KiB JPEG)\n", tree.count(),
                labels, static_cast<long long>(jpeg.size() / 1024));

    std::printf("decoding the photograph when it is first read: %.1f ms\n", decodeMs);
    const double previewMs = bestMs(3, [&] {
        MakePreview(tree, app.document().sheet(),
                    QRect(0, 0, app.document().sheet().width(), app.document().sheet().height()));
    });
    std::printf("the stored preview picture alone: %.1f ms\n", previewMs);
    QByteArray content;
    const double contentMs = bestMs(5, [&] {
        content = WriteProjectContent(QString(), *root, 0, app.document().preview(), app.document().sheet());
    });
    std::printf("  of which the project content: %.1f ms (%lld KiB)\n", contentMs,
                static_cast<long long>(content.size() / 1024));
    const double encodeMs = bestMs(5, [&] { EncodeContainer(content, "k", 1); });
    std::printf("  of which scrambling and packing it: %.1f ms\n", encodeMs);
    const double openMs = bestMs(5, [&] {
        tree.select(photo);
        app.ElementCommand(ElementCode::Open);
    });
    std::printf("open an element (one checkpoint): %.1f ms, checkpoint file %lld KiB\n", openMs,
                static_cast<long long>(
                    QFileInfo(app.checkpointFile(app.document().history().current().slot)).size() / 1024));

    const QString last = app.checkpointFile(app.document().history().current().slot);
    std::optional<QByteArray> stored;
    const double readMs = bestMs(5, [&] { stored = ReadContainer(last, app.activeKey()); });
    std::printf("  reading a checkpoint file back: %.1f ms\n", readMs);
    const double parseMs = bestMs(5, [&] { ReadProjectContent(*stored); });
    std::printf("  of which taking its content apart: %.1f ms\n", parseMs);
    const double undoMs = bestMs(5, [&] { app.Undo(); });
    std::printf("undo (checkpoint and reload): %.1f ms\n", undoMs);
    const double redoMs = bestMs(5, [&] { app.HistoryCommand(HistoryCode::Redo); });
    std::printf("redo (reload): %.1f ms\n", redoMs);
    return 0;
}
