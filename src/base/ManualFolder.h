#pragma once

#include <QString>

// Where the user manual's pages live on disk. Running from the build folder
// they sit beside the program (help/); installed, under the data folder
// (../share/morvantile/help from bin/). Beside the program comes first, so a
// build run from its folder never shows an older installed manual.

// The manual's folder for a program in `programFolder`; empty when neither
// place holds its index.html.
QString manualFolderNear(const QString& programFolder);

// The same for the running program.
QString manualFolder();
