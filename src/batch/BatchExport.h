#pragma once

#include <QStringList>

// `morvantile export FILE.morvcl OUT.EXT [--scale 1..4] [--key KEY]`: the
// project's sheet written as the window's output writes it, without a window,
// in the export format OUT's extension names (ExportFormats.h). Returns the
// exit code: 0 done, 1 the project could not be read or the output not written,
// 2 bad arguments.
int runExportCommand(const QStringList& arguments);
