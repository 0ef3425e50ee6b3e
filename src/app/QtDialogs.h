#pragma once

#include "Dialogs.h"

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
    bool printerSetup(QPrinter& printer) override;

private:
    QWidget* m_parent;
};
