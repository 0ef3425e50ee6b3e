/*
 * Builds the printing pane and keeps the user's choices in its widgets, from which the getters
 * read them on demand. Margins and fill mode flow through relayout into the preview, while the
 * page and the sheet are passed straight on to it. Buttons, orientation clicks and calibration
 * edits leave as signals for the owner to act on. Values set by the program through
 * showOrientation and setPrinter do not come back as such signals, so the owner can fill the pane
 * without answering itself.
 */
#include "PrintPanel.h"

#include "PrintPreview.h"
#include "ui/ToolPanel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QDoubleSpinBox* numberField(QWidget* parent, const char* name, double low, double high, double value,
                            const QString& suffix = {}) {
    auto* f = new QDoubleSpinBox(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setLocale(QLocale(QLocale::Russian, QLocale::Russia)); // a decimal comma, as everywhere
    f->setRange(low, high);
    f->setDecimals(2);
    f->setSingleStep(0.1);
    // The value goes in after the range because a spin box clamps it on entry. A new
    // QDoubleSpinBox ends at 99.99, so a scale of 100 set earlier would be cut to 99.99.
    f->setValue(value);
    f->setSuffix(suffix);
    return f;
}

// A radio group: a titled box of radio buttons in `columns` columns, their ids the item numbers.
QButtonGroup* radioGroup(QGroupBox* box, const QStringList& items, int columns) {
    auto* group = new QButtonGroup(box);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(4, 2, 4, 2);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), box);
        // The id is given explicitly because callers use it as a number; left to itself,
        // QButtonGroup hands out negative ids.
        group->addButton(b, i);
        // Items fill the grid row by row: with 2 columns item 1 goes to row 0, column 1, and with
        // 1 column item 3 goes to row 3, column 0.
        grid->addWidget(b, i / columns, i % columns);
    }
    // The first item is the initial choice, so `items` must not be empty: button(0) would then be
    // null.
    group->button(0)->setChecked(true);
    return group;
}

QToolButton* textButton(QWidget* parent, const char* name, QAction* action) {
    QToolButton* b = newToolButton(parent, name, action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
} // namespace

PrintPanel::PrintPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Вывод готового проекта на печать"), parent) {
    setObjectName(QStringLiteral("printPane"));

    m_printAction =
        newPanelAction(this, "printAction", QStringLiteral("Печать"), QStringLiteral("Вывод на принтер "));
    m_printerSettingsAction = newPanelAction(this, "printerSettingsAction", QStringLiteral("Принтер"),
                                             QStringLiteral("Настройка принтера"));
    m_printCancelAction =
        newPanelAction(this, "printCancelAction", QStringLiteral("Отмена"), QStringLiteral("Отмена печати"));
    QAction* toPdf = newPanelAction(this, "ActionPrintPdf", QStringLiteral("В PDF"),
                                    QStringLiteral("Печатная страница в документ PDF: бумага и ориентация "
                                                   "принтера, заполнение и поля, как при печати"));
    m_cutMarks = new QCheckBox(QStringLiteral("Метки реза"), this);
    m_cutMarks->setObjectName(QStringLiteral("CheckBoxCutMarks"));
    m_cutMarks->setToolTip(QStringLiteral("Метки реза у каждой копии листа в PDF печатной страницы"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(textButton(this, "printButton", m_printAction));
    buttons->addWidget(textButton(this, "printerSettingsButton", m_printerSettingsAction));
    buttons->addWidget(textButton(this, "printCancelButton", m_printCancelAction));
    buttons->addWidget(textButton(this, "ToolButtonPrintPdf", toPdf));
    buttons->addWidget(m_cutMarks);
    buttons->addStretch();

    auto* orientationBox = new QGroupBox(QStringLiteral("Ориентация листа принтера"), this);
    orientationBox->setObjectName(QStringLiteral("printOrientationGroup"));
    // Portrait gets id 0 and landscape id 1; landscapeChosen and showOrientation depend on this
    // order.
    m_orientation = radioGroup(orientationBox, {QStringLiteral("Книжная"), QStringLiteral("Альбомная")}, 2);

    auto* fillBox = new QGroupBox(QStringLiteral("Заполнение страницы"), this);
    fillBox->setObjectName(QStringLiteral("printFillGroup"));
    // fill() casts the checked id straight to PageFill, so the order of these captions has to
    // follow the values of that enumeration. Inserting or moving an item here changes which mode
    // is reported.
    m_fill = radioGroup(fillBox,
                        {QStringLiteral("Отсутствует"), QStringLiteral("Максимальное"),
                         QStringLiteral("Пропорциональное"), QStringLiteral("Растянутое")},
                        1);

    // The margins as a cross: top above, bottom below, left and right beside.
    auto* marginBox = new QGroupBox(QStringLiteral("Поля отступа (см)"), this);
    marginBox->setObjectName(QStringLiteral("printMarginsBox"));
    m_top = numberField(marginBox, "printTopMarginField", 0, 1000, 0);
    m_left = numberField(marginBox, "printLeftMarginField", 0, 1000, 0);
    m_right = numberField(marginBox, "printRightMarginField", 0, 1000, 0);
    m_bottom = numberField(marginBox, "printBottomMarginField", 0, 1000, 0);
    // The cross shows no label beside each field, so these names are what tells a screen reader
    // which margin is which.
    m_top->setAccessibleName(QStringLiteral("Поле сверху"));
    m_left->setAccessibleName(QStringLiteral("Поле слева"));
    m_right->setAccessibleName(QStringLiteral("Поле справа"));
    m_bottom->setAccessibleName(QStringLiteral("Поле снизу"));
    auto* cross = new QGridLayout(marginBox);
    cross->setContentsMargins(4, 2, 4, 2);
    cross->addWidget(m_top, 0, 1);
    cross->addWidget(m_left, 1, 0);
    cross->addWidget(m_right, 1, 2);
    cross->addWidget(m_bottom, 2, 1);

    auto* previewBox = new QGroupBox(QStringLiteral("Образец печати"), this);
    previewBox->setObjectName(QStringLiteral("printPreviewBox"));
    m_preview = new PrintPreview(previewBox);
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->setContentsMargins(2, 2, 2, 2);
    previewLayout->addWidget(m_preview);

    // Home printers shift and scale what they print a little; these numbers undo it for the named printer.
    auto* calibrationBox = new QGroupBox(QStringLiteral("Калибровка принтера"), this);
    calibrationBox->setObjectName(QStringLiteral("GroupBoxCalibration"));
    m_printerName = new QLabel(calibrationBox);
    m_printerName->setObjectName(QStringLiteral("LabelCalibrationPrinter"));
    // The offsets run equally far both ways from 0. Going by the captions below, a positive number
    // means right or down, so a negative one means left or up.
    const double maxOffset = PrinterCalibration::MaxOffsetMm;
    m_offsetX =
        numberField(calibrationBox, "CalibrationOffsetX", -maxOffset, maxOffset, 0, QStringLiteral(" мм"));
    m_offsetY =
        numberField(calibrationBox, "CalibrationOffsetY", -maxOffset, maxOffset, 0, QStringLiteral(" мм"));
    m_scaleX = numberField(calibrationBox, "CalibrationScaleX", PrinterCalibration::MinScalePercent,
                           PrinterCalibration::MaxScalePercent, 100, QStringLiteral(" %"));
    m_scaleY = numberField(calibrationBox, "CalibrationScaleY", PrinterCalibration::MinScalePercent,
                           PrinterCalibration::MaxScalePercent, 100, QStringLiteral(" %"));
    // Each change is written to the printers' file: a finished number, not every key.
    for (QDoubleSpinBox* number : {m_offsetX, m_offsetY, m_scaleX, m_scaleY})
        number->setKeyboardTracking(false);
    auto* calibrationPage = newToolButton(calibrationBox, "ToolButtonCalibrationPage",
                                          QStringLiteral("Печать рамки с отметками через 1 см для измерения "
                                                         "смещения и масштаба принтера"),
                                          QIcon());
    calibrationPage->setText(QStringLiteral("Калибровочная страница"));
    calibrationPage->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* calibration = new QFormLayout(calibrationBox);
    calibration->setContentsMargins(4, 2, 4, 2);
    calibration->addRow(m_printerName);
    calibration->addRow(QStringLiteral("Смещение вправо"), m_offsetX);
    calibration->addRow(QStringLiteral("Смещение вниз"), m_offsetY);
    calibration->addRow(QStringLiteral("Масштаб по ширине"), m_scaleX);
    calibration->addRow(QStringLiteral("Масштаб по высоте"), m_scaleY);
    calibration->addRow(calibrationPage);

    auto* left = new QVBoxLayout;
    left->addWidget(orientationBox);
    left->addWidget(fillBox);
    left->addWidget(marginBox);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(previewBox);
    right->addWidget(calibrationBox);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(columns);

    // The connections come after the fields have their starting values, so filling them above
    // calls neither relayout nor the owner.
    connect(m_printAction, &QAction::triggered, this, &PrintPanel::printRequested);
    connect(m_printerSettingsAction, &QAction::triggered, this, &PrintPanel::setupRequested);
    connect(m_printCancelAction, &QAction::triggered, this, &PrintPanel::cancelRequested);
    connect(toPdf, &QAction::triggered, this, &PrintPanel::pdfRequested);
    // idClicked comes from a user's click and not from setChecked. This is what lets
    // showOrientation change the buttons without sending orientationChosen; idToggled here would
    // send it.
    connect(m_orientation, &QButtonGroup::idClicked, this, &PrintPanel::orientationChosen);
    // Changing the mode toggles two buttons, the old one off and the new one on. Reacting to the
    // second alone lays the sample out once per change, with the new id already checked.
    connect(m_fill, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            relayout();
    });
    // Keyboard tracking stays on for the margins, unlike the calibration numbers, so the sample
    // follows the typing.
    for (QDoubleSpinBox* margin : {m_top, m_left, m_right, m_bottom})
        connect(margin, &QDoubleSpinBox::valueChanged, this, [this] { relayout(); });
    // With keyboard tracking off, a typed number is reported on Enter or when the field loses
    // focus, and a step of the arrows at once. setPrinter blocks these signals while it loads.
    for (QDoubleSpinBox* number : {m_offsetX, m_offsetY, m_scaleX, m_scaleY})
        connect(number, &QDoubleSpinBox::valueChanged, this, &PrintPanel::calibrationEdited);
    connect(calibrationPage, &QToolButton::clicked, this, &PrintPanel::calibrationPageRequested);
    // Gives the preview its first arrangement, since no signal has done so yet.
    relayout();
}

bool PrintPanel::landscapeChosen() const {
    return m_orientation->checkedId() == 1;
}

// The group is exclusive, so checking one button unchecks the other.
void PrintPanel::showOrientation(bool landscape) {
    m_orientation->button(landscape ? 1 : 0)->setChecked(true);
}

// checkedId is -1 when no button is checked; the lower bound turns that into mode 0 instead of
// casting a negative number to PageFill.
PageFill PrintPanel::fill() const {
    return static_cast<PageFill>(std::max(0, m_fill->checkedId()));
}

bool PrintPanel::cutMarksChosen() const {
    return m_cutMarks->isChecked();
}

// Centimetres, filled in by position: left, top, right, bottom. This differs from the order in
// which the fields were created, so a change of either order needs care.
PrintMargins PrintPanel::margins() const {
    return {m_left->value(), m_top->value(), m_right->value(), m_bottom->value()};
}

void PrintPanel::setPage(const PageGeometry& printerPage) {
    m_preview->setPage(printerPage);
}

void PrintPanel::setSheet(const QImage& picture, QSizeF sheetCm) {
    m_preview->setSheet(picture, sheetCm);
}

// An empty name shows that no printer is installed, yet the four numbers are still filled from
// `c`.
void PrintPanel::setPrinter(const QString& printerName, const PrinterCalibration& c) {
    m_printerName->setText(printerName.isEmpty() ? QStringLiteral("Принтер не установлен")
                                                 : QStringLiteral("Принтер: %1").arg(printerName));
    // Each setValue would otherwise send calibrationEdited, reporting a load as the user's edit.
    // It would also come too early: after the first call, calibration() would mix the new
    // horizontal offset with three old numbers. The blockers last until the function returns.
    const QSignalBlocker ox(m_offsetX), oy(m_offsetY), sx(m_scaleX), sy(m_scaleY);
    m_offsetX->setValue(c.offsetXMm);
    m_offsetY->setValue(c.offsetYMm);
    m_scaleX->setValue(c.scaleXPercent);
    m_scaleY->setValue(c.scaleYPercent);
}

// Returns what the fields hold, not what setPrinter was given: they keep two decimals and clamp to
// their ranges, so an offset loaded as 0.126 reads back as 0.13.
PrinterCalibration PrintPanel::calibration() const {
    return {m_offsetX->value(), m_offsetY->value(), m_scaleX->value(), m_scaleY->value()};
}

// Margins and fill go over together, read afresh from the widgets, so the order in which they
// changed does not matter. The calibration is not passed on, so the sample does not show it.
void PrintPanel::relayout() {
    m_preview->setArrangement(margins(), fill());
}
