/*
 * Turns the window's geometry into base64 text and back. restore() tries the kept text first and
 * otherwise derives a size from the screen and the command band. text() only makes the string;
 * storing it under FileName is left to the caller.
 */
#include "WindowPlacement.h"

#include "CommandArea.h"
#include "persist/PreferenceFile.h"

#include <QFileInfo>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace WindowPlacement {

void restore(QWidget& window, const QString& settingsFolder) {
    const QString file = settingsFolder + QLatin1Char('/') + QString::fromLatin1(FileName);
    if (QFileInfo::exists(file)) {
        const QString kept = ReadPreference(settingsFolder, QString::fromLatin1(FileName), QString());
        // Text that does not decode to a valid geometry makes this false, and the first-start
        // sizing below takes over.
        if (window.restoreGeometry(QByteArray::fromBase64(kept.toLatin1())))
            return;
    }
    QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const CommandBand* band = window.findChild<CommandBand*>();
    // The window's frame and the canvas beside the panels take some room as well.
    const int wanted = (band ? band->neededWidth() : 0) + 40;
    if (wanted > free.width() || free.height() < 600) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        return;
    }
    // With 1340 wanted on a free area of 1920 by 1040, this gives 1340 by 800.
    const QSize size(std::max(wanted, std::min(free.width(), 1280)), std::min(free.height() - 40, 800));
    window.resize(size);
    window.move(free.center() - QPoint(size.width() / 2, size.height() / 2));
}

QString text(const QWidget& window) {
    return QString::fromLatin1(window.saveGeometry().toBase64());
}

} // namespace WindowPlacement
