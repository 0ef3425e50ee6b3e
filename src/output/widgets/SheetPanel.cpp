/*
 * Builds the sheet's tool panel and the centimetre field it shares with the margins box. User
 * input leaves the panel as signals without values, so a listener reads widthCm and heightCm back.
 * The sheet's state comes in through setSizeCm and setLandscape, which raise none of the panel's
 * signals. The menus and the trimming action are supplied separately by setCommands.
 */
#include "SheetPanel.h"

#include "ui/Icons.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

QDoubleSpinBox* newCentimetreField(const char* name, QWidget* parent) {
    auto* f = new QDoubleSpinBox(parent);
    f->setObjectName(QString::fromLatin1(name));
    // The spin box clamps to this range, also for values set from code; a caller that needs
    // another one sets it afterwards, as the sheet's sides do.
    f->setRange(0, 1000);
    f->setSingleStep(1);
    f->setDecimals(2);
    f->setLocale(QLocale(QLocale::Russian, QLocale::Russia)); // "21,00", as a Russian system shows it
    f->setKeyboardTracking(false); // the sheet follows a finished number, not every key
    return f;
}

namespace {
QToolButton* textButton(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    QToolButton* b = newToolButton(parent, name);
    b->setText(text);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
} // namespace

SheetPanel::SheetPanel(QWidget* parent) : ToolPanel("sheetToolPanel", "sheetFinishButton", parent) {
    setTitle(QStringLiteral("Лист"));
    m_width = newCentimetreField("sheetWidthField", this);
    m_height = newCentimetreField("sheetHeightField", this);
    // Any number can be typed: the program takes one within the sheet's limits
    // and says what it took, rather than the field dropping a digit unseen.
    for (QDoubleSpinBox* side : {m_width, m_height})
        side->setRange(0, TypedSideLimitCm);
    m_width->setAccessibleName(QStringLiteral("Ширина листа"));
    m_height->setAccessibleName(QStringLiteral("Высота листа"));
    // With keyboard tracking off this comes when typing is finished or the value is stepped, so
    // typing 29 does not report a sheet 2 cm wide on the way.
    connect(m_width, &QDoubleSpinBox::valueChanged, this, &SheetPanel::sizeEdited);
    connect(m_height, &QDoubleSpinBox::valueChanged, this, &SheetPanel::sizeEdited);

    m_landscape = textButton(this, "sheetLandscapeButton", QStringLiteral("Альбомная"),
                             QStringLiteral("Ориентация листа альбомная"));
    m_portrait = textButton(this, "sheetPortraitButton", QStringLiteral("Книжная"),
                            QStringLiteral("Ориентация листа книжная"));
    // A checkable button toggles before clicked is emitted, and nothing here ties the two
    // together. Whoever handles the click has to call setLandscape afterwards, even if the
    // orientation stays the same, or the pair can show both down or both up.
    for (QToolButton* b : {m_landscape, m_portrait})
        b->setCheckable(true);
    // The button shows the orientation the sheet has, not the one Qt toggled to.
    connect(m_landscape, &QToolButton::clicked, this, &SheetPanel::landscapeClicked);
    connect(m_portrait, &QToolButton::clicked, this, &SheetPanel::portraitClicked);

    m_standard = textButton(this, "standardSizeButton", QStringLiteral("Стандарт"),
                            QStringLiteral("Выбор из стандартных размеров листа"));
    // The menu opens on the press itself, so no clicked signal is connected for this button;
    // setCommands gives it its menu.
    m_standard->setPopupMode(QToolButton::InstantPopup);
    auto* scale = newToolButton(this, "detailScaleMenuButton", QStringLiteral("Изменение детализации листа"),
                                commandIcon(QStringLiteral("sheet")));
    connect(scale, &QToolButton::clicked, this, &SheetPanel::detailScaleClicked);
    m_background =
        textButton(this, "backgroundButton", QStringLiteral("Фон"), QStringLiteral("Фон страницы"));
    m_background->setPopupMode(QToolButton::InstantPopup);
    m_trim = newToolButton(this, "trimButton");

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    grid->addWidget(new QLabel(QStringLiteral("Ширина(см)"), this), 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Высота(см)"), this), 1, 0);
    grid->addWidget(m_height, 1, 1);
    grid->addWidget(m_landscape, 0, 2);
    grid->addWidget(m_portrait, 1, 2);
    grid->addWidget(m_standard, 0, 3);
    grid->addWidget(m_background, 1, 3);
    grid->addWidget(scale, 0, 4);
    grid->addWidget(m_trim, 1, 4);
    // The finish button comes from ToolPanel and spans both rows.
    grid->addWidget(finishButton(), 0, 5, 2, 1);
}

double SheetPanel::widthCm() const {
    return m_width->value();
}

double SheetPanel::heightCm() const {
    return m_height->value();
}

// The fields keep two decimals, so a width of 21.004 reads back from widthCm as 21.00. Both are
// blocked before either is set, so no listener sees a new width beside an old height.
void SheetPanel::setSizeCm(double width, double height) {
    const QSignalBlocker w(m_width), h(m_height);
    m_width->setValue(width);
    m_height->setValue(height);
}

// Needs no signal blocker: setChecked emits toggled, while the panel listens to clicked.
void SheetPanel::setLandscape(bool landscape) {
    m_landscape->setChecked(landscape);
    m_portrait->setChecked(!landscape);
}

bool SheetPanel::landscapeShown() const {
    return m_landscape->isChecked();
}

// QToolButton does not take ownership of a menu, so the caller keeps both menus alive as long as
// the panel uses them. A null `trim` leaves its button as it was.
void SheetPanel::setCommands(QMenu* standardSizes, QMenu* background, QAction* trim) {
    m_standard->setMenu(standardSizes);
    m_background->setMenu(background);
    if (trim) {
        m_trim->setDefaultAction(trim);
        m_trim->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
}
