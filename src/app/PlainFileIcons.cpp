/*
 * Supplies file dialogs with icons from the application's current style and with Russian type
 * names, choosing between them by whether the entry is a folder and by its name.
 */
#include "PlainFileIcons.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

PlainFileIcons::PlainFileIcons() {
    // Keeps Qt from looking for icons set on individual folders, a lookup that can be slow on some
    // systems.
    setOptions(DontUseCustomDirectoryIcons);
}

QIcon PlainFileIcons::icon(IconType type) const {
    QStyle* style = QApplication::style();
    switch (type) {
    case Computer:
        return style->standardIcon(QStyle::SP_ComputerIcon);
    case Desktop:
        return style->standardIcon(QStyle::SP_DesktopIcon);
    case Trashcan:
        return style->standardIcon(QStyle::SP_TrashIcon);
    case Network:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    case Drive:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    case Folder:
        return style->standardIcon(QStyle::SP_DirIcon);
    case File:
        return style->standardIcon(QStyle::SP_FileIcon);
    }
    // Reached only by a value outside the enumeration; the icon is then empty.
    return {};
}

QIcon PlainFileIcons::icon(const QFileInfo& info) const {
    // isDir() follows symbolic links, so a link to a folder gets the folder icon.
    return icon(info.isDir() ? Folder : File);
}

QString PlainFileIcons::type(const QFileInfo& info) const {
    if (info.isDir())
        return QStringLiteral("Папка");
    // By the name's extension only: the content is never read.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    // The default type means that the extension is unknown. The label is then built from the last
    // suffix: "notes.qqq" gives "Файл QQQ", and "notes" gives plain "Файл".
    if (!mime.isDefault())
        return mime.comment();
    return info.suffix().isEmpty() ? QStringLiteral("Файл")
                                   : QStringLiteral("Файл %1").arg(info.suffix().toUpper());
}
