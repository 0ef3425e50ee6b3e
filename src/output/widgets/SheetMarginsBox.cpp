/*
 * Four centimetre fields, one for each side of the sheet, sit in a small grid and are read and
 * written together as one QMarginsF. An edit in one of them leads to marginsEdited, which carries
 * no values, so a listener calls marginsCm for all four. Writing through setMarginsCm stays
 * silent.
 */
#include "SheetMarginsBox.h"

#include "SheetPanel.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <utility>

SheetMarginsBox::SheetMarginsBox(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("sheetMarginsBox"));
    setTitle(QStringLiteral("Отступы (см)"));
    m_left = newCentimetreField("leftMarginField", this);
    m_right = newCentimetreField("rightMarginField", this);
    m_top = newCentimetreField("topMarginField", this);
    m_bottom = newCentimetreField("bottomMarginField", this);
    m_left->setAccessibleName(QStringLiteral("Отступ слева"));
    m_right->setAccessibleName(QStringLiteral("Отступ справа"));
    m_top->setAccessibleName(QStringLiteral("Отступ сверху"));
    m_bottom->setAccessibleName(QStringLiteral("Отступ снизу"));
    for (QDoubleSpinBox* f : {m_left, m_top, m_right, m_bottom}) {
        f->setToolTip(f == m_left    ? QStringLiteral("Слева")
                      : f == m_top   ? QStringLiteral("Сверху")
                      : f == m_right ? QStringLiteral("Справа")
                                     : QStringLiteral("Снизу"));
        connect(f, &QDoubleSpinBox::valueChanged, this, &SheetMarginsBox::marginsEdited);
    }
    // Two rows, as high as the other panels: left and top, then right and bottom.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    const std::pair<QDoubleSpinBox*, const char*> cells[] = {
        {m_left, "←"}, {m_top, "↑"}, {m_right, "→"}, {m_bottom, "↓"}};
    // Two cells to a row, each taking a label column and a field column: i = 2 (right) gives row
    // 1, columns 0 and 1; i = 3 (bottom) gives row 1, columns 2 and 3.
    int i = 0;
    for (const auto& [f, arrow] : cells) {
        auto* l = new QLabel(QString::fromUtf8(arrow), this);
        l->setToolTip(f->toolTip());
        grid->addWidget(l, i / 2, (i % 2) * 2);
        grid->addWidget(f, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
}

QMarginsF SheetMarginsBox::marginsCm() const {
    return QMarginsF(m_left->value(), m_top->value(), m_right->value(), m_bottom->value());
}

void SheetMarginsBox::setMarginsCm(const QMarginsF& m) {
    // The blockers last until the function returns. Without them the first setValue could report
    // an edit while the other three fields still held old margins.
    const QSignalBlocker l(m_left), t(m_top), r(m_right), b(m_bottom);
    m_left->setValue(m.left());
    m_top->setValue(m.top());
    m_right->setValue(m.right());
    m_bottom->setValue(m.bottom());
}

// Looks the field up by its object name; an unknown name gives null.
QDoubleSpinBox* SheetMarginsBox::field(const char* name) const {
    return findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
}
