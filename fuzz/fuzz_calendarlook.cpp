// libFuzzer target: a calendar read from any project content is built again for
// its own dates, or refused with a ProgramError; positions and sizes at the ends
// of the integers never overflow, crash or hang the reading of its look.
#include "FuzzSupport.h"
#include "base/ProgramError.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarLook.h"
#include "page/ObjectTree.h"
#include "persist/ProjectContent.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

namespace {
// Labels are measured with fonts, which need the application of a GUI.
void needFonts() {
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_calendarlook";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceQtMessages();
    needFonts();
    try {
        ProjectContent c = ReadProjectContent(
            QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        if (!c.nodes.tree)
            return 0;
        std::vector<TObjectNode*> calendars;
        c.nodes.tree->forEach([&](TObjectNode* n) {
            if (isCalendarTypeKind(n->kind))
                calendars.push_back(n);
        });
        for (TObjectNode* calendar : calendars) {
            try {
                const CalendarLook look = readCalendarLook(*calendar, builtInCalendarNames());
                rebuildCalendar(*c.nodes.tree, calendar, look, look.dates, builtInCalendarNames());
            } catch (const ProgramError&) {
            }
        }
    } catch (const ProgramError&) {
    }
    return 0;
}
