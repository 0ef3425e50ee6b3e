/*
 * Keeps the fixed colour table and turns filter strings into the entries Qt's file dialogs list.
 */
#include "Dialogs.h"

const std::array<TColor, 20>& customColors() {
    static const std::array<TColor, 20> colors = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080, 0xC0C0C0, 0x0000FF,
        0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};
    return colors;
}

QStringList qtFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes caption and patterns in pairs, so a last part without a partner is dropped: "A|*.a|B"
    // gives one entry, and an empty filter gives an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts[i].trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Captions that already show their patterns keep them as they are.
        if (caption.contains(QLatin1Char('(')))
            caption = caption.left(caption.indexOf(QLatin1Char('('))).trimmed();
        out << QStringLiteral("%1 (%2)").arg(caption, patterns);
    }
    return out;
}
