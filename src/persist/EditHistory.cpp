/*
 * Keeps the undo list as a vector with the index of the step on screen, -1 when there is none.
 * Recording cuts off the steps after the index and appends one; undo and redo only move the index.
 * Saving notes the current step's serial under the file name, and atSavedState() compares the two.
 */
#include "EditHistory.h"

#include "base/ProgrammingError.h"

const EditHistory::Step& EditHistory::current() const {
    if (m_index < 0)
        programmingMistake(QStringLiteral("EditHistory: no step recorded yet"));
    return m_steps.at(static_cast<size_t>(std::max(m_index, 0)));
}

void EditHistory::record() {
    if (m_index < 0) {
        recordNewProject(QString());
        return;
    }
    const int project = current().project;
    // Slots are reused: after an undo from index 2 to 0 the next step gets slot 2 again, but a new
    // serial, so a file saved from the old slot 2 no longer matches.
    const int slot = nextSlot();
    m_steps.resize(static_cast<size_t>(m_index + 1));
    m_steps.push_back(Step{slot, m_nextSerial++, project});
    m_index = static_cast<int>(m_steps.size()) - 1;
}

void EditHistory::forgetRedo() {
    m_steps.resize(static_cast<size_t>(m_index + 1));
}

void EditHistory::recordNewProject(const QString& fileName) {
    const int project = m_nextProject++;
    m_projectFile.insert(project, fileName);
    const int slot = nextSlot();
    m_steps.resize(static_cast<size_t>(m_index + 1));
    m_steps.push_back(Step{slot, m_nextSerial++, project});
    m_index = static_cast<int>(m_steps.size()) - 1;
}

QString EditHistory::fileName() const {
    return m_index < 0 ? QString() : m_projectFile.value(current().project);
}

void EditHistory::clear() {
    m_steps.clear();
    // The serial and project counters run on, so numbers stay unique after a clear.
    m_index = -1;
    m_savedSerial.clear();
    m_projectFile.clear();
}

const EditHistory::Step& EditHistory::undo() {
    if (!canUndo())
        programmingMistake(QStringLiteral("EditHistory: nothing to undo"));
    else
        --m_index;
    return current();
}

const EditHistory::Step& EditHistory::redo() {
    if (!canRedo())
        programmingMistake(QStringLiteral("EditHistory: nothing to redo"));
    else
        ++m_index;
    return current();
}

void EditHistory::markSaved(const QString& fileName) {
    if (m_index < 0)
        return;
    const Step& step = current();
    m_projectFile.insert(step.project, fileName);
    m_savedSerial.insert(fileName, step.serial);
}

bool EditHistory::atSavedState() const {
    if (m_index < 0)
        return true;
    // A file with no saved step gives 0, which matches no step because serials start at 1.
    return m_savedSerial.value(fileName(), 0) == current().serial;
}
