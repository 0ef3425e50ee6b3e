/*
 * Loads project files for the subcommands, choosing the keys to try and turning each unsuccessful
 * outcome into a ProgramError with a message for the user. It also copies stored sheet values into
 * a TSheet.
 */
#include "BatchProject.h"

#include "base/ProgramError.h"
#include "persist/Container.h"
#include "persist/ProgramSettings.h"
#include "persist/ProjectFileRead.h"

// A given cipher wins; without one the initial key is taken from the program settings, which are
// loaded again at each such call.
QByteArray commandKey(const std::optional<QString>& cipher) {
    return cipher ? cipher->toUtf8() : ProgramSettings::load(settingsFolderPath()).initialKey.toUtf8();
}

QByteArray readProjectBytesForCommand(const QString& fileName, const std::optional<QString>& key) {
    // Without a cipher the file is read as the window reads it with encryption
    // switched off: under either built-in key.
    const ProgramSettings s = ProgramSettings::load(settingsFolderPath());
    // With an explicit cipher the fallback list is empty, so a wrong cipher is reported as an
    // error even if a built-in key would have opened the file.
    const QList<QByteArray> builtIn =
        key ? QList<QByteArray>{} : QList<QByteArray>{s.initialKey.toUtf8(), s.offKey.toUtf8()};
    ProjectFileBytes read = ReadProjectFile(fileName, commandKey(key), builtIn);
    switch (read.key) {
    case ProjectFileKey::Active:
    case ProjectFileKey::BuiltIn:
        // Returning a member of a local does not move by itself; std::move avoids copying the
        // content.
        return std::move(read.content);
    case ProjectFileKey::Empty:
        throw ProgramError(QStringLiteral("файл «%1» пуст: в нём нет проекта.").arg(fileName));
    case ProjectFileKey::None:
        throw ProgramError(
            key ? QStringLiteral("шифр не подходит к проекту «%1», или файл повреждён.").arg(fileName)
                : QStringLiteral("файл «%1» повреждён, не является проектом или зашифрован: "
                                 "укажите шифр параметром --key.")
                      .arg(fileName));
    }
    // Each case above returns or throws, so this is reached only by a key value outside them.
    throw ProgramError(QStringLiteral("файл «%1» не прочитан.").arg(fileName));
}

ProjectContent readProjectForCommand(const QString& fileName, const std::optional<QString>& key) {
    return ReadProjectContent(readProjectBytesForCommand(fileName, key));
}

TSheet sheetOf(const SheetValues& values) {
    TSheet sheet;
    sheet.rightEdge = values.rightEdge;
    sheet.bottomEdge = values.bottomEdge;
    sheet.detailScale = values.detailScale;
    sheet.color = values.color;
    sheet.backgroundVisible = values.backgroundVisible;
    sheet.background = values.background;
    return sheet;
}
