/*
 * Joins the signals of the tool, calendar, encryption, print, output and wizard panels to the
 * controllers behind App. The panels only report what the user did; the handlers here turn that
 * into a command code, with a value where one is needed, and ask for a file name first where the
 * command needs one. Most connections go through connectHandler, while the wizard also listens
 * directly to actions and menu items of the main window. The functions expect finished panels, and
 * the wizard's also needs the main window's actions and size menu in place.
 */
#include "PanelConnections.h"

#include "HandlerConnect.h"
#include "MainWindow.h"
#include "ProjectPanel.h"
#include "calendar/widgets/CalendarInputPanel.h"
#include "calendar/widgets/CalendarMarksBox.h"
#include "calendar/widgets/CalendarPanel.h"
#include "calendar/widgets/WizardPanel.h"
#include "output/widgets/OutputPanel.h"
#include "output/widgets/PrintPanel.h"
#include "page/widgets/ImagePanel.h"
#include "page/widgets/LinePanel.h"
#include "page/widgets/ShapePanel.h"
#include "page/widgets/TextPanel.h"
#include "persist/widgets/EncryptionPanel.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {
// Commands that carry a setting pass it as the second argument, while choosers such as the font
// pass the code alone and leave the asking to the controller.
void connectTextPanel(App& app, TextPanel* panel) {
    connectHandler(app, panel, &TextPanel::editorTextChanged,
                   [&app](const QString& text) { app.page().TextEditorChanged(text); });
    connectHandler(app, panel, &TextPanel::openFileRequested, [&app] {
        const auto choice =
            app.dialogs().openFile(QStringLiteral("Открыть"), QString::fromUtf8(TextPanel::TextFilter), 1);
        // An empty choice means no file was picked, so the command is not sent and the text stays
        // as it was.
        if (!choice)
            return;
        app.page().TextCommand(TextCode::LoadFile, choice->fileName);
    });
    connectHandler(app, panel, &TextPanel::saveFileRequested, [&app] {
        const auto choice =
            app.dialogs().saveFile(QStringLiteral("Сохранить как..."),
                                   QString::fromUtf8(TextPanel::TextFilter), 1, QStringLiteral("txt"));
        // Without a chosen name nothing is written.
        if (!choice)
            return;
        app.page().TextCommand(TextCode::SaveFile, choice->fileName);
    });
    connectHandler(app, panel, &TextPanel::fontRequested,
                   [&app] { app.page().TextCommand(TextCode::ChooseFont); });
    connectHandler(app, panel, &TextPanel::textColorRequested,
                   [&app] { app.page().TextCommand(TextCode::ChooseTextColor); });
    connectHandler(app, panel, &TextPanel::backColorRequested,
                   [&app] { app.page().TextCommand(TextCode::ChooseBackColor); });
    connectHandler(app, panel, &TextPanel::transparencyToggled, [&app](bool transparent) {
        app.page().TextCommand(TextCode::TransparencyButton, transparent);
    });
    connectHandler(app, panel, &TextPanel::wordWrapToggled,
                   [&app](bool wrap) { app.page().TextCommand(TextCode::WordWrapButton, wrap); });
    connectHandler(app, panel, &TextPanel::alignmentChosen, [&app](TAlignment alignment) {
        // The command takes the alignment as an int, so the enum is cast; the receiver has to read
        // the number by the same enum.
        app.page().TextCommand(TextCode::AlignmentButtons, static_cast<int>(alignment));
    });
}

// File commands follow the text panel's pattern, where the dialog comes first and the command is
// sent only with a name. Clipboard commands need no name and go straight to the controller.
void connectImagePanel(App& app, ImagePanel* panel) {
    connectHandler(app, panel, &ImagePanel::openFileRequested, [&app] {
        const auto choice = app.dialogs().openFile(QStringLiteral("Открыть"),
                                                   QString::fromUtf8(ImagePanel::PictureFilter), 4);
        if (!choice)
            return;
        app.page().ImageCommand(ImageCode::LoadFile, choice->fileName);
    });
    connectHandler(app, panel, &ImagePanel::saveFileRequested, [&app] {
        const auto choice =
            app.dialogs().saveFile(QStringLiteral("Сохранить как..."),
                                   QString::fromUtf8(ImagePanel::PictureFilter), 4, QStringLiteral("png"));
        if (!choice)
            return;
        app.page().ImageCommand(ImageCode::SaveFile, choice->fileName);
    });
    connectHandler(app, panel, &ImagePanel::copyRequested,
                   [&app] { app.page().ImageCommand(ImageCode::CopyToClipboard); });
    connectHandler(app, panel, &ImagePanel::pasteRequested,
                   [&app] { app.page().ImageCommand(ImageCode::PasteFromClipboard); });
    connectHandler(app, panel, &ImagePanel::proportionalToggled,
                   [&app](bool kept) { app.page().ImageCommand(ImageCode::ProportionalButton, kept); });
}

// Called for the marks box of the calendar input and for that of the wizard, so both feed the same
// handlers. A handler gets the whole choice, not just the part that changed.
void connectCalendarMarks(App& app, CalendarMarksBox& box) {
    connectHandler(app, &box, &CalendarMarksBox::choiceEdited, [&app](const CalendarMarksChoice& choice) {
        app.calendars().CalendarMarksEdited(choice);
    });
    connectHandler(app, &box, &CalendarMarksBox::daysFileRequested,
                   [&app] { app.calendars().ChooseDaysFile(); });
}

// Covers two panels: the input panel, which asks for a calendar's range and marks, and the
// calendar panel, which sends commands for a calendar. The input panel's handlers pass no values
// along.
void connectCalendarPanels(App& app, MainWindow& form) {
    CalendarInputPanel* input = form.calendarInput();
    connectHandler(app, input, &CalendarInputPanel::okClicked,
                   [&app] { app.calendars().CalendarInputAccepted(); });
    connectHandler(app, input, &CalendarInputPanel::cancelClicked,
                   [&app] { app.calendars().CalendarInputCancelled(); });
    connectHandler(app, input, &CalendarInputPanel::rangeChanged,
                   [&app] { app.calendars().CalendarRangeEdited(); });
    connectCalendarMarks(app, *input->marksBox());
    CalendarPanel* panel = form.calendarPanel();
    // The signal carries two separate numbers and the command takes one point, so they are packed
    // as QPoint(dx, dy), with dx as x.
    connectHandler(app, panel, &CalendarPanel::commandRequested, [&app](CalendarCode code, int dx, int dy) {
        app.calendars().CalendarCommand(code, QPoint(dx, dy));
    });
    connectHandler(app, panel, &CalendarPanel::nameEdited,
                   [&app](const QString& name) { app.calendars().CalendarNameEdited(name); });
}

// The pattern, style and width signals hand over their number unchanged, so the panel and
// ShapeCommand must agree on what each code means. The shape and colour requests carry none.
void connectShapePanel(App& app, ShapePanel* panel) {
    connectHandler(app, panel, &ShapePanel::shapeKindRequested,
                   [&app] { app.page().ShapeCommand(ShapeCode::ChooseShape); });
    connectHandler(app, panel, &ShapePanel::fillColorRequested,
                   [&app] { app.page().ShapeCommand(ShapeCode::ChooseFillColor); });
    connectHandler(app, panel, &ShapePanel::outlineColorRequested,
                   [&app] { app.page().ShapeCommand(ShapeCode::ChooseOutlineColor); });
    connectHandler(app, panel, &ShapePanel::fillPatternChosen,
                   [&app](int code) { app.page().ShapeCommand(ShapeCode::FillPattern, code); });
    connectHandler(app, panel, &ShapePanel::outlineStyleChosen,
                   [&app](int code) { app.page().ShapeCommand(ShapeCode::OutlineStyle, code); });
    connectHandler(app, panel, &ShapePanel::outlineWidthChanged,
                   [&app](int width) { app.page().ShapeCommand(ShapeCode::OutlineWidth, width); });
}
} // namespace

// Connects the panels that belong to the main window and then gives them its shared actions. The
// main window must already hold these panels and actions. A second call would connect the signals
// again, and each handler would then run twice for one signal.
void connectToolPanels(App& app, MainWindow& form) {
    connectTextPanel(app, form.textPanel());
    connectImagePanel(app, form.imagePanel());
    connectShapePanel(app, form.shapePanel());
    connectCalendarPanels(app, form);
    connectHandler(app, form.linePanel(), &LinePanel::kindChosen,
                   [&app](int kind, const QString& caption) { app.page().ChangeLineKind(kind, caption); });
    connectHandler(app, form.projectPanel(), &ProjectPanel::nameEdited,
                   [&app](const QString& name) { app.page().RenameOpenElement(name); });

    // One action serves all these panels, so finishing an edit takes the same route whichever
    // panel is open, and a change to the action shows on each of them.
    QAction* finish = form.action(QString::fromLatin1(ActionName::FinishEdit));
    // The list type is spelled out because the getters return pointers to different classes, from
    // which no common type could be deduced.
    for (ToolPanel* panel : std::initializer_list<ToolPanel*>{
             form.textPanel(), form.imagePanel(), form.shapePanel(), form.linePanel(), form.projectPanel()})
        panel->setFinishAction(finish);
    // The calendar panel is left out of the loop above and takes the same action through its own
    // method.
    form.calendarPanel()->bindFinishAction(finish);
    // The lambda looks actions up by name in the main window and holds it by reference, so the
    // window must still exist whenever the text panel calls it.
    form.textPanel()->bindEditActions([&form](const QString& name) { return form.action(name); });
    form.projectPanel()->bindButtons(form.action(QString::fromLatin1(ActionName::OpenDialog)),
                                     form.action(QString::fromLatin1(ActionName::SaveCopyDialog)));
}

// Edits and confirmation are separate commands: CompareCiphers goes out with each edit, Confirm
// when the user accepts. Neither carries the typed text.
void connectEncryptionPanel(App& app, EncryptionPanel& panel) {
    connectHandler(app, &panel, &EncryptionPanel::ciphersEdited,
                   [&app] { app.store().EncryptionCommand(EncryptionCode::CompareCiphers); });
    connectHandler(app, &panel, &EncryptionPanel::confirmed,
                   [&app] { app.store().EncryptionCommand(EncryptionCode::Confirm); });
}

void connectPrintPanel(App& app, PrintPanel& panel) {
    connectHandler(app, &panel, &PrintPanel::printRequested, [&app] {
        // The order matters: printing goes first and ShowAgain follows once Print has returned.
        // Cancelling sends the same ShowAgain without printing.
        app.output().OutputCommand(OutputCode::Print);
        app.output().OutputCommand(OutputCode::ShowAgain);
    });
    // The set-up lays the sample out again itself, only when the dialog is accepted.
    connectHandler(app, &panel, &PrintPanel::setupRequested,
                   [&app] { app.output().OutputCommand(OutputCode::PrinterSetupAndPreview); });
    connectHandler(app, &panel, &PrintPanel::cancelRequested,
                   [&app] { app.output().OutputCommand(OutputCode::ShowAgain); });
    connectHandler(app, &panel, &PrintPanel::pdfRequested,
                   [&app] { app.output().OutputCommand(OutputCode::PrintToPdf); });
    // The signal is answered without passing on an orientation, so the command has to find the
    // chosen one by itself.
    connectHandler(app, &panel, &PrintPanel::orientationChosen,
                   [&app] { app.output().OutputCommand(OutputCode::PrinterOrientation); });
    connectHandler(app, &panel, &PrintPanel::calibrationPageRequested,
                   [&app] { app.output().OutputCommand(OutputCode::CalibrationPage); });
    connectHandler(app, &panel, &PrintPanel::calibrationEdited,
                   [&app] { app.output().OutputCommand(OutputCode::CalibrationEdited); });
}

// printRequested sends PrintPanel here, not Print as in connectPrintPanel: this button leads to
// the print panel, and printing starts from there. The other targets are commands of their own.
void connectOutputPanel(App& app, OutputPanel& panel) {
    connectHandler(app, &panel, &OutputPanel::printRequested,
                   [&app] { app.output().OutputCommand(OutputCode::PrintPanel); });
    connectHandler(app, &panel, &OutputPanel::clipboardRequested,
                   [&app] { app.output().OutputCommand(OutputCode::ToClipboard); });
    connectHandler(app, &panel, &OutputPanel::fileRequested,
                   [&app] { app.output().OutputCommand(OutputCode::ToFile); });
    connectHandler(app, &panel, &OutputPanel::htmlRequested,
                   [&app] { app.output().OutputCommand(OutputCode::ToHtmlPage); });
    connectHandler(app, &panel, &OutputPanel::pdfRequested,
                   [&app] { app.output().OutputCommand(OutputCode::ToPdf); });
}

// Wires the wizard's steps. Each "Ok" names the step to open next, so the format step's button
// sends OrientationStep, the orientation step's KindStep and the kind step's DatesStep. The back
// buttons use the same codes, which means that a step can be entered from either side and must not
// assume it was reached going forward.
void connectWizardPanel(App& app, WizardPanel& panel) {
    // Lambdas that need the panel copy this pointer, so they don't depend on the reference
    // parameter after the function has returned.
    WizardPanel* p = &panel;
    connectHandler(app, p, &WizardPanel::cancelClicked,
                   [&app] { app.calendars().WizardCommand(WizardCode::Cancel); });
    connectHandler(app, p, &WizardPanel::formatOkClicked,
                   [&app] { app.calendars().WizardCommand(WizardCode::OrientationStep); });
    connectHandler(app, p, &WizardPanel::orientationOkClicked,
                   [&app] { app.calendars().WizardCommand(WizardCode::KindStep); });
    connectHandler(app, p, &WizardPanel::kindOkClicked,
                   [&app] { app.calendars().WizardCommand(WizardCode::DatesStep); });
    // A build that fails (a span too wide) stays on the dates step.
    connectHandler(app, p, &WizardPanel::datesOkClicked, [&app, p] {
        // The build comes first, with the dates read from the panel at the moment of the click.
        // DoneStep is sent only if BuildCalendar returns normally.
        app.calendars().WizardCommand(WizardCode::BuildCalendar, p->dates());
        app.calendars().WizardCommand(WizardCode::DoneStep);
    });
    connectHandler(app, p, &WizardPanel::doneClicked,
                   [&app] { app.calendars().WizardCommand(WizardCode::Close); });
    connectHandler(app, p, &WizardPanel::backToFormatClicked,
                   [&app] { app.calendars().WizardCommand(WizardCode::FormatStep); });
    connectHandler(app, p, &WizardPanel::backToOrientationClicked,
                   [&app] { app.calendars().WizardCommand(WizardCode::OrientationStep); });
    connectHandler(app, p, &WizardPanel::backToKindClicked,
                   [&app] { app.calendars().WizardCommand(WizardCode::KindStep); });
    connectHandler(app, p, &WizardPanel::formatEdited,
                   [&app] { app.calendars().WizardCommand(WizardCode::FormatEdited); });
    // Sends the current dates with every edit, unlike formatEdited, whose command carries no text.
    connectHandler(app, p, &WizardPanel::datesEdited,
                   [&app, p] { app.calendars().WizardCommand(WizardCode::DatesEdited, p->dates()); });
    // The wizard has a marks box of its own, separate from the calendar input's, and it needs this
    // call to report its edits.
    connectCalendarMarks(app, *p->marksBox());
    connectHandler(app, p, &WizardPanel::startSwitchEdited,
                   [&app] { app.calendars().WizardCommand(WizardCode::StartSwitchEdited); });
    // After an orientation button the pair shows the sheet as it now is.
    for (const char* name : {ActionName::Landscape, ActionName::Portrait})
        QObject::connect(
            app.mainWindow().action(QString::fromLatin1(name)), &QAction::triggered, p, [&app, p] {
                // True stands for landscape, and equal sides count as landscape: 29,7x21 and 10x10
                // give true, 21x29,7 gives false. Qt calls directly connected slots in the order
                // of connecting, so the action's own routine has to be connected earlier for the
                // new size to be read here. With p as context the connection ends when the panel
                // is destroyed.
                p->showOrientation(app.document().sheet().width() >= app.document().sheet().height());
            });
    // A standard size, from the wizard's button or the main window, names itself in
    // the format field once the sheet has taken it.
    QMenu* sizes = app.mainWindow().popupMenu(QString::fromLatin1(ControlName::StandardSizeMenu));
    // The search goes down through the submenus too, so nested sizes such as those of the A series
    // are reached. It runs once, so items added to the menu later would not fill the field.
    for (QAction* item : sizes->findChildren<QAction*>()) {
        // Separators are no sizes, and an item with a menu is just the title of a submenu; neither
        // may put its text into the format field.
        if (item->isSeparator() || item->menu())
            continue;
        // The text is read when the item is triggered and copied whole, so choosing "A5
        // (14,8x21,0)" puts both the name and the size into the field.
        QObject::connect(item, &QAction::triggered, p,
                         [p, item] { p->formatField()->setText(item->text()); });
    }
}
