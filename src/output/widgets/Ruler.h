#pragma once

#include <QWidget>

// A ruler along the sheet: numbered every centimetre from 0, with millimetre
// marks and longer half-centimetre marks when there is room for them.
class Ruler : public QWidget {
    Q_OBJECT
public:
    Ruler(Qt::Orientation orientation, const char* name, QWidget* parent);
    void setPixelsPerCm(int ppc);
    int pixelsPerCm() const { return m_ppc; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Qt::Orientation m_orientation;
    int m_ppc = 45;
};
