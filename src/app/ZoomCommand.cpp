// The view's zoom of the sheet: a way of looking at it only. The project's
// pixels, the detail scale, the exports and the printing never see it.
#include "App.h"
#include "HandlerConnect.h"
#include "MainWindow.h"
#include "ZoomConnections.h"
#include "output/widgets/SheetArea.h"
#include "output/widgets/ZoomField.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/SheetCanvas.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <array>
#include <cstdlib>
#include <optional>

namespace {
// The zooms the steps go through, in per cent.
constexpr std::array<int, 17> Ladder = {10,  15,  20,  25,  33,  50,  67,  75, 100,
                                        125, 150, 200, 300, 400, 500, 600, 800};

// Finds the nearest rung beyond the present zoom, which need not be a rung itself: from 110 per
// cent, in gives 125 and out gives 100. The half per cent of slack keeps floating-point noise
// around a rung from counting as a step. Past either end the end rung is returned.
double stepFrom(double zoom, bool larger) {
    const double percent = zoom * 100;
    if (larger) {
        for (int p : Ladder)
            if (p > percent + 0.5)
                return p / 100.0;
        return Ladder.back() / 100.0;
    }
    for (auto it = Ladder.rbegin(); it != Ladder.rend(); ++it)
        if (*it < percent - 0.5)
            return *it / 100.0;
    return Ladder.front() / 100.0;
}

// No argument means no anchor point, which is allowed here; any other type than QPoint is a wiring
// mistake.
std::optional<QPoint> anchorOf(const RoutineArgument& argument) {
    if (std::holds_alternative<std::monostate>(argument))
        return std::nullopt;
    return argumentAs<QPoint>(argument, "ZoomCommand");
}
} // namespace

void App::ZoomCommand(ZoomCode code, const RoutineArgument& argument) {
    SheetArea& area = *mainWindow().sheetArea();
    switch (code) {
    case ZoomCode::ZoomIn:
        area.setZoom(stepFrom(area.zoom(), true), anchorOf(argument));
        return;
    case ZoomCode::ZoomOut:
        area.setZoom(stepFrom(area.zoom(), false), anchorOf(argument));
        return;
    case ZoomCode::Actual:
        area.setZoom(1.0);
        return;
    case ZoomCode::FitSheet:
        area.setZoom(area.fittingZoom());
        return;
    case ZoomCode::Percent:
        // Dividing by 100.0 keeps the fraction, so 150 becomes 1.5. Where mistakes are only
        // logged, a missing argument arrives here as 0.
        area.setZoom(argumentAs<int>(argument, "ZoomCommand") / 100.0);
        // A per cent past the limits shows as the one taken.
        mainWindow().zoomField()->showZoom(area.zoom());
        return;
    }
    // Each case returns, so only a code without a case gets here.
    unknownCode("ZoomCommand", code);
}

// Wires both directions: the wheel and the field ask for a zoom through ZoomCommand, and the
// canvas's zoomChanged passes the result on to the frame, the overlay and the field. The lambdas
// hold app and form by reference, so both must outlive these connections.
void connectZoom(App& app, MainWindow& form) {
    SheetArea* area = form.sheetArea();
    SheetCanvas* canvas = form.sheetCanvas();
    ZoomField* field = form.zoomField();
    QObject::connect(canvas, &SheetCanvas::zoomChanged, canvas, [&form](double zoom) {
        form.selectionFrame()->setZoom(zoom);
        form.placementOverlay()->setZoom(zoom);
        form.zoomField()->showZoom(zoom);
    });
    // One ladder step for each wheel step: 3 from 100 per cent goes through 125 and 150 to 200,
    // and 0 does nothing.
    connectHandler(app, area, &SheetArea::zoomWheel, [&app](int steps, QPoint at) {
        for (int i = 0; i < std::abs(steps); ++i)
            app.ZoomCommand(steps > 0 ? ZoomCode::ZoomIn : ZoomCode::ZoomOut, at);
    });
    connectHandler(app, field, &ZoomField::percentChosen,
                   [&app](int percent) { app.ZoomCommand(ZoomCode::Percent, percent); });
    connectHandler(app, field, &ZoomField::fitChosen, [&app] { app.ZoomCommand(ZoomCode::FitSheet); });
    // "=" is "+" without Shift on most keyboards.
    QAction* in = form.action(QString::fromLatin1(ActionName::ZoomIn));
    // setShortcuts replaces the action's whole list, so both keys have to be given together.
    in->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
}
