#pragma once

#include <QString>
#include <stdexcept>

// A failing file, picture or conversion operation. The message is the Russian
// text shown to the user; the command that threw it is abandoned as a whole.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A command that has already told the user why it cannot go on: the rest of it
// is skipped, and nothing more is shown.
class CommandAbandoned : public std::exception {};
