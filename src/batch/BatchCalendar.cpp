#include "BatchCalendar.h"

#include "calendar/CalendarKinds.h"
#include "calendar/CalendarRequest.h"
#include "output/TreeJson.h"
#include "page/ObjectNames.h"
#include "page/ObjectTree.h"
#include "base/ProgramError.h"
#include "persist/ProgramSettings.h"
#include "persist/ProjectContent.h"

#include <QFile>
#include <QTextStream>

namespace {

const QString TProjectTitle = QStringLiteral("Morvantile_CL");


} // namespace

int runCalendarCommand(const QStringList& arguments) {
    QString error;
    const std::optional<CalendarRequest> request = parseCalendarArguments(arguments, error);
    if (!request) {
        QTextStream(stderr) << "calendar: " << error << '\n';
        return 2;
    }
    const CalendarRequest& r = *request;

    // A new project with the calendar node under the project node, as the
    // build command adds it; the labels go below it.
    TObjectTree tree;
    TObjectNode* project = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
    project->stateNumber = CreationStamp();
    TObjectNode* calendar = tree.appendChild(project, QString(), r.kind);
    NameNewElement(tree, calendar, calendarKindCaption(r.kind));
    tree.select(calendar);

    CalendarLayout layout;
    layout.originX = r.origin.x();
    layout.originY = r.origin.y();
    CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
    buildCalendar(build, r.kind, r.dates, r.sheetWidthPx() - r.origin.x(), r.sheetHeightPx() - r.origin.y());

    if (!r.outFile.isEmpty()) {
        TSheet sheet;
        sheet.rightEdge = TSheet::Origin + r.sheetWidthPx();
        sheet.bottomEdge = TSheet::Origin + r.sheetHeightPx();
        sheet.detailScale = r.detailScale;
        // The key every installation opens files with unless a cipher is set.
        const QByteArray key = ProgramSettings::load(settingsFolderPath()).initialKey.toUtf8();
        try {
            WriteProjectFile(r.outFile, TProjectTitle, tree, sheet, key);
        } catch (const ProgramError& e) {
            QTextStream(stderr) << "calendar: " << e.message() << '\n';
            return 1;
        }
    }
    if (!r.json)
        return 0;
    const SheetInfo sheet{r.sheetWidthPx(), r.sheetHeightPx(), r.pixelsPerCm(), r.detailScale};
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(treeToJson(tree, sheet)) < 0) {
        QTextStream(stderr) << "calendar: не удалось записать результат\n";
        return 1;
    }
    return 0;
}
