/*
 * Builds the program's main window and answers its activation and close events. The constructor
 * fixes the order: the registries of actions and menus come first, then the command band with the
 * tool panels, the tree column beside the sheet, and the status bar. Only then do the connect
 * functions receive the window, because its accessors return null until the matching build
 * function has run. Commands leave through App, mostly by way of handle(), and other code reaches
 * the controls through accessors or by object name. Qt parents own the widgets, so the raw pointer
 * members are only references to them.
 */
#include "MainWindow.h"
#include "AuxiliaryWindow.h"

#include "App.h"
#include "CommandArea.h"
#include "FileDrops.h"
#include "KeyRouting.h"
#include "MenuBuilder.h"
#include "PanelConnections.h"
#include "ProjectPanel.h"
#include "RecentFilesMenu.h"
#include "SheetConnections.h"
#include "StatusTips.h"
#include "WindowPlacement.h"
#include "ZoomConnections.h"
#include "calendar/widgets/CalendarInputPanel.h"
#include "calendar/widgets/CalendarPanel.h"
#include "output/widgets/Ruler.h"
#include "output/widgets/SheetArea.h"
#include "output/widgets/SheetMarginsBox.h"
#include "output/widgets/SheetPanel.h"
#include "output/widgets/ZoomField.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ImagePanel.h"
#include "page/widgets/LinePanel.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/ShapePanel.h"
#include "page/widgets/SheetCanvas.h"
#include "page/widgets/TextPanel.h"
#include "ui/AccessibleNames.h"
#include "ui/ComponentNames.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Named plain widgets of the canvas area that later only need a picture or a cursor.
QLabel* namedLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Lines of hint the hint box shows at once: the longest hint at the panel's usual width.
constexpr int HintLines = 6;

// The order of the names is the order of the panels in the command strip, with the sheet panel and
// its margins sharing one place. The list is built on the first call and lives for the rest of the
// run, so kindPanelNames() can hand out a reference to it.
const QStringList& panelNames() {
    static const QStringList names = {QStringLiteral("textToolPanel"),   QStringLiteral("pictureToolPanel"),
                                      QStringLiteral("shapeToolPanel"),  QStringLiteral("lineToolPanel"),
                                      QStringLiteral("sheetToolPanel"),  QStringLiteral("sheetMarginsBox"),
                                      QStringLiteral("groupToolPanel"),  QStringLiteral("calendarToolPanel"),
                                      QStringLiteral("projectToolPanel")};
    return names;
}
} // namespace

MainWindow::MainWindow(App& app) : m_app(app) {
    setObjectName(QStringLiteral("theMainWindow"));
    setWindowTitle(QStringLiteral("Morvantile"));
    // The design size; the program then places the window as the last run left it.
    resize(900, 600);
    // Centres the window in the part of the screen free of taskbars; without a screen the position
    // is left alone. For a free area of 1920 by 1040 at the origin the centres are (959, 519) and
    // (449, 299), so the window moves to (510, 220).
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    m_actions = std::make_unique<ActionRegistry>(app, this);
    // The popup menus resolve their entries through the action registry, so the registry must
    // exist first. The tool buttons need not exist yet: the menus look them up by name only when a
    // menu opens or closes or an item is chosen.
    m_popups = std::make_unique<PopupMenus>(app, *m_actions, this);

    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("mainMenuBar"));
    setMenuBar(menuBar);
    // The menu bar's own button for the menus that do not fit has no caption.
    for (QToolButton* more : menuBar->findChildren<QToolButton*>())
        if (more->text().isEmpty() && more->accessibleName().isEmpty())
            more->setAccessibleName(QStringLiteral("Другие пункты меню"));

    // The command area: the fixed group boxes, then the panel of the current kind.
    auto* band = new CommandBand(this);
    QWidget* commandArea = buildCommandArea(app, *m_actions, *m_popups, band->strip());
    // The strip fills in the order of these calls: command area, tool panels, then a stretch that
    // takes the spare width and keeps the rest packed to one side.
    band->stripLayout()->addWidget(commandArea);
    buildKindPanels(band->strip());
    band->stripLayout()->addStretch();
    band->settle(commandArea);

    // The menu bar must already belong to this window, because buildMainMenu takes
    // menuBar->window() as the place where menu items look for the tool buttons they click.
    buildMainMenu(menuBar, *m_actions, *m_popups, app);
    connectRecentFilesMenu(app, *this);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("treeSplitter"));
    splitter->addWidget(buildLeftPanel());
    splitter->addWidget(buildCanvasArea());
    // Only the sheet side has a stretch factor, so widening the window enlarges the sheet area and
    // leaves the tree column's width. The starting sizes, 200 and 700, add up to the design width
    // of 900.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 700});
    auto* central = new QWidget(this);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(2);
    centralLayout->addWidget(band);
    centralLayout->addWidget(splitter, 1);
    setCentralWidget(central);

    // The status bar creates the zoom field, so it has to precede the connect calls, which are
    // given the whole window.
    buildStatusBar();
    connectToolPanels(app, *this);
    connectSheet(app, *this);
    connectZoom(app, *this);
    connectFileDrops(app, *this);
    layoutSheet();
    m_keys = std::make_unique<KeyRouting>(app, *this);
    AccessibleNames::nameControls(this);
}

// Defined here and not in the header, where the types held by the unique_ptr members are only
// declared; deleting them needs their full definitions.
MainWindow::~MainWindow() = default;

QAction* MainWindow::action(const QString& name) const {
    return m_actions->get(name);
}

QMenu* MainWindow::popupMenu(const QString& name) const {
    return m_popups->get(name);
}

// Searches the whole widget tree and returns null for an unknown name without reporting it, unlike
// toolButton().
QLabel* MainWindow::picture(const QString& name) const {
    return findChild<QLabel*>(name);
}

void MainWindow::setRulersVisible(bool visible) {
    m_sheetArea->setRulersVisible(visible);
    m_selectionFrame->setMarksShown(visible); // the frame's ruler marks go with the rulers
}

Ruler* MainWindow::horizontalRuler() const {
    return m_sheetArea->horizontalRuler();
}

Ruler* MainWindow::verticalRuler() const {
    return m_sheetArea->verticalRuler();
}

QToolButton* MainWindow::toolButton(const QString& name) const {
    auto* b = findChild<QToolButton*>(name);
    if (!b)
        programmingMistake(QStringLiteral("no button %1").arg(name));
    return b;
}

// Compares object names, not the names in panelNames(), and returns null when none matches.
QGroupBox* MainWindow::kindPanel(const QString& name) const {
    for (QGroupBox* g : m_kindPanels)
        if (g->objectName() == name)
            return g;
    return nullptr;
}

const QStringList& MainWindow::kindPanelNames() const {
    return panelNames();
}

void MainWindow::buildKindPanels(QWidget* commandStrip) {
    // The sheet's panel and its margins open together and are low: they stand
    // one above the other, so that both fit beside the command area of a
    // 1024-pixel window.
    auto* sheetColumn = new QWidget(commandStrip);
    sheetColumn->setObjectName(QStringLiteral("SheetColumn"));
    auto* sheetColumnLayout = new QVBoxLayout(sheetColumn);
    sheetColumnLayout->setContentsMargins(0, 0, 0, 0);
    sheetColumnLayout->setSpacing(2);
    // Each kind fills its own panel with its controls; until then a panel is an empty named box.
    for (const QString& name : panelNames()) {
        QGroupBox* box = nullptr;
        if (name == QStringLiteral("projectToolPanel")) {
            m_projectPanel = new ProjectPanel(commandStrip);
            box = m_projectPanel;
        } else if (name == QStringLiteral("textToolPanel")) {
            m_textPanel = new TextPanel(commandStrip);
            box = m_textPanel;
        } else if (name == QStringLiteral("pictureToolPanel")) {
            m_imagePanel = new ImagePanel(commandStrip);
            box = m_imagePanel;
        } else if (name == QStringLiteral("shapeToolPanel")) {
            m_shapePanel = new ShapePanel(commandStrip);
            box = m_shapePanel;
        } else if (name == QStringLiteral("lineToolPanel")) {
            m_linePanel = new LinePanel(commandStrip);
            box = m_linePanel;
        } else if (name == QStringLiteral("sheetToolPanel")) {
            m_sheetPanel = new SheetPanel(commandStrip);
            box = m_sheetPanel;
        } else if (name == QStringLiteral("sheetMarginsBox")) {
            m_marginsBox = new SheetMarginsBox(commandStrip);
            box = m_marginsBox;
        } else if (name == QStringLiteral("calendarToolPanel")) {
            m_calendarPanel = new CalendarPanel(commandStrip);
            box = m_calendarPanel;
        } else {
            // Of the listed names only groupToolPanel gets here. This plain box is also the only
            // one named in this function; kindPanel() finds the others only under the object name
            // their own class sets.
            box = new QGroupBox(commandStrip);
            box->setObjectName(name);
        }
        // An explicit hide keeps the box hidden when the window is shown later; without it all the
        // panels would appear together.
        box->hide();
        if (box == m_sheetPanel || box == m_marginsBox) {
            if (sheetColumnLayout->isEmpty())
                commandStrip->layout()->addWidget(sheetColumn);
            sheetColumnLayout->addWidget(box, 0, Qt::AlignLeft);
        } else {
            commandStrip->layout()->addWidget(box);
        }
        m_kindPanels << box;
    }
    // Keeps the two boxes at the top of the column when the strip is taller than they are.
    sheetColumnLayout->addStretch(1);
}

QWidget* MainWindow::buildLeftPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("treeColumn"));
    m_leftPanel = panel;
    // A plain child widget does not paint its own background by default; without this flag the
    // yellow set below would not show.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    // The hex number in the note puts blue first (C6, FF, FF), the reverse of QColor's red, green,
    // blue.
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC6)); // light yellow 0xC6FFFF
    panel->setPalette(pal);

    auto* hintBox = new QGroupBox(QStringLiteral("Подсказка"), panel);
    hintBox->setObjectName(QStringLiteral("hintGroup"));
    m_hintBox = hintBox;
    // The hint box keeps one height whatever its text, so the tree below never
    // moves under the pointer; a hint longer than the box scrolls inside it.
    auto* hintScroll = new QScrollArea(hintBox);
    hintScroll->setObjectName(QStringLiteral("HintScroll"));
    hintScroll->setFrameShape(QFrame::NoFrame);
    hintScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label takes the width of the viewport, so its wrapped text grows downwards only and a
    // horizontal scroll bar is not needed.
    hintScroll->setWidgetResizable(true);
    hintScroll->viewport()->setAutoFillBackground(false);
    m_hintText = namedLabel("hintText", nullptr);
    m_hintText->setWordWrap(true);
    m_hintText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hintScroll->setWidget(m_hintText);
    // Must follow setWidget(), which turns background filling on for the widget it receives; set
    // earlier, it would be undone and the label would paint over the column's colour.
    m_hintText->setAutoFillBackground(false);
    // Room for six lines and two spare pixels: a line spacing of 16 gives 98 pixels.
    hintScroll->setFixedHeight(m_hintText->fontMetrics().lineSpacing() * HintLines + 2);
    auto* hintLayout = new QVBoxLayout(hintBox);
    hintLayout->setContentsMargins(4, 2, 4, 4);
    hintLayout->addWidget(hintScroll);
    hintBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_treeView = new ElementTreeView(m_app.document().tree(), panel);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(hintBox);
    layout->addWidget(m_treeView, 1);
    return panel;
}

QWidget* MainWindow::buildCanvasArea() {
    m_sheetArea = new SheetArea(m_app.document().tree(), m_app.document().sheet(), this);
    m_sheetCanvas = m_sheetArea->canvas();
    // The frame, the overlay, the area mark and the input panel are children of the canvas, so
    // they move with it and are placed in its coordinates. Later children lie above earlier ones
    // until something raises or lowers them.
    m_selectionFrame = new SelectionFrame(m_sheetCanvas);
    m_placementOverlay = new PlacementOverlay(m_sheetCanvas);
    m_calendarAreaMark = new CalendarAreaMark(m_sheetCanvas);
    m_calendarInputPanel = new CalendarInputPanel(m_sheetCanvas);
    return m_sheetArea;
}

void MainWindow::layoutSheet() {
    m_sheetArea->layoutSheet(m_app.document().pixelsPerCm());
}

void MainWindow::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("mainStatusBar"));
    bar->setSizeGripEnabled(true);
    static constexpr std::array<int, 6> widths = {100, 20, 150, 200, 100, 100};
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(bar);
        l->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        l->setFixedWidth(widths[static_cast<size_t>(i)]);
        l->setFrameShape(QFrame::StyledPanel);
        // Panels 0 to 2 are centred, the others start at the left.
        l->setAlignment(i <= 2 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        bar->addWidget(l);
        m_statusPanels[static_cast<size_t>(i)] = l;
    }
    m_statusPanels[0]->setText(QStringLiteral("Лист"));
    // Status tips have a line of their own beside the panels, which stay shown.
    auto* tip = new QLabel(bar);
    tip->setObjectName(QStringLiteral("StatusTip"));
    tip->setMinimumWidth(0);
    // Ignoring the text's own width keeps a long tip from forcing the window wider; the tip gets
    // whatever the panels, 670 pixels in total, leave over.
    tip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(tip, 1);
    new StatusTips(this, tip); // the window owns it
    // The zoom field stands in the last panel, which holds nothing else.
    m_zoomField = new ZoomField(m_statusPanels[5]);
    auto* zoomPlace = new QHBoxLayout(m_statusPanels[5]);
    zoomPlace->setContentsMargins(0, 0, 0, 0);
    zoomPlace->addWidget(m_zoomField);
    setStatusBar(bar);
}

void MainWindow::setStatusText(int panel, const QString& text) {
    // An index outside 0 to 5 is silently ignored here, and statusText() answers it with an empty
    // string.
    if (panel >= 0 && panel < 6)
        m_statusPanels[static_cast<size_t>(panel)]->setText(text);
}

QString MainWindow::statusText(int panel) const {
    return (panel >= 0 && panel < 6) ? m_statusPanels[static_cast<size_t>(panel)]->text() : QString();
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Qt sends this event both when the window gains and when it loses activation; the second test
    // lets only the gain through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        m_app.handle([this] { m_app.FormActivate(); });
}

void MainWindow::closeEvent(QCloseEvent* e) {
    bool mayClose = true;
    // The answer is read right after this call, so handle() has to run the lambda before it
    // returns. If FormClose() does not get as far as giving an answer, the initial true stands and
    // the window closes.
    m_app.handle([&] { mayClose = m_app.FormClose(); });
    if (mayClose) {
        // The next run opens the window as it is now, its dialogs where they were left.
        m_app.SavePreference(QString::fromLatin1(WindowPlacement::FileName), WindowPlacement::text(*this));
        keepDialogFolder(m_app);
        // The program ends with its main window, whatever the other window shows.
        m_app.auxiliaryWindow().hide();
        e->accept();
    } else {
        // A refused close leaves the window open, with no placement saved and the auxiliary window
        // untouched.
        e->ignore();
    }
}
