#pragma once

#include <QComboBox>

// The zoom field of the status bar: shows the sheet's zoom in per cent and
// takes a typed or chosen one, or "Лист целиком".
class ZoomField : public QComboBox {
    Q_OBJECT
public:
    explicit ZoomField(QWidget* parent);
    // Shows `zoom` (1.0 is 100 %).
    void showZoom(double zoom);
    // The per cent a typed text asks for ("150", "150 %", "150%"); 0 when it asks for none.
    static int percentOf(const QString& text);

signals:
    void percentChosen(int percent);
    void fitChosen();

private:
    void take(const QString& text);
    double m_shown = 1.0;
};
