#pragma once

#include <QByteArray>
#include <deque>
#include <optional>

// The contents of the most recent undo steps, kept in memory beside their
// checkpoint files so that undo and redo near the present need not read and
// unscramble a file. The files stay the durable copy; what is not held here is
// read from them. Bounded by the bytes it holds: the oldest contents go first.
class StepMemory {
public:
    explicit StepMemory(qsizetype budgetBytes = 64 * 1024 * 1024) : m_budget(budgetBytes) {}

    // Keeps the content of the step with `serial` (unique in the run).
    void keep(int serial, const QByteArray& content);
    // The content of the step with `serial`, if it is still held.
    std::optional<QByteArray> find(int serial) const;
    void clear();

    qsizetype heldBytes() const { return m_held; }

private:
    struct Entry {
        int serial;
        QByteArray content;
    };
    std::deque<Entry> m_entries; // oldest first
    qsizetype m_budget;
    qsizetype m_held = 0;
};
