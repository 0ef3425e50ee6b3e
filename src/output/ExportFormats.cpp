#include "ExportFormats.h"

#include "ExportNames.h"
#include "HtmlPage.h"
#include "ImageExport.h"
#include "PdfExport.h"
#include "base/ProgramError.h"

namespace {

void writeJpeg(const QString& fileName, const QString&, const ExportSheet& s) {
    writeGraphicFile(s.picture, fileName, QStringLiteral("jpeg"));
}

void writeTiff(const QString& fileName, const QString&, const ExportSheet& s) {
    writeGraphicFile(s.picture, fileName, QStringLiteral("tiff"));
}

// BMP, XPM, PNG, and PBM, PGM or PPM: the extension names the image format.
void writeByExtension(const QString& fileName, const QString& extension, const ExportSheet& s) {
    writeGraphicFile(s.picture, fileName, extension);
}

void writeHtml(const QString& fileName, const QString&, const ExportSheet& s) {
    writeHtmlPage(fileName, s.picture);
}

void writePdf(const QString& fileName, const QString&, const ExportSheet& s) {
    writeSheetPdf(fileName, s.tree, s.sheet, s.pixelsPerCm, s.title);
}

using D = ExportDialog;
using S = ExportSource;

// The picture dialog lists its rows in this order.
const ExportFormat Formats[] = {
    {"jpeg", "Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)", "jpg;jpeg;jpe;jfif", "", D::Picture,
     S::Picture, writeJpeg},
    {"bmp", "Bitmaps (*.bmp)", "bmp", "", D::Picture, S::Picture, writeByExtension},
    {"xpm", "Pixmap (*.xpm)", "xpm", "", D::Picture, S::Picture, writeByExtension},
    {"png", "Portable Network Graphic (*.png)", "png", "", D::Picture, S::Picture, writeByExtension},
    {"pnm", "Portable PixMap (*.pbm;*.pgm;*.ppm)", "pbm;pgm;ppm", "", D::Picture, S::Picture,
     writeByExtension},
    {"tiff", "Tagged Image File Format (*.tif;*.tiff)", "tif;tiff", "", D::Picture, S::Picture, writeTiff},
    {"html", "Файлы web-страниц (*.htm)", "htm", "html", D::HtmlPage, S::Picture, writeHtml},
    {"pdf", "Документ PDF (*.pdf)", "pdf", "", D::Pdf, S::Vectors, writePdf},
};

const char AllFiles[] = "Все файлы (*.*)|*.*";

QStringList split(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

QStringList ExportFormat::extensionList() const {
    return split(extensions) + split(alsoNamed);
}

QString ExportFormat::firstExtension() const {
    return split(extensions).value(0);
}

std::span<const ExportFormat> exportFormats() {
    return Formats;
}

QList<const ExportFormat*> dialogFormats(ExportDialog dialog) {
    QList<const ExportFormat*> rows;
    for (const ExportFormat& f : Formats)
        if (f.dialog == dialog)
            rows << &f;
    return rows;
}

QString exportFilter(ExportDialog dialog) {
    QStringList parts;
    const QList<const ExportFormat*> rows = dialogFormats(dialog);
    for (const ExportFormat* f : rows) {
        QStringList patterns = split(f->extensions);
        for (QString& p : patterns)
            p.prepend(QStringLiteral("*."));
        parts << QString::fromUtf8(f->caption) << patterns.join(QLatin1Char(';'));
    }
    if (rows.size() > 1)
        parts << QString::fromUtf8(AllFiles);
    return parts.join(QLatin1Char('|'));
}

QString exportDefaultExtension(ExportDialog dialog) {
    const QList<const ExportFormat*> rows = dialogFormats(dialog);
    return rows.size() == 1 ? rows.first()->firstExtension() : QString();
}

const ExportFormat* exportFormatForExtension(const QString& extension) {
    for (const ExportFormat& f : Formats)
        if (f.extensionList().contains(extension, Qt::CaseInsensitive))
            return &f;
    return nullptr;
}

const ExportFormat* exportFormatForExtension(ExportDialog dialog, const QString& extension) {
    for (const ExportFormat* f : dialogFormats(dialog))
        if (f->extensionList().contains(extension, Qt::CaseInsensitive))
            return f;
    return nullptr;
}

ExportTarget exportTarget(ExportDialog dialog, const QString& chosen, int filterIndex) {
    const QList<const ExportFormat*> rows = dialogFormats(dialog);
    if (rows.size() == 1)
        return {chosen, rows.first()->firstExtension(), rows.first()};
    const GraphicTarget t = graphicTarget(chosen, filterExtension(exportFilter(dialog), filterIndex));
    if (t.format.isEmpty())
        throw ProgramError(
            QStringLiteral("Формат рисунка не указан: добавьте к имени «%1» расширение, например .png.")
                .arg(t.fileName));
    const ExportFormat* f = exportFormatForExtension(dialog, t.format);
    if (!f)
        throw ProgramError(unsupportedFormatMessage(t.format, t.fileName));
    return {t.fileName, t.format.toLower(), f};
}

void writeExport(const ExportTarget& target, const ExportSheet& sheet) {
    target.format->write(target.fileName, target.extension, sheet);
}
