/*
 * Locates the per-user settings folder and loads settings.ini from it; a value that is missing or
 * empty there is written back with the default the struct already holds.
 */
#include "ProgramSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QString settingsFolderPath() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return base + QStringLiteral("/Morvantile_CL");
}

ProgramSettings ProgramSettings::load(const QString& folder) {
    ProgramSettings s;
    QDir().mkpath(folder);
    QSettings file(folder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    auto value = [&file](const char* key, QString& target) {
        const QString k = QString::fromLatin1(key);
        const QString stored = file.value(k).toString();
        if (stored.isEmpty())
            file.setValue(k, target);
        else
            target = stored;
    };
    value("InitialKey", s.initialKey);
    value("OffKey", s.offKey);
    value("WebSite", s.webSite);
    // Writes added defaults out now instead of leaving that to the destructor of QSettings.
    file.sync();
    return s;
}
