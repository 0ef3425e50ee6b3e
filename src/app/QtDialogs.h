#pragma once

#include "ui/Dialogs.h"

// Loads Qt's own Russian texts, so the buttons and captions of Qt's dialogs
// speak the program's language. False when the translation is not installed.
bool installQtRussian();

// The caption of the picture-open dialog.
inline constexpr char OpenPictureCaption[] = "Открыть изображение";

// The dialogs a user sees.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : m_parent(parent) {}
    std::optional<FileChoice> openFile(const QString& title, const QString& filter, int filterIndex) override;
    std::optional<FileChoice> saveFile(const QString& title, const QString& filter, int filterIndex,
                                       const QString& defaultExt) override;
    std::optional<QString> openPicture() override;
    std::optional<TColor> chooseColor(TColor initial) override;
    std::optional<TFont> chooseFont(const TFont& initial) override;
    bool ask(const QString& text, const QString& yes, const QString& no) override;
    int choose(const QString& text, const QStringList& answers) override;
    bool printerSetup(QPrinter& printer) override;

private:
    QWidget* m_parent;
};
