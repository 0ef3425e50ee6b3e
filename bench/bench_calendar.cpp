// How long the calendar generator takes: every kind on an A4 sheet (the goal
// is under 50 ms each), the widest multi-year table, and all years 0 … 9999
// as the run of tables that holds them (over ten thousand labels).
// Then a restyled calendar of each kind built again for the next year: reading
// its look back and building it, as it stands and after its frame was
// stretched (the grid no longer fits its labels exactly: the slowest read).
// With a folder as argument the built calendars are also painted into PNG
// files there, to look at.
#include "BenchTiming.h"
#include "calendar/CalendarBuilder.h"
#include "calendar/CalendarLook.h"
#include "calendar/CalendarStyling.h"
#include "output/TreeJson.h"
#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"
#include "page/SubtreeOperations.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int A4Width = 945; // 21 × 29.7 cm at 45 pixels per cm
constexpr int A4Height = 1336;

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

struct Result {
    double ms = 0;
    int labels = 0;
};

// One build into a fresh project, origin (1, 1), fitted to the rest of the sheet.
Result buildOnce(TObjectTree& tree, TObjectKind kind, const CalendarDates& dates, int width, int height) {
    TObjectNode* root = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
    TObjectNode* calendar = tree.appendChild(root, QStringLiteral("Календарь_1"), kind);
    CalendarLayout layout;
    layout.originX = 1;
    layout.originY = 1;
    CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    buildCalendar(build, kind, dates, width - 1, height - 1);
    Result r;
    r.ms = msSince(t0);
    tree.forEach([&](TObjectNode* n) { r.labels += n->kind == Kind::Text ? 1 : 0; });
    return r;
}

// The median of a few runs.
Result measure(TObjectKind kind, const CalendarDates& dates, int width, int height, int runs,
               TObjectTree& tree) {
    std::vector<double> times;
    Result r;
    for (int i = 0; i < runs; ++i) {
        r = buildOnce(tree, kind, dates, width, height);
        times.push_back(r.ms);
    }
    std::sort(times.begin(), times.end());
    r.ms = times[times.size() / 2];
    return r;
}

// The restyle timings of one kind: the look read back and the new year built, best of three.
void measureRestyle(TObjectKind kind, bool stretched) {
    const CalendarDates dates{2026, 7, 2000, 2015};
    TObjectTree tree;
    buildOnce(tree, kind, dates, A4Width, A4Height);
    TObjectNode* calendar = tree.root()->child(0);
    changeFontSizes(calendarLabels(calendar, CalendarRoleGroup::Dates), 2);
    moveLabels(calendarLabels(calendar, CalendarRoleGroup::Titles), 10, -4);
    if (stretched) {
        const QRect box = SubtreeBounds(calendar, QSize(A4Width, A4Height)).rect();
        FitSubtreeToFrame(calendar, QRect(box.topLeft(), QSize(box.width() * 6 / 5, box.height() * 11 / 10)),
                          box, QSize(A4Width, A4Height));
    }
    CalendarLook look;
    const double read = bestMs(3, [&] { look = readCalendarLook(*calendar, builtInCalendarNames()); });
    CalendarDates next = dates;
    next.year += 1;
    next.fromYear += 16;
    next.toYear += 16;
    const double rebuild =
        bestMs(3, [&] { rebuildCalendar(tree, calendar, look, next, builtInCalendarNames()); });
    std::printf("%4d  %8.2f ms  %8.2f ms%s\n", kind, read, rebuild,
                stretched ? "   stretched 120 × 110 %" : "");
}

void savePicture(const TObjectTree& tree, int width, int height, const QString& file) {
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    paintObjects(p, tree, sheet.rect());
    p.end();
    sheet.save(file);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString pictures = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!pictures.isEmpty())
        QDir().mkpath(pictures);

    const CalendarDates dates{2015, 1, 2000, 2015};
    std::printf("kind  labels   build on A4 (median of 5)\n");
    for (TObjectKind kind = 180; kind <= 193; ++kind) {
        TObjectTree tree;
        const Result r = measure(kind, dates, A4Width, A4Height, 5, tree);
        std::printf("%4d  %6d   %8.2f ms\n", kind, r.labels, r.ms);
        if (!pictures.isEmpty())
            savePicture(tree, A4Width, A4Height, QStringLiteral("%1/%2.png").arg(pictures).arg(kind));
    }

    // The widest span one letter table holds, and all years 0 … 9999 as the
    // run of such tables a user would build one after another.
    const CalendarDates widest{2015, 1, 1901, 2099};
    for (TObjectKind kind : {192, 193}) {
        TObjectTree tree;
        const Result r = measure(kind, widest, A4Width, A4Height, 5, tree);
        std::printf("%4d  %6d   %8.2f ms   years 1901-2099 on A4\n", kind, r.labels, r.ms);
        const auto t0 = std::chrono::steady_clock::now();
        const QByteArray json = treeToJson(tree, SheetInfo{A4Width, A4Height, 45, 1});
        std::printf("            JSON of it: %8.2f ms, %lld bytes\n", msSince(t0),
                    static_cast<long long>(json.size()));
    }
    for (TObjectKind kind : {192, 193}) {
        TObjectTree tree;
        const Result r = buildOnce(tree, kind, CalendarDates{2015, 1, 0, 9999}, A4Width, A4Height);
        std::printf("%4d  %6d   %8.2f ms   years 0-9999 as one table on A4\n", kind, r.labels, r.ms);
    }

    std::printf("\nkind  read look    build next year   (restyled, on A4, best of 3)\n");
    for (TObjectKind kind = 180; kind <= 193; ++kind)
        measureRestyle(kind, false);
    for (TObjectKind kind : {181, 186, 189, 192})
        measureRestyle(kind, true);
    return 0;
}
