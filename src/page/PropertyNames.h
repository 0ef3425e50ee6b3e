#pragma once

#include "base/Color.h"

#include <utility>

// The names project files give to colours, character sets and the members of
// the objects' enumerations. Enumeration members are in declaration order: the
// index is the enum's value.
namespace PropertyNames {

inline constexpr std::pair<TColor, const char*> ColorNames[] = {
    {0x000000, "clBlack"},      {0x000080, "clMaroon"},    {0x008000, "clGreen"}, {0x008080, "clOlive"},
    {0x800000, "clNavy"},       {0x800080, "clPurple"},    {0x808000, "clTeal"},  {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},     {0x0000FF, "clRed"},       {0x00FF00, "clLime"},  {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},       {0xFF00FF, "clFuchsia"},   {0xFFFF00, "clAqua"},  {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"},   {0xF0FBFF, "clCream"}, {0xA4A0A0, "clMedGray"},
    {0x1FFFFFFF, "clNone"},     {0x20000000, "clDefault"},
};

inline constexpr std::pair<int, const char*> CharSetNames[] = {
    {0, "ANSI_CHARSET"},      {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},      {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},   {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},  {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};

inline constexpr const char* AlignNames[] = {"alNone",  "alTop",    "alBottom", "alLeft",
                                             "alRight", "alClient", "alCustom"};
inline constexpr const char* AlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};
inline constexpr const char* LayoutNames[] = {"tlTop", "tlCenter", "tlBottom"};
inline constexpr const char* PitchNames[] = {"fpDefault", "fpVariable", "fpFixed"};
inline constexpr const char* QualityNames[] = {"fqDefault",         "fqDraft",       "fqProof",
                                               "fqNonAntialiased",  "fqAntialiased", "fqCleartype",
                                               "fqCleartypeNatural"};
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

} // namespace PropertyNames
