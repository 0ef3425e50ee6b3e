/*
 * Writes a notice to standard error, ignores its arguments and returns 2.
 */
#include "BatchCalendar.h"

#include <QTextStream>

int runCalendarCommand(const QStringList& arguments) {
    (void)arguments;
    QTextStream(stderr) << "Команда \"calendar\" пока не поддерживается.\n";
    return 2;
}
