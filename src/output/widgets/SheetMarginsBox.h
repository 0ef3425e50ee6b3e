#pragma once

#include <QGroupBox>
#include <QMarginsF>

class QDoubleSpinBox;

// sheetMarginsBox "Отступы (см)": the distances from the sheet's edges to its
// objects. Setting them reports nothing; a change the user makes is reported.
class SheetMarginsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit SheetMarginsBox(QWidget* parent);

    QMarginsF marginsCm() const;
    void setMarginsCm(const QMarginsF& m);
    // leftMarginField left, topMarginField top, rightMarginField right, bottomMarginField bottom.
    QDoubleSpinBox* field(const char* name) const;

signals:
    void marginsEdited();

private:
    QDoubleSpinBox* m_left;
    QDoubleSpinBox* m_top;
    QDoubleSpinBox* m_right;
    QDoubleSpinBox* m_bottom;
};
