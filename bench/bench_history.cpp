// One undo step (a change and its checkpoint), one undo and one redo, on an
// A4 project holding a 12-megapixel photograph that covers the sheet and a
// full year calendar, and on a project of 20,000 labels. Times are the
// program's processor time, so that a machine busy with other work does not
// inflate them.
#include "BenchTiming.h"
#include "app/App.h"
#include "app/MainWindow.h"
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
    // A QImage made from a size starts with undefined pixels, so the gradient has to cover the
    // whole rectangle before anything is drawn over it.
    p.fillRect(image.rect(), g);
    // The fixed seed repeats the same random sequence in every run, which keeps the timings of
    // separate runs comparable.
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
    // A platform chosen from outside is kept. Either way the choice has to stand in the
    // environment before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lookups under XDG_CONFIG_HOME go to an empty temporary folder, set before the application
    // objects exist. Declared ahead of them, the folder is destroyed after them.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication qapp(argc, argv);
    App app;
    app.FormActivate();
    app.document().changeSheet(
        [&](TSheet& s) { s.rightEdge = TSheet::Origin + 945; }); // A4 at 45 pixels per centimetre
    app.document().changeSheet([&](TSheet& s) { s.bottomEdge = TSheet::Origin + 1337; });

    // This reference is used again after the New command further down, so it relies on the
    // document keeping the same tree object.
    TObjectTree& tree = app.document().tree();
    TObjectNode* root = tree.root();
    TObjectNode* photo = tree.appendChild(root, QString(), Kind::Image);
    NameNewElement(tree, photo, QStringLiteral("Изображение"));
    photo->object = std::make_unique<TPageObject>(ObjectClass::Image);
    const QByteArray jpeg = photographJpeg();
    // A single round, as it stands for the first read; the decoded picture stays in the photo for
    // the figures that follow.
    const double decodeMs = bestCpuMs(
        1, [&] { photo->object->image.picture = decodePicture(QStringLiteral("TJpegImage"), jpeg); });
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
    const double previewMs = bestCpuMs(3, [&] {
        MakePreview(tree, app.document().sheet(),
                    QRect(0, 0, app.document().sheet().width(), app.document().sheet().height()));
    });
    std::printf("the stored preview picture alone: %.1f ms\n", previewMs);
    QByteArray content;
    const double contentMs = bestCpuMs(5, [&] {
        content = WriteProjectContent(QString(), *root, 0, app.document().preview(), app.document().sheet());
    });
    std::printf("  of which the project content: %.1f ms (%lld KiB)\n", contentMs,
                static_cast<long long>(content.size() / 1024));
    const double encodeMs = bestCpuMs(5, [&] { EncodeContainer(content, "k", 1); });
    std::printf("  of which scrambling and packing it: %.1f ms\n", encodeMs);
    // One step: a change, then the checkpoint the program takes once it is idle.
    TObjectNode* mark = tree.appendChild(root, QStringLiteral("Метка"), Kind::Text);
    mark->object = std::make_unique<TPageObject>(ObjectClass::Label);
    // This checkpoint, taken before the timing starts, already contains the mark. The timed steps
    // therefore measure moving a label and not adding one, and the fifth undo has a state to
    // return to.
    app.history().HistoryCommand(HistoryCode::Checkpoint);
    int step = 0;
    // Captures by reference: it moves whatever mark points to at the time of the call, and step
    // goes on counting across both projects.
    auto change = [&] {
        // Each call gives another left edge, 11, 12, 13 and so on (after 59 comes 10), so a step
        // never checkpoints an unchanged position.
        mark->object->setBounds(QRect(10 + (++step % 50), 10, 40, 20));
        app.document().objectsChanged(mark);
    };
    const double stepMs = bestCpuMs(5, [&] {
        change();
        app.history().HistoryCommand(HistoryCode::Checkpoint);
    });
    std::printf(
        "one undo step (a change and its checkpoint): %.1f ms, checkpoint file %lld KiB\n", stepMs,
        static_cast<long long>(
            QFileInfo(app.history().checkpointFile(app.document().history().current().slot)).size() / 1024));
    const double noteMs = bestCpuMs(5, [&] { app.history().noteForRecovery(); });
    std::printf("  of which the recovery note: %.3f ms\n", noteMs);

    // The path is taken before the undos below, because they move the current slot.
    const QString last = app.history().checkpointFile(app.document().history().current().slot);
    std::optional<QByteArray> stored;
    const double readMs = bestCpuMs(5, [&] { stored = ReadContainer(last, "morvantile-checkpoint"); });
    std::printf("  reading a checkpoint file back: %.1f ms\n", readMs);
    const double parseMs = bestCpuMs(5, [&] { ReadProjectContent(*stored); });
    std::printf("  of which taking its content apart: %.1f ms\n", parseMs);
    // Each round goes one step further back instead of repeating one: from left edge 15 to 14, 13,
    // 12, 11 and then the checkpoint before the timed steps. More rounds here would need more
    // timed steps above.
    const double undoMs = bestCpuMs(5, [&] { app.history().Undo(); });
    std::printf("undo: %.1f ms\n", undoMs);
    // Takes the five undone steps forward again, so it has to follow the undos with no change in
    // between.
    const double redoMs = bestCpuMs(5, [&] { app.history().HistoryCommand(HistoryCode::Redo); });
    std::printf("redo: %.1f ms\n", redoMs);

    // At scale: 20,000 labels on the sheet.
    app.ProjectCommand(ProjectCode::New);
    TObjectNode* bigRoot = tree.root();
    for (int i = 0; i < 20000; ++i) {
        TObjectNode* n = tree.appendChild(bigRoot, QString(), Kind::Text);
        NameNewElement(tree, n, QStringLiteral("Текст"));
        n->object = std::make_unique<TPageObject>(ObjectClass::Label);
        n->object->label.caption = QString::number(i);
        // A grid of 100 columns and 200 rows: label 12345 is in column 45 and row 123, at (405,
        // 738). The whole grid takes 899 x 1199 pixels.
        n->object->setBounds(QRect((i % 100) * 9, (i / 100) * 6, 8, 5));
    }
    // All labels go into this checkpoint outside the timing, which leaves one moved label per
    // timed step.
    app.history().HistoryCommand(HistoryCode::Checkpoint);
    // Redirects the change lambda to the first label of the new project; without this it would
    // still use the mark of the project just replaced.
    mark = bigRoot->child(0);
    const double bigStepMs = bestCpuMs(3, [&] {
        change();
        app.history().HistoryCommand(HistoryCode::Checkpoint);
    });
    std::printf("20000 labels: one undo step %.1f ms", bigStepMs);
    const QString bigFile = app.history().checkpointFile(app.document().history().current().slot);
    const double bigReadMs = bestCpuMs(3, [&] { stored = ReadContainer(bigFile, "morvantile-checkpoint"); });
    const double bigParseMs = bestCpuMs(3, [&] { ReadProjectContent(*stored); });
    std::printf(" (reading its checkpoint %.1f ms, taking it apart %.1f ms)", bigReadMs, bigParseMs);
    const double bigUndoMs = bestCpuMs(3, [&] { app.history().Undo(); });
    // The three redos restore what the three undos took back, which leaves three steps for the
    // undo-until-idle rounds below.
    const double bigRedoMs = bestCpuMs(3, [&] { app.history().HistoryCommand(HistoryCode::Redo); });
    std::printf(", undo %.1f ms, redo %.1f ms\n", bigUndoMs, bigRedoMs);
    // What follows an undo once the program is idle: the project panel's
    // preview of the sheet is drawn anew.
    const double bigIdleUndoMs = bestCpuMs(3, [&] {
        app.history().Undo();
        // Handles the pending events inside the timed body, so that work put off until the program
        // is idle counts too.
        QCoreApplication::processEvents();
    });
    const double bigPreviewMs = bestCpuMs(3, [&] {
        MakePreview(tree, app.document().sheet(),
                    QRect(0, 0, app.document().sheet().width(), app.document().sheet().height()));
    });
    std::printf("20000 labels: undo until idle %.1f ms, of which the project panel's preview %.1f ms\n",
                bigIdleUndoMs, bigPreviewMs);
    return 0;
}
