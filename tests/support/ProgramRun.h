#pragma once

// Runs the program itself (MORVANTILE_EXE, set by the test's target) with a
// subcommand, as a user's shell would, and keeps what it answered.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

struct ProgramRun {
    int exitCode = -1; // -1: it crashed or did not finish in two minutes
    QByteArray out, err;
};

inline ProgramRun runProgram(const QString& subcommand, const QStringList& arguments) {
    QProcess p;
    p.setProgram(QStringLiteral(MORVANTILE_EXE));
    p.setArguments(QStringList{subcommand} + arguments);
    p.start();
    ProgramRun r;
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}
