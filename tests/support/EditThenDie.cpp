// A program that makes one edit and then waits to be killed: a text with the
// caption of the first argument, placed after saving to the file of the
// second argument when there is one. It prints "ready" once the edit is an
// undo step, the state a crash would leave.
#include "app/App.h"
#include "app/MainWindow.h"
#include "page/widgets/TextPanel.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <cstdio>

namespace {
// Every question is declined and every dialog cancelled: nothing here waits for a user.
class NoDialogs : public Dialogs {
public:
    std::optional<FileChoice> openFile(const QString&, const QString&, int) override { return {}; }
    std::optional<FileChoice> saveFile(const QString&, const QString&, int, const QString&) override {
        return {};
    }
    std::optional<QString> openPicture() override { return {}; }
    std::optional<TColor> chooseColor(TColor) override { return {}; }
    std::optional<TFont> chooseFont(const TFont&) override { return {}; }
    bool printerSetup(QPrinter&) override { return false; }
    bool ask(const QString&, const QString&, const QString&) override { return false; }
    int choose(const QString&, const QStringList&) override { return -1; }
};
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return 2;
    App app(std::make_unique<NoDialogs>());
    app.FormActivate();
    if (args.size() > 2)
        app.ProjectCommand(ProjectCode::Save, args.at(2));
    app.page().ChooseKindByMenuItem(Kind::Text, QStringLiteral("Текст"));
    app.page().PlaceClick(QPoint(20, 20));
    app.mainWindow().textPanel()->setEditorText(args.at(1));
    app.history().HistoryCommand(HistoryCode::Checkpoint); // as the pause after typing does
    QCoreApplication::processEvents();
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}
