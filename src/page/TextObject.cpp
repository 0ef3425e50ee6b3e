#include "TextObject.h"

#include "ObjectNames.h"
#include "ObjectPainter.h"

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
    const int h = label.height;
    const int fh = frame.height();
    if ((h - fh < -4 || h - fh > 4) && h > 0) {
        const double ratio = double(fh) / h;
        // Scaling starts from the size the text is painted at: a font with no
        // height of its own is painted at the default size, not at 0.
        const double scaled = std::trunc(paintedPointSize(label.label.font) * ratio);
        // A size of 0 would mean "the default size"; the smallest real size is 1.
        label.label.font.setSize(static_cast<int>(std::clamp(scaled, 1.0, 4000.0)));
    }
    label.left = frame.left() + 2;
    label.top = frame.top() + 2;
    autoSizeLabel(label);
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
