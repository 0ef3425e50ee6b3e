#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class EncryptionPanel;
class TObjectNode;
class TPageObject;
struct ProgramSettings;
struct ProjectContent;

// What the persistence controllers need from the windows and from the other
// subsystems. The program's windows implement it; the controllers know
// nothing else of them.
class PersistHost {
public:
    virtual ~PersistHost() = default;

    // The main window: a panel of its status bar, the modified mark (and the
    // sheet's size beside it), the title, the undo and redo actions.
    virtual void setStatusText(int panel, const QString& text) = 0;
    virtual void showModifiedMark() = 0;
    virtual void showTitle() = 0;
    virtual void enableHistoryActions(bool canUndo, bool canRedo) = 0;
    // While a project state is rebuilt, the sheet is not painted piece by piece.
    virtual void holdSheetPainting(bool held) = 0;
    // The element tree shows the project's first level.
    virtual void showTreeRootLevel() = 0;
    // The selection frame's rectangle, in sheet pixels.
    virtual QRect frameRect() const = 0;
    // The element tree unfolds all of it, or what is below `node`.
    virtual void expandTree() = 0;
    virtual void expandTreeBelow(TObjectNode* node) = 0;
    // The project panel's preview, and whether the panel is hidden.
    virtual void showPreview(const QImage& preview) = 0;
    virtual bool projectPanelHidden() const = 0;
    // "Вставить элемент" can be chosen: there are elements to paste.
    virtual void enablePaste() = 0;
    // The encryption panel (none before the window has made it), shown; the menu's mark.
    virtual void showEncryptionPanel() = 0;
    virtual EncryptionPanel* encryptionPanel() = 0;
    virtual void showEncryptionMark(bool on) = 0;

    // The page editor: the open element, where new elements go, the open group's objects.
    virtual void endEdit() = 0;             // the open element is closed
    virtual void endEditAndHide() = 0;      // ... and the auxiliary window hides
    virtual void openSelectedElement() = 0; // the selected element is opened
    virtual void deleteSelectedElement() = 0;
    virtual void clearTree() = 0;         // every element goes, its object released
    virtual void createProjectNode() = 0; // the empty tree gets its project node
    // The open element no longer has `object`: it is about to be freed.
    virtual void forgetOpenObject(const TPageObject* object) = 0;
    virtual TObjectNode* insertionParent() const = 0;
    virtual void setInsertionParent(TObjectNode* node) = 0;
    virtual QRect openGroupRect() const = 0;
    // The sheet's detail scale, the rulers as the user set them; the sheet panel's fields.
    virtual void setDetailScale(int scale) = 0;
    virtual void refreshSheetFields() = 0;

    // The content replaces the whole project (an undo step, a recovered project).
    virtual void showProjectContent(ProjectContent& content) = 0;
    virtual void showError(const QString& text) = 0;
    // Runs `work` as an event handler does: a ProgramError ends it and is shown.
    virtual void handle(const std::function<void()>& work) = 0;
    // The settings folder of the run, where the checkpoint folder is made, and
    // the built-in values kept there (the initial key among them).
    virtual QString settingsFolder() const = 0;
    virtual const ProgramSettings& settings() const = 0;
};
