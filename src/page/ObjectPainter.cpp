#include "ObjectPainter.h"

#include "BevelPainter.h"
#include "ObjectTree.h"
#include "ShapePainter.h"
#include "TextObject.h"
#include "base/FontFace.h"

#include <QCache>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int DefaultPixelSize = 12; // 9 points at 96 dots per inch

// A label's font and metrics, kept while consecutive labels share a font (the
// labels of a calendar mostly do), so painting many labels builds few fonts;
// with them the advances of the lines drawn in that font, as a calendar draws
// the same dates and names again and again.
class FontCache {
public:
    struct Entry {
        TFont key;
        QFont font;
        QFontMetrics metrics;
        QHash<QString, int> advances = {};

        int advance(const QString& line) {
            if (const auto it = advances.constFind(line); it != advances.constEnd())
                return *it;
            const int a = metrics.horizontalAdvance(line);
            // The line may share its characters with a caption: the key gets its own.
            advances.insert(QString(line.constData(), line.size()), a);
            return a;
        }
    };

    Entry& get(const TFont& f) {
        if (!m_entry || !sameFace(m_entry->key, f)) {
            const QFont font = qFontOf(f);
            m_entry.emplace(Entry{f, font, QFontMetrics(font)});
        }
        return *m_entry;
    }

    // Everything but the colour decides the glyphs.
    static bool sameFace(const TFont& a, const TFont& b) {
        return a.height == b.height && a.style == b.style && a.quality == b.quality && a.pitch == b.pitch &&
               a.charSet == b.charSet && a.orientation == b.orientation && a.name == b.name;
    }

private:
    std::optional<Entry> m_entry;
};

// Calls f(line) for every line of `text`; the lines share the text's characters.
template <typename F> void forEachLine(const QString& text, F f) {
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        f(QString::fromRawData(s + start, i - start));
        if (c == u'\r' && i + 1 < n && s[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    f(start == 0 ? text : QString::fromRawData(s + start, n - start));
}

QSize measure(const QString& caption, const QFontMetrics& fm) {
    int lines = 0, width = 0;
    forEachLine(caption, [&](const QString& line) {
        ++lines;
        if (!line.isEmpty())
            width = std::max(width, fm.horizontalAdvance(line));
    });
    return QSize(width, lines * fm.lineSpacing());
}

int alignedX(TAlignment a, int left, int width, int advance) {
    switch (a) {
    case TAlignment::taCenter:
        return left + (width - advance) / 2;
    case TAlignment::taRightJustify:
        return left + width - advance;
    case TAlignment::taLeftJustify:
        break;
    }
    return left;
}

int alignedY(TTextLayout l, int top, int height, int block) {
    switch (l) {
    case TTextLayout::tlCenter:
        return top + (height - block) / 2;
    case TTextLayout::tlBottom:
        return top + height - block;
    case TTextLayout::tlTop:
        break;
    }
    return top;
}

// Word-wrapped text is laid out by Qt within the label's width.
void paintWrappedText(QPainter& p, const TLabelProps& l, const QRect& b) {
    const QString text = withLineFeeds(l.caption);
    int flags = Qt::TextWordWrap;
    flags |= l.alignment == TAlignment::taCenter         ? Qt::AlignHCenter
             : l.alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                         : Qt::AlignLeft;
    flags |= l.layout == TTextLayout::tlCenter   ? Qt::AlignVCenter
             : l.layout == TTextLayout::tlBottom ? Qt::AlignBottom
                                                 : Qt::AlignTop;
    p.drawText(b, flags, text);
}

void paintLabel(QPainter& p, const TPageObject& o, FontCache& fonts) {
    const TLabelProps& l = o.label;
    const QRect b = o.bounds();
    if (l.isOpaque())
        p.fillRect(b, toQColor(l.color));
    const QColor ink = toQColor(l.font.color, Qt::black);
    if (l.caption.isEmpty() || ink.alpha() == 0)
        return;
    FontCache::Entry& f = fonts.get(l.font);
    p.setFont(f.font);
    p.setPen(ink);
    if (l.wordWrap) {
        paintWrappedText(p, l, b);
        return;
    }

    // First pass: the advance of every line, for the alignment and to see
    // whether the text overflows the bounds (only then is it clipped).
    QVarLengthArray<int, 16> advances;
    int widest = 0;
    forEachLine(l.caption, [&](const QString& line) {
        const int a = line.isEmpty() ? 0 : f.advance(line);
        advances.append(a);
        widest = std::max(widest, a);
    });
    const int spacing = f.metrics.lineSpacing();
    const int block = static_cast<int>(advances.size()) * spacing;
    const bool clip = widest > b.width() || block > b.height();
    if (clip) {
        p.save();
        p.setClipRect(b, Qt::IntersectClip);
    }
    int y = alignedY(l.layout, b.top(), b.height(), block) + f.metrics.ascent();
    qsizetype i = 0;
    forEachLine(l.caption, [&](const QString& line) {
        const int advance = advances[i++];
        if (advance > 0)
            p.drawText(QPoint(alignedX(l.alignment, b.left(), b.width(), advance), y), line);
        y += spacing;
    });
    if (clip)
        p.restore();
}

// Where the picture goes inside the bounds, following the image's stretch,
// proportional and center switches.
QRect pictureRect(const TImageProps& im, const QRect& b, QSize picture) {
    int w = picture.width(), h = picture.height();
    bool centred = im.center;
    if (im.stretch || (im.proportional && (w > b.width() || h > b.height()))) {
        if (im.proportional && w > 0 && h > 0) {
            int fw = b.width();
            int fh = static_cast<int>(qint64(h) * fw / w);
            if (fh > b.height()) {
                fh = b.height();
                fw = static_cast<int>(qint64(w) * fh / h);
            }
            w = fw;
            h = fh;
            centred = true;
        } else {
            w = b.width();
            h = b.height();
        }
    }
    QRect r(b.left(), b.top(), w, h);
    if (centred)
        r.moveTo(b.left() + (b.width() - w) / 2, b.top() + (b.height() - h) / 2);
    return r;
}

void paintImage(QPainter& p, const TPageObject& o) {
    const TImageProps& im = o.image;
    if (im.picture.isEmpty() || o.width <= 0 || o.height <= 0)
        return;
    const QImage& picture = im.picture.image;
    const QImage source = im.transparent ? transparentPicture(picture) : picture;
    const QRect b = o.bounds();
    const QRect target = pictureRect(im, b, source.size());
    if (target.size() == source.size()) {
        // Natural size: only the part inside the bounds shows.
        const QRect visible = target & b;
        if (!visible.isEmpty())
            p.drawImage(visible.topLeft(), source, visible.translated(-target.topLeft()));
        return;
    }
    if (target.isEmpty())
        return;
    const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(target, source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void paint(QPainter& p, const TPageObject& o, FontCache& fonts) {
    if (!o.visible)
        return;
    switch (o.objectClass) {
    case ObjectClass::Label:
        paintLabel(p, o, fonts);
        break;
    case ObjectClass::Image:
        paintImage(p, o);
        break;
    case ObjectClass::Shape:
        paintShape(p, o.bounds(), o.shape);
        break;
    case ObjectClass::Bevel:
        paintBevel(p, o.bounds(), o.bevel.shape, o.bevel.style);
        break;
    }
}

} // namespace

QFont qFontOf(const TFont& f) {
    QFont q;
    q.setFamily(fontFamilyOf(f.name));
    q.setPixelSize(f.height < 0 ? -f.height : f.height > 0 ? f.height : DefaultPixelSize);
    q.setBold(f.style & fsBold);
    q.setItalic(f.style & fsItalic);
    q.setUnderline(f.style & fsUnderline);
    q.setStrikeOut(f.style & fsStrikeOut);
    q.setStyleStrategy(f.quality == TFontQuality::fqNonAntialiased ? QFont::NoAntialias
                                                                   : QFont::PreferAntialias);
    // Unhinted glyphs advance the same on every machine and at every scale,
    // so measured sizes and calendar layouts do not depend on the desktop.
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

int paintedPointSize(const TFont& f) {
    const int pixels = f.height < 0 ? -f.height : f.height > 0 ? f.height : DefaultPixelSize;
    return static_cast<int>(std::lround(pixels * 72.0 / 96.0));
}

namespace {
// The size of a caption wrapped at words within `width`, as paintWrappedText
// lays it out; a word longer than the width makes it wider.
QSize wrappedSize(const QString& caption, const QFontMetrics& fm, int width) {
    const QRect room(0, 0, std::max(width, 1), 1 << 24);
    return fm.boundingRect(room, Qt::TextWordWrap, withLineFeeds(caption)).size();
}

QSize measureWith(const TPageObject& label, const QFontMetrics& fm) {
    if (label.label.wordWrap)
        return QSize(label.width, wrappedSize(label.label.caption, fm, label.width).height());
    return measure(label.label.caption, fm);
}
} // namespace

QSize measureLabel(const TPageObject& label) {
    if (label.label.wordWrap) {
        FontCache fonts;
        return measureWith(label, fonts.get(label.label.font).metrics);
    }
    // The size of a caption in a face is kept for the run (the fonts installed
    // stay the same): building a calendar measures the same dates and names
    // many times over.
    struct Measured {
        TFont face;
        QSize size;
    };
    static QMutex mutex;
    static QMultiHash<QString, Measured> known; // by caption
    const TFont& face = label.label.font;
    const QString& caption = label.label.caption;
    {
        const QMutexLocker lock(&mutex);
        for (auto it = known.constFind(caption); it != known.constEnd() && it.key() == caption; ++it)
            if (FontCache::sameFace(it->face, face))
                return it->size;
    }
    FontCache fonts;
    const QSize size = measure(caption, fonts.get(face).metrics);
    const QMutexLocker lock(&mutex);
    constexpr qsizetype MaxKept = 20000;
    if (known.size() >= MaxKept)
        known.clear();
    known.insert(caption, Measured{face, size});
    return size;
}

void autoSizeLabel(TPageObject& label) {
    if (!label.label.autoSize)
        return;
    const QSize s = measureLabel(label);
    label.width = s.width();
    label.height = s.height();
}

int fittingPointSize(const TPageObject& label, QSize box) {
    TPageObject probe(ObjectClass::Label);
    probe.label = label.label;
    probe.width = box.width();
    const auto fits = [&](int points) {
        probe.label.font.setSize(points);
        const QFontMetrics fm(qFontOf(probe.label.font));
        if (!probe.label.wordWrap)
            return measure(probe.label.caption, fm).height() <= box.height();
        // Wrapped, no word may stick out of the width either.
        const QSize s = wrappedSize(probe.label.caption, fm, box.width());
        return s.height() <= box.height() && s.width() <= box.width();
    };
    // The text's height grows with the size: the largest size that fits is found by halving.
    int low = 1, high = MaxFittedPointSize;
    if (!fits(low))
        return low;
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

void paintObject(QPainter& painter, const TPageObject& object) {
    FontCache fonts;
    paint(painter, object, fonts);
}

void paintObjects(QPainter& painter, const TObjectTree& tree, const QRect& exposed) {
    FontCache fonts;
    tree.forEach([&](TObjectNode* node) {
        if (!isVisualKind(node->kind) || !node->object)
            return;
        const TPageObject& o = *node->object;
        if (!o.visible)
            return;
        const int m = o.objectClass == ObjectClass::Shape ? std::max(o.shape.penWidth, 0) : 0;
        if (o.bounds().adjusted(-m, -m, m, m).intersects(exposed))
            paint(painter, o, fonts);
    });
}

// The converted copies are cached by the picture's key, so repainting a
// sheet does not convert its pictures again.
QImage transparentPicture(const QImage& image) {
    if (image.isNull() || image.hasAlphaChannel())
        return image;
    static QMutex mutex;
    static QCache<qint64, QImage> cache(64 * 1024); // cost in KiB
    const QMutexLocker lock(&mutex);
    if (const QImage* hit = cache.object(image.cacheKey()))
        return *hit;
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = copy.pixel(0, copy.height() - 1);
    for (int y = 0; y < copy.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    const qsizetype cost = std::max<qsizetype>(1, copy.sizeInBytes() / 1024);
    cache.insert(image.cacheKey(), new QImage(copy), cost);
    return copy;
}
