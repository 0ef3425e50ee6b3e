/*
 * Picks a subcommand by the second element of the argument list, the first being the program's
 * name, and runs it through a table of function pointers; a new subcommand needs only a table row
 * and its header.
 */
#include "BatchMode.h"

#include "BatchCalendar.h"
#include "BatchDump.h"
#include "BatchExport.h"

#include <QTextStream>

namespace {
struct Subcommand {
    const char* name;
    int (*run)(const QStringList& arguments); // the arguments after the subcommand's name
};

const Subcommand Subcommands[] = {
    {"calendar", runCalendarCommand},
    {"dump", runDumpCommand},
    {"export", runExportCommand},
};

const Subcommand* find(const QStringList& arguments) {
    if (arguments.size() < 2)
        return nullptr;
    for (const Subcommand& s : Subcommands)
        if (arguments.at(1) == QLatin1String(s.name))
            return &s;
    return nullptr;
}
} // namespace

bool isBatchCommand(const QStringList& arguments) {
    return find(arguments) != nullptr;
}

int runBatch(const QStringList& arguments) {
    const Subcommand* s = find(arguments);
    if (!s) {
        QTextStream(stderr) << "Неизвестная команда.\n";
        return 2;
    }
    // Drops the program and subcommand names: {morvantile, dump, a.morvcl} becomes {a.morvcl}.
    return s->run(arguments.mid(2));
}
