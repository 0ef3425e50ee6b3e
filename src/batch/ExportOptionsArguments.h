#pragma once

#include "SubcommandParser.h"
#include "output/ExportFormats.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <optional>

// The options that choose how a finished sheet is written (--dpi, --quality,
// --bleed, --marks, --paper, --landscape, --fill, --margins), read alike by
// `export` and by `calendar --out` with an export format's extension.

// The options for a subcommand's SubcommandParser.
QList<QCommandLineOption> exportOptionList();

// Their lines for a subcommand's help, each description starting at `column`.
QString exportOptionsHelp(int column);

// The first of the options given, as "--dpi"; empty when none is.
QString firstExportOptionGiven(const SubcommandParser& parser);

// The options given, read for writing `target`; empty with the reason (a
// Russian phrase in lower case) when a value is wrong or does not apply to
// the target's format.
std::optional<ExportOptions> readExportOptions(const SubcommandParser& parser, const ExportTarget& target,
                                               QString& problem);

// Why an option of pixel output does not apply to a vector target: "--NAME не применяется к PDF: …".
QString vectorTargetRefusal(const QString& option, const ExportTarget& target);

// The value of a number option within [low, high]; empty with the reason when it is not one.
std::optional<int> integerOption(const SubcommandParser& parser, const char* name, int low, int high,
                                 const QString& what, QString& problem);
