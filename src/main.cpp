#include "app/App.h"
#include "app/TForm1.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvantile"));
    App app(nullptr, QApplication::arguments());
    app.form1().show();
    // Start-up runs on the window's first activation; a desktop without a window
    // manager never activates it, so ask once more when the event loop starts.
    QTimer::singleShot(0, &app.form1(), [&app] { app.handle([&app] { app.FormActivate(); }); });
    return QApplication::exec();
}
