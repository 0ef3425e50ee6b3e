// Renders the program's SVG icon into the PNG sizes the desktop's icon theme
// wants, at build time: render-icon SOURCE.svg SIZE OUT.png
// Qt reads SVG through its image-format plug-in, so no SVG headers are needed.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    bool sizeOk = false;
    const int size = arguments.size() == 4 ? arguments.at(2).toInt(&sizeOk) : 0;
    if (!sizeOk || size <= 0) {
        err << "usage: render-icon SOURCE.svg SIZE OUT.png\n";
        return 2;
    }
    QImageReader reader(arguments.at(1), "svg");
    reader.setScaledSize(QSize(size, size));
    QImage image = reader.read();
    if (image.isNull()) {
        err << "render-icon: " << arguments.at(1) << ": " << reader.errorString()
            << " (the SVG image plug-in comes with libqt6svg6)\n";
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (!image.save(arguments.at(3), "png")) {
        err << "render-icon: cannot write " << arguments.at(3) << '\n';
        return 1;
    }
    return 0;
}
