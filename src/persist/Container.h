#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>

// Project and checkpoint files: the content, a 24-byte trailer, a run-length
// code, and every byte XORed with a 10,000-byte key stream.

namespace Container {
constexpr qsizetype BlockSize = 10000;
constexpr std::int64_t Format = 5;
constexpr qsizetype TrailerSize = 24;
// Decoding stops beyond this size: no project comes near it, and a hostile
// run code must not make the reader fill the memory.
constexpr qsizetype MaxContentSize = qsizetype(256) * 1024 * 1024;
} // namespace Container

// The run-length encoder. Its state carries over from one call to the next,
// so input may arrive in blocks of any size.
class RunPacker {
public:
    // Appends the code of `n` input bytes to `out`.
    void pack(const std::uint8_t* in, qsizetype n, QByteArray& out);
    // Appends the pending count, if any. Call once, after the last byte.
    void finish(QByteArray& out);

private:
    std::uint8_t m_prev = 0;
    int m_count = 255; // 255: no previous byte yet
};

// The run-length decoder, also fed block by block.
class RunUnpacker {
public:
    // Appends the decoded bytes of `n` code bytes to `out`. Returns false (and
    // stops) when `out` would grow beyond `limit`.
    bool unpack(const std::uint8_t* in, qsizetype n, QByteArray& out, qsizetype limit);

private:
    enum State : std::uint8_t { Fresh, Literal, Pair, More };
    std::uint8_t m_prev = 0;
    State m_state = Fresh;
};

// Whole-buffer forms of the two coders.
QByteArray PackRuns(QByteArrayView data);
QByteArray UnpackRuns(QByteArrayView code);

// K[k] = ((s[p] + p) * (k + 1)) mod 256 with p = (k mod L) + 1 over the key's
// bytes s[1..L]. The key must hold at least one byte.
QByteArray MakeKeyStream(QByteArrayView key);

// The check value of the trailer: the local time in milliseconds with the
// pointer's screen position added in (x in tens, y in ten-thousands), plus a
// counter so that two writes within one millisecond differ too.
std::int64_t MakeStamp(QPoint pointer);
std::int64_t MakeStamp(QPoint pointer, const QDateTime& localTime);

// The file bytes for `content` (which must not hold the trailer yet).
QByteArray EncodeContainer(QByteArrayView content, QByteArrayView key, std::int64_t stamp);
// The content of file bytes, without the trailer; nothing when the bytes do not
// decode with `key` (the trailer's two check values differ, or fewer than 24
// bytes come out). Throws a ProgramError when the decoded size passes the limit.
std::optional<QByteArray> DecodeContainer(QByteArrayView file, QByteArrayView key);

// The same, streaming through a file in 10,000-byte blocks. Writing goes
// through SaveFile, so a failed write leaves an existing file as it was.
// Both throw a ProgramError when the file cannot be opened, read or written.
void WriteContainer(const QString& fileName, QByteArrayView content, QByteArrayView key, std::int64_t stamp);
std::optional<QByteArray> ReadContainer(const QString& fileName, QByteArrayView key);
