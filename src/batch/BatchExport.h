#pragma once

#include <QStringList>

// `morvantile export FILE.morvcl OUT.pdf|png|jpg|bmp|tif|htm [--scale 1..4]`:
// the project's sheet written as the window's output writes it, without a
// window. Returns the exit code: 0 done, 1 the project could not be read or the
// output not written, 2 bad arguments.
int runExportCommand(const QStringList& arguments);
