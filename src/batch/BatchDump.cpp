#include "BatchDump.h"

#include "BatchProject.h"

#include "base/ProgramError.h"
#include "output/TreeJson.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace {
QByteArray jsonText(const QString& s) {
    QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2); // the string inside [ ]
}

QByteArray jsonPicture(const TPicture& p) {
    if (p.isEmpty())
        return "null";
    return "{\"format\": " + jsonText(p.formatClass) + ", \"bytes\": " + QByteArray::number(p.data.size()) +
           "}";
}

int usage() {
    QTextStream(stderr) << "Использование: morvantile dump ФАЙЛ [--key ШИФР]\n";
    return 2;
}
} // namespace

int runDumpCommand(const QStringList& arguments) {
    QString fileName;
    std::optional<QString> key;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--key")) {
            if (++i >= arguments.size())
                return usage();
            key = arguments.at(i);
        } else if (a.startsWith(QLatin1String("--"))) {
            QTextStream(stderr) << QStringLiteral("Неизвестный параметр: %1\n").arg(a);
            return usage();
        } else if (fileName.isEmpty()) {
            fileName = a;
        } else {
            return usage();
        }
    }
    if (fileName.isEmpty() || (key && key->isEmpty()))
        return usage();

    QTextStream err(stderr);
    try {
        // Without a cipher the file is read as the program reads it at start:
        // with the InitialKey setting, encryption switched off.
        const std::optional<QByteArray> bytes = ReadContainer(fileName, commandKey(key));
        if (!bytes) {
            err << (key ? QStringLiteral(
                              "Шифр проекта не соответствует включенному. Для доступа измените или "
                              "отключите шифрование проекта")
                        : QStringLiteral("Проект зашифрован. Для доступа включите шифрование проекта"))
                << '\n';
            return 1;
        }
        const ProjectContent c = ReadProjectContent(*bytes);
        const SheetValues& s = c.sheet;
        const SheetInfo info{s.rightEdge - TSheet::Origin, s.bottomEdge - TSheet::Origin,
                             pixelsPerCmForScale(s.detailScale), s.detailScale};
        QByteArray out = "{\n\"title\": " + jsonText(c.title) +
                         ",\n\"elementName\": " + jsonText(c.elementName) +
                         ",\n\"firstLevel\": " + QByteArray::number(c.nodes.firstLevel) +
                         ",\n\"preview\": " + jsonPicture(c.preview) +
                         ",\n\"rightEdge\": " + QByteArray::number(s.rightEdge) +
                         ",\n\"bottomEdge\": " + QByteArray::number(s.bottomEdge) +
                         ",\n\"detailScale\": " + QByteArray::number(s.detailScale) +
                         ",\n\"color\": " + QByteArray::number(s.color) +
                         ",\n\"backgroundVisible\": " + (s.backgroundVisible ? "true" : "false") +
                         ",\n\"background\": " + jsonPicture(s.background) +
                         ",\n\"content\": " + treeToJson(*c.nodes.tree, info) + "}\n";
        QFile stdoutFile;
        if (!stdoutFile.open(stdout, QIODevice::WriteOnly) || stdoutFile.write(out) < 0) {
            err << "dump: не удалось записать результат\n";
            return 1;
        }
        return 0;
    } catch (const ProgramError& e) {
        err << e.message() << '\n';
        return 1;
    }
}
