#pragma once

#include "app/App.h"
#include "persist/ProjectContent.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// Project content with every object's component name, made anew at each
// write, spelled the same: two writes of one project then compare equal.
inline QByteArray withoutComponentNames(const QByteArray& content) {
    static const QRegularExpression name(QStringLiteral("ID[0-9A-F]{32}"));
    return QString::fromLatin1(content)
        .replace(name, QStringLiteral("ID%1").arg(QString(32, QLatin1Char('0'))))
        .toLatin1();
}

// What a project file of the open project would hold now, names aside.
inline QByteArray projectBytes(App& a) {
    const Document& d = a.document();
    return withoutComponentNames(WriteProjectContent(d.title(), *d.tree().root(), 0, d.preview(), d.sheet()));
}
