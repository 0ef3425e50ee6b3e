#include "LinePanel.h"

#include "ObjectPreview.h"
#include "ui/Icons.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

LinePanel::LinePanel(QWidget* parent) : ToolPanel("GroupBox8", "ToolButton34", parent) {
    static const std::pair<int, const char*> kinds[] = {
        {96, "ToolButton72"}, {95, "ToolButton73"}, {98, "ToolButton74"}, {97, "ToolButton75"},
        {94, "ToolButton76"}, {93, "ToolButton77"}, {92, "ToolButton78"}, {91, "ToolButton79"},
    };
    static const char* const hints[] = {
        "Платформа утопленная",
        "Платформа приподнятая",
        "Рамка утопленная",
        "Рамка приподнятая",
        "Горизонтальная линия утопленная",
        "Горизонтальная линия приподнятая",
        "Вертикальная линия утопленная",
        "Вертикальная линия приподнятая",
    };
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    int i = 0;
    for (const auto& [kind, name] : kinds) {
        const QString hint = QString::fromUtf8(hints[kind - 91]);
        QToolButton* b = newToolButton(this, name, hint, morvIcon(kind));
        b->setCheckable(true);
        b->setProperty("imageIndex", kind);
        group->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, kind = kind, hint] { emit kindChosen(kind, hint); });
        grid->addWidget(b, i / 4, i % 4);
        m_kinds << b;
        ++i;
    }

    auto* panel2 = new QFrame(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFrameStyle(QFrame::StyledPanel);
    m_bevel1 = new ObjectPreview(ObjectClass::Bevel, "Bevel1", QSize(50, 40), panel2);
    m_bevel1->object.bevel.style = TBevelStyle::bsRaised;
    auto* p2 = new QVBoxLayout(panel2);
    p2->setContentsMargins(2, 2, 2, 2);
    p2->addWidget(m_bevel1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addLayout(grid);
    row->addWidget(finishButton());
    row->addWidget(panel2);
}

QToolButton* LinePanel::kindButton(int kind) const {
    for (QToolButton* b : m_kinds)
        if (b->property("imageIndex").toInt() == kind)
            return b;
    return nullptr;
}

void LinePanel::showKind(int kind) {
    for (QToolButton* b : m_kinds)
        b->setChecked(b->property("imageIndex").toInt() == kind);
}
