// Save and open times of a big project (multi-year calendars of all years 0–9999), and
// the run-length coder's throughput beside a plain memory copy.
#include "BenchTiming.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarTables.h"
#include "page/ObjectNames.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// A megabyte is 1,048,576 bytes here: 52,428,800 bytes in 25 ms are 50 MB in 0.025 s, so 2000
// MB/s.
double mbPerS(qsizetype bytes, double ms) {
    return bytes / (1024.0 * 1024.0) / (ms / 1000.0);
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // label measuring needs fonts

    TObjectTree tree;
    TObjectNode* project = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
    project->stateNumber = CreationStamp();
    TSheet sheet;
    sheet.rightEdge = TSheet::Origin + 945; // A4 at 45 pixels per centimetre
    sheet.bottomEdge = TSheet::Origin + 1337;
    // Every year 0 … 9999, as a hundred multi-year calendars of a century each.
    int number = 0;
    // The last round starts at 9900 and ends at 9999, which makes 100 calendars. Each is fitted to
    // the same whole sheet, so they lie on top of one another.
    for (int from = 0; from <= 9999; from += 100) {
        TObjectNode* calendar =
            tree.appendChild(project, QStringLiteral("Многолетний календарь_%1").arg(++number), 192);
        CalendarLayout layout;
        CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
        CalendarDates dates;
        dates.fromYear = from;
        dates.toYear = from + 99;
        buildCalendar(build, 192, dates, sheet.width(), sheet.height());
    }
    int labels = 0;
    tree.forEach([&](TObjectNode* n) { labels += n->object ? 1 : 0; });
    std::printf("project: %d nodes, %d labels\n", tree.count(), labels);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big.morvcl"));
    const QByteArray key = "kobatre_mw";
    QByteArray content;
    // The content and the file of the last round stay behind as input for the measurements below,
    // so saving has to come first.
    const double writeMs = bestMs(5, [&] {
        const TPicture preview = MakePreview(tree, sheet, QRect(0, 0, sheet.width(), sheet.height()));
        content = WriteProjectContent(QStringLiteral("Morvantile_CL"), *tree.root(), 0, preview, sheet);
        WriteContainer(file, content, key, MakeStamp(QPoint()));
    });
    const qint64 fileSize = QFileInfo(file).size();
    std::printf("save (preview, content, container, file): %8.1f ms   content %lld bytes, file %lld bytes\n",
                writeMs, static_cast<long long>(content.size()), static_cast<long long>(fileSize));
    int readNodes = 0;
    const double readMs = bestMs(5, [&] {
        // A container that cannot be read makes value() throw, so a failed read is not timed as a
        // quick one. The objects read are freed at the end of each round, within the time.
        const ProjectContent c = ReadProjectContent(ReadContainer(file, key).value());
        readNodes = c.nodes.tree->count();
    });
    std::printf("open (file, container, content, objects): %8.1f ms   %d nodes\n", readMs, readNodes);

    QByteArray packed;
    const double packMs = bestMs(10, [&] { packed = PackRuns(content); });
    QByteArray unpacked;
    const double unpackMs = bestMs(10, [&] { unpacked = UnpackRuns(packed); });
    // Allocated and zero-filled before the timing, so memcpy is not charged for obtaining its
    // memory.
    std::vector<char> copy(static_cast<size_t>(content.size()));
    const double copyMs = bestMs(10, [&] {
        std::memcpy(copy.data(), content.constData(), copy.size());
        // Tells the compiler that the copied bytes may be read here; otherwise it could drop a
        // copy whose result is not used.
        asm volatile("" : : "r"(copy.data()) : "memory");
    });
    std::printf("PackRuns   %8.2f ms  %8.1f MB/s\n", packMs, mbPerS(content.size(), packMs));
    // Both directions are rated by the unpacked size, not the packed one, which makes the figures
    // comparable with each other and with memcpy.
    std::printf("UnpackRuns %8.2f ms  %8.1f MB/s\n", unpackMs, mbPerS(content.size(), unpackMs));
    std::printf("memcpy     %8.2f ms  %8.1f MB/s\n", copyMs, mbPerS(content.size(), copyMs));
    // The exit code also reports the round trip: 1 if unpacking did not give back the exact
    // content.
    return unpacked == content ? 0 : 1;
}
