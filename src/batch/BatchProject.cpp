#include "BatchProject.h"

#include "base/ProgramError.h"
#include "persist/Container.h"
#include "persist/ProgramSettings.h"

QByteArray commandKey(const std::optional<QString>& cipher) {
    return cipher ? cipher->toUtf8() : ProgramSettings::load(settingsFolderPath()).initialKey.toUtf8();
}

ProjectContent readProjectForCommand(const QString& fileName, const std::optional<QString>& key) {
    const std::optional<QByteArray> bytes = ReadContainer(fileName, commandKey(key));
    if (!bytes)
        throw ProgramError(
            key ? QStringLiteral("шифр не подходит к проекту «%1».").arg(fileName)
                : QStringLiteral("проект «%1» зашифрован: укажите шифр параметром --key.").arg(fileName));
    return ReadProjectContent(*bytes);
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
