#pragma once

#include <QString>

// The per-user settings folder: "Morvantile_CL" in the user's configuration
// folder (~/.config on Linux), or in the home folder when there is none.
QString settingsFolderPath();

// The program's built-in values that a user or an administrator may change:
// kept in "settings.ini" in the settings folder, written there with their
// defaults when missing.
struct ProgramSettings {
    QString initialKey = QStringLiteral("kobatre_mw");
    QString offKey = QStringLiteral("plomindaxo");
    QString webSite = QStringLiteral("https://morvantile.example.org/");

    // Reads the file in `folder`, adding any missing value with its default.
    static ProgramSettings load(const QString& folder);
};
