// libFuzzer target: the small files the program reads besides projects. The
// same bytes go to the preference reader and to the reader of texts in
// Windows-1251; each must answer with a value or a ProgramError, never a crash.
#include "FuzzSupport.h"
#include "base/ProgramError.h"
#include "page/TextFile.h"
#include "persist/PreferenceFile.h"

#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void putFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
}

void preferenceFile(const QByteArray& bytes) {
    const std::optional<QString> text = decodePreference(bytes);
    // A text read back from its own bytes is the same text.
    if (text && decodePreference(encodePreference(*text)) != text)
        std::abort();

    const QString name = QStringLiteral("amaster.dat");
    putFile(scratchFolder().filePath(name), bytes);
    const QString fallback = QStringLiteral("-1");
    const QString read = ReadPreference(scratchFolder().path(), name, fallback, isPreferenceNumber);
    // Only the first 4096 bytes are looked at: a preference file is a few bytes.
    const std::optional<QString> start = decodePreference(bytes.left(4096));
    const bool stored = start && isPreferenceNumber(*start);
    if (read != (stored ? *start : fallback))
        std::abort();
    preferenceBool(read);
}

void textFile(const QByteArray& bytes) {
    const QString path = scratchFolder().filePath(QStringLiteral("text.txt"));
    putFile(path, bytes);
    QString text;
    try {
        text = readTextFile(path);
    } catch (const ProgramError&) {
        return;
    }
    // Lines end with one line break each and no carriage return is left.
    if (text.contains(QLatin1Char('\r')) || (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))))
        std::abort();
    // Every character read has a code, so the text is written back and read as it was.
    writeTextFile(path, text);
    if (readTextFile(path) != text)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceQtMessages();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    preferenceFile(bytes);
    textFile(bytes);
    return 0;
}
