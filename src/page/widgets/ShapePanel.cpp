#include "ShapePanel.h"

#include "ObjectPreview.h"
#include "ui/Icons.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

ShapePanel::ShapePanel(QWidget* parent) : ToolPanel("GroupBox7", "ToolButton33", parent) {
    // Each item's image index is its code; choosing it reports the code at once.
    m_popupMenu6 = styleMenu("PopupMenu6", "MenuItemPattern",
                             {{77, "Сплошная заливка"},
                              {79, "Нет заливки"},
                              {78, "Диагональная левая"},
                              {82, "Диагональная правая"},
                              {81, "Диагональная клетка"},
                              {83, "Горизонтальная"},
                              {84, "Вертикальная"},
                              {80, "Клетка"}},
                             &ShapePanel::fillPatternChosen);
    m_popupMenu7 = styleMenu("PopupMenu7", "MenuItemOutline",
                             {{90, "Сплошная линия"},
                              {85, "Нет линии"},
                              {89, "Точки"},
                              {86, "Тире"},
                              {87, "Тире - точка"},
                              {88, "Тире - точка - точка"}},
                             &ShapePanel::outlineStyleChosen);

    QToolButton* kind = newToolButton(this, "ToolButton32", QStringLiteral("Стиль фигуры"), morvIcon(64));
    connect(kind, &QToolButton::clicked, this, &ShapePanel::shapeKindRequested);
    QToolButton* fill = newToolButton(this, "ToolButton70", QStringLiteral("Цвет фигуры"),
                                      commandIcon(QStringLiteral("colorBack")));
    connect(fill, &QToolButton::clicked, this, &ShapePanel::fillColorRequested);
    QToolButton* outline = newToolButton(this, "ToolButton64", QStringLiteral("Цвет контура"),
                                         commandIcon(QStringLiteral("colorText")));
    connect(outline, &QToolButton::clicked, this, &ShapePanel::outlineColorRequested);
    QToolButton* pattern =
        newToolButton(this, "ToolButton65", QStringLiteral("Тип штриховки фигуры"), morvIcon(80));
    connect(pattern, &QToolButton::clicked, this,
            [this, pattern] { m_popupMenu6->popup(pattern->mapToGlobal(QPoint(0, pattern->height()))); });
    QToolButton* style =
        newToolButton(this, "ToolButton71", QStringLiteral("Стиль контура фигуры"), morvIcon(86));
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

QMenu* ShapePanel::styleMenu(const char* name, const char* itemPrefix,
                             std::initializer_list<std::pair<int, const char*>> items,
                             void (ShapePanel::*chosen)(int)) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    for (const auto& [index, caption] : items) {
        QAction* a = menu->addAction(morvIcon(index), QString::fromUtf8(caption));
        a->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(itemPrefix)).arg(index));
        a->setData(index);
        connect(a, &QAction::triggered, this, [this, chosen, index = index] { (this->*chosen)(index); });
    }
    return menu;
}

int ShapePanel::outlineWidth() const {
    return m_trackBar1->value();
}

void ShapePanel::setOutlineWidth(int width) {
    m_trackBar1->setValue(width);
}
