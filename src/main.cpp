#include "app/App.h"
#include "app/MainWindow.h"
#include "app/QtDialogs.h"
#include "app/WindowPlacement.h"
#include "batch/BatchMode.h"
#include "batch/CommandLine.h"
#include "persist/ProgramSettings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = parseCommandLine(arguments);
    if (command.action == CommandLine::Action::Batch) {
        // Batch mode needs fonts and pictures but never a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication qapp(argc, argv);
        return runBatch(arguments);
    }
    if (command.action != CommandLine::Action::Window) {
        // Help, the version and the manual's place are answered without a display.
        QCoreApplication qapp(argc, argv);
        return runCommandLineAnswer(command);
    }

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvantile"));
    // Qt's dialogs speak Russian like the rest of the program; without the
    // translation installed they stay in English.
    if (!installQtRussian())
        qWarning("Qt's Russian translation (qtbase_ru.qm) was not found");
    QApplication::setApplicationVersion(programVersion());
    // The desktop entry's name lets a Wayland desktop show the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("morvantile"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1/morvantile.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // App takes the file to open as the first argument after the program's name.
    QStringList appArguments{arguments.value(0)};
    if (!command.file.isEmpty())
        appArguments << command.file;
    App app(nullptr, appArguments);
    WindowPlacement::restore(app.mainWindow(), settingsFolderPath());
    app.mainWindow().show();
    // Start-up runs on the window's first activation; a desktop without a window
    // manager never activates it, so ask once more when the event loop starts.
    QTimer::singleShot(0, &app.mainWindow(), [&app] { app.handle([&app] { app.FormActivate(); }); });
    return QApplication::exec();
}
