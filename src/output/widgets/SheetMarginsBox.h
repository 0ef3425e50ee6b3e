#pragma once

#include <QGroupBox>
#include <QMarginsF>

class QDoubleSpinBox;

// GroupBox10 "Отступы (см)": the distances from the sheet's edges to its
// objects. Setting them reports nothing; a change the user makes is reported.
class SheetMarginsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit SheetMarginsBox(QWidget* parent);

    QMarginsF marginsCm() const;
    void setMarginsCm(const QMarginsF& m);
    // FloatSpinEdit3 left, FloatSpinEdit5 top, FloatSpinEdit4 right, FloatSpinEdit6 bottom.
    QDoubleSpinBox* field(const char* name) const;

signals:
    void marginsEdited();

private:
    QDoubleSpinBox* m_left;
    QDoubleSpinBox* m_top;
    QDoubleSpinBox* m_right;
    QDoubleSpinBox* m_bottom;
};
