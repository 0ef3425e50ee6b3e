#pragma once

#include <QWidget>

// A ruler along the sheet: numbered every centimetre from 0 at the sheet's
// edge, with millimetre marks and longer half-centimetre marks when there is
// room for them. It stays beside the scrolled sheet; `origin` is where the
// sheet's edge is in the ruler's own coordinates.
class Ruler : public QWidget {
    Q_OBJECT
public:
    Ruler(Qt::Orientation orientation, const char* name, QWidget* parent);
    // Screen pixels per centimetre: the sheet's, times the view's zoom.
    void setPixelsPerCm(double ppc);
    double pixelsPerCm() const { return m_ppc; }
    void setOrigin(int origin);
    int origin() const { return m_origin; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Qt::Orientation m_orientation;
    double m_ppc = 45;
    int m_origin = 0;
};
