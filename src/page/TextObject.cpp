#include "TextObject.h"

#include "ObjectNames.h"
#include "ObjectPainter.h"
#include "page/FrameGeometry.h"

#include <algorithm>

#include <cmath>

std::unique_ptr<TPageObject> newTextLabel(QPoint at) {
    auto o = std::make_unique<TPageObject>(ObjectClass::Label);
    o->left = at.x();
    o->top = at.y();
    o->width = 120;
    o->height = 30;
    o->name = NewObjectName();
    o->label.caption = QStringLiteral("Текст");
    o->label.parentFont = false;
    o->label.font.setSize(9);
    autoSizeLabel(*o);
    return o;
}

void applyFrameToLabel(TPageObject& label, const QRect& frame) {
    const QRect box = Frame::inside(frame);
    if (box.size() != label.bounds().size()) {
        // The font follows the height: the largest size whose text fits the new
        // height, never larger when the height shrank nor smaller when it grew,
        // so a drag that changes only the width keeps the font.
        const int before = paintedPointSize(label.label.font);
        int points = before;
        if (box.height() != label.height) {
            points = fittingPointSize(label, box.size());
            points = box.height() < label.height ? std::min(points, before) : std::max(points, before);
        }
        if (points != before)
            label.label.font.setSize(points);
        // The label keeps the size it was given; its text no longer resizes it.
        label.label.autoSize = false;
        label.width = box.width();
        label.height = box.height();
    }
    label.left = box.left();
    label.top = box.top();
}

void fitLabelToText(TPageObject& label, QSize sheet) {
    if (label.label.autoSize) {
        autoSizeLabel(label);
    } else {
        // A label of a size of its own grows to hold its text, but not past the
        // sheet's right or bottom edge; it never shrinks.
        const QSize need = measureLabel(label);
        label.width = std::max(label.width, std::min(need.width(), sheet.width() - label.left));
        label.height = std::max(label.height, std::min(need.height(), sheet.height() - label.top));
    }
    // An emptied text stays one line high and as wide, so it can still be seen
    // framed and grabbed.
    if (withLineFeeds(label.label.caption).trimmed().isEmpty())
        label.width = std::max(label.width, label.height);
}

QString captionFromEditor(const QString& editorText) {
    QString s = editorText;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

QString withLineFeeds(const QString& text) {
    if (!text.contains(u'\r'))
        return text;
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString editorFromCaption(const QString& caption) {
    return withLineFeeds(caption);
}
