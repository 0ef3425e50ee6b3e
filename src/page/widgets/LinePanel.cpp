/*
 * Lays out a grid of checkable buttons from the table of line kinds, beside a framed preview, and
 * reports the kind of a clicked button. The kind is stored on the button as a property, which is
 * how the lookup and the display of the current kind find it later.
 */
#include "LinePanel.h"

#include "ObjectPreview.h"
#include "page/ShapeKinds.h"
#include "ui/Icons.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

LinePanel::LinePanel(QWidget* parent) : ToolPanel("lineToolPanel", "lineFinishButton", parent) {
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    int i = 0;
    for (const LineKindRow& line : lineKinds()) {
        const QString hint = QString::fromUtf8(line.caption);
        QToolButton* b = newToolButton(this, line.button, hint, morvIcon(line.kind));
        b->setCheckable(true);
        b->setProperty("imageIndex", line.kind);
        group->addButton(b);
        // The kind and hint are captured by value, because the loop's variables are gone when the
        // click comes.
        connect(b, &QToolButton::clicked, this,
                [this, kind = line.kind, hint] { emit kindChosen(kind, hint); });
        // Four buttons to a row: the sixth, with i = 5, lands in row 1, column 1.
        grid->addWidget(b, i / 4, i % 4);
        m_kinds << b;
        ++i;
    }

    auto* previewFrame = new QFrame(this);
    previewFrame->setObjectName(QStringLiteral("linePreviewFrame"));
    previewFrame->setFrameStyle(QFrame::StyledPanel);
    m_linePreview = new ObjectPreview(ObjectClass::Bevel, "linePreview", QSize(50, 40), previewFrame);
    m_linePreview->object.bevel.style = TBevelStyle::bsRaised;
    auto* p2 = new QVBoxLayout(previewFrame);
    p2->setContentsMargins(2, 2, 2, 2);
    p2->addWidget(m_linePreview);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addLayout(grid);
    row->addWidget(finishButton());
    row->addWidget(previewFrame);
}

QToolButton* LinePanel::kindButton(int kind) const {
    for (QToolButton* b : m_kinds)
        if (b->property("imageIndex").toInt() == kind)
            return b;
    return nullptr;
}

// Nothing is emitted, as setChecked does not raise clicked. The exclusive group keeps its checked
// button down until another is checked, so a kind without a button leaves the previous one down.
void LinePanel::showKind(int kind) {
    for (QToolButton* b : m_kinds)
        b->setChecked(b->property("imageIndex").toInt() == kind);
}
