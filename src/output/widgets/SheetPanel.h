#pragma once

#include "ui/ToolPanel.h"

class QDoubleSpinBox;
class QMenu;
class QToolButton;

// sheetToolPanel "Лист": the sheet's width and height in centimetres, its
// orientation, the standard sizes, the detail scale, the background and
// trimming. The fields are set without reporting a change (the sheet shows
// them, it is not changed by them); what the user types and presses is reported.
class SheetPanel : public ToolPanel {
    Q_OBJECT
public:
    explicit SheetPanel(QWidget* parent);

    double widthCm() const;
    double heightCm() const;
    void setSizeCm(double width, double height);
    // sheetLandscapeButton is down for a landscape sheet, sheetPortraitButton for a portrait one.
    void setLandscape(bool landscape);
    bool landscapeShown() const;

    // The window's menus and its trimming action, placed on the panel's buttons.
    void setCommands(QMenu* standardSizes, QMenu* background, QAction* trim);

    QDoubleSpinBox* widthField() const { return m_width; }
    QDoubleSpinBox* heightField() const { return m_height; }

signals:
    void sizeEdited();
    void landscapeClicked();
    void portraitClicked();
    void detailScaleClicked(); // detailScaleMenuButton

private:
    QDoubleSpinBox* m_width;  // sheetWidthField
    QDoubleSpinBox* m_height; // sheetHeightField
    QToolButton* m_landscape; // sheetLandscapeButton
    QToolButton* m_portrait;  // sheetPortraitButton
    QToolButton* m_standard;
    QToolButton* m_background;
    QToolButton* m_trim;
};

// The largest number the width and height fields let be typed; the sheet takes at most TSheet::MaxSizeCm.
inline constexpr double TypedSideLimitCm = 99999;

// A field of centimetres of the sheet panel and the margins box: 0 to 1000, step 1, two decimals.
QDoubleSpinBox* newCentimetreField(const char* name, QWidget* parent);
