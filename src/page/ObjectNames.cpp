/*
 * Makes the identifiers, time stamps and display names that sheet elements carry. Naming a new
 * element joins two parts: it stores the current stamp in the node, then builds the text from the
 * caption and the node's place in the tree, so the node must already be inserted. The remaining
 * functions work on strings alone and leave it to the caller to store the result.
 */
#include "ObjectNames.h"
#include "ObjectTree.h"

#include <QRandomGenerator>
#include <array>
#include <random>

// Each thread seeds and keeps its own generator, so concurrent calls need no lock.
QString NewObjectName() {
    // A random (version 4) GUID. The generator is seeded once from the
    // system's random source, which is too slow to ask for every object of a
    // large project that is read or written.
    thread_local std::mt19937_64 generator = [] {
        std::array<std::uint32_t, 8> seed{};
        QRandomGenerator::system()->fillRange(seed.data(), seed.size());
        std::seed_seq sequence(seed.begin(), seed.end());
        return std::mt19937_64(sequence);
    }();
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    // Bits 12 to 15 print as the 13th hexadecimal digit, which is therefore always 4.
    high = (high & ~0xF000ull) | 0x4000ull;                      // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull; // the RFC 4122 variant
    static constexpr char Digits[] = "0123456789ABCDEF";
    QString name(2 + 32, Qt::Uninitialized);
    QChar* out = name.data();
    *out++ = QLatin1Char('I');
    *out++ = QLatin1Char('D');
    for (const std::uint64_t half : {high, low})
        for (int shift = 60; shift >= 0; shift -= 4)
            *out++ = QLatin1Char(Digits[(half >> shift) & 0xF]);
    return name;
}

std::int32_t CreationStampAt(const QDateTime& localTime) {
    // Julian day 1721426 is 1 January 0001 of the proleptic Gregorian calendar.
    const qint64 day = localTime.date().toJulianDay() - 1721426 + 1;
    const qint64 ms = localTime.time().msecsSinceStartOfDay();
    const quint64 stamp = static_cast<quint64>(day * 86400000LL + ms);
    // The low 32 bits wrap about every 49.7 days and may come out negative, so stamps don't sort
    // by age.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(stamp & 0xFFFFFFFFu));
}

std::int32_t CreationStamp() {
    return CreationStampAt(QDateTime::currentDateTime());
}

void NameNewElement(TObjectTree& tree, TObjectNode* node, const QString& caption) {
    node->stateNumber = CreationStamp();
    tree.setText(node, caption + QLatin1Char('_') + QString::number(tree.absoluteIndex(node)));
}

// Replaces one character by one, so the length stays and "\r\n" gives two spaces.
QString elementName(const QString& text) {
    QString name = text;
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return name;
}

QString nameForKind(const QString& name, const QString& caption, int number) {
    qsizetype cut = name.size();
    while (cut > 0 && name[cut - 1] >= QLatin1Char('0') && name[cut - 1] <= QLatin1Char('9'))
        --cut;
    // Digits count only after an underscore: "A_007" keeps "_007", while "A7" and "7" take
    // `number`.
    if (cut > 0 && cut < name.size() && name[cut - 1] == QLatin1Char('_'))
        return caption + name.mid(cut - 1);
    return caption + QLatin1Char('_') + QString::number(number);
}

QString nameForCopy(const QString& name, int number) {
    qsizetype cut = name.size();
    while (cut > 0 && name[cut - 1] >= QLatin1Char('0') && name[cut - 1] <= QLatin1Char('9'))
        --cut;
    // Just one suffix goes: with 9, "A_3_7" becomes "A_3_9" and "A7" becomes "A7_9".
    const QString base =
        cut > 0 && cut < name.size() && name[cut - 1] == QLatin1Char('_') ? name.left(cut - 1) : name;
    return base + QLatin1Char('_') + QString::number(number);
}
