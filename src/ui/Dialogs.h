#pragma once

#include "base/Color.h"
#include "page/PageObject.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QPrinter;
class QWidget;

// Every modal question the program asks goes through this seam. The real one
// shows Qt's dialogs; tests install a scripted one, so no test ever blocks.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    struct FileChoice {
        QString fileName;
        int filterIndex = 1; // 1-based, as the filter lists its entries
    };
    // `filter` is written as "Caption|*.ext|Caption|*.ext".
    virtual std::optional<FileChoice> openFile(const QString& title, const QString& filter,
                                               int filterIndex) = 0;
    virtual std::optional<FileChoice> saveFile(const QString& title, const QString& filter, int filterIndex,
                                               const QString& defaultExt) = 0;
    virtual std::optional<QString> openPicture() = 0;
    virtual std::optional<TColor> chooseColor(TColor initial) = 0;
    virtual std::optional<TFont> chooseFont(const TFont& initial) = 0;
    // The printer set-up dialog over the program's printer: an accepted dialog
    // leaves the printer, paper and orientation chosen in it.
    virtual bool printerSetup(QPrinter& printer) = 0;
    // A question with two answers; true for `yes`.
    virtual bool ask(const QString& text, const QString& yes, const QString& no) = 0;
    // A question with several answers: the index of the one chosen, -1 when none was.
    virtual int choose(const QString& text, const QStringList& answers) = 0;

    // The folder the next file dialog opens in: the one the last was left in.
    const QString& folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }

private:
    QString m_folder;
};

// The 20 custom colours every colour dialog offers, as 0x00BBGGRR values.
const std::array<TColor, 20>& customColors();

// Turns "Caption|*.a;*.b|Other|*.*" into Qt's "Caption (*.a *.b);;Other (*.*)".
QStringList qtFilters(const QString& filter);
