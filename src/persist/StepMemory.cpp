/*
 * A queue bounded by bytes: new contents join at the back, and the front is dropped until the
 * total fits.
 */
#include "StepMemory.h"

void StepMemory::keep(int serial, const QByteArray& content) {
    if (content.size() > m_budget)
        return; // larger than all the room there is: its file alone keeps it
    m_entries.push_back({serial, content});
    m_held += content.size();
    // The new entry fits the budget by itself, so this loop ends before reaching it.
    while (m_held > m_budget) {
        m_held -= m_entries.front().content.size();
        m_entries.pop_front();
    }
}

std::optional<QByteArray> StepMemory::find(int serial) const {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        if (it->serial == serial)
            return it->content;
    return std::nullopt;
}

void StepMemory::clear() {
    m_entries.clear();
    m_held = 0;
}
