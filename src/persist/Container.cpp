/*
 * Packs a project's content into the bytes of a file and gets it back. A trailer with two copies
 * of a stamp follows the content, both are run-length coded as one sequence, and the coded bytes
 * are XORed with a key stream that starts over every BlockSize bytes. Decoding undoes this in the
 * opposite order and ends by comparing the two copies. Packer and unpacker keep their state
 * between calls, so blocks may be cut anywhere, but scramble needs the true file offset of each
 * block. The in-memory and on-disk forms produce the same bytes.
 */
#include "Container.h"

#include "Bytes.h"
#include "base/FileMessages.h"
#include "base/ProgramError.h"
#include "base/SaveFile.h"

#include <QAtomicInteger>
#include <QFile>
#include <algorithm>
#include <atomic>

namespace {
// The limit a test has set; 0: none, MaxContentSize is in force.
std::atomic<qsizetype> overriddenLimit{0};
} // namespace

// Covers the content alone; the decoders add TrailerSize to it.
qsizetype Container::contentLimit() {
    const qsizetype limit = overriddenLimit.load();
    return limit > 0 ? limit : MaxContentSize;
}

// Zero stands for no override, so a limit of zero or less is raised to 1.
ContentLimitOverride::ContentLimitOverride(qsizetype limit) {
    overriddenLimit.store(std::max<qsizetype>(limit, 1));
}

// Goes back to no override, not to an earlier one, so overrides are not to be nested.
ContentLimitOverride::~ContentLimitOverride() {
    overriddenLimit.store(0);
}

QString contentTooLargeMessage(const QString& fileName) {
    const qsizetype limit = Container::contentLimit();
    constexpr qsizetype MB = 1024 * 1024;
    // Whole megabytes, rounded down, from 1 MB up, and bytes below that: 1572864 is shown as 1 MB,
    // 1000 as 1000 bytes.
    const QString size =
        limit >= MB ? QStringLiteral("%1 МБ").arg(limit / MB) : QStringLiteral("%1 байт").arg(limit);
    const QString what = fileName.isEmpty() ? QStringLiteral("Проект не записан")
                                            : QStringLiteral("Файл «%1» не записан").arg(fileName);
    // Both arguments go in at once, so a file name that happens to contain %2 stays as it is.
    return QStringLiteral("%1: проект занимает больше %2, а такой файл программа не сможет открыть. "
                          "Уменьшите или удалите крупные изображения.")
        .arg(what, size);
}

// A run is written as its byte twice and then the number of repeats after the first: AAAA becomes
// A A 3, AAB becomes A A 1 B. m_count holds the repeats so far, 0 after a single byte. It carries
// over with m_prev, so a run may span calls.
void RunPacker::pack(const std::uint8_t* in, qsizetype n, QByteArray& out) {
    // Every input byte emits at most two bytes.
    qsizetype len = out.size();
    out.resize(len + 2 * n);
    auto* o = reinterpret_cast<std::uint8_t*>(out.data());
    std::uint8_t q = m_prev;
    int count = m_count;
    for (qsizetype i = 0; i < n; ++i) {
        const std::uint8_t b = in[i];
        // Counting never leaves 255 here, since a count that reaches it is set back to 1 below. It
        // marks the start of a sequence, as finish leaves it, where no earlier byte may be
        // compared.
        if (count == 255) {
            q = b;
            count = 0;
            o[len++] = b;
        } else if (b == q) {
            ++count;
            if (count == 1) {
                o[len++] = b; // the pair is complete
            } else if (count == 255) {
                // The run goes on with a count that restarts at 1, so it is one more than the
                // repeats it adds: 300 equal bytes become A A 255 45, that is 1 + 255 + 44. A run
                // that stops right here gets a closing 1, which adds nothing.
                o[len++] = 255;
                count = 1;
            }
        } else {
            q = b;
            // Even a bare pair needs its count, or the unpacker would take the next byte for one.
            if (count > 0)
                o[len++] = static_cast<std::uint8_t>(count);
            count = 0;
            o[len++] = b;
        }
    }
    m_prev = q;
    m_count = count;
    out.resize(len);
}

// Writes the count of a run still open; a last byte that stands alone has none. Afterwards the
// packer is ready for a new sequence, and a second call writes nothing.
void RunPacker::finish(QByteArray& out) {
    if (m_count > 0 && m_count < 255)
        bytes::putU8(out, static_cast<std::uint8_t>(m_count));
    m_count = 255;
}

// A pair and its count may arrive in different calls, as the state is kept in the object. The
// limit covers all of `out`, with what it held before. On false, `out` is an incomplete result cut
// to the limit.
bool RunUnpacker::unpack(const std::uint8_t* in, qsizetype n, QByteArray& out, qsizetype limit) {
    qsizetype len = out.size();
    // Doubles the buffer, but goes past the limit only if the bytes asked for need it. A resize
    // can move the data, so the pointer is taken again each time.
    auto ensure = [&](qsizetype more) {
        if (len + more > out.size())
            out.resize(std::max(len + more, std::min(limit, std::max<qsizetype>(out.size() * 2, 4096))));
        return reinterpret_cast<std::uint8_t*>(out.data());
    };
    std::uint8_t* o = ensure(n);
    bool ok = true;
    for (qsizetype i = 0; i < n; ++i) {
        const std::uint8_t x = in[i];
        switch (m_state) {
        case Pair:
        case More: {
            // After a 255 the count was restarted at 1, so one is taken off. The packer never
            // writes a 0, but damaged data may hold one, and the number of repeats must not turn
            // negative.
            const int times = m_state == Pair ? x : std::max(0, x - 1);
            if (len + times > limit) {
                ok = false;
                // Leaves only the switch; the check below it ends the loop.
                break;
            }
            // Room for the run and the rest of the input, since the literal cases below write
            // without asking.
            o = ensure(times + (n - i));
            std::fill(o + len, o + len + times, m_prev);
            len += times;
            m_state = x == 255 ? More : Fresh;
            break;
        }
        case Fresh:
            m_prev = x;
            o[len++] = x;
            m_state = Literal;
            break;
        case Literal:
            // The second byte of a pair is not written yet, as the count that follows includes it.
            if (x == m_prev) {
                m_state = Pair;
            } else {
                m_prev = x;
                o[len++] = x;
            }
            break;
        }
        if (!ok || len > limit) {
            ok = false;
            break;
        }
    }
    out.resize(std::min(len, limit));
    return ok;
}

QByteArray PackRuns(QByteArrayView data) {
    QByteArray out;
    RunPacker p;
    p.pack(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), out);
    p.finish(out);
    return out;
}

QByteArray UnpackRuns(QByteArrayView code) {
    QByteArray out;
    RunUnpacker u;
    if (!u.unpack(reinterpret_cast<const std::uint8_t*>(code.data()), code.size(), out,
                  Container::contentLimit()))
        throw ProgramError(QStringLiteral("Файл проекта повреждён: содержимое слишком велико."));
    return out;
}

// Each byte is a key byte plus its place counted from 1, times i + 1, cut to eight bits. Key bytes
// 65 and 66 give 66 * 1 = 66, 68 * 2 = 136, 66 * 3 = 198 and 68 * 4 = 272, stored as 16.
QByteArray MakeKeyStream(QByteArrayView key, qsizetype length) {
    if (key.isEmpty())
        throw ProgramError(QStringLiteral("Шифр проекта не может быть пустым."));
    Q_ASSERT(length >= 0 && length <= Container::BlockSize);
    QByteArray k(length, Qt::Uninitialized);
    // Written through a pointer, with p counted round rather than divided for.
    auto* out = reinterpret_cast<std::uint8_t*>(k.data());
    const auto* s = reinterpret_cast<const std::uint8_t*>(key.data());
    const qsizetype L = key.size();
    for (qsizetype i = 0, p = 1; i < length; ++i, p = p == L ? 1 : p + 1)
        out[i] = static_cast<std::uint8_t>((s[p - 1] + p) * (i + 1));
    return k;
}

// A pointer at (3, 2) adds 30 + 20000 to the milliseconds, and the running number adds 0 on the
// first call, 1 on the next. It tells apart stamps made in the same millisecond at the same place.
std::int64_t MakeStamp(QPoint pointer, const QDateTime& localTime) {
    static QAtomicInteger<qint64> sequence;
    const QTime t = localTime.time();
    const std::int64_t ms =
        std::int64_t(localTime.date().toJulianDay()) * 86400000 + t.msecsSinceStartOfDay();
    return ms + std::int64_t(pointer.x()) * 10 + std::int64_t(pointer.y()) * 10000 +
           sequence.fetchAndAddRelaxed(1);
}

std::int64_t MakeStamp(QPoint pointer) {
    return MakeStamp(pointer, QDateTime::currentDateTime());
}

namespace {
QByteArray trailer(std::int64_t stamp) {
    QByteArray t;
    bytes::putI64(t, Container::Format);
    bytes::putI64(t, stamp);
    bytes::putI64(t, stamp);
    return t;
}

// XORs `data` in place with the key stream, `offset` being the file position of its first byte.
void scramble(QByteArray& data, const QByteArray& key, qint64 offset) {
    // A stream shorter than a block serves a file no longer than itself.
    Q_ASSERT(key.size() == Container::BlockSize || offset + data.size() <= key.size());
    auto* d = reinterpret_cast<std::uint8_t*>(data.data());
    const auto* k = reinterpret_cast<const std::uint8_t*>(key.constData());
    // Packed blocks vary in length and need not start at a multiple of BlockSize, so the place in
    // the key comes from the offset. XOR undoes itself, which lets both directions use this
    // function.
    qsizetype j = static_cast<qsizetype>(offset % Container::BlockSize);
    for (qsizetype i = 0; i < data.size(); ++i) {
        d[i] ^= k[j];
        if (++j == Container::BlockSize)
            j = 0;
    }
}

// Feeds the content and the trailer through the coder block by block.
template <typename Sink> void encode(QByteArrayView content, std::int64_t stamp, Sink&& sink) {
    // One packer serves both parts, so a run at the content's end may go on into the trailer.
    RunPacker packer;
    QByteArray block;
    const QByteArray t = trailer(stamp);
    for (QByteArrayView part : {content, QByteArrayView(t)}) {
        for (qsizetype at = 0; at < part.size(); at += Container::BlockSize) {
            const qsizetype n = std::min(Container::BlockSize, part.size() - at);
            block.clear();
            packer.pack(reinterpret_cast<const std::uint8_t*>(part.data() + at), n, block);
            // The sink may change the block in place, as it is cleared before its next use. A
            // block swallowed by a run can be empty.
            sink(block);
        }
    }
    block.clear();
    packer.finish(block);
    sink(block);
}

// Checks the trailer and cuts it off; nothing when it does not match.
std::optional<QByteArray> withoutTrailer(QByteArray decoded) {
    if (decoded.size() < Container::TrailerSize)
        return std::nullopt;
    ByteReader r(QByteArrayView(decoded).last(Container::TrailerSize));
    r.i64(); // the format number is not checked
    const std::int64_t a = r.i64();
    const std::int64_t b = r.i64();
    if (a != b)
        return std::nullopt;
    // A wrong key garbles the run code, which then often ends in a run of one
    // byte: two copies that agree because they are one byte repeated are no
    // check value a writer makes (a clock's milliseconds never are).
    const QByteArrayView copy = QByteArrayView(decoded).last(16).first(8);
    if (std::all_of(copy.begin(), copy.end(), [&](char c) { return c == copy.front(); }))
        return std::nullopt;
    decoded.truncate(decoded.size() - Container::TrailerSize);
    return decoded;
}

[[noreturn]] void tooBig() {
    throw ProgramError(QStringLiteral("Файл проекта повреждён: содержимое слишком велико."));
}
} // namespace

QByteArray EncodeContainer(QByteArrayView content, QByteArrayView keyText, std::int64_t stamp) {
    if (content.size() > Container::contentLimit())
        throw ProgramError(contentTooLargeMessage(QString()));
    QByteArray file;
    encode(content, stamp, [&](QByteArray& block) { file.append(block); });
    // Scrambled once whole, so a short file needs only as much of the stream as it has bytes.
    scramble(file, MakeKeyStream(keyText, std::min(file.size(), Container::BlockSize)), 0);
    return file;
}

// Fails in two ways: content past the limit throws, a trailer that does not match gives nullopt.
std::optional<QByteArray> DecodeContainer(QByteArrayView file, QByteArrayView keyText) {
    // A short file needs only as much of the stream as it has bytes.
    const QByteArray key = MakeKeyStream(keyText, std::min(file.size(), Container::BlockSize));
    QByteArray decoded;
    RunUnpacker unpacker;
    QByteArray block;
    for (qsizetype at = 0; at < file.size(); at += Container::BlockSize) {
        block = file.sliced(at, std::min(Container::BlockSize, file.size() - at)).toByteArray();
        scramble(block, key, at);
        if (!unpacker.unpack(reinterpret_cast<const std::uint8_t*>(block.constData()), block.size(), decoded,
                             Container::contentLimit() + Container::TrailerSize))
            tooBig();
    }
    return withoutTrailer(std::move(decoded));
}

void WriteContainer(const QString& fileName, QByteArrayView content, QByteArrayView keyText,
                    std::int64_t stamp, Durability durability) {
    // Refused before the file is begun: the kept file stays as it was.
    if (content.size() > Container::contentLimit())
        throw ProgramError(contentTooLargeMessage(fileName));
    // Made before the file is begun, so an empty key throws first. The packed size is not known
    // yet.
    const QByteArray key = MakeKeyStream(keyText);
    SaveFile file(fileName, durability);
    qint64 written = 0;
    encode(content, stamp, [&](QByteArray& block) {
        if (block.isEmpty())
            return;
        scramble(block, key, written);
        file.write(block);
        // Counts packed bytes, not content bytes, because the key is laid over the file as stored.
        written += block.size();
    });
    file.commit();
}

std::optional<QByteArray> ReadContainer(const QString& fileName, QByteArrayView keyText) {
    const QByteArray key = MakeKeyStream(keyText);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ProgramError(fileFailureMessage(QStringLiteral("открыть файл"), fileName, file.errorString()));
    QByteArray decoded;
    RunUnpacker unpacker;
    QByteArray block(Container::BlockSize, Qt::Uninitialized);
    qint64 offset = 0;
    for (;;) {
        const qint64 n = file.read(block.data(), Container::BlockSize);
        if (n < 0)
            throw ProgramError(
                fileFailureMessage(QStringLiteral("прочитать файл"), fileName, file.errorString()));
        if (n == 0)
            break;
        // A copy, so that `block` keeps its full size for the next read.
        QByteArray part = block.first(n);
        scramble(part, key, offset);
        // Advances by what was really read, so a short read does not shift the key.
        offset += n;
        if (!unpacker.unpack(reinterpret_cast<const std::uint8_t*>(part.constData()), part.size(), decoded,
                             Container::contentLimit() + Container::TrailerSize))
            tooBig();
    }
    return withoutTrailer(std::move(decoded));
}
