/*
 * Lays out the controls of one open shape in a single row and turns the user's actions on them
 * into signals. The two style menus are built first, because the buttons made after them pop them
 * up. The chosen colours and styles are not kept here; the line width is, as the slider's value,
 * which outlineWidth and setOutlineWidth read and write.
 */
#include "ShapePanel.h"

#include "ObjectPreview.h"
#include "page/ShapeKinds.h"
#include "ui/Icons.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

// Row is deduced from the argument, so a style table must be passed as a real span; each row needs
// a `code` and a `caption`.
template <class Row>
QMenu* ShapePanel::styleMenu(const char* name, const char* itemPrefix, std::span<const Row> rows,
                             void (ShapePanel::*chosen)(int)) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    for (const Row& row : rows) {
        QAction* a = menu->addAction(morvIcon(row.code), QString::fromUtf8(row.caption));
        // The name is the prefix followed by the code: a row with code 3 in the fill menu is
        // called MenuItemPattern3.
        a->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(itemPrefix)).arg(row.code));
        a->setData(row.code);
        // The code is captured by value, since `row` is gone when the item is chosen. `chosen`
        // points to one of the panel's signals, and calling it through `this` emits that signal.
        connect(a, &QAction::triggered, this, [this, chosen, code = row.code] { (this->*chosen)(code); });
    }
    return menu;
}

ShapePanel::ShapePanel(QWidget* parent) : ToolPanel("shapeToolPanel", "shapeFinishButton", parent) {
    // Each item's image index is its code; choosing it reports the code at once.
    m_fillPatternMenu =
        styleMenu("fillPatternMenu", "MenuItemPattern", fillStyles(), &ShapePanel::fillPatternChosen);
    m_outlineStyleMenu =
        styleMenu("outlineStyleMenu", "MenuItemOutline", outlineStyles(), &ShapePanel::outlineStyleChosen);

    QToolButton* kind =
        newToolButton(this, "shapeKindButton", QStringLiteral("Стиль фигуры"), morvIcon(Kind::Rectangle));
    connect(kind, &QToolButton::clicked, this, &ShapePanel::shapeKindRequested);
    QToolButton* fill = newToolButton(this, "fillColorButton", QStringLiteral("Цвет фигуры"),
                                      commandIcon(QStringLiteral("colorBack")));
    fill->setAccessibleName(QStringLiteral("Цвет заливки"));
    connect(fill, &QToolButton::clicked, this, &ShapePanel::fillColorRequested);
    QToolButton* outline = newToolButton(this, "outlineColorButton", QStringLiteral("Цвет контура"),
                                         commandIcon(QStringLiteral("colorText")));
    connect(outline, &QToolButton::clicked, this, &ShapePanel::outlineColorRequested);
    // The button shows the picture of the bsCross row, and choosing another pattern does not
    // change it here. The lookup has to find a row, as its result is dereferenced at once.
    QToolButton* pattern = newToolButton(this, "fillPatternButton", QStringLiteral("Тип штриховки фигуры"),
                                         morvIcon(fillStyleOf(TBrushStyle::bsCross)->code));
    connect(pattern, &QToolButton::clicked, this, [this, pattern] {
        // The menu opens with its corner at the button's lower left. popup returns at once; the
        // choice arrives later through the item's own connection.
        m_fillPatternMenu->popup(pattern->mapToGlobal(QPoint(0, pattern->height())));
    });
    QToolButton* style = newToolButton(this, "outlineStyleButton", QStringLiteral("Стиль контура фигуры"),
                                       morvIcon(outlineStyleOf(TPenStyle::psDash)->code));
    connect(style, &QToolButton::clicked, this,
            [this, style] { m_outlineStyleMenu->popup(style->mapToGlobal(QPoint(0, style->height()))); });

    auto* widthBox = new QGroupBox(QStringLiteral("Толщина линии"), this);
    m_outlineWidthSlider = new QSlider(Qt::Horizontal, widthBox);
    m_outlineWidthSlider->setObjectName(QStringLiteral("outlineWidthSlider"));
    m_outlineWidthSlider->setRange(1, 15);
    m_outlineWidthSlider->setValue(1);
    m_outlineWidthSlider->setToolTip(QStringLiteral("Толщина линии"));
    // Connected after the range and the first value are set, so building the panel reports no
    // width.
    connect(m_outlineWidthSlider, &QSlider::valueChanged, this, &ShapePanel::outlineWidthChanged);
    auto* widthLayout = new QVBoxLayout(widthBox);
    widthLayout->setContentsMargins(2, 0, 2, 0);
    widthLayout->addWidget(m_outlineWidthSlider);

    m_shapePreview = new ObjectPreview(ObjectClass::Shape, "shapePreview", QSize(40, 40), this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(0);
    for (QToolButton* b : {kind, fill, outline, pattern, style, finishButton()})
        row->addWidget(b);
    row->addWidget(widthBox);
    row->addWidget(m_shapePreview);
}

int ShapePanel::outlineWidth() const {
    return m_outlineWidthSlider->value();
}

// The slider clamps to its range: 20 becomes 15 and 0 becomes 1. Setting the width it already has
// emits nothing.
void ShapePanel::setOutlineWidth(int width) {
    m_outlineWidthSlider->setValue(width);
}
