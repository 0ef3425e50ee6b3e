#pragma once

#include "Dialogs.h"
#include "output/Sheet.h"
#include "page/ObjectTree.h"
#include "persist/ProgramSettings.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class TForm1;
class TForm2;
class QToolButton;

// The open project.
struct TProject {
    QString title = QStringLiteral("Morvantile_CL");
    QString fileName;
    bool modified = false;
    int pendingPrompt = 0;
};

// Which element is being edited and what the next new one will be.
struct EditingState {
    TObjectKind currentKind = 0;
    TPageObject* currentObject = nullptr;
    QString newCaption;
    TObjectNode* insertionParent = nullptr;
    QPoint placePoint;
    QToolButton* pressedButton = nullptr;
    bool styleChangeMode = false;
    // A kind routine's new object waits here until ElementCommand 7 gives it to its node.
    std::unique_ptr<TPageObject> newObject;
};

struct HistoryState {
    int checkpointIndex = 0;
    int checkpointHigh = 0;
    bool redoing = false;
};

// The program: it owns all state and both windows. Every event handler calls
// one of the command routines below with a code; a code a routine does not
// know does nothing. Each routine is defined in the folder of its subsystem.
class App {
public:
    // `dialogs` may be null: the real Qt dialogs are used then.
    explicit App(std::unique_ptr<Dialogs> dialogs = nullptr, const QStringList& arguments = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    TForm1& form1() { return *m_form1; }
    TForm2& form2() { return *m_form2; }
    Dialogs& dialogs() { return *m_dialogs; }
    void setDialogs(std::unique_ptr<Dialogs> d);

    // Runs an event handler's work: a ProgramError ends it and is shown as an error message.
    void handle(const std::function<void()>& work);

    // --- state ---
    TProject project;
    TSheet sheet;
    int pixelsPerCm = 45;
    TObjectTree tree;
    EditingState edit;
    HistoryState history;
    QByteArray elementClipboard; // the last cut or copied elements, kept for the run
    QRect frame;                 // the selection frame's rectangle on the sheet
    int theme = 89;
    bool sizeRefresh = false;
    bool wizardMode = false;
    bool firstActivationDone = false;
    QString commandLineFile;
    QString helpFile;
    QString settingsFolder;
    ProgramSettings settings; // built-in values kept in the settings folder

    // --- application shell ---
    void ProjectCommand(int code);
    void WindowCommand(int code, const QString& text = {});
    void ResetProject();
    void PreferencesCommand(int code);
    void HintCommand(int code);
    void FormActivate();
    // True when the window may close now.
    bool FormClose();

    // --- page objects and editing ---
    void ElementCommand(int code, int value = 0, const QString& text = {});
    void KindCommand(int code);
    void ProjectNodeCommand(int code);
    void HideObjectPanels();
    void ObjectClicked(TPageObject* object);
    void ChooseKindByButton(QToolButton* button);
    void ChooseKindByMenuItem(int imageIndex, const QString& caption);
    void TreeDrop(TObjectNode* target);
    void SelectionCommand(int code, int x = 0, int y = 0);
    void PlacementCommand(int code);
    void TextCommand(int code);
    void ImageCommand(int code);
    void ShapeCommand(int code);
    void LineCommand(int code);
    void GroupCommand(int code);
    void ChangeShapeKind(TObjectKind kind, const QString& caption);
    void ChangeLineKind(TObjectKind kind, const QString& text);
    bool placementActive() const;

    // --- calendars ---
    void CalendarCommand(int code);
    void WizardCommand(int code);
    void ShowCalendarInput();

    // --- persistence ---
    void StorageCommand(int code, const QString& fileName = {});
    void TransferCommand(int code);
    void HistoryCommand(int code);
    void EncryptionCommand(int code);

    // --- sheet and output ---
    void SheetCommand(int code, const QString& text = {});
    void SetDetailScale(int scale, bool rulersVisible);
    void OutputCommand(int code);

    // Repaints the sheet after its objects changed.
    void refreshSheet();

private:
    void forgetReferencesInto(const TObjectNode* subtree);

    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm1> m_form1;
};
