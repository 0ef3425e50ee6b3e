/*
 * Holds the table of export formats and everything that is derived from it: dialog filters, lookup
 * by extension, the choice of target and the writing itself. A name chosen in a dialog goes
 * through exportTarget, which settles the file name, extension and row; writeExport then renders a
 * picture if the row needs one and calls the row's writer. Rows are handed out as pointers into
 * the constant table, so they stay valid as long as the program runs.
 */
#include "ExportFormats.h"

#include "ExportNames.h"
#include "HtmlPage.h"
#include "ImageExport.h"
#include "PdfExport.h"
#include "RenderSheet.h"
#include "base/ProgramError.h"
#include "base/SaveFile.h"
#include "base/Sheet.h"

namespace {

// The format name is fixed because encodeGraphicFile takes only "jpeg" and "jpg" to its JPEG
// encoder, while this row also accepts "jpe" and "jfif".
void writeJpeg(const QString& fileName, const QString&, const ExportSheet& s) {
    writeGraphicFile(s.picture, fileName, QStringLiteral("jpeg"), s.options.jpegQuality);
}

void writeTiff(const QString& fileName, const QString&, const ExportSheet& s) {
    writeGraphicFile(s.picture, fileName, QStringLiteral("tiff"));
}

// BMP, XPM, PNG, and PBM, PGM or PPM: the extension names the image format.
void writeByExtension(const QString& fileName, const QString& extension, const ExportSheet& s) {
    writeGraphicFile(s.picture, fileName, extension);
}

void writeHtml(const QString& fileName, const QString&, const ExportSheet& s) {
    writeHtmlPage(fileName, s.picture, s.title);
}

void writePdf(const QString& fileName, const QString&, const ExportSheet& s) {
    // An imposed page is built in memory and then saved. The bleed and crop marks of the options
    // go only to the plain sheet's PDF.
    if (s.options.imposition)
        saveWholeFile(fileName, imposedPdf(s.tree, s.sheet, s.pixelsPerCm, s.title, *s.options.imposition));
    else
        writeSheetPdf(fileName, s.tree, s.sheet, s.pixelsPerCm, s.title, s.options.marks);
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
    {"pnm", "Portable PixMap (*.ppm;*.pgm;*.pbm)", "ppm;pgm;pbm", "", D::Picture, S::Picture,
     writeByExtension},
    {"tiff", "Tagged Image File Format (*.tif;*.tiff)", "tif;tiff", "", D::Picture, S::Picture, writeTiff},
    {"html", "Файлы web-страниц (*.htm)", "htm", "html", D::HtmlPage, S::Picture, writeHtml},
    {"pdf", "Документ PDF (*.pdf)", "pdf", "", D::Pdf, S::Vectors, writePdf},
};

// The text already holds a caption and a pattern, so exportFilter adds it as one part.
// filterExtension reduces "*.*" to nothing, which lets graphicTarget keep the name's own
// extension.
const char AllFiles[] = "Все файлы (*.*)|*.*";

// Empty parts are skipped, so no list holds an empty extension that a name without one could
// match.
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
        // The table keeps bare extensions for lookups; the dialog needs patterns, so "tif;tiff"
        // becomes "*.tif;*.tiff".
        for (QString& p : patterns)
            p.prepend(QStringLiteral("*."));
        // Each row adds exactly one caption and one pattern list. filterExtension relies on this
        // pairing: in the picture dialog index 4 leads to "*.png", and index 7 to "Все файлы".
        parts << QString::fromUtf8(f->caption) << patterns.join(QLatin1Char(';'));
    }
    if (rows.size() > 1)
        parts << QString::fromUtf8(AllFiles);
    return parts.join(QLatin1Char('|'));
}

QString exportDefaultExtension(ExportDialog dialog) {
    const QList<const ExportFormat*> rows = dialogFormats(dialog);
    // Several rows give no default, since an extension added by the dialog would override the
    // filter the user picked.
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
    // With one format there is nothing to choose: "report.txt" picked in the PDF dialog is written
    // as a PDF under that very name.
    if (rows.size() == 1)
        return {chosen, rows.first()->firstExtension(), rows.first()};
    QStringList known;
    for (const ExportFormat* f : rows)
        known << f->extensionList();
    // With the PNG filter, "a.txt" becomes "a.txt.png", while "a.bmp" stays a BMP whatever the
    // filter.
    const GraphicTarget t = graphicTarget(chosen, filterExtension(exportFilter(dialog), filterIndex), known);
    // Reached when "Все файлы" is chosen and the name has no extension.
    if (t.format.isEmpty())
        throw ProgramError(
            QStringLiteral("Формат рисунка не указан: добавьте к имени «%1» расширение, например .png.")
                .arg(t.fileName));
    // The lookup fails for a name such as "a.txt" under "Все файлы", whose extension belongs to no
    // row of this dialog.
    const ExportFormat* f = exportFormatForExtension(dialog, t.format);
    if (!f)
        throw ProgramError(unsupportedFormatMessage(t.format, t.fileName));
    // The file name keeps its case, but the writer gets a lower-case extension: "Photo.PNG" is
    // written as "png".
    return {t.fileName, t.format.toLower(), f};
}

QImage exportPicture(const ExportSheet& s) {
    const int width = s.sheet.width();
    const int height = s.sheet.height();
    // The resolution must also be positive because the scale below divides by it.
    if (width <= 0 || height <= 0 || s.pixelsPerCm <= 0)
        throw ProgramError(QStringLiteral("Лист не имеет размера: записывать нечего."));
    const int dpi = s.options.dpi;
    if (dpi != 0 && (dpi < MinDpi || dpi > MaxDpi))
        throw ProgramError(QStringLiteral("Разрешение %1 точек на дюйм вне пределов: от %2 до %3.")
                               .arg(dpi)
                               .arg(MinDpi)
                               .arg(MaxDpi));
    // Picture pixels per sheet pixel, and per centimetre.
    const double perCm = dpi == 0 ? s.pixelsPerCm : dpi / 2.54;
    // The last argument is the scale against the sheet's own pixels. At 300 dots per inch perCm is
    // 118.11, so a sheet of 45 pixels per centimetre is enlarged about 2.62 times; with dpi 0 the
    // scale is 1.
    const QImage picture = RenderSheetAt(s.tree, s.sheet, perCm, perCm / s.pixelsPerCm);
    if (picture.isNull()) {
        const QSize size = renderedSize(s.sheet, perCm / s.pixelsPerCm);
        throw ProgramError(QStringLiteral("Рисунок листа в %1 × %2 пикселей слишком велик. Уменьшите "
                                          "разрешение или масштаб детализации или выведите лист в PDF.")
                               .arg(size.width())
                               .arg(size.height()));
    }
    return picture;
}

// The target's format must point to a row, as it does in each target exportTarget returns; it is
// used here without a check.
void writeExport(const ExportTarget& target, const ExportSheet& sheet) {
    if (target.format->source != ExportSource::Picture || !sheet.picture.isNull()) {
        target.format->write(target.fileName, target.extension, sheet);
        return;
    }
    // The copy takes the rendering and leaves the caller's sheet as it was. Its tree and sheet are
    // references, so the copy must not outlive them.
    ExportSheet rendered = sheet;
    rendered.picture = exportPicture(sheet);
    target.format->write(target.fileName, target.extension, rendered);
}
