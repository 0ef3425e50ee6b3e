#pragma once

#include <QAbstractFileIconProvider>

// The icons and type names of the file dialogs, told from a file's name and kind
// alone. Qt's own provider looks into files whose name says nothing of their type;
// a special file (/proc/kmsg, a named pipe) then holds the window until it yields
// data, which may be never. This one never opens a file.
class PlainFileIcons : public QAbstractFileIconProvider {
public:
    PlainFileIcons();
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
