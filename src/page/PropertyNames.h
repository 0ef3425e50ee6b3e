/*
 * Translates between property values and the names they are stored under. Colours and character
 * sets have scattered values, so their tables pair each value with its name; enumerations count up
 * from 0, so a plain list is enough. nameOf() and valueNamed() search the paired tables and
 * memberNamed() the lists, while the small functions at the end bind the first two to a table.
 * Static assertions stop the build when a list and its enumeration differ in length.
 */
#pragma once

#include "base/Color.h"
#include "page/PageObject.h"

#include <QByteArrayView>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

// The names project files give to colours, character sets and the members of
// the objects' enumerations. Enumeration members are in declaration order: the
// index is the enum's value.
namespace PropertyNames {

// Red is in the lowest byte: 0x0000FF is clRed and 0xFF0000 is clBlue. clNone and clDefault lie
// above the 24-bit range, so they cannot be confused with a mixed colour.
inline constexpr std::pair<TColor, const char*> ColorNames[] = {
    {0x000000, "clBlack"},      {0x000080, "clMaroon"},    {0x008000, "clGreen"}, {0x008080, "clOlive"},
    {0x800000, "clNavy"},       {0x800080, "clPurple"},    {0x808000, "clTeal"},  {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},     {0x0000FF, "clRed"},       {0x00FF00, "clLime"},  {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},       {0xFF00FF, "clFuchsia"},   {0xFFFF00, "clAqua"},  {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"},   {0xF0FBFF, "clCream"}, {0xA4A0A0, "clMedGray"},
    {0x1FFFFFFF, "clNone"},     {0x20000000, "clDefault"},
};

// The numbers have gaps, so a value such as 3 has no name here.
inline constexpr std::pair<int, const char*> CharSetNames[] = {
    {0, "ANSI_CHARSET"},      {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},      {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},   {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},  {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};

// Swapping two names in one of these lists changes the value a stored name is read as, and the
// assertions below would not notice, since they compare lengths only.
inline constexpr const char* AlignNames[] = {"alNone",  "alTop",    "alBottom", "alLeft",
                                             "alRight", "alClient", "alCustom"};
inline constexpr const char* AlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};
inline constexpr const char* LayoutNames[] = {"tlTop", "tlCenter", "tlBottom"};
inline constexpr const char* PitchNames[] = {"fpDefault", "fpVariable", "fpFixed"};
inline constexpr const char* QualityNames[] = {"fqDefault",         "fqDraft",       "fqProof",
                                               "fqNonAntialiased",  "fqAntialiased", "fqCleartype",
                                               "fqCleartypeNatural"};
// Here the index is a bit position and not the value: fsStrikeOut is at index 2 and its value is 1
// << 2 = 4.
inline constexpr const char* FontStyleNames[] = {"fsBold", "fsItalic", "fsStrikeOut", "fsUnderline"};
inline constexpr const char* ShapeTypeNames[] = {"stRectangle",      "stSquare",  "stRoundRect",
                                                 "stRoundSquare",    "stEllipse", "stCircle",
                                                 "stSquaredDiamond", "stDiamond", "stTriangle"};
inline constexpr const char* BevelShapeNames[] = {"bsBox",      "bsFrame",     "bsTopLine", "bsBottomLine",
                                                  "bsLeftLine", "bsRightLine", "bsSpacer"};
inline constexpr const char* BevelStyleNames[] = {"bsLowered", "bsRaised"};
inline constexpr const char* BrushStyleNames[] = {"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                                                  "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross",
                                                  "bsImage",     "bsPattern"};
inline constexpr const char* PenStyleNames[] = {"psSolid",      "psDash",        "psDot",     "psDashDot",
                                                "psDashDotDot", "psinsideFrame", "psPattern", "psClear"};

// Each list names every member of its enumeration, up to the last one.
template <class E> constexpr size_t membersUpTo(E last) {
    // Relies on members numbered from 0 without gaps: alCustom is 6, so AlignNames must hold 7
    // names.
    return static_cast<size_t>(last) + 1;
}
// A member added behind the last one named here goes unnoticed until its assertion is moved on to
// it.
static_assert(std::size(AlignNames) == membersUpTo(TAlign::alCustom));
static_assert(std::size(AlignmentNames) == membersUpTo(TAlignment::taCenter));
static_assert(std::size(LayoutNames) == membersUpTo(TTextLayout::tlBottom));
static_assert(std::size(PitchNames) == membersUpTo(TFontPitch::fpFixed));
static_assert(std::size(QualityNames) == membersUpTo(TFontQuality::fqCleartypeNatural));
// Four names give 1 << 3 = 8, the value of fsUnderline.
static_assert(1 << (std::size(FontStyleNames) - 1) == fsUnderline); // bit n is the n-th name
static_assert(std::size(ShapeTypeNames) == membersUpTo(TShapeType::stTriangle));
static_assert(std::size(BevelShapeNames) == membersUpTo(TBevelShape::bsSpacer));
static_assert(std::size(BevelStyleNames) == membersUpTo(TBevelStyle::bsRaised));
static_assert(std::size(BrushStyleNames) == membersUpTo(TBrushStyle::bsPattern));
static_assert(std::size(PenStyleNames) == membersUpTo(TPenStyle::psClear));

// The stored name of a colour or character set; nullptr when the value has none.
template <class T> const char* nameOf(std::span<const std::pair<T, const char*>> table, T value) {
    // A colour such as 0x123456 is in no row and gives nullptr, so callers must be ready to write
    // the value another way.
    for (const auto& [v, name] : table)
        if (v == value)
            return name;
    return nullptr;
}
// The value a stored name stands for; none when the name is not in the table.
template <class T>
std::optional<T> valueNamed(std::span<const std::pair<T, const char*>> table, QByteArrayView name) {
    // Names are compared byte for byte, including case: "clRed" is found, "clred" is not.
    for (const auto& [v, n] : table)
        if (name == QByteArrayView(n))
            return v;
    return std::nullopt;
}
// The index of an enumeration's member by its stored name, which is the member's value.
inline std::optional<int> memberNamed(std::span<const char* const> names, QByteArrayView name) {
    // "alLeft" is at index 3, the value of TAlign::alLeft. The first member gives 0, so callers
    // must test whether there is a result and not whether it is nonzero.
    for (size_t i = 0; i < names.size(); ++i)
        if (name == QByteArrayView(names[i]))
            return static_cast<int>(i);
    return std::nullopt;
}

inline const char* colorName(TColor c) {
    // The type is spelled out because it cannot be deduced from an array that still has to be
    // converted to a span.
    return nameOf<TColor>(ColorNames, c);
}
inline std::optional<TColor> colorNamed(QByteArrayView name) {
    // clBlack gives 0, which is a found colour and differs from no result.
    return valueNamed<TColor>(ColorNames, name);
}
inline const char* charSetName(int charSet) {
    return nameOf<int>(CharSetNames, charSet);
}
inline std::optional<int> charSetNamed(QByteArrayView name) {
    return valueNamed<int>(CharSetNames, name);
}

} // namespace PropertyNames
