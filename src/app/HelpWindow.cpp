/*
 * Shows the manual in a text browser with buttons for back, forward and the contents page. The
 * constructor only settles the address of the contents page and wires the parts together; no page
 * is loaded until showContents() or the contents button asks for it. The browser's own signals
 * keep the buttons and the window title in step with the page shown.
 */
#include "HelpWindow.h"

#include "ui/Icons.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

const QUrl HelpWindow::BuiltInContentsPage(QStringLiteral("qrc:/help/index.html"));

namespace {
// The name serves to find the button in code, while the caption appears both as text and as
// tooltip. The parent owns the button.
QToolButton* navigationButton(QWidget* parent, const char* name, const QString& caption, const QIcon& icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(caption);
    b->setIcon(icon);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}
} // namespace

HelpWindow::HelpWindow(QWidget* parent, const QString& manualFolder)
    : QWidget(parent, Qt::Window),
      m_contents(manualFolder.isEmpty() ? BuiltInContentsPage
                                        : QUrl::fromLocalFile(manualFolder + QStringLiteral("/index.html"))) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Справка Morvantile_CL"));
    resize(720, 560);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(true); // a web address goes to the desktop; the manual's pages stay here

    QToolButton* back = navigationButton(this, "HelpBack", QStringLiteral("Назад"),
                                         style()->standardIcon(QStyle::SP_ArrowBack));
    QToolButton* forward = navigationButton(this, "HelpForward", QStringLiteral("Вперед"),
                                            style()->standardIcon(QStyle::SP_ArrowForward));
    QToolButton* contents = navigationButton(this, "HelpContents", QStringLiteral("Содержание"),
                                             commandIcon(QStringLiteral("help")));
    // A new browser has no history, and its signals report only later changes, so both buttons
    // must start disabled.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    // Coming from another page, this adds a step to the history, so Back returns there;
    // showContents() drops the history instead.
    connect(contents, &QToolButton::clicked, this, [this] { m_browser->setSource(m_contents); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    // A page without a title of its own gets the general caption, so the title of the previous
    // page does not linger.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Справка Morvantile_CL") : title);
    });

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(contents);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    // The stretch of 1 gives the browser all the spare height, and the button row keeps its own.
    layout->addWidget(m_browser, 1);
}

void HelpWindow::showContents() {
    // Always the contents page, as a fresh start: the history of an earlier visit is dropped.
    m_browser->setSource(m_contents);
    // Must follow setSource(): cleared first, the history would then take in the page left behind,
    // and Back would lead to it.
    m_browser->clearHistory();
    // show() alone does not bring forward a window that is already open behind others; the next
    // two calls do that and ask for the keyboard focus.
    show();
    raise();
    activateWindow();
}
