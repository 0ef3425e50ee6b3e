#pragma once

#include "PageObject.h"

#include <QPoint>
#include <QRect>
#include <memory>

// A new text label at `at`: "Текст" in a 9-point font of its own, transparent,
// sized to its text.
std::unique_ptr<TPageObject> newTextLabel(QPoint at);

// Applies the selection frame to a label: the font is scaled by the frame's
// height when the frame differs from the label by more than 4 pixels, and the
// label moves inside the frame; it then sizes itself to its text again.
void applyFrameToLabel(TPageObject& label, const QRect& frame);

// The text with every line end ("\r\n", "\n" or a lone "\r") as "\n".
QString withLineFeeds(const QString& text);

// The editor works with "\n"; a label's lines are separated by CR LF.
QString captionFromEditor(const QString& editorText);
QString editorFromCaption(const QString& caption);
