/*
 * Converts text between Unicode and Windows-1251 and reads or writes whole files in that encoding.
 * Both directions go through one iconv helper, with UTF-8 as the intermediate form. Line ends are
 * normalised on the Unicode side, after decoding and before encoding.
 */
#include "TextFile.h"

#include "TextObject.h"
#include "base/FileMessages.h"
#include "base/ProgramError.h"
#include "base/SaveFile.h"

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace {
// One iconv conversion of a whole buffer; false when a character cannot be converted.
bool convert(const char* to, const char* from, const QByteArray& in, QByteArray& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw ProgramError(QStringLiteral("Преобразование кодировки Windows-1251 недоступно в системе."));
    // Closes the descriptor on every way out, including the early return.
    std::unique_ptr<void, int (*)(iconv_t)> closer(cd, iconv_close);
    // Four bytes per input byte is ample either way, so the output cannot run out of room. Empty
    // input skips the loop and is trimmed to nothing.
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1))
            return false; // EILSEQ or EINVAL: a character with no code
    }
    out.resize(out.size() - static_cast<qsizetype>(dstLeft));
    return true;
}
} // namespace

QString fromCp1251(const QByteArray& bytes) {
    QByteArray utf8;
    if (!convert("UTF-8", "WINDOWS-1251", bytes, utf8))
        throw ProgramError(QStringLiteral("Файл содержит байты, которых нет в кодировке Windows-1251."));
    return QString::fromUtf8(utf8);
}

QByteArray toCp1251(const QString& text) {
    QByteArray out;
    if (!convert("WINDOWS-1251", "UTF-8", text.toUtf8(), out))
        throw ProgramError(QStringLiteral(
            "Текст содержит символы, которые нельзя записать в кодировке Windows-1251. Файл не сохранен."));
    return out;
}

QString readTextFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ProgramError(fileFailureMessage(QStringLiteral("открыть файл"), path, f.errorString()));
    const QString text = fromCp1251(f.readAll());
    // readAll cannot report a failure itself, so a partial read shows only in the file's error
    // state.
    if (f.error() != QFileDevice::NoError)
        throw ProgramError(fileFailureMessage(QStringLiteral("прочитать файл"), path, f.errorString()));
    if (text.isEmpty())
        return text;
    const QString s = withLineFeeds(text);
    QStringList lines = s.split(QLatin1Char('\n'));
    // Splitting "a\nb\n" leaves an empty third piece that is no line; dropping it avoids an extra
    // break when the lines are rejoined.
    if (s.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void writeTextFile(const QString& path, const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Splitting an empty string would give one empty line and write a lone CR LF, so empty text
    // gets an empty list.
    QStringList lines = s.isEmpty() ? QStringList() : s.split(QLatin1Char('\n'));
    if (s.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    QString out;
    for (const QString& l : lines)
        out += l + QStringLiteral("\r\n");
    // Encoding the whole text before saving means an unconvertible character throws while the old
    // file is still untouched.
    const QByteArray bytes = toCp1251(out);
    saveWholeFile(path, bytes);
}
