#include "BatchExport.h"

#include "BatchProject.h"
#include "base/ProgramError.h"
#include "output/ExportNames.h"
#include "output/HtmlPage.h"
#include "output/ImageExport.h"
#include "output/PdfExport.h"
#include "output/RenderSheet.h"

#include <QTextStream>
#include <optional>

namespace {

int usage(const QString& problem) {
    QTextStream err(stderr);
    err << "export: " << problem << '\n'
        << "Использование: morvantile export ФАЙЛ.morvcl ВЫВОД.pdf|png|jpg|bmp|tif|htm [--scale 1..4] "
           "[--key ШИФР]\n"
        << "  --scale N  рисунок и страница html в N раз крупнее листа (1–4, по умолчанию 1)\n";
    return 2;
}

enum class OutputKind { Pdf, Html, Graphic };

struct ExportArguments {
    QString project;
    QString output;
    int scale = 1;
    bool scaleGiven = false;
    std::optional<QString> key;
    OutputKind kind = OutputKind::Graphic;
};

// The arguments, or the reason they are refused.
std::optional<ExportArguments> parse(const QStringList& arguments, QString& problem) {
    ExportArguments a;
    QStringList files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--scale") || arg == QLatin1String("--key")) {
            if (++i >= arguments.size()) {
                problem = QStringLiteral("после %1 нужно значение").arg(arg);
                return std::nullopt;
            }
            if (arg == QLatin1String("--key")) {
                a.key = arguments.at(i);
                continue;
            }
            bool ok = false;
            a.scale = arguments.at(i).toInt(&ok);
            if (!ok || a.scale < 1 || a.scale > 4) {
                problem = QStringLiteral("масштаб «%1» не число от 1 до 4").arg(arguments.at(i));
                return std::nullopt;
            }
            a.scaleGiven = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            problem = QStringLiteral("неизвестный параметр %1").arg(arg);
            return std::nullopt;
        } else {
            files << arg;
        }
    }
    if (files.size() != 2) {
        problem = QStringLiteral("нужны два имени: файл проекта и файл вывода");
        return std::nullopt;
    }
    a.project = files.at(0);
    a.output = files.at(1);
    if (a.key && a.key->isEmpty()) {
        problem = QStringLiteral("шифр не может быть пустым");
        return std::nullopt;
    }
    const QString ext = fileExtension(a.output).mid(1).toLower();
    if (ext.isEmpty()) {
        problem =
            QStringLiteral("у файла вывода «%1» нет расширения, по которому выбирается формат").arg(a.output);
        return std::nullopt;
    }
    if (ext == u"pdf") {
        a.kind = OutputKind::Pdf;
        if (a.scaleGiven) {
            problem =
                QStringLiteral("--scale не применяется к PDF: он векторный и хранит настоящий размер листа");
            return std::nullopt;
        }
    } else if (ext == u"htm" || ext == u"html") {
        a.kind = OutputKind::Html;
    } else if (imageFormatForExtension(ext).isEmpty()) {
        problem = QStringLiteral("формат «%1» не поддерживается: pdf, png, jpg, bmp, tif, xpm, ppm или htm")
                      .arg(ext);
        return std::nullopt;
    }
    return a;
}

} // namespace

int runExportCommand(const QStringList& arguments) {
    QString problem;
    const std::optional<ExportArguments> parsed = parse(arguments, problem);
    if (!parsed)
        return usage(problem);
    const ExportArguments& a = *parsed;

    QTextStream err(stderr);
    ProjectContent content;
    try {
        content = readProjectForCommand(a.project, a.key);
    } catch (const ProgramError& e) {
        err << "export: " << e.message() << '\n';
        return 1;
    }

    const TSheet sheet = sheetOf(content.sheet);
    const int pixelsPerCm = pixelsPerCmForScale(sheet.detailScale);
    const TObjectTree& tree = *content.nodes.tree;

    try {
        if (a.kind == OutputKind::Pdf) {
            writeSheetPdf(a.output, tree, sheet, pixelsPerCm, content.title);
            return 0;
        }
        const QImage picture = RenderSheetPicture(tree, sheet, pixelsPerCm, a.scale);
        if (picture.isNull())
            throw ProgramError(
                QStringLiteral("Лист проекта «%1» не имеет размера или слишком велик.").arg(a.project));
        if (a.kind == OutputKind::Html) {
            writeHtmlPage(a.output, picture);
        } else {
            const GraphicTarget t = graphicTarget(a.output, QString());
            writeGraphicFile(picture, t.fileName, t.format);
        }
    } catch (const ProgramError& e) {
        err << "export: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
