/*
 * An editable combo box that turns a chosen item or typed text into percentChosen or fitChosen. It
 * does not apply the zoom itself: the owner answers with showZoom, whose value is also what the
 * field returns to after unusable input.
 */
#include "ZoomField.h"

#include <QLineEdit>
#include <cmath>

namespace {
const QString FitCaption = QStringLiteral("Лист целиком");

QString percentText(int percent) {
    return QStringLiteral("%1 %").arg(percent);
}
} // namespace

ZoomField::ZoomField(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("ZoomField"));
    setEditable(true);
    // Typed text must not become an item: it would have no per cent as data and would read as 0,
    // the mark of the fit item.
    setInsertPolicy(QComboBox::NoInsert);
    setToolTip(QStringLiteral("Масштаб листа на экране (Ctrl+колесо мыши)"));
    setStatusTip(toolTip());
    setAccessibleName(QStringLiteral("Масштаб"));
    for (int p : {10, 25, 50, 75, 100, 150, 200, 400, 800})
        addItem(percentText(p), p);
    addItem(FitCaption, 0);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    showZoom(1.0);
    connect(this, &QComboBox::activated, this, [this](int index) {
        const int p = itemData(index).toInt();
        if (p == 0)
            emit fitChosen();
        else
            emit percentChosen(p);
    });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { take(lineEdit()->text()); });
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // Leaving the field without a whole per cent shows the zoom as it is.
        if (percentOf(lineEdit()->text()) == 0)
            showZoom(m_shown);
    });
}

// "150 %" loses its sign, then the space, and gives 150. "12.5", "-5" and a number too large for
// int all give 0.
int ZoomField::percentOf(const QString& text) {
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    bool ok = false;
    const int p = t.trimmed().toInt(&ok);
    return ok && p > 0 ? p : 0;
}

void ZoomField::take(const QString& text) {
    if (text.trimmed() == FitCaption) {
        emit fitChosen();
        return;
    }
    const int p = percentOf(text);
    if (p > 0)
        emit percentChosen(p);
    else
        showZoom(m_shown);
}

void ZoomField::showZoom(double zoom) {
    m_shown = zoom;
    const QSignalBlocker quiet(this);
    // Clearing the index also empties the line edit, so the text is set after it.
    setCurrentIndex(-1);
    lineEdit()->setText(percentText(static_cast<int>(std::lround(zoom * 100))));
}
