#pragma once

#include <QTemporaryDir>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Qt's warnings about every broken picture or text would flood the fuzzer's
// output and slow it down; the fuzz targets look only at what the readers return.
inline void silenceQtMessages() {
    static const bool once =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    (void)once;
}

// Whether an input also takes a target's slow checks (a real file written and
// read back, a write-back through the writer): one in a hundred, chosen by a
// hash of its bytes (FNV-1a), so an input takes the same way whenever it is
// run again. Doing them for every input would cost most of the fuzzer's time;
// the others are decoded in memory only.
inline bool inSample(const std::uint8_t* data, std::size_t size) {
    // The tests' replay of the corpus takes every check for every input.
    static const bool everyInput = qEnvironmentVariableIsSet("MORV_FUZZ_EVERY_CHECK");
    if (everyInput)
        return true;
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash % 100 == 0;
}

// A folder for the files the readers open, in memory where the system offers
// one: a disk would slow the sampled inputs down further.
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
