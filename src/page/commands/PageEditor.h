#pragma once

#include "base/Color.h"
#include "base/RoutineArgument.h"
#include "page/ObjectKind.h"
#include "page/ObjectTree.h"
#include "page/Snapping.h"
#include "page/SubtreeOperations.h"
#include "page/commands/PageCodes.h"
#include "persist/Document.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

class Dialogs;
class PageHost;
class QToolButton;
class QWidget;

// What applying the selection frame does for the open element: the command
// that the frame-apply action applyFrameAction runs.
enum class FrameApply {
    None,     // nothing is open
    Text,     // frameTextAction's command: the label moves into the frame, its font scaled
    Object,   // frameObjectAction's command: a picture, shape or line takes the frame
    Composite // frameCompositeAction's command: a group's or calendar's objects follow the frame
};

// The selection frame's drag and what applying it does for the open element.
struct FrameState {
    bool dragging = false;
    QPoint dragStart;
    bool compositeDrag = false; // the press happened on a group or calendar
    QRect frameAtPress;
    FrameApply appliesTo = FrameApply::None;
    SnapLines snapLines; // what the drag may snap to, found at the press
};

// The page's routines: the element tree, the kinds and their panels, the
// selection frame and placement. It keeps which element is being edited and
// what the next new one will be.
class PageEditor {
public:
    PageEditor(Document& document, Dialogs& dialogs, PageHost& host);
    PageEditor(const PageEditor&) = delete;
    PageEditor& operator=(const PageEditor&) = delete;

    // --- the element tree ---
    void ElementCommand(ElementCode code, int value = 0, const QString& text = {});
    void KindCommand(KindCode code, const RoutineArgument& argument = {});
    void ProjectNodeCommand(ProjectNodeCode code);
    void HideObjectPanels();
    void ObjectClicked(TPageObject* object);
    // renameElementAction: the open element (or the selected one) takes the name typed in projectNameEditor.
    void RenameOpenElement(const QString& name);
    // Any element, renamed in the tree; a name is one line.
    void RenameElement(TObjectNode* node, const QString& name);
    void TreeDrop(TObjectNode* target);
    // A new node of `kind` named after `caption`, with `object` (none: a group or
    // calendar), in the insertion parent; it becomes the selected node, and
    // `kind` and `caption` stay those of the next new element.
    TObjectNode* AddElementNode(std::unique_ptr<TPageObject> object, TObjectKind kind,
                                const QString& caption);
    // A kind routine's new object, named, in a new node of the current kind.
    void AddNewObject(std::unique_ptr<TPageObject> object);

    // --- choosing the kind of the next new element ---
    void ChooseKindByButton(QToolButton* button);
    void ChooseKindByMenuItem(int imageIndex, const QString& caption);
    // A kind menu opens: placement ends and its creation button shows pressed.
    void KindMenuOpening(QToolButton* button);
    // "Группа": a group is created and opened at once, without a placement click.
    void CreateGroupByButton(QToolButton* button);

    // --- the kinds' routines ---
    void TextCommand(TextCode code, const RoutineArgument& argument = {});
    // textEditor: the open label follows the editor's new text.
    void TextEditorChanged(const QString& editorText);
    void ImageCommand(ImageCode code, const RoutineArgument& argument = {});
    void ShapeCommand(ShapeCode code, const RoutineArgument& argument = {});
    void LineCommand(LineCode code, const RoutineArgument& argument = {});
    void GroupCommand(GroupCode code);
    void ChangeShapeKind(TObjectKind kind, const QString& caption);
    // The shapes menu has closed: a later choice creates a shape again.
    void EndShapeKindChange();
    void ChangeLineKind(TObjectKind kind, const QString& text);
    // A picture file dropped on the sheet at `at` becomes a new picture element there, opened.
    void DropPicture(const QString& fileName, QPoint at);

    // --- the selection frame and placement ---
    void SelectionCommand(SelectionCode code, int x = 0, int y = 0);
    // FollowMouse: the placement overlay's pointer stands at `at`.
    void PlacementCommand(PlacementCode code, QPoint at = {});
    bool placementActive() const;
    void FramePress(int handle, QPoint pos);
    void FrameMove(int handle, QPoint pos);
    void FrameRelease();
    void ApplyFrameToSelection();
    void ApplyFrameToObject();  // frameObjectAction
    void PlaceClick(QPoint at); // placeAction: a click on the placement overlay at `at`
    // The common start of opening a visual element: checkpoint, its panel with the
    // node's name, and what applying the frame does from now on.
    void ShowObjectPanel(QWidget* panel, FrameApply frameApply);
    // The open group's or calendar's objects: the move frame and its handles around them.
    void FrameAroundSubtree(TObjectNode* subtree);
    // The frame applies to the objects of `node` (a group or calendar) and stands around them.
    void OpenComposite(TObjectNode* node);
    QRect frameRect() const;
    QSize canvasSize() const;

    // The object being edited when it is of class `c`, otherwise null.
    TPageObject* openObject(ObjectClass c) const;
    // `object` was edited in place (it stood at `before`): the document hears of it.
    // Typing becomes one undo step at a pause.
    void objectEdited(const TPageObject* object, const QRect& before = {},
                      ChangePace pace = ChangePace::Step);
    // The status bar's element panels name the open element and its frame's size.
    void showOpenElementStatus();

    // --- what the editing keeps ---
    TObjectKind currentKind() const { return m_currentKind; }
    TPageObject* currentObject() const { return m_currentObject; }
    const QString& newCaption() const { return m_newCaption; }
    // The element whose panel and frame are shown. The tree's selection may move
    // (arrow keys) without opening anything; the frame and the name editor act on this one.
    TObjectNode* openNode() const { return m_openNode; }
    void setOpenNode(TObjectNode* node) { m_openNode = node; }
    // Where the next new element goes.
    TObjectNode* insertionParent() const { return m_insertionParent; }
    void setInsertionParent(TObjectNode* parent) { m_insertionParent = parent; }
    QToolButton* pressedButton() const { return m_pressedButton; }
    // The shapes menu changes the open shape's kind instead of choosing a new one.
    bool styleChangeMode() const { return m_styleChangeMode; }
    const FrameState& frame() const { return m_frame; }
    const SubtreeBox& subtreeBox() const { return m_subtreeBox; }
    QRect groupRect() const { return m_groupRect; } // the open group's or calendar's objects
    // `object` is freed: the editing no longer points at it.
    void forgetObject(const TPageObject* object);
    // The tree frees `subtree`: the editing no longer points into it.
    void forgetReferencesInto(const TObjectNode* subtree);

private:
    Document& document() const { return m_document; }
    Dialogs& dialogs() const { return m_dialogs; }

    Document& m_document;
    Dialogs& m_dialogs;
    PageHost& m_host;

    TObjectKind m_currentKind = 0;
    TPageObject* m_currentObject = nullptr;
    QString m_newCaption;
    TObjectNode* m_insertionParent = nullptr;
    QToolButton* m_pressedButton = nullptr;
    bool m_styleChangeMode = false;
    TObjectNode* m_openNode = nullptr;
    FrameState m_frame;
    SubtreeBox m_subtreeBox;
    QRect m_groupRect;
    TColor m_keptBackColor = clGray; // the background a text gets back when it stops being transparent
};
