/*
 * Tries the keys on a project file one after another and reports which kind of key decoded it,
 * moving the decoded bytes into the result.
 */
#include "ProjectFileRead.h"

#include "persist/Container.h"

#include <QFileInfo>

ProjectFileBytes ReadProjectFile(const QString& fileName, const QByteArray& active,
                                 const QList<QByteArray>& builtIn) {
    const QFileInfo info(fileName);
    // A missing file fails this test and goes on to ReadContainer, so Empty means a file that
    // exists.
    if (info.exists() && info.isFile() && info.size() == 0)
        return {ProjectFileKey::Empty, {}};
    if (std::optional<QByteArray> bytes = ReadContainer(fileName, active))
        return {ProjectFileKey::Active, std::move(*bytes)};
    for (const QByteArray& key : builtIn) {
        if (key == active)
            continue;
        if (std::optional<QByteArray> bytes = ReadContainer(fileName, key))
            return {ProjectFileKey::BuiltIn, std::move(*bytes)};
    }
    return {ProjectFileKey::None, {}};
}
