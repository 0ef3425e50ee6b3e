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
