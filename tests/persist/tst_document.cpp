// The document that owns the project: every change to what a project file
// stores is announced, marks the project modified (unless the document is
// being replaced quietly), and says where the sheet must be painted again.
#include "TestSupport.h"
#include "persist/Document.h"

#include <QSignalSpy>
#include <QtTest>

// A change made to a document of a root "P" with a group "G" holding a text "t".
struct DocumentEdit {
    void (*run)(Document& d);
};
Q_DECLARE_METATYPE(DocumentEdit)

namespace {
// Built quietly, as a file is opened: no change waits and nothing is marked.
void fill(Document& d) {
    Document::Quiet quiet(d);
    buildTree(d.tree(), {"P:0", "  G:169", "    t:2"});
}

TObjectNode* node(Document& d, const char* text) {
    return findNode(d.tree(), QString::fromLatin1(text));
}
} // namespace

class TestDocument : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void changesAreAnnouncedAndMarkTheProject_data() {
        QTest::addColumn<DocumentEdit>("edit");
        QTest::addColumn<int>("what");
        const int elements = int(DocumentChange::Elements), objects = int(DocumentChange::Objects);
        QTest::newRow("add") << DocumentEdit{[](Document& d) { d.tree().appendChild(node(d, "G"), "u", Kind::Text); }} << elements;
        QTest::newRow("remove") << DocumentEdit{[](Document& d) { d.tree().remove(node(d, "t")); }} << elements;
        QTest::newRow("move") << DocumentEdit{[](Document& d) { d.tree().move(node(d, "t"), d.tree().root(), 0); }} << elements;
        QTest::newRow("rename") << DocumentEdit{[](Document& d) { d.tree().setText(node(d, "t"), "x"); }} << elements;
        QTest::newRow("kind") << DocumentEdit{[](Document& d) { d.tree().setKind(node(d, "t"), Kind::Image); }} << elements;
        QTest::newRow("clear") << DocumentEdit{[](Document& d) { d.tree().clear(); }} << elements;
        QTest::newRow("object") << DocumentEdit{[](Document& d) { d.objectsChanged(node(d, "t")); }} << objects;
        QTest::newRow("everything") << DocumentEdit{[](Document& d) { d.everythingChanged(); }} << objects;
        QTest::newRow("sheet") << DocumentEdit{[](Document& d) { d.changeSheet([](TSheet& s) { s.color = 0x123456; }); }}
                               << int(DocumentChange::Sheet);
        QTest::newRow("detail scale") << DocumentEdit{[](Document& d) { d.setDetailScale(2); }} << int(DocumentChange::Sheet);
        QTest::newRow("title") << DocumentEdit{[](Document& d) { d.setTitle("Новый"); }} << int(DocumentChange::Title);
    }
    // clang-format on
    void changesAreAnnouncedAndMarkTheProject() {
        QFETCH(DocumentEdit, edit);
        QFETCH(int, what);
        for (const bool quiet : {false, true}) {
            Document d;
            fill(d);
            QSignalSpy changed(&d, &Document::changed);
            QSignalSpy marked(&d, &Document::modifiedChanged);
            {
                std::optional<Document::Quiet> q;
                if (quiet)
                    q.emplace(d);
                edit.run(d);
            }
            QVERIFY(!changed.isEmpty());
            QVERIFY(changed.last().at(0).value<DocumentChanges>().testFlag(DocumentChange(what)));
            QCOMPARE(d.isModified(), !quiet);
            QCOMPARE(marked.count(), quiet ? 0 : 1); // told once, when the mark flips
        }
    }

    // Setting what is already there is no change.
    void unchangedValuesAnnounceNothing() {
        Document d;
        fill(d);
        d.setDetailScale(d.sheet().detailScale);
        QSignalSpy changed(&d, &Document::changed);
        d.setTitle(d.title());
        d.setDetailScale(d.sheet().detailScale);
        d.tree().setText(node(d, "t"), QStringLiteral("t"));
        d.tree().setKind(node(d, "t"), Kind::Text);
        d.setFileName(QStringLiteral("/tmp/a.morvcl")); // the file name is not stored in the file
        d.setKey(QByteArray("k"), true);                // nor is the key
        QCOMPARE(changed.count(), 0);
        QVERIFY(!d.isModified());
    }

    // An edited object asks for a repaint of where it was and where it is, with
    // a margin for outlines; a change without a place asks for the whole sheet.
    void repaintAreaCoversBeforeAndAfter() {
        Document d;
        fill(d);
        TObjectNode* t = node(d, "t");
        t->object->setBounds(QRect(100, 100, 20, 10));
        QSignalSpy changed(&d, &Document::changed);
        d.objectsChanged(t, QRect(10, 10, 5, 5));
        QCOMPARE(changed.last().at(1).toRect(), QRect(10, 10, 110, 100).adjusted(-4, -4, 4, 4));
        d.objectsChanged(node(d, "G")); // a group: its members' bounds
        QCOMPARE(changed.last().at(1).toRect(), QRect(96, 96, 28, 18));
        d.everythingChanged();
        QVERIFY(changed.last().at(1).toRect().isEmpty());
    }

    // The mark is derived: a change waiting to become a step, or a step that
    // is not the one the project's file holds.
    void theMarkFollowsTheHistory() {
        Document d;
        fill(d);
        EditHistory& h = d.history();
        h.recordNewProject(QStringLiteral("/tmp/p.morvcl"));
        h.markSaved(QStringLiteral("/tmp/p.morvcl"));
        d.stepTaken();
        QVERIFY(!d.isModified());
        d.setTitle(QStringLiteral("Первый"));
        QVERIFY(d.isModified());
        QVERIFY(d.stepPending());
        h.record();
        d.stepTaken(); // recorded, but the file holds the step before
        QVERIFY(d.isModified());
        h.undo();
        d.stepTaken(); // back at the file's step
        QVERIFY(!d.isModified());
        h.redo();
        d.stepTaken();
        QVERIFY(d.isModified());
        h.markSaved(QStringLiteral("/tmp/p.morvcl"));
        d.updateModifiedFromHistory();
        QVERIFY(!d.isModified());
    }

    // A state no step could record counts as saved when its file was
    // written, and as a change when it was not, until the history moves.
    void aStateWithoutAStepIsMarkedByItsFile() {
        Document d;
        fill(d);
        d.history().recordNewProject(QString());
        d.history().markSaved(QString());
        d.stepTaken();
        d.setTitle(QStringLiteral("Первый"));
        d.savedWithoutStep();
        QVERIFY(!d.isModified());
        QVERIFY(!d.stepPending());
        d.setTitle(QStringLiteral("Второй"));
        QVERIFY(d.isModified());
        d.savedWithoutStep();
        d.changedWithoutStep();
        QVERIFY(d.isModified());
        QVERIFY(d.stepPending());
        d.history().record();
        d.stepTaken(); // the history decides again: its step is not the file's
        QVERIFY(d.isModified());
    }

    void detailScaleSetsThePixelsPerCentimetre() {
        Document d;
        d.setDetailScale(2);
        QCOMPARE(d.sheet().detailScale, 2);
        QCOMPARE(d.pixelsPerCm(), 90);
    }
};

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
