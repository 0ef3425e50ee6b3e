#pragma once

#include "base/Color.h"
#include "base/FontFace.h"
#include "base/Picture.h"
#include "page/ObjectKind.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

// Enumerations of the objects' properties. Their members are declared in the
// order in which project files name them, so the ordinal is the stored order.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };
enum class TFontPitch { fpDefault, fpVariable, fpFixed };
enum class TFontQuality {
    fqDefault,
    fqDraft,
    fqProof,
    fqNonAntialiased,
    fqAntialiased,
    fqCleartype,
    fqCleartypeNatural
};
// Font style is a set: bit n stands for the n-th member.
enum TFontStyleBit { fsBold = 1, fsItalic = 2, fsStrikeOut = 4, fsUnderline = 8 };
enum class TShapeType {
    stRectangle,
    stSquare,
    stRoundRect,
    stRoundSquare,
    stEllipse,
    stCircle,
    stSquaredDiamond,
    stDiamond,
    stTriangle
};
enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum class TBevelStyle { bsLowered, bsRaised };
enum class TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross,
    bsImage,
    bsPattern
};
enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psinsideFrame, psPattern, psClear };

// The stored name of an object class ("TLabel", …).
const char* className(ObjectClass c);

// A font. Height is in pixels, negative for the character height; 0 is the default size.
struct TFont {
    int charSet = 1; // DEFAULT_CHARSET
    TColor color = clDefault;
    int height = 0;
    QString name = defaultFaceName();
    int orientation = 0;
    TFontPitch pitch = TFontPitch::fpDefault;
    TFontQuality quality = TFontQuality::fqDefault;
    int style = 0; // TFontStyleBit set

    // Size in points at 96 dots per inch: Size = round(-Height * 72 / 96), halves away from zero.
    int size() const;
    void setSize(int points);
    bool operator==(const TFont&) const = default;
};

struct TLabelProps {
    TAlign align = TAlign::alNone;
    TAlignment alignment = TAlignment::taLeftJustify;
    bool autoSize = true;
    QString caption;
    // The background: clNone is transparent, any other colour paints an opaque box.
    TColor color = clNone;
    TFont font;
    TTextLayout layout = TTextLayout::tlTop;
    bool parentColor = true;
    bool parentFont = true;
    bool transparent = true;
    bool wordWrap = false;

    bool isOpaque() const { return color != clNone && color != clDefault; }
};

struct TBorderSpacing {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct TImageProps {
    TAlign align = TAlign::alNone;
    bool autoSize = false;
    TBorderSpacing borderSpacing;
    bool center = false;
    TPicture picture;
    bool proportional = false;
    bool stretch = false;
    bool transparent = false;
};

struct TShapeProps {
    TColor brushColor = clWhite;
    TBrushStyle brushStyle = TBrushStyle::bsSolid;
    TColor penColor = clBlack;
    TPenStyle penStyle = TPenStyle::psSolid;
    int penWidth = 1;
    TShapeType shape = TShapeType::stRectangle;
};

struct TBevelProps {
    TBevelShape shape = TBevelShape::bsBox;
    TBevelStyle style = TBevelStyle::bsLowered;
};

// One visual object of the sheet: plain data, painted by paintObject().
// Only the properties of its own class are meaningful.
struct TPageObject {
    explicit TPageObject(ObjectClass c) : objectClass(c) {}

    ObjectClass objectClass;
    QString name;
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;

    TLabelProps label;
    TImageProps image;
    TShapeProps shape;
    TBevelProps bevel;

    QRect bounds() const { return QRect(left, top, width, height); }
    void setBounds(const QRect& r) {
        left = r.left();
        top = r.top();
        width = r.width();
        height = r.height();
    }
};
