// The auxiliary window's panels, messages, help, the web site, themes and bars.
#include "AboutPanel.h"
#include "ActionTable.h"
#include "App.h"
#include "AuxiliaryWindow.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "MessagePanel.h"
#include "PromptPanel.h"
#include "Themes.h"
#include "base/ManualFolder.h"
#include "output/RenderSheet.h"
#include "persist/PreferenceFile.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

namespace {

// The sheet as it will be printed, for the prompts' pictures.
QImage sheetPicture(const App& app) {
    QImage image(std::max(1, app.document().sheet().width()), std::max(1, app.document().sheet().height()),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderSheet(painter, app.document().tree(), app.document().sheet());
    return image;
}

bool isChecked(MainWindow& f, const char* action) {
    QAction* a = f.action(QString::fromLatin1(action));
    return a && a->isChecked();
}

// The program's help window, made the first time help is asked for.
HelpWindow& helpWindow(MainWindow& form) {
    if (auto* w = form.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly))
        return *w;
    // The manual on disk (installed, or beside the program in the build folder), as
    // `morvantile --manual-path` names it; the built-in copy when there is none.
    return *new HelpWindow(&form, manualFolder()); // the main window owns it
}
} // namespace

void App::WindowCommand(WindowCode code, const QString& text) {
    MainWindow& f = mainWindow();
    switch (code) {
    case WindowCode::EndEditAndHide:
    case WindowCode::Hide:
        // A message during the calendar wizard gives the window back to the wizard,
        // which would otherwise go on running out of sight.
        if (code == WindowCode::Hide && calendars().wizardMode()) {
            auxiliaryWindow().showPanel(QString::fromLatin1(PanelName::Wizard));
            return;
        }
        if (code == WindowCode::EndEditAndHide)
            page().SelectionCommand(SelectionCode::EndEdit);
        auxiliaryWindow().hide();
        if (QToolButton* sheetButton = f.toolButton(QString::fromLatin1(ControlName::SheetButton)))
            sheetButton->setChecked(false);
        return;
    case WindowCode::ShowWindow:
        auxiliaryWindow().show();
        auxiliaryWindow().raise();
        return;
    case WindowCode::SavingPrompt:
    case WindowCode::ChangedPromptOpen:
    case WindowCode::ChangedPromptNew: {
        if (code != WindowCode::SavingPrompt)
            run.pendingPrompt = static_cast<int>(code);
        page().SelectionCommand(SelectionCode::EndEdit);
        const QString name = QString::fromLatin1(code == WindowCode::SavingPrompt ? PanelName::SavingPrompt
                                                                                  : PanelName::ChangedPrompt);
        if (auto* prompt = qobject_cast<PromptPanel*>(auxiliaryWindow().panel(name))) {
            prompt->setSheetPicture(sheetPicture(*this));
            prompt->setSaveAsOffered(!document().fileName().isEmpty());
        }
        auxiliaryWindow().showPanel(name);
        return;
    }
    case WindowCode::SaveFromSavingPrompt:
        // A save that fails or is cancelled leaves the prompt (or its error
        // message) up; one that succeeds closes the program.
        if (document().fileName().isEmpty()) {
            triggerAction(ActionName::SaveThenCloseDialog);
        } else {
            ProjectCommand(ProjectCode::SaveThenClose, document().fileName());
        }
        return;
    case WindowCode::SaveFromChangedPrompt:
        if (document().fileName().isEmpty()) {
            triggerAction(ActionName::SaveThenContinueDialog);
        } else {
            auxiliaryWindow().hide();
            ProjectCommand(ProjectCode::SaveThenOpenOrNew, document().fileName());
        }
        return;
    case WindowCode::Save:
        if (document().fileName().isEmpty()) {
            triggerAction(ActionName::SaveAsDialog);
        } else {
            auxiliaryWindow().hide();
            ProjectCommand(ProjectCode::Save, document().fileName());
        }
        return;
    case WindowCode::Information:
    case WindowCode::Error:
        if (auto* panel =
                qobject_cast<MessagePanel*>(auxiliaryWindow().panel(QString::fromLatin1(PanelName::Message))))
            panel->setMessage(text, code == WindowCode::Error);
        auxiliaryWindow().showPanel(QString::fromLatin1(PanelName::Message));
        return;
    case WindowCode::About:
        auxiliaryWindow().showPanel(QString::fromLatin1(PanelName::About));
        return;
    case WindowCode::WebSite:
        QDesktopServices::openUrl(QUrl(run.settings.webSite));
        return;
    case WindowCode::Help: {
        // The help file of that name in the current folder wins, opened by the
        // desktop; otherwise the manual shows in the program's own help window.
        const QFileInfo local(run.helpFile);
        if (local.exists())
            QDesktopServices::openUrl(QUrl::fromLocalFile(local.absoluteFilePath()));
        else
            helpWindow(f).showContents();
        return;
    }
    case WindowCode::ThemeModernBlue:
    case WindowCode::ThemeStandard:
    case WindowCode::ThemeModernGray: {
        if (QAction* a = f.action(QString::fromLatin1(ActionName::ThemeModernBlue)))
            a->setChecked(code == WindowCode::ThemeModernBlue);
        if (QAction* a = f.action(QString::fromLatin1(ActionName::ThemeModernGray)))
            a->setChecked(code == WindowCode::ThemeModernGray);
        if (QAction* a = f.action(QString::fromLatin1(ActionName::ThemeStandard)))
            a->setChecked(code == WindowCode::ThemeStandard);
        const QImage backdrop = themeBackdrop(code);
        const QPixmap pm = QPixmap::fromImage(backdrop);
        QLabel* header = f.picture(QString::fromLatin1(ControlName::HeaderPicture));
        QLabel* blue = f.picture(QString::fromLatin1(ControlName::BlueBackdrop));
        QLabel* gray = f.picture(QString::fromLatin1(ControlName::GrayBackdrop));
        QLabel* corner = f.picture(QString::fromLatin1(ControlName::CornerPicture));
        if (!backdrop.isNull()) {
            for (QLabel* l : {header, corner, auxiliaryWindow().backdrop()})
                l->setPixmap(pm);
            (code == WindowCode::ThemeModernBlue ? blue : gray)->setPixmap(pm);
        }
        // The corner picture stays in every run.theme; only the backdrops go.
        header->setVisible(code != WindowCode::ThemeStandard);
        blue->setVisible(code == WindowCode::ThemeModernBlue);
        gray->setVisible(code == WindowCode::ThemeModernGray);
        auxiliaryWindow().backdrop()->setVisible(code != WindowCode::ThemeStandard);
        run.theme = static_cast<int>(code); // the preferences keep the theme by its code
        PreferencesCommand(PreferencesCode::Write);
        return;
    }
    case WindowCode::StatusBarMark: {
        const bool on = isChecked(f, ActionName::StatusBar);
        f.statusBar()->setVisible(on);
        SavePreference(QStringLiteral("smenu.dat"), preferenceText(on));
        return;
    }
    case WindowCode::RulersMark: {
        const bool on = isChecked(f, ActionName::Rulers);
        sheet().SetDetailScale(document().sheet().detailScale, on);
        SavePreference(QStringLiteral("sline.dat"), preferenceText(on));
        return;
    }
    case WindowCode::ObjectTreeMark: {
        const bool on = isChecked(f, ActionName::ObjectTree);
        f.leftPanel()->setVisible(on);
        SavePreference(QStringLiteral("stree.dat"), preferenceText(on));
        return;
    }
    case WindowCode::EncryptionPanel:
        auxiliaryWindow().showPanel(QString::fromLatin1(PanelName::Encryption));
        return;
    }
    unknownCode("WindowCommand", code);
}
