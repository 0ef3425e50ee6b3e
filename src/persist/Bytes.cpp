/*
 * Decodes little-endian fields one after another from a byte view, moving m_pos past each. Every
 * read goes through need before it touches the data, so a short or damaged range ends in a
 * ProgramError.
 */
#include "Bytes.h"

#include "base/ProgramError.h"

void ByteReader::fail(const QString& detail) {
    throw ProgramError(QStringLiteral("Файл проекта повреждён: %1.").arg(detail));
}

void ByteReader::need(std::int64_t n) {
    // Tested first, because a negative length would pass the next check: -1 is not greater than
    // what remains.
    if (n < 0)
        fail(QStringLiteral("отрицательная длина %1").arg(n));
    if (n > remaining())
        fail(QStringLiteral("данные обрываются (нужно %1 байт, осталось %2)").arg(n).arg(remaining()));
}

std::uint8_t ByteReader::u8() {
    need(1);
    return static_cast<std::uint8_t>(m_data[m_pos++]);
}

std::int16_t ByteReader::i16() {
    need(2);
    const auto* p = reinterpret_cast<const std::uint8_t*>(m_data.data() + m_pos);
    m_pos += 2;
    // Bytes FE FF join to 0xFFFE, which the signed cast turns into -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

std::uint32_t ByteReader::u32() {
    need(4);
    const auto* p = reinterpret_cast<const std::uint8_t*>(m_data.data() + m_pos);
    m_pos += 4;
    // Widened before shifting, since a top byte of 0x80 or more would overflow a plain int.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::int32_t ByteReader::i32() {
    return static_cast<std::int32_t>(u32());
}

std::int64_t ByteReader::i64() {
    need(8);
    const auto* p = reinterpret_cast<const std::uint8_t*>(m_data.data() + m_pos);
    m_pos += 8;
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return static_cast<std::int64_t>(v);
}

QByteArrayView ByteReader::take(std::int64_t n) {
    need(n);
    // The view shares the reader's data, so those bytes must outlive it.
    QByteArrayView v = m_data.sliced(m_pos, static_cast<qsizetype>(n));
    m_pos += static_cast<qsizetype>(n);
    return v;
}

QString ByteReader::text() {
    // Length bytes FF FF FF FF read as -1, which take refuses.
    const std::int32_t n = i32();
    return QString::fromUtf8(take(n));
}

QByteArrayView ByteReader::shortString() {
    const std::uint8_t n = u8();
    return take(n);
}
