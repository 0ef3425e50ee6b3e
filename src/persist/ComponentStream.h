#pragma once

#include "page/PageObject.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// One object's self-describing binary record: "TPF0", the class name, the
// component name, the properties that differ from their defaults (in the order
// of the class's property list), and two closing zero bytes.

// Value type bytes.
namespace ValueType {
constexpr std::uint8_t Int8 = 0x02;
constexpr std::uint8_t Int16 = 0x03;
constexpr std::uint8_t Int32 = 0x04;
constexpr std::uint8_t String = 0x06;
constexpr std::uint8_t Ident = 0x07;
constexpr std::uint8_t False = 0x08;
constexpr std::uint8_t True = 0x09;
constexpr std::uint8_t Binary = 0x0A;
constexpr std::uint8_t Set = 0x0B;
constexpr std::uint8_t LString = 0x0C;
} // namespace ValueType

// Appends the stream of `object` stored under `componentName`.
void WriteComponentStream(QByteArray& out, const TPageObject& object, const QString& componentName);

// Reads one stream, which must fill `bytes` exactly, into `object`: the stored
// class must be the object's class; the component name and the stored
// properties are set, the others keep their values. Throws a ProgramError for
// damaged data; `object` is then left as it was.
void ReadComponentStream(QByteArrayView bytes, TPageObject& object);

// The object class of a stored class name.
std::optional<ObjectClass> objectClassNamed(QByteArrayView name);
