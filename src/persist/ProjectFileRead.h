#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Under which key a project file decoded, if any.
enum class ProjectFileKey {
    Active,  // the key in force
    BuiltIn, // one of the program's built-in keys (the initial or the off key), not the one in force
    None,    // none: the file is damaged, not a project, or written with another cipher
    Empty    // the file holds no bytes at all
};

struct ProjectFileBytes {
    ProjectFileKey key = ProjectFileKey::None;
    QByteArray content; // the decoded content when a key fitted
};

// Reads a project file under `active`, then under each of `builtIn` that is
// not `active`, so that files written under either built-in key open in every
// run. Throws a ProgramError when the file cannot be read at all.
ProjectFileBytes ReadProjectFile(const QString& fileName, const QByteArray& active,
                                 const QList<QByteArray>& builtIn);
