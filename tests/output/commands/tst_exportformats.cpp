// The table of export formats: every row complete, the output panel's dialogs
// offering exactly their filters, and every format written twice, through the
// output panel and through `morvantile export`, giving the same readable file.
#include "AppFixture.h"
#include "app/AuxiliaryWindow.h"
#include "app/MessagePanel.h"
#include "batch/BatchExport.h"
#include "output/ExportFormats.h"
#include "output/widgets/OutputPanel.h"
#include "persist/ProgramSettings.h"
#include "persist/ProjectContent.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ExportDialog)

namespace {

// A sheet of 90 × 60 pixels at 1x1 (2 × 1,33 cm) with a red rectangle.
const QSize SheetSize(90, 60);
const QRect RedRect(10, 10, 40, 30);

void makeSheet(AppFixture& f) {
    App& app = *f.app;
    app.document().changeSheet([&](TSheet& s) { s.rightEdge = TSheet::Origin + SheetSize.width(); });
    app.document().changeSheet([&](TSheet& s) { s.bottomEdge = TSheet::Origin + SheetSize.height(); });
    TObjectNode* shape = f.add(Kind::Rectangle, QStringLiteral("Прямоугольник"), RedRect);
    shape->object->shape.brushColor = clRed;
    shape->object->shape.penColor = clRed;
    app.page().SelectionCommand(SelectionCode::EndEdit);
}

QAction* panelAction(App& app, const char* name) {
    QWidget* panel = app.auxiliaryWindow().panel(QString::fromLatin1(PanelName::Output));
    return panel ? panel->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

// The output panel's button that opens each dialog.
const char* dialogAction(ExportDialog dialog) {
    switch (dialog) {
    case ExportDialog::Picture:
        return "outputFileAction";
    case ExportDialog::HtmlPage:
        return "outputHtmlAction";
    case ExportDialog::Pdf:
        return "ActionPdf";
    }
    return nullptr;
}

QString message(App& app) {
    auto* panel =
        qobject_cast<MessagePanel*>(app.auxiliaryWindow().panel(QString::fromLatin1(PanelName::Message)));
    return panel ? panel->message() : QString();
}

QByteArray fileBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a file written under each extension must be. A new format's
// extensions need a line here, or the round trip fails and says so.
enum class FileKind { Image, HtmlPage, Pdf };
struct Expected {
    FileKind kind;
    QByteArray imageFormat; // Image: what QImageReader finds in the content
};
const QHash<QString, Expected>& expectations() {
    static const QHash<QString, Expected> table = {
        {"jpg", {FileKind::Image, "jpeg"}}, {"jpeg", {FileKind::Image, "jpeg"}},
        {"jpe", {FileKind::Image, "jpeg"}}, {"jfif", {FileKind::Image, "jpeg"}},
        {"bmp", {FileKind::Image, "bmp"}},  {"xpm", {FileKind::Image, "xpm"}},
        {"png", {FileKind::Image, "png"}},  {"pbm", {FileKind::Image, "pbm"}},
        {"pgm", {FileKind::Image, "pgm"}},  {"ppm", {FileKind::Image, "ppm"}},
        {"tif", {FileKind::Image, "tiff"}}, {"tiff", {FileKind::Image, "tiff"}},
        {"htm", {FileKind::HtmlPage, {}}},  {"html", {FileKind::HtmlPage, {}}},
        {"pdf", {FileKind::Pdf, {}}},
    };
    return table;
}

QByteArray withoutDate(QByteArray pdf) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

int meanGray(const QImage& image, const QRect& area) {
    qint64 sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return int(sum / (qint64(area.width()) * area.height()));
}

// The picture is the sheet: its size, the rectangle dark (in grey and in
// black and white too) and the sheet around it white.
void checkPicture(const QString& file, const QByteArray& format) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QCOMPARE(image.size(), SheetSize);
    QVERIFY2(meanGray(image, RedRect.adjusted(4, 4, -4, -4)) < 160, qPrintable(file));
    QVERIFY2(meanGray(image, QRect(60, 45, 25, 10)) > 240, qPrintable(file));
}

void checkHtmlPage(const QString& file) {
    const QByteArray page = fileBytes(file);
    QVERIFY2(page.startsWith("<!DOCTYPE HTML PUBLIC"), page.constData());
    QVERIFY2(page.contains("<img src=\"sheet_files/image1.png\""), page.constData());
    checkPicture(QFileInfo(file).path() + QStringLiteral("/sheet_files/image1.png"), "png");
}

void checkPdf(const QString& file) {
    const QByteArray pdf = fileBytes(file);
    QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(file));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // 90 × 60 pixels at 45 per centimetre: 2 × 1,33 cm, 56.7 × 37.8 points.
    QVERIFY2(pdf.contains("/MediaBox [0 0 57.000000 38.000000]"), pdf.left(2000).constData());
}

void checkFile(const QString& file, const Expected& expected) {
    QVERIFY2(QFileInfo(file).isFile() && QFileInfo(file).size() > 0, qPrintable(file));
    switch (expected.kind) {
    case FileKind::Image:
        checkPicture(file, expected.imageFormat);
        break;
    case FileKind::HtmlPage:
        checkHtmlPage(file);
        break;
    case FileKind::Pdf:
        checkPdf(file);
        break;
    }
}

} // namespace

class TestExportFormats : public QObject {
    Q_OBJECT

private slots:
    void everyRowIsComplete();
    void dialogsOfferTheirFilters_data();
    void dialogsOfferTheirFilters();
    void windowAndExportWriteTheSameFile_data();
    void windowAndExportWriteTheSameFile();
};

void TestExportFormats::everyRowIsComplete() {
    QSet<QString> ids, extensions;
    QVERIFY(!exportFormats().empty());
    for (const ExportFormat& f : exportFormats()) {
        const QString id = QString::fromLatin1(f.id);
        QVERIFY2(!id.isEmpty() && !ids.contains(id), qPrintable(id));
        ids << id;
        const QString caption = QString::fromUtf8(f.caption);
        QVERIFY2(!caption.trimmed().isEmpty(), qPrintable(id));
        QVERIFY2(!f.firstExtension().isEmpty(), qPrintable(id));
        QVERIFY2(f.write, qPrintable(id));
        for (const QString& ext : f.extensionList()) {
            QVERIFY2(!ext.isEmpty() && ext == ext.toLower() && !ext.contains(QLatin1Char('.')),
                     qPrintable(id + QLatin1Char(' ') + ext));
            // A name's extension must lead to one format only.
            QVERIFY2(!extensions.contains(ext), qPrintable(ext));
            extensions << ext;
            QCOMPARE(exportFormatForExtension(ext.toUpper()), &f);
        }
        QVERIFY2(dialogFormats(f.dialog).contains(&f), qPrintable(id));
        QVERIFY2(exportFilter(f.dialog).contains(caption + QLatin1Char('|')), qPrintable(id));
    }
}

// The dialogs' filters, in the order and with the captions they have always had.
void TestExportFormats::dialogsOfferTheirFilters_data() {
    QTest::addColumn<ExportDialog>("dialog");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("defaultExt");
    QTest::newRow("В файл")
        << ExportDialog::Picture
        << "Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|"
           "Bitmaps (*.bmp)|*.bmp|Pixmap (*.xpm)|*.xpm|Portable Network Graphic "
           "(*.png)|*.png|Portable PixMap (*.ppm;*.pgm;*.pbm)|*.ppm;*.pgm;*.pbm|Tagged "
           "Image File Format (*.tif;*.tiff)|*.tif;*.tiff|Все файлы (*.*)|*.*"
        << "";
    QTest::newRow("В html") << ExportDialog::HtmlPage << "Файлы web-страниц (*.htm)|*.htm"
                            << "htm";
    QTest::newRow("В PDF") << ExportDialog::Pdf << "Документ PDF (*.pdf)|*.pdf"
                           << "pdf";
}

void TestExportFormats::dialogsOfferTheirFilters() {
    QFETCH(ExportDialog, dialog);
    QFETCH(QString, filter);
    QFETCH(QString, defaultExt);
    AppFixture f;
    makeSheet(f);
    f.app->mainWindow().action(QString::fromLatin1(ActionName::Output))->trigger();
    QAction* action = panelAction(*f.app, dialogAction(dialog));
    QVERIFY(action);
    action->trigger(); // an empty script cancels
    QCOMPARE(f.dialogs->lastSave.filter, filter);
    QCOMPARE(f.dialogs->lastSave.defaultExt, defaultExt);
    QCOMPARE(f.dialogs->lastSave.filterIndex, 1);
    if (dialog != ExportDialog::Picture)
        return;
    // The picture dialog opens again on the filter chosen last.
    QTemporaryDir dir;
    f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("sheet"), 6});
    action->trigger();
    QVERIFY(QFile::exists(dir.filePath("sheet.tif")));
    action->trigger();
    QCOMPARE(f.dialogs->lastSave.filterIndex, 6);
}

void TestExportFormats::windowAndExportWriteTheSameFile_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("extension");
    const std::span<const ExportFormat> formats = exportFormats();
    for (int i = 0; i < int(formats.size()); ++i)
        for (const QString& ext : formats[i].extensionList())
            QTest::newRow(qPrintable(QStringLiteral("%1 .%2").arg(QString::fromLatin1(formats[i].id), ext)))
                << i << ext;
}

// The name is typed with its extension: under the format's own filter for its
// first extension, under the first filter of the dialog for the others (the
// name's extension decides over the filter, as it does for the subcommand).
// The project is saved and written again by the subcommand.
void TestExportFormats::windowAndExportWriteTheSameFile() {
    QFETCH(int, row);
    QFETCH(QString, extension);
    const ExportFormat& format = exportFormats()[row];
    QVERIFY2(expectations().contains(extension),
             qPrintable(QStringLiteral("no check for .%1: add one to expectations()").arg(extension)));
    const Expected expected = expectations().value(extension);

    AppFixture f;
    App& app = *f.app;
    makeSheet(f);
    app.mainWindow().action(QString::fromLatin1(ActionName::Output))->trigger();
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("window")) &&
            QDir(dir.path()).mkpath(QStringLiteral("cli")));
    const QString name = QStringLiteral("sheet.") + extension;

    const QString fromWindow = dir.filePath(QStringLiteral("window/") + name);
    const QList<const ExportFormat*> offered = dialogFormats(format.dialog);
    const int filterIndex = extension == format.firstExtension() ? int(offered.indexOf(&format)) + 1 : 1;
    f.dialogs->files.push_back(Dialogs::FileChoice{fromWindow, filterIndex});
    panelAction(app, dialogAction(format.dialog))->trigger();
    QVERIFY2(QFile::exists(fromWindow), qPrintable(message(app)));
    checkFile(fromWindow, expected);
    if (QTest::currentTestFailed())
        return;

    const QString project = dir.filePath(QStringLiteral("sheet.morvcl"));
    const Document& d = app.document();
    WriteProjectFile(project, d.title(), d.tree(), d.sheet(),
                     ProgramSettings::load(settingsFolderPath()).initialKey.toUtf8());
    const QString fromExport = dir.filePath(QStringLiteral("cli/") + name);
    QCOMPARE(runExportCommand({project, fromExport}), 0);
    checkFile(fromExport, expected);
    if (QTest::currentTestFailed())
        return;

    // Both ways write the same bytes, but for the date a PDF is made on.
    switch (expected.kind) {
    case FileKind::Image:
        QCOMPARE(fileBytes(fromExport), fileBytes(fromWindow));
        break;
    case FileKind::HtmlPage:
        QCOMPARE(fileBytes(fromExport), fileBytes(fromWindow));
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("cli/sheet_files/image1.png"))),
                 fileBytes(dir.filePath(QStringLiteral("window/sheet_files/image1.png"))));
        break;
    case FileKind::Pdf:
        QCOMPARE(withoutDate(fileBytes(fromExport)), withoutDate(fileBytes(fromWindow)));
        break;
    }
}

QTEST_MAIN(TestExportFormats)
#include "tst_exportformats.moc"
