#include "LinePanel.h"

#include "ObjectPreview.h"
#include "app/App.h"
#include "ui/Icons.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

LinePanel::LinePanel(App& app, QWidget* parent) : QGroupBox(parent), m_app(app) {
    setObjectName(QStringLiteral("GroupBox8"));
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
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoRaise(true);
        b->setCheckable(true);
        b->setIcon(morvIcon(kind));
        b->setProperty("imageIndex", kind);
        const QString hint = QString::fromUtf8(hints[kind - 91]);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        group->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, kind, hint] {
            m_app.handle([this, kind, hint] {
                m_app.ChangeLineKind(kind, hint);
                m_app.SelectionCommand(SelectionCode::FitToObject);
            });
        });
        grid->addWidget(b, i / 4, i % 4);
        m_kinds << b;
        ++i;
    }
    m_finish = new QToolButton(this);
    m_finish->setObjectName(QStringLiteral("ToolButton34"));
    m_finish->setAutoRaise(true);

    auto* panel2 = new QFrame(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFrameStyle(QFrame::StyledPanel);
    Bevel1 = new ObjectPreview(ObjectClass::Bevel, "Bevel1", QSize(50, 40), panel2);
    Bevel1->object.bevel.style = TBevelStyle::bsRaised;
    auto* p2 = new QVBoxLayout(panel2);
    p2->setContentsMargins(2, 2, 2, 2);
    p2->addWidget(Bevel1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addLayout(grid);
    row->addWidget(m_finish);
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

void LinePanel::bindWindowActions(const std::function<QAction*(const QString&)>& action) {
    if (QAction* a = action(QStringLiteral("Action00")))
        m_finish->setDefaultAction(a);
}
