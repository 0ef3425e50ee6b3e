#include "ShapePanel.h"

#include "ObjectPreview.h"
#include "app/App.h"
#include "ui/Icons.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

ShapePanel::ShapePanel(App& app, QWidget* parent) : QGroupBox(parent), m_app(app) {
    setObjectName(QStringLiteral("GroupBox7"));
    // Each item's image index is its code; choosing it keeps the code and applies it at once.
    PopupMenu6 = styleMenu("PopupMenu6", "MenuItemPattern",
                           {{77, "Сплошная заливка"},
                            {79, "Нет заливки"},
                            {78, "Диагональная левая"},
                            {82, "Диагональная правая"},
                            {81, "Диагональная клетка"},
                            {83, "Горизонтальная"},
                            {84, "Вертикальная"},
                            {80, "Клетка"}},
                           ShapeCode::FillPattern);
    PopupMenu7 = styleMenu("PopupMenu7", "MenuItemOutline",
                           {{90, "Сплошная линия"},
                            {85, "Нет линии"},
                            {89, "Точки"},
                            {86, "Тире"},
                            {87, "Тире - точка"},
                            {88, "Тире - точка - точка"}},
                           ShapeCode::OutlineStyle);

    auto button = [this](const char* name, const QString& hint, const QIcon& icon) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoRaise(true);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        b->setIcon(icon);
        return b;
    };
    auto command = [this](QToolButton* b, ShapeCode code) {
        connect(b, &QToolButton::clicked, this,
                [this, code] { m_app.handle([this, code] { m_app.ShapeCommand(code); }); });
    };
    QToolButton* kind = button("ToolButton32", QStringLiteral("Стиль фигуры"), morvIcon(64));
    command(kind, ShapeCode::ChooseShape);
    QToolButton* fill =
        button("ToolButton70", QStringLiteral("Цвет фигуры"), commandIcon(QStringLiteral("colorBack")));
    command(fill, ShapeCode::ChooseFillColor);
    QToolButton* outline =
        button("ToolButton64", QStringLiteral("Цвет контура"), commandIcon(QStringLiteral("colorText")));
    command(outline, ShapeCode::ChooseOutlineColor);
    QToolButton* pattern = button("ToolButton65", QStringLiteral("Тип штриховки фигуры"), morvIcon(80));
    connect(pattern, &QToolButton::clicked, this,
            [this, pattern] { PopupMenu6->popup(pattern->mapToGlobal(QPoint(0, pattern->height()))); });
    QToolButton* style = button("ToolButton71", QStringLiteral("Стиль контура фигуры"), morvIcon(86));
    connect(style, &QToolButton::clicked, this,
            [this, style] { PopupMenu7->popup(style->mapToGlobal(QPoint(0, style->height()))); });
    m_finish = button("ToolButton33", QString(), QIcon());

    auto* widthBox = new QGroupBox(QStringLiteral("Толщина линии"), this);
    TrackBar1 = new QSlider(Qt::Horizontal, widthBox);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(1, 15);
    TrackBar1->setValue(1);
    TrackBar1->setToolTip(QStringLiteral("Толщина линии"));
    connect(TrackBar1, &QSlider::valueChanged, this,
            [this] { m_app.handle([this] { m_app.ShapeCommand(ShapeCode::OutlineWidth); }); });
    auto* widthLayout = new QVBoxLayout(widthBox);
    widthLayout->setContentsMargins(2, 0, 2, 0);
    widthLayout->addWidget(TrackBar1);

    Shape8 = new ObjectPreview(ObjectClass::Shape, "Shape8", QSize(40, 40), this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(0);
    for (QToolButton* b : {kind, fill, outline, pattern, style, m_finish})
        row->addWidget(b);
    row->addWidget(widthBox);
    row->addWidget(Shape8);
}

QMenu* ShapePanel::styleMenu(const char* name, const char* itemPrefix,
                             std::initializer_list<std::pair<int, const char*>> items, ShapeCode code) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    for (const auto& [index, caption] : items) {
        QAction* a = menu->addAction(morvIcon(index), QString::fromUtf8(caption));
        a->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(itemPrefix)).arg(index));
        a->setData(index);
        connect(a, &QAction::triggered, this, [this, index, code] {
            m_app.handle([this, index, code] {
                m_app.styleChoice = index;
                m_app.ShapeCommand(code);
            });
        });
    }
    return menu;
}

void ShapePanel::bindWindowActions(const std::function<QAction*(const QString&)>& action) {
    if (QAction* a = action(QStringLiteral("Action00")))
        m_finish->setDefaultAction(a);
}
