#pragma once

// The codes of the persistence routines. Each value is the number the routine
// has always used.

// StorageCommand: project files and the element clipboard.
enum class StorageCode {
    WriteFile = 11,  // the selected node's elements and the sheet into the file
    OpenFile = 12,   // the file's content replaces the project
    InsertFile = 13, // the file's elements replace the selected node's children
    Cut = 21,
    Copy = 22,
    Paste = 23,
    Duplicate = 24
};

// TransferCommand: what one object takes over from another.
enum class TransferCode {
    CopyPicture = 1,    // picture holder to picture holder
    CopyShapeStyle = 2, // brush, size, pen and shape type
    CopyLineStyle = 3   // bevel shape and style
};

// TransferCommand: the preview a project file stores.
enum class PreviewCode {
    ProjectPreview = 4, // the preview of the whole sheet, when the root is selected
    GroupPreview = 5    // the preview of the open group's rectangle
};

// TransferCommand: subtrees to and from a byte stream.
enum class StreamCode {
    WriteSubtree = 11, // the selected node's subtree into the given stream
    ReadIntoNode = 12, // the given stream's first record is the selected node itself
    ReadAsChild = 13,  // the stream's subtree becomes InsertionParent's last child
    ReadAsSibling = 14 // the stream's subtree after the selected node, moved by 10 pixels
};

// HistoryCommand: the modified mark, the element status and the checkpoints.
enum class HistoryCode {
    ElementTouched = 1, // sent by element operations and the frame's release; it does nothing
    MarkSaved = 9,
    ElementStatus = 10, // the selected node's name and the frame's size in the status bar
    Checkpoint = 51,
    Restore = 52, // reload checkpoint CheckpointIndex
    Redo = 53     // reload the checkpoint after CheckpointIndex
};

// EncryptionCommand: the project key and its panel.
enum class EncryptionCode {
    ShowPanel = 1,
    CompareCiphers = 2, // the cipher or its repetition changed
    Confirm = 3,        // "Ок" of the panel
    ReportWrongKey = 4  // a file did not decode with the key in force
};
