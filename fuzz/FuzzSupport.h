#pragma once

#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdlib>
#include <memory>

// Qt's warnings about every broken picture or text would flood the fuzzer's
// output and slow it down; the fuzz targets look only at what the readers return.
inline void silenceQtMessages() {
    static const bool once =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    (void)once;
}

// A folder for the files the readers open, in memory where the system offers
// one: every input is written there, and a disk would halve the fuzzer's speed.
inline const QTemporaryDir& scratchFolder() {
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto d = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/morvantile-fuzz-XXXXXX"));
        if (!d->isValid())
            d = std::make_unique<QTemporaryDir>();
        if (!d->isValid())
            std::abort();
        return d;
    }();
    return *dir;
}
