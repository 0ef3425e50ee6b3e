/*
 * Builds the output pane as a row of buttons, a row of choices for files and PDF, and a preview
 * that takes the height left over. A press travels from a button's action through a signal of the
 * panel to whoever is connected; nothing is printed or written here. The owner hands the picture
 * in with setPicture and reads the resolution and PDF marks back from the widgets, which hold
 * those values themselves. Painting and previewRect share one geometry function, so they agree on
 * where the picture lies.
 */
#include "OutputPanel.h"

#include "ui/Icons.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

// outputPreview: paints its picture scaled to fit, proportions kept, centred, so the
// preview follows every resize of the window without a scaled copy.
class OutputPanel::Preview : public QWidget {
public:
    explicit Preview(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("outputPreview"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(120, 90);
    }
    QImage picture;

    // Computed from the current size on each call, so nothing has to be refreshed on a resize;
    // empty while there is no picture. A 400x200 picture in a 200x200 widget scales to 200x100 and
    // lands at (0, 50).
    QRect fitted() const {
        if (picture.isNull())
            return {};
        QSize s = picture.size().scaled(size(), Qt::KeepAspectRatio);
        // Integer scaling can bring a side of a very thin picture to 0: 1000x1 in a width of 120
        // gives a height of 120 * 1 / 1000 = 0. The lower bound keeps one pixel to paint.
        s = s.boundedTo(size()).expandedTo(QSize(1, 1));
        return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(fitted(), picture);
    }
};

OutputPanel::OutputPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("outputPane"));
    setTitle(QStringLiteral("Вывод готового проекта"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    auto* choices = new QHBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(choices);
    m_outputPreview = new Preview(this);
    layout->addWidget(m_outputPreview, 1);

    struct Button {
        const char* button;
        const char* action;
        const char* caption;
        const char* hint;
        // The signal is held as a member pointer, so the single connect in the loop below serves
        // each row.
        void (OutputPanel::*signal)();
    };
    static const Button rows[] = {
        {"outputPrintButton", "outputPrintAction", "На печать", "Вывод готового проекта на печать",
         &OutputPanel::printRequested},
        {"outputClipboardButton", "outputClipboardAction", "В буфер",
         "Поместить проект как рисунок в буфер обмена", &OutputPanel::clipboardRequested},
        {"outputFileButton", "outputFileAction", "В файл", "Вывод готового проекта в графический файл",
         &OutputPanel::fileRequested},
        {"outputHtmlButton", "outputHtmlAction", "В html",
         "Вывод готового проекта в виде страницы html (web-страницы)", &OutputPanel::htmlRequested},
        {"ToolButtonPdf", "ActionPdf", "В PDF",
         "Вывод готового проекта в документ PDF настоящего размера: текст остаётся текстом",
         &OutputPanel::pdfRequested},
    };
    for (const Button& b : rows) {
        QAction* action =
            addButton(b.button, b.action, QString::fromUtf8(b.caption), QString::fromUtf8(b.hint));
        connect(action, &QAction::triggered, this, b.signal);
        // addButton returns the action, not the button, so the button is looked up by its object
        // name. That name must stay unique among the panel's children.
        buttons->addWidget(findChild<QToolButton*>(QString::fromLatin1(b.button)));
    }
    buttons->addStretch();

    m_dpi = new QComboBox(this);
    m_dpi->setObjectName(QStringLiteral("ComboBoxDpi"));
    m_dpi->setToolTip(QStringLiteral("Разрешение рисунка, который записывает «В файл»"));
    // The item's data carries the number that pictureDpi returns, so captions can be reworded
    // freely. The first item added becomes current, which makes 0 the initial choice.
    m_dpi->addItem(QStringLiteral("как на листе"), 0);
    for (int dpi : {150, 300, 600})
        m_dpi->addItem(QStringLiteral("%1 точек на дюйм").arg(dpi), dpi);
    auto* dpiLabel = new QLabel(QStringLiteral("Разрешение файла:"), this);
    dpiLabel->setBuddy(m_dpi);
    m_bleed = new QDoubleSpinBox(this);
    m_bleed->setObjectName(QStringLiteral("SpinEditBleed"));
    // The range bounds what pdfMarks can report, so the bleed is not checked again there.
    m_bleed->setRange(0, MaxBleedMm);
    m_bleed->setSingleStep(0.5);
    m_bleed->setDecimals(1);
    m_bleed->setSuffix(QStringLiteral(" мм"));
    m_bleed->setToolTip(QStringLiteral("Вылет фона за край листа в PDF, для обрезки в типографии"));
    auto* bleedLabel = new QLabel(QStringLiteral("Вылет PDF:"), this);
    bleedLabel->setBuddy(m_bleed);
    m_marks = new QCheckBox(QStringLiteral("Метки обрезки"), this);
    m_marks->setObjectName(QStringLiteral("CheckBoxMarks"));
    m_marks->setToolTip(QStringLiteral("Метки обрезки в углах листа в PDF"));
    choices->addWidget(dpiLabel);
    choices->addWidget(m_dpi);
    choices->addSpacing(12);
    choices->addWidget(bleedLabel);
    choices->addWidget(m_bleed);
    choices->addWidget(m_marks);
    choices->addStretch();
}

int OutputPanel::pictureDpi() const {
    return m_dpi->currentData().toInt();
}

PdfPrintMarks OutputPanel::pdfMarks() const {
    return {m_bleed->value(), m_marks->isChecked()};
}

// Both objects belong to the panel. The default action gives the button its caption, icon and hint
// and is triggered by a click, so callers connect to the action alone.
QAction* OutputPanel::addButton(const char* button, const char* action, const QString& caption,
                                const QString& hint) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(action));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    a->setIcon(commandIcon(QStringLiteral("output")));
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(button));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setDefaultAction(a);
    return a;
}

void OutputPanel::setPicture(const QImage& picture) {
    if (picture.isNull())
        return; // an empty output picture is not copied into the preview
    // QImage shares its pixels until one side changes them, so this assignment is cheap even for a
    // large picture.
    m_outputPreview->picture = picture;
    m_outputPreview->update();
}

// Refers to the preview's own image, which the next setPicture replaces; copy it to keep it
// longer.
const QImage& OutputPanel::picture() const {
    return m_outputPreview->picture;
}

QRect OutputPanel::previewRect() const {
    return m_outputPreview->fitted();
}
