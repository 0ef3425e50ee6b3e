/*
 * Adds trim and bleed boxes, and optionally extra content, to a finished PDF by appending to it.
 * It finds the page object and the last trailer by text search, edits copies of their
 * dictionaries, and writes the new objects, a cross-reference section and a trailer after the
 * original bytes. Offsets are taken from the growing output, so each one must be recorded just
 * before its object is appended. A file that lacks an expected part is refused with a
 * ProgramError.
 */
#include "PdfPageBoxes.h"

#include "base/ProgramError.h"

#include <QRegularExpression>

namespace {

[[noreturn]] void malformed(const char* what) {
    throw ProgramError(QStringLiteral("Документ PDF не удалось дополнить рамками обрезки: %1.")
                           .arg(QString::fromLatin1(what)));
}

// Fixed notation, because PDF numbers have no exponent form.
QByteArray number(double v) {
    return QByteArray::number(v, 'f', 4);
}

// A box in PDF's own coordinates: from the bottom-left corner, y upwards.
QByteArray pdfBox(const QRectF& r, double mediaHeight) {
    // On a page 842 points high, a box 50 high whose top is at 20 has its bottom edge at 842 - 70
    // = 772 and its top edge at 822.
    const double bottom = mediaHeight - r.bottom();
    return '[' + number(r.left()) + ' ' + number(bottom) + ' ' + number(r.right()) + ' ' +
           number(bottom + r.height()) + ']';
}

} // namespace

QByteArray withPageBoxes(const QByteArray& pdf, const PdfPageBoxes& boxes, const QByteArray& overlay) {
    // Latin-1 maps each byte to one character and back, so binary streams do not upset the search
    // and the copied dictionaries keep their bytes.
    const QString text = QString::fromLatin1(pdf);

    // The page object: "N 0 obj\n<<\n/Type /Page\n… /MediaBox [0 0 W H]\n>>\nendobj".
    static const QRegularExpression pageStart(QStringLiteral("(\\d+) 0 obj\\s*<<\\s*/Type\\s*/Page\\b"));
    // The word boundary in the pattern keeps a /Pages node from being taken for the page.
    const QRegularExpressionMatch page = pageStart.match(text);
    if (!page.hasMatch())
        malformed("нет страницы");
    const qsizetype dictStart = text.indexOf(QStringLiteral("<<"), page.capturedStart());
    const qsizetype dictEnd = text.indexOf(QStringLiteral(">>"), dictStart);
    if (dictEnd < 0 || text.indexOf(QStringLiteral("endobj"), dictEnd) < 0)
        malformed("страница не закончена");
    QString dict = text.mid(dictStart + 2, dictEnd - dictStart - 2);
    // dictEnd is the first ">>", which closes the page dictionary only if no other dictionary is
    // nested in it. An existing TrimBox would end up as a duplicate key.
    if (dict.contains(QStringLiteral("<<")) || dict.contains(QStringLiteral("TrimBox")))
        malformed("страница не того вида");
    static const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    const QRegularExpressionMatch media = mediaBox.match(dict);
    if (!media.hasMatch())
        malformed("у страницы нет размера");
    const double mediaHeight = media.captured(2).toDouble();

    // The last trailer and where its cross-reference section starts.
    const qsizetype startxref = text.lastIndexOf(QStringLiteral("startxref"));
    const qsizetype trailer = text.lastIndexOf(QStringLiteral("trailer"), startxref);
    if (startxref < 0 || trailer < 0)
        malformed("нет завершения файла");
    bool ok = false;
    // Skips the nine letters of "startxref" and reads up to the "%" of the end marker: "startxref
    // 5120 %%EOF" gives 5120.
    const qint64 previous = text.mid(startxref + 9).section(QLatin1Char('%'), 0, 0).trimmed().toLongLong(&ok);
    const qsizetype trailerOpen = text.indexOf(QStringLiteral("<<"), trailer);
    const qsizetype trailerClose = text.lastIndexOf(QStringLiteral(">>"), startxref);
    if (!ok || trailerOpen < 0 || trailerClose < trailerOpen)
        malformed("нет завершения файла");
    QString trailerDict = text.mid(trailerOpen + 2, trailerClose - trailerOpen - 2);
    static const QRegularExpression prev(QStringLiteral("/Prev\\s+\\d+"));
    // The new trailer gets its own /Prev pointing at this section, and a dictionary may hold the
    // key only once.
    trailerDict.remove(prev);

    // New objects take the numbers from the old /Size on.
    static const QRegularExpression sizeEntry(QStringLiteral("/Size\\s+(\\d+)"));
    const QRegularExpressionMatch size = sizeEntry.match(trailerDict);
    if (!size.hasMatch())
        malformed("нет числа объектов");
    // /Size is one more than the highest object number, so with /Size 20 the added streams become
    // 20 and 21 and the new size is 22.
    const int firstNew = size.captured(1).toInt();
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    struct Entry {
        int number;
        qint64 offset;
    };
    QList<Entry> entries;
    const auto addStream = [&](int number, const QByteArray& content) {
        // The offset is taken before the object's text goes in, so it points at the object number.
        entries.append({number, out.size()});
        out += QByteArray::number(number) + " 0 obj\n<<\n/Length " + QByteArray::number(content.size()) +
               "\n>>\nstream\n" + content + "\nendstream\nendobj\n";
    };
    if (!overlay.isEmpty()) {
        static const QRegularExpression contents(QStringLiteral("/Contents\\s+(\\d+ \\d+ R)"));
        const QRegularExpressionMatch c = contents.match(dict);
        if (!c.hasMatch())
            malformed("у страницы нет содержимого");
        // Qt's content leaves its own transformation in force: q … Q keeps it from the overlay.
        addStream(firstNew, "q");
        addStream(firstNew + 1, "Q\n" + overlay);
        // With firstNew 20, "/Contents 7 0 R" becomes "/Contents [20 0 R 7 0 R 21 0 R]"; the
        // streams run in that order.
        dict.replace(c.capturedStart(), c.capturedLength(),
                     QStringLiteral("/Contents [%1 0 R %2 %3 0 R]")
                         .arg(firstNew)
                         .arg(c.captured(1))
                         .arg(firstNew + 1));
        trailerDict.replace(size.capturedStart(), size.capturedLength(),
                            QStringLiteral("/Size %1").arg(firstNew + 2));
    }
    // The page keeps its object number, so this later entry replaces the old page for readers
    // while references to it stay valid.
    entries.prepend({page.captured(1).toInt(), out.size()});
    out += page.captured(1).toLatin1() + " 0 obj\n<<" + dict.toLatin1();
    if (!out.endsWith('\n'))
        out += '\n';
    out += "/TrimBox " + pdfBox(boxes.trim, mediaHeight) + "\n/BleedBox " +
           pdfBox(boxes.bleed.isEmpty() ? boxes.trim : boxes.bleed, mediaHeight) + "\n>>\nendobj\n";
    const qint64 xrefAt = out.size();
    out += "xref\n";
    // Each object gets a subsection of its own, so the numbers need not be consecutive or sorted.
    // An entry must be exactly 20 bytes, hence the ten-digit offset and the space before the line
    // end.
    for (const Entry& e : entries)
        out += QByteArray::number(e.number) + " 1\n" + QByteArray::number(e.offset).rightJustified(10, '0') +
               " 00000 n \n";
    out += "trailer\n<<" + trailerDict.trimmed().prepend(QLatin1Char('\n')).toLatin1() + "\n/Prev " +
           QByteArray::number(previous) + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return out;
}
