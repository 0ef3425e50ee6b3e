#pragma once

#include <QString>

// A failed file operation as one Russian sentence, «Не удалось <action>
// «<file>».», with the system's reason in parentheses when there is one. The
// sentence is the program's own, so it reads the same whatever the locale;
// only the reason comes from the system.
inline QString fileFailureMessage(const QString& action, const QString& fileName,
                                  const QString& reason = {}) {
    if (reason.isEmpty())
        return QStringLiteral("Не удалось %1 «%2».").arg(action, fileName);
    return QStringLiteral("Не удалось %1 «%2» (%3).").arg(action, fileName, reason);
}
