#pragma once

#include "page/PageObject.h"

#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

class QFontDialog;
class QPushButton;

// The font a label's font is shown with in the font dialog. Its style name is
// one the family really has (for example "Book" rather than "Normal"), so the
// dialog's style list starts on the label's own style and not on the first one
// that merely comes close.
QFont dialogFontOf(const TFont& font);

// The label's font after the dialog chose `chosen`. What the user left as it
// was stays exactly as stored: the face name ("default" too), the height (also
// a height of 0) and the other fields of `initial`.
TFont fontFromDialog(const QFont& chosen, const TFont& initial);

// Qt's font dialog with a button for the colour the text is drawn in, so font
// and colour are chosen as a whole.
class FontColorDialog : public QDialog {
public:
    using ColorChooser = std::function<std::optional<TColor>(TColor)>;
    FontColorDialog(const TFont& initial, ColorChooser chooseColor, QWidget* parent = nullptr);

    TFont chosenFont() const;
    void setColor(TColor color);
    QFontDialog* fontDialog() const { return m_fonts; }
    QPushButton* colorButton() const { return m_colorButton; }

private:
    void showColor();

    TFont m_initial;
    TColor m_color;
    ColorChooser m_chooseColor;
    QFontDialog* m_fonts = nullptr;
    QPushButton* m_colorButton = nullptr;
};
