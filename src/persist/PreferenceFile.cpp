/*
 * Stores single texts as small length-prefixed files and reads them back. Reading falls through to
 * the default whenever opening, decoding or the caller's check fails, and then tries to write that
 * default in place of the bad or missing file.
 */
#include "PreferenceFile.h"

#include "base/ProgramError.h"
#include "base/SaveFile.h"

#include <QFile>
#include <QtEndian>

QByteArray encodePreference(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray out(4, '\0');
    // The length counts UTF-8 bytes, not characters: two Cyrillic letters give 4, and a file of 8
    // bytes.
    qToLittleEndian<qint32>(static_cast<qint32>(utf8.size()), out.data());
    return out + utf8;
}

std::optional<QString> decodePreference(const QByteArray& bytes) {
    if (bytes.size() < 4)
        return std::nullopt;
    const qint32 n = qFromLittleEndian<qint32>(bytes.constData());
    // The size check above keeps the subtraction from going negative. Bytes beyond the stated
    // length are ignored.
    if (n < 0 || n > bytes.size() - 4)
        return std::nullopt;
    return QString::fromUtf8(bytes.constData() + 4, n);
}

void WritePreference(const QString& folder, const QString& name, const QString& text) {
    saveWholeFile(folder + QLatin1Char('/') + name, encodePreference(text));
}

QString ReadPreference(const QString& folder, const QString& name, const QString& defaultText,
                       bool (*valid)(const QString&)) {
    QFile f(folder + QLatin1Char('/') + name);
    if (f.open(QIODevice::ReadOnly)) {
        // A preference file is a few bytes; anything much longer is not one.
        const auto text = decodePreference(f.read(4096));
        if (text && (!valid || valid(*text)))
            return *text;
    }
    // Closed before the same path is written again, since Windows may refuse to replace an open
    // file.
    f.close();
    try {
        WritePreference(folder, name, defaultText);
    } catch (const ProgramError&) {
        // Reading goes on with the default; the next change reports the folder.
    }
    return defaultText;
}

bool isPreferenceNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

bool preferenceBool(const QString& text) {
    // Text that is no number converts to 0 and so reads as false.
    return text.trimmed().toInt() != 0;
}

QString preferenceText(bool value) {
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}
