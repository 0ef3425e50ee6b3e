#include "ManualFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The build sets this from its install folders; the default is the usual layout.
#ifndef MORV_MANUAL_FROM_PROGRAM
#define MORV_MANUAL_FROM_PROGRAM "../share/morvantile/help"
#endif

QString manualFolderNear(const QString& programFolder) {
    const QDir program(programFolder);
    for (const QString& relative : {QStringLiteral("help"), QStringLiteral(MORV_MANUAL_FROM_PROGRAM)}) {
        const QString folder = QDir::cleanPath(program.absoluteFilePath(relative));
        if (QFileInfo(folder + QStringLiteral("/index.html")).isFile())
            return folder;
    }
    return {};
}

QString manualFolder() {
    return manualFolderNear(QCoreApplication::applicationDirPath());
}
