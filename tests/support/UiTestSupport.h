#pragma once

// What the tests that drive the program's windows do the same way: let the
// program come back to its event loop, place an element as the user does, and
// read back what a saved project file holds.
#include "AppFixture.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"

#include <QPoint>
#include <QStringList>
#include <QTest>
#include <optional>

// The program returns to its event loop between two actions of the user, so
// what the last action left for it to do when idle (an undo step) is done.
inline void settle() {
    QTest::qWait(1);
}

// An element of `kind` named `caption` placed with a click at `at`, as after
// choosing the kind; the program then settles.
inline void placeAt(AppFixture& f, TObjectKind kind, const char* caption, QPoint at) {
    f.app->page().ChooseKindByMenuItem(kind, QString::fromUtf8(caption));
    f.app->page().PlaceClick(at);
    settle();
}

// The captions of the labels of a project file, in tree order, read with the
// program's active key; "<unreadable>" when the file cannot be read with it.
inline QStringList captionsInFile(App& a, const QString& file) {
    const std::optional<QByteArray> bytes = ReadContainer(file, a.store().activeKey());
    if (!bytes)
        return {QStringLiteral("<unreadable>")};
    const ProjectContent c = ReadProjectContent(*bytes);
    QStringList out;
    TObjectTree::forEachIn(c.nodes.tree->root(), [&](TObjectNode* n) {
        if (n->object)
            out << n->object->label.caption;
    });
    return out;
}
