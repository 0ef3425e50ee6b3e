/*
 * Lets the user choose a label's font and colour in one dialog, translating between the stored
 * TFont and Qt's QFont. On the way in, dialogFontOf() builds the font to show; on the way out,
 * fontFromDialog() compares the choice with what was shown and changes name and size only where
 * they differ. QFont has no colour, so the dialog keeps it separately and adds it to the result at
 * the end.
 */
#include "FontDialog.h"

#include "base/FontFace.h"
#include "page/ObjectPainter.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

namespace {
// The family's style with the wanted slant whose weight comes nearest; empty
// when the family is unknown. Oblique counts as slanted (QFontDatabase::italic
// knows only "Italic"), and of equal matches the plainest, shortest name wins,
// so "Book" is taken before "Condensed".
QString styleNameFor(const QString& family, bool bold, bool italic) {
    const int wanted = bold ? QFont::Bold : QFont::Normal;
    QString best;
    int bestDistance = 0;
    for (const QString& style : QFontDatabase::styles(family)) {
        // A size has to be given, but slant and weight do not depend on it.
        const QFont f = QFontDatabase::font(family, style, 12);
        if ((f.style() != QFont::StyleNormal) != italic)
            continue;
        const int distance = std::abs(f.weight() - wanted);
        // The first candidate is taken whatever its distance, because bestDistance starts at 0 and
        // nothing could beat that. With 400 wanted, weights of 300, 400 and 700 give distances of
        // 100, 0 and 300, so the second wins.
        if (best.isEmpty() || distance < bestDistance ||
            (distance == bestDistance && style.size() < best.size())) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

// bold() is true for any weight above medium, so a semi-bold face is also stored as fsBold;
// TFont's style bits know only on and off.
int styleBits(const QFont& f) {
    return (f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0) |
           (f.strikeOut() ? fsStrikeOut : 0);
}
} // namespace

QFont dialogFontOf(const TFont& font) {
    QFont f(fontFamilyOf(font.name));
    // The painted size is shown, and fontFromDialog() compares with the same value, so an
    // untouched size is recognised.
    f.setPointSize(paintedPointSize(font));
    const bool bold = font.style & fsBold;
    const bool italic = font.style & fsItalic;
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    f.setUnderline(font.style & fsUnderline);
    f.setStrikeOut(font.style & fsStrikeOut);
    const QString style = styleNameFor(f.family(), bold, italic);
    // Qt prefers a style name over weight and slant when it matches a font. If none was found, the
    // weight and slant set above still decide.
    if (!style.isEmpty())
        f.setStyleName(style);
    return f;
}

TFont fontFromDialog(const QFont& chosen, const TFont& initial) {
    TFont out = initial;
    // Compared with the family that was shown, not with the stored name: if "default" was shown as
    // some family and that family comes back, "default" stays.
    if (chosen.family() != fontFamilyOf(initial.name))
        out.name = chosen.family();
    // pointSize() is -1 for a font sized in pixels; the shown size then stands in, and the stored
    // height is left alone.
    const int points = chosen.pointSize() > 0 ? chosen.pointSize() : paintedPointSize(initial);
    if (points != paintedPointSize(initial))
        out.setSize(points);
    // Unlike name and size, the style bits are rebuilt outright from the choice.
    out.style = styleBits(chosen);
    return out;
}

FontColorDialog::FontColorDialog(const TFont& initial, ColorChooser chooseColor, QWidget* parent)
    : QDialog(parent), m_initial(initial), m_color(initial.color), m_chooseColor(std::move(chooseColor)) {
    setWindowTitle(QStringLiteral("Шрифт"));
    auto* layout = new QVBoxLayout(this);
    // Qt's own dialog serves as the font part; its buttons are ours.
    m_fonts = new QFontDialog(this);
    // A QFontDialog is a window by default; as a plain widget it can sit inside this layout.
    m_fonts->setWindowFlags(Qt::Widget);
    // A native dialog could not be embedded, so Qt's own is required.
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setCurrentFont(dialogFontOf(initial));
    layout->addWidget(m_fonts);
    // Escape or Return inside the font part would close only that part and
    // leave an empty window: they end the whole dialog instead.
    connect(m_fonts, &QDialog::rejected, this, &QDialog::reject);
    connect(m_fonts, &QDialog::accepted, this, &QDialog::accept);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(QStringLiteral("Цвет текста:"), this));
    m_colorButton = new QPushButton(QStringLiteral("Цвет…"), this);
    m_colorButton->setObjectName(QStringLiteral("FontColorButton"));
    colorRow->addWidget(m_colorButton);
    colorRow->addStretch();
    layout->addLayout(colorRow);
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        if (!m_chooseColor)
            return;
        // No value means the colour choice was cancelled, and the present colour stays.
        if (const auto c = m_chooseColor(m_color))
            setColor(*c);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Draws the first swatch; the button must exist by now.
    showColor();
}

TFont FontColorDialog::chosenFont() const {
    TFont out = fontFromDialog(m_fonts->currentFont(), m_initial);
    // fontFromDialog() carries over the initial colour, so the chosen one has to be put in
    // afterwards.
    out.color = m_color;
    return out;
}

void FontColorDialog::setColor(TColor color) {
    m_color = color;
    showColor();
}

void FontColorDialog::showColor() {
    QPixmap swatch(16, 16);
    swatch.fill(toQColor(m_color, Qt::black));
    m_colorButton->setIcon(QIcon(swatch));
}
