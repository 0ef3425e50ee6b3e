#pragma once

// The codes of the page's command routines: the element tree, the kinds, the
// selection frame and placement. Each value is the number the routine has
// always used.

// ElementCommand: adding, opening, deleting, hiding and re-ordering elements.
enum class ElementCode {
    NewRoot = 0,               // the tree becomes one root node of the given kind and text
    AddSibling = 1,            // a node of the given kind and text after the selected one
    AddChild = 2,              // a node of the given kind and text as the selected one's last child
    Open = 6,                  // the selected element opens for editing
    AddContainer = 8,          // the node of a new group or calendar
    Repaint = 9,               // the sheet paints again in the tree's order
    Delete = 10,               // the selected element with everything below it
    ToggleVisibility = 11,     // the selected element with everything below it
    ClearTree = 12,            // every node and object, the root too
    AddToInsertionParent = 21, // a node of the given kind and text as InsertionParent's last child
    ToBack = 110,
    ToFront = 111,
    StepBack = 112,
    StepForward = 113
};

// KindCommand: the codes every kind routine shares; KindCommand passes them on
// to the routine of the current kind.
enum class KindCode {
    Create = 1, // a new element of the current kind at the given point
    Open = 2    // checkpoint, the kind's panel and the selection frame
};

// ProjectNodeCommand: the project node.
enum class ProjectNodeCode {
    Create = 1, // the tree becomes the single project node
    Open = 2    // the project panel with the name and the preview
};

// SelectionCommand: the red selection frame.
enum class SelectionCode {
    EndEdit = 0,            // the current edit ends: frame and panels hidden
    ShowFrame = 1,          // the frame with all four handles
    PlaceHandles = 2,       // the handles around the frame, and the status bar
    FitToObject = 3,        // the frame around the current object, then as PlaceHandles
    ShowMoveFrame = 21,     // the frame alone, the handles left where they are
    FitToSubtree = 23,      // the frame around the open group's or calendar's objects
    MoveSubtree = 24,       // the open element's objects follow a moved frame
    FitSubtreeToFrame = 25, // the open element's objects follow a moved or resized frame
    Nudge = 30              // the open element moves by (x, y) pixels; a burst of moves is one undo step
};

// PlacementCommand: placing a new element with a click.
enum class PlacementCode {
    Start = 1,       // the caption follows the mouse until a click places the element
    FollowMouse = 2, // the caption moves to the given point
    Stop = 3         // placement ends and the creation button is released
};

// TextCommand: text labels.
enum class TextCode {
    Create = 1, // at the given point
    Open = 2,
    ApplyFrame = 9, // the label moves into the frame and its font scales with it
    ChooseFont = 10,
    LoadFile = 11, // the editor's text from the given file
    SaveFile = 12, // the editor's text into the given file
    ChooseTextColor = 13,
    ChooseBackColor = 14,
    TransparencyButton = 15, // transparent or not, as given
    AlignmentButtons = 16,   // the given alignment
    WordWrapButton = 17      // the words wrap within the label's width, or not, as given
};

// ImageCommand: pictures.
enum class ImageCode {
    Create = 1, // at the given point
    Open = 2,
    LoadFile = 11, // the picture from the given file
    SaveFile = 12, // the picture into the given file
    CopyToClipboard = 13,
    PasteFromClipboard = 14,
    ProportionalButton = 15 // proportions kept or not, as given
};

// ShapeCommand: filled shapes.
enum class ShapeCode {
    Create = 1, // at the given point
    Open = 2,
    ChooseShape = 11, // the shapes menu changes the open shape's kind
    ChooseFillColor = 12,
    ChooseOutlineColor = 13,
    FillPattern = 14,  // the given fill pattern code
    OutlineStyle = 15, // the given outline style code
    OutlineWidth = 16  // the given outline width
};

// LineCommand: raised and sunken lines, frames and platforms.
enum class LineCode {
    Create = 1, // at the given point
    Open = 2
};

// GroupCommand: groups.
enum class GroupCode {
    Create = 1, // an empty group that takes the next new elements
    Open = 2
};

// A kind routine's code for a code of KindCommand: the kinds share the numbers.
template <typename KindRoutineCode> constexpr KindRoutineCode kindRoutineCode(KindCode code) {
    return static_cast<KindRoutineCode>(static_cast<int>(code));
}
