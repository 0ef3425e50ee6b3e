#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// "ID" and 32 upper-case hexadecimal digits of a fresh GUID.
QString NewObjectName();
// Milliseconds since 1 January 0001 (day 1) in local time, low 32 bits.
std::int32_t CreationStamp();
std::int32_t CreationStampAt(const QDateTime& localTime);

class TObjectTree;
class TObjectNode;
// Names a node just added to the tree the way every new element is named:
// `caption`, "_" and the node's position in the tree's pre-order, with a
// fresh creation stamp as its state number.
void NameNewElement(TObjectTree& tree, TObjectNode* node, const QString& caption);

// An element's name is one line: every control character (a line break, a tab …)
// becomes a space.
QString elementName(const QString& text);

// The name an element gets when it changes to the kind captioned `caption`:
// the caption with the number the old name ends in ("Квадрат_7" becomes
// "Треугольник_7"), or with `number` when the old name ends in none.
QString nameForKind(const QString& name, const QString& caption, int number);

// The name a pasted or duplicated element gets: the original's name without the
// number it ends in, then "_" and `number` ("Текст_420" becomes "Текст_7").
QString nameForCopy(const QString& name, int number);
