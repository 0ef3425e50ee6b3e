#include "app/App.h"
#include "app/TForm1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvantile"));
    App app(nullptr, QApplication::arguments());
    app.form1().show();
    return QApplication::exec();
}
