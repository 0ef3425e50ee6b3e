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

template <class Row>
QMenu* ShapePanel::styleMenu(const char* name, const char* itemPrefix, std::span<const Row> rows,
                             void (ShapePanel::*chosen)(int)) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    for (const Row& row : rows) {
        QAction* a = menu->addAction(morvIcon(row.code), QString::fromUtf8(row.caption));
        a->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(itemPrefix)).arg(row.code));
        a->setData(row.code);
        connect(a, &QAction::triggered, this, [this, chosen, code = row.code] { (this->*chosen)(code); });
    }
    return menu;
}

ShapePanel::ShapePanel(QWidget* parent) : ToolPanel("GroupBox7", "ToolButton33", parent) {
    // Each item's image index is its code; choosing it reports the code at once.
    m_popupMenu6 = styleMenu("PopupMenu6", "MenuItemPattern", fillStyles(), &ShapePanel::fillPatternChosen);
    m_popupMenu7 =
        styleMenu("PopupMenu7", "MenuItemOutline", outlineStyles(), &ShapePanel::outlineStyleChosen);

    QToolButton* kind =
        newToolButton(this, "ToolButton32", QStringLiteral("Стиль фигуры"), morvIcon(Kind::Rectangle));
    connect(kind, &QToolButton::clicked, this, &ShapePanel::shapeKindRequested);
    QToolButton* fill = newToolButton(this, "ToolButton70", QStringLiteral("Цвет фигуры"),
                                      commandIcon(QStringLiteral("colorBack")));
    fill->setAccessibleName(QStringLiteral("Цвет заливки"));
    connect(fill, &QToolButton::clicked, this, &ShapePanel::fillColorRequested);
    QToolButton* outline = newToolButton(this, "ToolButton64", QStringLiteral("Цвет контура"),
                                         commandIcon(QStringLiteral("colorText")));
    connect(outline, &QToolButton::clicked, this, &ShapePanel::outlineColorRequested);
    QToolButton* pattern = newToolButton(this, "ToolButton65", QStringLiteral("Тип штриховки фигуры"),
                                         morvIcon(fillStyleOf(TBrushStyle::bsCross)->code));
    connect(pattern, &QToolButton::clicked, this,
            [this, pattern] { m_popupMenu6->popup(pattern->mapToGlobal(QPoint(0, pattern->height()))); });
    QToolButton* style = newToolButton(this, "ToolButton71", QStringLiteral("Стиль контура фигуры"),
                                       morvIcon(outlineStyleOf(TPenStyle::psDash)->code));
    connect(style, &QToolButton::clicked, this,
            [this, style] { m_popupMenu7->popup(style->mapToGlobal(QPoint(0, style->height()))); });

    auto* widthBox = new QGroupBox(QStringLiteral("Толщина линии"), this);
    m_trackBar1 = new QSlider(Qt::Horizontal, widthBox);
    m_trackBar1->setObjectName(QStringLiteral("TrackBar1"));
    m_trackBar1->setRange(1, 15);
    m_trackBar1->setValue(1);
    m_trackBar1->setToolTip(QStringLiteral("Толщина линии"));
    connect(m_trackBar1, &QSlider::valueChanged, this, &ShapePanel::outlineWidthChanged);
    auto* widthLayout = new QVBoxLayout(widthBox);
    widthLayout->setContentsMargins(2, 0, 2, 0);
    widthLayout->addWidget(m_trackBar1);

    m_shape8 = new ObjectPreview(ObjectClass::Shape, "Shape8", QSize(40, 40), this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(0);
    for (QToolButton* b : {kind, fill, outline, pattern, style, finishButton()})
        row->addWidget(b);
    row->addWidget(widthBox);
    row->addWidget(m_shape8);
}

int ShapePanel::outlineWidth() const {
    return m_trackBar1->value();
}

void ShapePanel::setOutlineWidth(int width) {
    m_trackBar1->setValue(width);
}
