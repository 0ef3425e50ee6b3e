#pragma once

#include <QStringList>

// `morvantile dump …` without a window; returns the exit code.
int runDumpCommand(const QStringList& arguments);
