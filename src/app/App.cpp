/*
 * Builds the program around one Document and takes it apart again. The constructor wires both
 * windows, the hosts and the controllers to that document. Notices from the document drive the
 * repaint and the status bar, while the tree's removal hook makes the editors drop their
 * references to nodes that are going. Work passed to handle() may throw, and the exceptions it
 * knows end there.
 */
#include "App.h"

#include "AuxiliaryWindow.h"
#include "MainWindow.h"
#include "OutputHostAdapter.h"
#include "PersistHostAdapter.h"
#include "QtDialogs.h"
#include "base/ProgramError.h"
#include "page/Units.h"
#include "page/widgets/SheetCanvas.h"
#include "persist/ProjectFileGuard.h"

// The resources are linked from a static library, where nothing would pull them in.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

// The order matters: the default dialogs and the auxiliary window need the main window, and each
// controller takes a reference to a host built just before it.
App::App(std::unique_ptr<Dialogs> dialogs, const QStringList& arguments)
    : m_document(std::make_unique<Document>()), m_fileGuard(std::make_unique<ProjectFileGuard>()),
      m_dialogs(std::move(dialogs)) {
    initResources();
    // The first argument is the program itself, so a file name is taken only from the second.
    if (arguments.size() > 1)
        run.commandLineFile = arguments.at(1);
    // Set before the editors exist, which is why the hook tests their pointers.
    document().tree().setRemovalHook([this](const TObjectNode* gone) { forgetReferencesInto(gone); });
    m_mainWindow = std::make_unique<MainWindow>(*this);
    m_auxiliaryWindow = std::make_unique<AuxiliaryWindow>(*this);
    if (!m_dialogs)
        m_dialogs = std::make_unique<QtDialogs>(m_mainWindow.get());
    m_pageHost = std::make_unique<PageHostAdapter>(*this);
    m_page = std::make_unique<PageEditor>(*m_document, *m_dialogs, *m_pageHost);
    m_calendarHost = std::make_unique<CalendarHostAdapter>(*this);
    m_calendars = std::make_unique<CalendarEditor>(*m_document, *m_dialogs, *m_calendarHost);
    m_persistHost = makePersistHost(*this);
    m_history = std::make_unique<HistoryKeeper>(*m_document, *m_dialogs, *m_persistHost);
    m_store = std::make_unique<ProjectStore>(*m_document, *m_persistHost);
    m_outputHost = makeOutputHost(*this);
    m_sheet = std::make_unique<SheetController>(*m_document, *m_dialogs, *m_outputHost);
    m_output = std::make_unique<OutputController>(*m_document, *m_dialogs, *m_outputHost);
    // The repaint and the modified mark follow from the document's notices.
    QObject::connect(m_document.get(), &Document::changed, m_mainWindow.get(),
                     [this](DocumentChanges what, const QRect& area) { documentChanged(what, area); });
    QObject::connect(m_document.get(), &Document::modifiedChanged, m_mainWindow.get(),
                     [this](bool modified) { showModifiedMark(modified); });
}

// The editors must never point into a subtree that is being freed.
void App::forgetReferencesInto(const TObjectNode* subtree) {
    // reset() nulls the pointer before deleting the window, so a removal during that teardown
    // already skips the page editor.
    if (m_page && m_mainWindow) // the windows go first when the program ends
        m_page->forgetReferencesInto(subtree);
    if (m_calendars)
        m_calendars->forgetReferencesInto(subtree);
}

App::~App() {
    // The windows go first: their views still observe the tree.
    m_mainWindow.reset();
    m_auxiliaryWindow.reset();
    // Members die in reverse order of declaration, so the document outlives the editors; a hook
    // left in place could reach destroyed ones.
    document().tree().setRemovalHook(nullptr);
}

// Exceptions of other types pass on to the caller.
void App::handle(const std::function<void()>& work) {
    try {
        work();
    } catch (const ProgramError& e) {
        WindowCommand(WindowCode::Error, e.message());
    } catch (const CommandAbandoned&) {
        // already reported
    } catch (const std::bad_alloc&) {
        WindowCommand(WindowCode::Error, QStringLiteral("Недостаточно памяти для выполнения команды."));
    }
}

void App::documentChanged(DocumentChanges what, const QRect& area) {
    SheetCanvas* canvas = m_mainWindow->sheetCanvas();
    if (area.isEmpty())
        canvas->update();
    else
        canvas->updateSheetArea(area);
    // A sheet change can alter the size text while the modified flag stays as it was.
    if (what & DocumentChange::Sheet)
        showModifiedMark(document().isModified());
}

void App::showModifiedMark(bool modified) {
    const Document& d = document();
    MainWindow& f = mainWindow();
    f.setStatusText(1, modified ? QStringLiteral("*") : QString());
    f.setStatusText(2, SizeText(d.sheet().width(), d.sheet().height(), d.pixelsPerCm()));
}
