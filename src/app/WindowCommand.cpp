// The auxiliary window's panels, messages, help, the web site, themes and bars.
#include "AboutPanel.h"
#include "ActionTable.h"
#include "App.h"
#include "MessagePanel.h"
#include "PromptPanel.h"
#include "TForm1.h"
#include "TForm2.h"
#include "Themes.h"
#include "base/ProgramError.h"
#include "base/SaveFile.h"
#include "output/RenderSheet.h"
#include "persist/PreferenceFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

namespace {

// The sheet as it will be printed, for the prompts' pictures.
QImage sheetPicture(const App& app) {
    QImage image(std::max(1, app.sheet.width()), std::max(1, app.sheet.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderSheet(painter, app.tree, app.sheet);
    return image;
}

bool isChecked(TForm1& f, const char* action) {
    QAction* a = f.action(QString::fromLatin1(action));
    return a && a->isChecked();
}

// The manual that comes with the program: beside the program when installed,
// otherwise copied out of the resources into the settings folder.
QString bundledManual(const QString& settingsFolder) {
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/help/index.html");
    if (QFileInfo::exists(installed))
        return installed;
    const QString target = settingsFolder + QStringLiteral("/help");
    QDir().mkpath(target);
    const QDir pages(QStringLiteral(":/help"));
    for (const QString& name : pages.entryList(QDir::Files)) {
        QFile page(pages.filePath(name));
        if (!page.open(QIODevice::ReadOnly))
            continue;
        try {
            saveWholeFile(target + QLatin1Char('/') + name, page.readAll());
        } catch (const ProgramError&) {
            // A page that cannot be refreshed keeps its last copy, if any.
        }
    }
    return target + QStringLiteral("/index.html");
}
} // namespace

void App::WindowCommand(int code, const QString& text) {
    TForm1& f = form1();
    switch (code) {
    case 0:
    case 10:
        if (code == 0)
            SelectionCommand(0);
        form2().hide();
        if (QToolButton* sheetButton = f.toolButton(QStringLiteral("ToolButton4")))
            sheetButton->setChecked(false);
        break;
    case 2:
        form2().show();
        form2().raise();
        break;
    case 3:
    case 4:
    case 5: {
        if (code != 3)
            project.pendingPrompt = code;
        SelectionCommand(0);
        const QString name = code == 3 ? QStringLiteral("GroupBox5") : QStringLiteral("GroupBox7");
        if (auto* prompt = qobject_cast<PromptPanel*>(form2().panel(name))) {
            prompt->setSheetPicture(sheetPicture(*this));
            prompt->setSaveAsOffered(!project.fileName.isEmpty());
        }
        form2().showPanel(name);
        break;
    }
    case 7: // "Сохранить изменения" of the saving prompt
        if (project.fileName.isEmpty()) {
            triggerAction("FileSaveAs4");
        } else {
            setDialogFileName(f.action(QStringLiteral("FileSaveAs4")), project.fileName);
            ProjectCommand(21);
        }
        form2().hide();
        break;
    case 8: // "Сохранить изменения" of the changed prompt
        if (project.fileName.isEmpty()) {
            triggerAction("FileSaveAs6");
        } else {
            form2().hide();
            setDialogFileName(f.action(QStringLiteral("FileSaveAs6")), project.fileName);
            ProjectCommand(31);
        }
        break;
    case 9: // "Сохранить " of the "Файл" menu
        if (project.fileName.isEmpty()) {
            triggerAction("FileSaveAs1");
        } else {
            form2().hide();
            setDialogFileName(f.action(QStringLiteral("FileSaveAs1")), project.fileName);
            ProjectCommand(1);
        }
        break;
    case 20:
    case 21:
        if (auto* panel = qobject_cast<MessagePanel*>(form2().panel(QStringLiteral("GroupBox11"))))
            panel->setMessage(text, code == 21);
        form2().showPanel(QStringLiteral("GroupBox11"));
        break;
    case 22:
        form2().showPanel(QStringLiteral("GroupBox18"));
        break;
    case 23:
        QDesktopServices::openUrl(QUrl(settings.webSite));
        break;
    case 50: {
        // The help file of that name in the current folder wins; otherwise the manual.
        const QFileInfo local(helpFile);
        const QString page = local.exists() ? local.absoluteFilePath() : bundledManual(settingsFolder);
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
        break;
    }
    case 89:
    case 90:
    case 91: {
        if (QAction* a = f.action(QStringLiteral("Action89")))
            a->setChecked(code == 89);
        if (QAction* a = f.action(QStringLiteral("Action44")))
            a->setChecked(code == 91);
        if (QAction* a = f.action(QStringLiteral("Action90")))
            a->setChecked(code == 90);
        const QImage backdrop = themeBackdrop(code);
        const QPixmap pm = QPixmap::fromImage(backdrop);
        QLabel* header = f.picture(QStringLiteral("Image4"));
        QLabel* blue = f.picture(QStringLiteral("Image8"));
        QLabel* gray = f.picture(QStringLiteral("Image10"));
        QLabel* corner = f.picture(QStringLiteral("Image2"));
        if (!backdrop.isNull()) {
            for (QLabel* l : {header, corner, form2().backdrop()})
                l->setPixmap(pm);
            (code == 89 ? blue : gray)->setPixmap(pm);
        }
        header->setVisible(code != 90);
        corner->setVisible(code != 90);
        blue->setVisible(code == 89);
        gray->setVisible(code == 91);
        form2().backdrop()->setVisible(code != 90);
        theme = code;
        PreferencesCommand(2);
        break;
    }
    case 101: {
        const bool on = isChecked(f, "Action93");
        f.statusBar()->setVisible(on);
        SavePreference(QStringLiteral("smenu.dat"), preferenceText(on));
        break;
    }
    case 102: {
        const bool on = isChecked(f, "Action94");
        SetDetailScale(sheet.detailScale, on);
        SavePreference(QStringLiteral("sline.dat"), preferenceText(on));
        break;
    }
    case 103: {
        const bool on = isChecked(f, "Action95");
        f.leftPanel()->setVisible(on);
        SavePreference(QStringLiteral("stree.dat"), preferenceText(on));
        break;
    }
    case 105:
        form2().showPanel(QStringLiteral("GroupBox17"));
        break;
    default:
        break;
    }
}
