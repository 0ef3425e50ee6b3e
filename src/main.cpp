#include "app/App.h"
#include "app/QtDialogs.h"
#include "app/TForm1.h"
#include "batch/BatchMode.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (isBatchCommand(arguments)) {
        // Batch mode needs fonts and pictures but never a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication qapp(argc, argv);
        return runBatch(arguments);
    }

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvantile"));
    // Qt's dialogs speak Russian like the rest of the program; without the
    // translation installed they stay in English.
    if (!installQtRussian())
        qWarning("Qt's Russian translation (qtbase_ru.qm) was not found");
    App app(nullptr, QApplication::arguments());
    app.form1().show();
    // Start-up runs on the window's first activation; a desktop without a window
    // manager never activates it, so ask once more when the event loop starts.
    QTimer::singleShot(0, &app.form1(), [&app] { app.handle([&app] { app.FormActivate(); }); });
    return QApplication::exec();
}
