// libFuzzer target: a project file as it arrives from outside, opened the way
// the program opens one: the file's bytes through the key stream, the run-length
// code and the trailer check, then the content reader. Any bytes must give a
// project, "nothing" (wrong key or damaged trailer) or a ProgramError, never a
// crash, a hang or a huge allocation.
//
// Input: a first byte n, then a key of n bytes (n = 0: the built-in default
// key), then the file. A sample of the inputs is also written to a real file
// and read from it, which must give what decoding in memory gives, and what
// was read is written back.
#include "FuzzSupport.h"
#include "base/ProgramError.h"
#include "persist/Container.h"
#include "persist/ProgramSettings.h"
#include "persist/ProjectContent.h"

#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {
// The bytes decoded in memory: nothing when the key does not fit, the trailer
// is damaged or the content is too large (a ProgramError, as the file gives).
std::optional<QByteArray> decode(QByteArrayView file, const QByteArray& key) {
    try {
        return DecodeContainer(file, key);
    } catch (const ProgramError&) {
        return std::nullopt;
    }
}

// Reading a file and decoding the same bytes in memory give one answer.
std::optional<QByteArray> readBoth(QByteArrayView file, const QByteArray& key) {
    const QString path = scratchFolder().filePath(QStringLiteral("project.morvcl"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(file.data(), file.size()) != file.size())
            std::abort();
    }
    std::optional<QByteArray> fromFile;
    bool fileFailed = false;
    try {
        fromFile = ReadContainer(path, key);
    } catch (const ProgramError&) {
        fileFailed = true;
    }
    std::optional<QByteArray> inMemory;
    bool memoryFailed = false;
    try {
        inMemory = DecodeContainer(file, key);
    } catch (const ProgramError&) {
        memoryFailed = true;
    }
    if (fileFailed != memoryFailed || fromFile != inMemory)
        std::abort();
    return fromFile;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceQtMessages();
    if (size == 0)
        return 0;
    const std::size_t keyLength = data[0];
    if (size < 1 + keyLength)
        return 0;
    static const QByteArray defaultKey = ProgramSettings().initialKey.toUtf8();
    const QByteArray key = keyLength == 0
                               ? defaultKey
                               : QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(keyLength));
    const QByteArrayView file(reinterpret_cast<const char*>(data + 1 + keyLength),
                              qsizetype(size - 1 - keyLength));

    const bool sampled = inSample(data, size);
    const std::optional<QByteArray> content = sampled ? readBoth(file, key) : decode(file, key);
    if (!content)
        return 0;
    // What was read is written back to the same content.
    if (sampled && DecodeContainer(EncodeContainer(*content, key, 1), key) != content)
        std::abort();
    try {
        ReadProjectContent(*content);
    } catch (const ProgramError&) {
    }
    return 0;
}
