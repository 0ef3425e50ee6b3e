#pragma once

#include "app/App.h"
#include "app/MainWindow.h"
#include "calendar/CalendarKinds.h"
#include "persist/PreferenceFile.h"
#include "ui/Dialogs.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

// Answers the program's modal questions from a script; an empty script cancels.
class ScriptedDialogs : public Dialogs {
public:
    std::deque<std::optional<FileChoice>> files;
    std::deque<std::optional<QString>> pictures;
    std::deque<std::optional<TColor>> colors;
    std::deque<std::optional<TFont>> fonts;
    int asked = 0;

    std::optional<FileChoice> openFile(const QString&, const QString&, int) override { return next(files); }
    // What the last save dialog offered.
    struct SaveQuestion {
        QString filter;
        int filterIndex = 0;
        QString defaultExt;
    } lastSave;
    std::optional<FileChoice> saveFile(const QString&, const QString& filter, int filterIndex,
                                       const QString& defaultExt) override {
        lastSave = {filter, filterIndex, defaultExt};
        return next(files);
    }
    std::optional<QString> openPicture() override { return next(pictures); }
    // What the colour and font dialogs were opened with, in order.
    std::vector<TColor> colorsOffered;
    std::vector<TFont> fontsOffered;
    std::optional<TColor> chooseColor(TColor preset) override {
        colorsOffered.push_back(preset);
        return next(colors);
    }
    std::optional<TFont> chooseFont(const TFont& preset) override {
        fontsOffered.push_back(preset);
        return next(fonts);
    }
    // Each answer sets the printer up as a user would and says whether the dialog was accepted.
    std::deque<std::function<bool(QPrinter&)>> printerSetups;
    bool printerSetup(QPrinter& printer) override {
        ++asked;
        if (printerSetups.empty())
            return false;
        const auto answer = std::move(printerSetups.front());
        printerSetups.pop_front();
        return answer(printer);
    }

    // The answers chosen by number; none left chooses none (-1).
    std::deque<int> choices;
    int choose(const QString& text, const QStringList&) override {
        questions << text;
        if (choices.empty())
            return -1;
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    }
    // The answers to questions; none left answers no.
    std::deque<bool> answers;
    QStringList questions;
    bool ask(const QString& text, const QString&, const QString&) override {
        questions << text;
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

private:
    template <typename T> std::optional<T> next(std::deque<std::optional<T>>& q) {
        ++asked;
        if (q.empty())
            return std::nullopt;
        // The answer is moved out rather than the optional copied: GCC 12 at -O2
        // warns of a maybe-uninitialized read in that copy.
        std::optional<T> v;
        if (q.front())
            v.emplace(std::move(*q.front()));
        q.pop_front();
        return v;
    }
};

// Whether a fresh settings folder lets the calendar wizard start with the
// program. It does by default; most tests begin on the plain main window.
enum class WizardAtStart { Off, AsStored };

// A fresh program with its settings in a temporary folder, started as on the
// first activation of its main window.
struct AppFixture {
    QTemporaryDir config;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<App> app;

    // `configHome` replaces the fresh temporary configuration folder, so that a
    // second program can start on what a first one left behind.
    // `answers` answer the questions asked at start.
    explicit AppFixture(const QStringList& args = {}, const QString& configHome = {},
                        WizardAtStart wizard = WizardAtStart::Off, std::deque<bool> answers = {}) {
        qputenv("XDG_CONFIG_HOME", (configHome.isEmpty() ? config.path() : configHome).toUtf8());
        if (configHome.isEmpty() && wizard == WizardAtStart::Off) {
            const QString folder = config.path() + QStringLiteral("/Morvantile_CL");
            QDir().mkpath(folder);
            WritePreference(folder, QStringLiteral("amaster.dat"), preferenceText(false));
        }
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        dialogs->answers = std::move(answers);
        app = std::make_unique<App>(std::move(d), args);
        app->FormActivate();
    }

    // Adds a new element the way a kind routine does (a container the way a
    // group or calendar does), without the routine's naming of the object.
    TObjectNode* add(TObjectKind kind, const QString& caption, QRect bounds = QRect(10, 10, 50, 40)) {
        App& a = *app;
        if (isVisualKind(kind)) {
            const ObjectClass c = kind == Kind::Text    ? ObjectClass::Label
                                  : kind == Kind::Image ? ObjectClass::Image
                                  : isShapeKind(kind)   ? ObjectClass::Shape
                                                        : ObjectClass::Bevel;
            auto object = std::make_unique<TPageObject>(c);
            object->setBounds(bounds);
            a.page().AddElementNode(std::move(object), kind, caption);
        } else {
            a.page().AddElementNode(nullptr, kind, caption);
        }
        return a.document().tree().selected();
    }

    // A calendar with one month group and one day label at `bounds`; returns the label.
    TObjectNode* addCalendarLabel(QRect bounds) {
        TObjectNode* cal = add(CalendarKind::YearVertical, QStringLiteral("Календарь"));
        TObjectNode* month = app->document().tree().appendChild(cal, QStringLiteral("Январь"), Kind::Group);
        TObjectNode* day = app->document().tree().appendChild(month, QStringLiteral("15"), Kind::Text);
        day->object = std::make_unique<TPageObject>(ObjectClass::Label);
        day->object->setBounds(bounds);
        return day;
    }
};

// The item of the calendar type menu that carries `kind`.
inline QAction* calendarTypeItem(App& a, TObjectKind kind) {
    QMenu* menu = a.mainWindow().popupMenu(QStringLiteral("calendarMenu"));
    for (QMenu* sub : menu->findChildren<QMenu*>())
        for (QAction* item : sub->actions())
            if (item->data().toInt() == kind)
                return item;
    return nullptr;
}
