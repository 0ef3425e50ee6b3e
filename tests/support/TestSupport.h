#pragma once

#include "page/ObjectTree.h"

#include <QImage>
#include <QString>
#include <QStringList>

// Builds a tree from an indented outline, one node per line: two spaces per
// level, then "Text:kind". The first line is the root.
inline void buildTree(TObjectTree& tree, const QStringList& outline) {
    std::vector<TObjectNode*> levels;
    for (const QString& line : outline) {
        int indent = 0;
        while (indent < line.size() && line[indent] == QLatin1Char(' '))
            ++indent;
        const int level = indent / 2;
        const QStringList parts = line.trimmed().split(QLatin1Char(':'));
        const QString text = parts.value(0);
        const int kind = parts.value(1).toInt();
        TObjectNode* node = nullptr;
        if (level == 0) {
            node = tree.setRoot(text, kind);
        } else {
            node = tree.appendChild(levels[static_cast<size_t>(level - 1)], text, kind);
        }
        if (const auto cls = objectClassOfKind(kind)) {
            node->object = std::make_unique<TPageObject>(*cls);
            node->object->name = text;
        }
        levels.resize(static_cast<size_t>(level));
        levels.push_back(node);
    }
}

// The tree back as an outline of texts, for comparing whole shapes at once.
inline QStringList outlineOf(const TObjectTree& tree) {
    QStringList out;
    tree.forEach([&](TObjectNode* n) { out << QString(n->depth() * 2, QLatin1Char(' ')) + n->text; });
    return out;
}

inline TObjectNode* findNode(const TObjectTree& tree, const QString& text) {
    TObjectNode* found = nullptr;
    tree.forEach([&](TObjectNode* n) {
        if (!found && n->text == text)
            found = n;
    });
    return found;
}

// Every node knows its own place among its siblings and its parent.
inline bool linksConsistent(const TObjectTree& tree) {
    bool ok = true;
    tree.forEach([&](TObjectNode* n) {
        for (int i = 0; i < n->childCount(); ++i)
            ok = ok && n->child(i)->row() == i && n->child(i)->parent() == n;
    });
    return ok;
}

// Every pixel of `image` is the same: nothing was drawn on it.
inline bool isUniform(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}
