#pragma once

#include <QStringList>

// The program's batch mode: a subcommand as the first argument runs it without
// a window (`morvantile calendar …`, `morvantile dump …`,
// `morvantile export …`).
bool isBatchCommand(const QStringList& arguments);
// Runs the subcommand; returns the process exit code (2 for bad arguments).
int runBatch(const QStringList& arguments);
