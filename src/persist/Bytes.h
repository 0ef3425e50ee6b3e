#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

// Little-endian writing and bounds-checked reading of the project files' fields.

namespace bytes {
inline void putU8(QByteArray& out, std::uint8_t v) {
    out.append(static_cast<char>(v));
}
inline void putI16(QByteArray& out, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out.append(static_cast<char>(u & 0xFF));
    out.append(static_cast<char>(u >> 8));
}
inline void putI32(QByteArray& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((u >> (8 * i)) & 0xFF));
}
inline void putI64(QByteArray& out, std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        out.append(static_cast<char>((u >> (8 * i)) & 0xFF));
}
// A text: 4-byte length, then its UTF-8 bytes.
inline void putText(QByteArray& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    putI32(out, static_cast<std::int32_t>(utf8.size()));
    out.append(utf8);
}
} // namespace bytes

// Reads fields from a byte range. Every length is checked against the bytes
// that remain before anything is taken, so damaged or hostile data ends in a
// ProgramError and never in a huge allocation or a read past the end.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView data) : m_data(data) {}

    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }

    std::uint8_t u8();
    std::int16_t i16();
    std::int32_t i32();
    std::uint32_t u32();
    std::int64_t i64();
    // `n` bytes as a view into the data; fails when fewer remain.
    QByteArrayView take(std::int64_t n);
    // A 4-byte length and that many UTF-8 bytes.
    QString text();
    // One length byte and that many bytes.
    QByteArrayView shortString();

    // Throws the error of damaged data with `detail` saying what is wrong.
    [[noreturn]] static void fail(const QString& detail);

private:
    void need(std::int64_t n);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};
