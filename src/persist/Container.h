#pragma once

#include "base/SaveFile.h"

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
// The largest content a project file may hold, one limit for both sides: the
// writer refuses to save more, so every file it writes can be read again, and
// the reader stops decoding beyond it, so a hostile run code cannot make it
// fill the memory. The biggest picture a real sheet carries is a background
// of the sheet's size: an A0 sheet at the standard detail (3785 × 5351
// pixels), or an A4 sheet at the finest, is about 81 MB as an uncompressed
// 32-bit bitmap. A gigabyte holds a dozen of those, far above any real
// design, and is still memory a desktop can spare while reading.
constexpr qsizetype MaxContentSize = qsizetype(1024) * 1024 * 1024;
// The limit in force: MaxContentSize unless a ContentLimitOverride lives.
qsizetype contentLimit();
} // namespace Container

// For tests: while one of these lives, the content limit of the writer and
// the reader is `limit`, so that it can be reached without gigabytes.
class ContentLimitOverride {
public:
    explicit ContentLimitOverride(qsizetype limit);
    ~ContentLimitOverride();
    ContentLimitOverride(const ContentLimitOverride&) = delete;
    ContentLimitOverride& operator=(const ContentLimitOverride&) = delete;
};

// «Файл «…» не записан: …»: the refusal of a content above the limit (without
// a file name, «Проект не записан: …»).
QString contentTooLargeMessage(const QString& fileName);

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
// bytes s[1..L]. The key must hold at least one byte. The stream is a block
// long; a shorter `length` gives its start.
QByteArray MakeKeyStream(QByteArrayView key, qsizetype length = Container::BlockSize);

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
// EncodeContainer throws one when the content does.
std::optional<QByteArray> DecodeContainer(QByteArrayView file, QByteArrayView key);

// The same, streaming through a file in 10,000-byte blocks. Writing goes
// through SaveFile, so a failed write leaves an existing file as it was; a
// content above the limit is refused before the file is touched at all.
// Both throw a ProgramError when the file cannot be opened, read or written.
void WriteContainer(const QString& fileName, QByteArrayView content, QByteArrayView key, std::int64_t stamp,
                    Durability durability = Durability::Flushed);
std::optional<QByteArray> ReadContainer(const QString& fileName, QByteArrayView key);
