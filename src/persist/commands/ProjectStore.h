#pragma once

#include "PersistCodes.h"
#include "base/SaveFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class Document;
class PersistHost;
class TObjectNode;
class TPageObject;
struct ProjectContent;

// Project files and the element clipboard: the project or a subtree written
// to a file, a file opened as the project or into the selected node, subtrees
// moved between the element tree and a byte stream, the preview a project
// file stores, and the project's key.
class ProjectStore {
public:
    ProjectStore(Document& document, PersistHost& host);

    // OpenFile, InsertFile (into the selected node): `fileName`. WriteFile writes
    // the selected node's subtree (the whole project when it is the root).
    void StorageCommand(StorageCode code, const QString& fileName = {});
    // The subtree of `node`, or the whole project when it is the root, to a file.
    void WriteSubtreeFile(const TObjectNode& node, const QString& fileName, Durability durability);
    // WriteSubtree: the selected node's subtree into `stream`; ReadIntoNode,
    // ReadAsChild, ReadAsSibling: the elements `stream` holds into the tree.
    void TransferCommand(StreamCode code, QByteArray& stream);
    // ProjectPreview, GroupPreview.
    void TransferCommand(PreviewCode code);
    // CopyPicture, CopyShapeStyle, CopyLineStyle: from `source` to `target`.
    void TransferCommand(TransferCode code, const TPageObject& source, TPageObject& target);
    void EncryptionCommand(EncryptionCode code);
    // The content replaces the whole project (open, or an undo step coming back).
    void ShowProjectContent(ProjectContent& content);

    QByteArray activeKey() const; // the key every project file is read and written with
    // The last cut or copied elements, kept for the run.
    const QByteArray& elementClipboard() const { return m_elementClipboard; }
    void forgetElementClipboard() { m_elementClipboard.clear(); }

private:
    // The content of a project file, or a message that says truly why there is none.
    QByteArray readFile(const QString& fileName);
    // The node of `n` releases its own object (a node that becomes a group has none).
    void releaseObject(TObjectNode* n);
    void showPreview();
    // Insert: the content replaces the children of `x`, which becomes a group.
    void insertContent(ProjectContent& c, TObjectNode* x);
    // A copy just placed in the tree moves `by` pixels right and down, and is named
    // as a new element of its kind is.
    void placeCopy(TObjectNode* copy, int by);

    Document& m_document;
    PersistHost& m_host;
    QByteArray m_elementClipboard;
    int m_pastesOfClipboard = 0;       // how often they were pasted: each paste stands further off
    bool m_previewDrawPending = false; // the project panel's preview is drawn anew when idle
    QObject m_idle;                    // what the preview's drawing when idle waits on
};
