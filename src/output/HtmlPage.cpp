/*
 * Builds a small HTML page around the sheet's picture and writes both to disk. The folder name is
 * turned into a URL path, then escaped as an attribute together with the title, and the finished
 * text is converted to windows-1251 last. writeHtmlPage takes its paths from htmlTarget and
 * encodes the picture before saving.
 */
#include "HtmlPage.h"

#include "ExportNames.h"
#include "ImageExport.h"
#include "base/FileMessages.h"
#include "base/ProgramError.h"
#include "base/SaveFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Unicode of the bytes 0x80…0xBF of windows-1251 (0x98 has none); 0xC0…0xFF
// are А…я in order.
constexpr char16_t Upper1251[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// The windows-1251 byte of a code point, or -1.
int byte1251(char32_t c) {
    if (c < 0x80)
        return int(c);
    // The letters run in the same order in both sets, so an offset is enough: 0x044F, "я", gives
    // 0xFF.
    if (c >= 0x0410 && c <= 0x044F)
        return int(c - 0x0410 + 0xC0);
    for (int i = 0; i < 64; ++i)
        if (Upper1251[i] != 0 && Upper1251[i] == c)
            return 0x80 + i;
    return -1;
}

// ASCII that a relative URL path keeps as it is.
bool keptInUrlPath(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // The range test must come first, since the cast to char would turn U+0124 into "$".
    return c < 0x80 && QByteArrayView("-._~!$&'()*+,;=@").contains(char(c));
}

void appendPercentEncoded(QString& out, const QString& text) {
    // Going through uchar keeps bytes above 0x7F from becoming negative numbers; a space yields
    // "%20".
    for (const char byte : text.toUtf8())
        out += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QByteArray toWindows1251(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    // Whole code points are needed so that a surrogate pair becomes one reference: U+1F600 gives
    // "&#128512;".
    for (const char32_t c : text.toUcs4()) {
        const int b = byte1251(c);
        if (b >= 0)
            out += char(b);
        else
            out += "&#" + QByteArray::number(quint32(c)) + ';';
    }
    return out;
}

QString htmlPicturePath(const QString& folderName) {
    QString out;
    for (const char32_t c : folderName.toUcs4()) {
        const QString ch = QString::fromUcs4(&c, 1);
        // byte1251 accepts all ASCII too, so the lower bound of 0xA0 keeps a space, "#" or "%"
        // from passing unencoded.
        if (keptInUrlPath(c) || (c >= 0xA0 && byte1251(c) >= 0))
            out += ch;
        else
            appendPercentEncoded(out, ch);
    }
    return out + QStringLiteral("/image1.png");
}

QString htmlAttribute(const QString& text) {
    QString out;
    // A single pass over the source leaves the "&" of an inserted entity from being escaped again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray htmlPageText(const QString& folderName, const QString& title) {
    // Both values go into one arg() call because a path may hold "%20", and a second chained call
    // would take its "%2" for the title's place.
    const QString page =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                       "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n"
                       "<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=windows-1251\"><TITLE> Created by Morvantile QR </TITLE></HEAD>\r\n"
                       "<BODY>\r\n"
                       "<img src=\"%1\" alt=\"%2\" hspace=0  vspace=0 border=0 >\r\n"
                       "</BODY></HTML>\r\n")
            .arg(htmlAttribute(htmlPicturePath(folderName)), htmlAttribute(title));
    // Conversion comes after escaping, or the "&" of its numeric references would turn into
    // "&amp;".
    return toWindows1251(page);
}

void writeHtmlPage(const QString& fileName, const QImage& image, const QString& title) {
    const HtmlTarget t = htmlTarget(fileName);
    const QByteArray png = encodeGraphicFile(image, QStringLiteral("png"), t.pictureFile);
    saveWholeFile(t.pageFile, htmlPageText(t.folderName, title));
    // mkdir makes one level only, which is enough because the page was just saved in the parent
    // folder. A plain file of that name makes it fail.
    if (!QFileInfo(t.folderPath).isDir() && !QDir().mkdir(t.folderPath))
        throw ProgramError(fileFailureMessage(QStringLiteral("создать папку"), t.folderPath));
    saveWholeFile(t.pictureFile, png);
}
