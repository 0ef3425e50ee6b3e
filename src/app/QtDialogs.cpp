/*
 * Implements the program's questions to the user with Qt's dialogs. The file dialogs share one
 * preparation step and one remembered folder, read before a dialog opens and stored only after it
 * is accepted. Cancelling gives an empty optional, or false from the yes-or-no calls, while choose
 * reports the position of the answer. Each dialog is modal and lives on the stack of its call.
 */
#include "QtDialogs.h"

#include "FontDialog.h"
#include "PlainFileIcons.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>

namespace {
// Turns the selected filter into a position counted from 1: the second filter in the list gives 2.
// A filter that is not found counts as the first.
std::optional<Dialogs::FileChoice> choiceFrom(const QString& name, const QStringList& filters,
                                              const QString& selected) {
    if (name.isEmpty())
        return std::nullopt;
    const int idx = filters.indexOf(selected);
    return Dialogs::FileChoice{name, idx < 0 ? 1 : idx + 1};
}

// What every file dialog of the program shares: icons that never look into a
// file, and the folder the last dialog was left in.
void prepare(QFileDialog& dlg, const QString& folder) {
    // The dialog does not take ownership of the provider, so it must outlive each dialog that uses
    // it.
    static PlainFileIcons icons; // lives as long as the program's dialogs
    dlg.setIconProvider(&icons);
    // A remembered folder that has since been removed is ignored, and the dialog starts where Qt
    // puts it.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dlg.setDirectory(folder);
}
} // namespace

// Loads Qt's own Russian texts, such as standard button labels. Needs the application object to
// exist; false means that no translation was loaded or installed.
bool installQtRussian() {
    auto* qt = new QTranslator(QCoreApplication::instance()); // lives as long as the application
    if (!qt->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
}

std::optional<Dialogs::FileChoice> QtDialogs::openFile(const QString& title, const QString& filter,
                                                       int filterIndex) {
    const QStringList filters = qtFilters(filter);
    QFileDialog dlg(m_parent, title);
    prepare(dlg, folder());
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilters(filters);
    // The index counts from 1; a value out of range leaves the dialog's initial filter selected.
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dlg.selectNameFilter(filters[filterIndex - 1]);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    // Stored only here, after acceptance, so a cancelled dialog does not move the starting folder.
    setFolder(dlg.directory().absolutePath());
    return choiceFrom(dlg.selectedFiles().first(), filters, dlg.selectedNameFilter());
}

std::optional<Dialogs::FileChoice> QtDialogs::saveFile(const QString& title, const QString& filter,
                                                       int filterIndex, const QString& defaultExt) {
    const QStringList filters = qtFilters(filter);
    QFileDialog dlg(m_parent, title);
    prepare(dlg, folder());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dlg.selectNameFilter(filters[filterIndex - 1]);
    // Added by Qt when the name is typed without an extension. It is set once and does not follow
    // a filter the user switches to.
    dlg.setDefaultSuffix(defaultExt);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    setFolder(dlg.directory().absolutePath());
    return choiceFrom(dlg.selectedFiles().first(), filters, dlg.selectedNameFilter());
}

std::optional<QString> QtDialogs::openPicture() {
    QStringList patterns;
    // The patterns come from the image plugins present at run time, so the list grows or shrinks
    // with them.
    for (const QByteArray& f : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(f);
    QFileDialog dlg(m_parent, QString::fromUtf8(OpenPictureCaption));
    prepare(dlg, folder());
    dlg.setFileMode(QFileDialog::ExistingFiles);
    dlg.setViewMode(QFileDialog::Detail);
    dlg.setNameFilters({QStringLiteral("Изображения (%1)").arg(patterns.join(QLatin1Char(' '))),
                        QStringLiteral("Все файлы (*)")});
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    setFolder(dlg.directory().absolutePath());
    return dlg.selectedFiles().first(); // several may be chosen; the first one counts
}

std::optional<TColor> QtDialogs::chooseColor(TColor initial) {
    const auto& custom = customColors();
    // Copies the program's own colours into Qt's custom slots before the dialog opens; the shorter
    // of the two lists sets the limit.
    for (int i = 0; i < static_cast<int>(custom.size()) && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, toQColor(custom[static_cast<size_t>(i)]));
    const QColor c = QColorDialog::getColor(toQColor(initial, Qt::black), m_parent);
    // An invalid colour is how getColor reports a cancelled dialog.
    if (!c.isValid())
        return std::nullopt;
    return fromQColor(c);
}

std::optional<TFont> QtDialogs::chooseFont(const TFont& initial) {
    // The font dialog gets chooseColor as a callback, so a colour picked from there goes through
    // the same dialog and custom colours.
    FontColorDialog dlg(
        initial, [this](TColor c) { return chooseColor(c); }, m_parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.chosenFont();
}

// The print dialog rather than the page set-up alone: it is where the printer
// itself is chosen, with its paper and orientation among its properties.
bool QtDialogs::printerSetup(QPrinter& printer) {
    QPrintDialog dlg(&printer, m_parent);
    dlg.setWindowTitle(QStringLiteral("Настройка принтера"));
    // setOptions replaces the whole set, so options that are not named here are switched off.
    dlg.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    return dlg.exec() == QDialog::Accepted;
}

bool QtDialogs::ask(const QString& text, const QString& yes, const QString& no) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Morvantile_CL"), text, QMessageBox::NoButton,
                    m_parent);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(yesButton);
    box.exec();
    // Closing the box with Escape counts as the reject button, so the result is false.
    return box.clickedButton() == yesButton;
}

// Returns the position in the list given, whatever order the platform shows the buttons in. With
// the three answers of MayWriteProjectFile, the first gives 0, and cancelling or pressing Escape
// gives 2. An empty list gives -1.
int QtDialogs::choose(const QString& text, const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Morvantile_CL"), text, QMessageBox::NoButton,
                    m_parent);
    QList<QPushButton*> buttons;
    for (const QString& answer : answers)
        buttons << box.addButton(answer, QMessageBox::ActionRole);
    // Buttons with ActionRole are not picked as the escape button by their role, so one is named
    // explicitly.
    if (!buttons.isEmpty())
        box.setEscapeButton(buttons.back()); // the last answer is the one that changes nothing
    box.exec();
    return static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}
