#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// "ID" and 32 upper-case hexadecimal digits of a fresh GUID.
QString NewObjectName();
// Milliseconds since 1 January 0001 (day 1) in local time, low 32 bits.
std::int32_t CreationStamp();
std::int32_t CreationStampAt(const QDateTime& localTime);
