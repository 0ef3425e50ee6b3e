/*
 * Writes a notice to standard error, ignores its arguments and returns 2.
 */
#include "BatchDump.h"

#include <QTextStream>

int runDumpCommand(const QStringList& arguments) {
    (void)arguments;
    QTextStream(stderr) << "Команда \"dump\" пока не поддерживается.\n";
    return 2;
}
