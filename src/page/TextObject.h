#pragma once

#include "PageObject.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>

// A new text label at `at`: "Текст" in a 9-point font of its own, transparent,
// sized to its text.
std::unique_ptr<TPageObject> newTextLabel(QPoint at);

// Applies the selection frame to a label: the label takes the rectangle inside
// the frame. When its size changes it keeps that size from then on (no longer
// sized by its text), and when its height changes its font becomes the largest
// whose text fits the new height — not larger when the height shrank, not
// smaller when it grew.
void applyFrameToLabel(TPageObject& label, const QRect& frame);

// After the text or the font changed: an auto-sized label sizes itself to its
// text; one of a size of its own grows to hold its text, up to the sheet's
// right and bottom edges (`sheet`), and never shrinks. A label with no text
// but blanks stays at least as wide as it is high.
void fitLabelToText(TPageObject& label, QSize sheet);

// The text with every line end ("\r\n", "\n" or a lone "\r") as "\n".
QString withLineFeeds(const QString& text);

// The editor works with "\n"; a label's lines are separated by CR LF.
QString captionFromEditor(const QString& editorText);
QString editorFromCaption(const QString& caption);
