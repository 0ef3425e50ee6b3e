/*
 * Turns a file dragged onto the window into an opened project or a picture on the sheet. One event
 * filter watches both the form and its canvas: it classifies the dragged file, and the watched
 * widget then decides whether that kind is welcome there. An accepted drop is only queued, and the
 * real work runs later from the event loop inside App::handle.
 */
#include "FileDrops.h"

#include "App.h"
#include "MainWindow.h"
#include "page/widgets/SheetCanvas.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

namespace {
enum class DroppedFile { None, Project, Picture };

// The first local file of the drag and what it is.
std::pair<DroppedFile, QString> droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {DroppedFile::None, {}};
    // Files of other types are skipped too, not only web addresses: from a web link, notes.txt,
    // a.png and b.png the result is a.png. The rest of the list is ignored.
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString file = url.toLocalFile();
        // suffix() takes what follows the last dot. Lower case makes "Photo.PNG" match the format
        // name "png".
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix == QLatin1String("morvcl"))
            return {DroppedFile::Project, file};
        if (QImageReader::supportedImageFormats().contains(suffix.toLatin1()))
            return {DroppedFile::Picture, file};
    }
    return {DroppedFile::None, {}};
}

class FileDrops : public QObject {
public:
    // The form is the parent, so Qt deletes the filter together with it.
    FileDrops(App& app, MainWindow& form) : QObject(&form), m_app(app), m_form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // A drag-enter event derives from the drag-move event, so one cast serves both.
            auto* drag = static_cast<QDragMoveEvent*>(e);
            if (takes(watched, droppedFile(drag->mimeData()).first))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(e);
            const auto [what, file] = droppedFile(drop->mimeData());
            if (!takes(watched, what)) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            SheetCanvas* canvas = m_form.sheetCanvas();
            // The position must be read now, since the event is gone when the queued call runs. It
            // is relative to the watched widget, which for a picture is the canvas itself; for a
            // project the point is not used.
            const QPoint at = canvas->toSheet(drop->position());
            // After the drop has ended: a prompt or a message must not run inside the drag.
            QMetaObject::invokeMethod(
                &m_form,
                [app = &m_app, what = what, file = file, at] {
                    // The captured values are copies that outlive this function. handle() ends a
                    // ProgramError with a message instead of letting it escape into the event
                    // loop.
                    app->handle([&] {
                        if (what == DroppedFile::Picture) {
                            app->page().DropPicture(file, at);
                        } else if (app->PrepareOpen()) {
                            app->ProjectCommand(ProjectCode::Open, file);
                        }
                    });
                },
                Qt::QueuedConnection);
            return true;
        }
        default:
            return QObject::eventFilter(watched, e);
        }
    }

private:
    // A project file anywhere in the window, a picture only on the sheet.
    bool takes(QObject* watched, DroppedFile what) const {
        return what == DroppedFile::Project ||
               (what == DroppedFile::Picture && watched == m_form.sheetCanvas());
    }

    App& m_app;
    MainWindow& m_form;
};
} // namespace

void connectFileDrops(App& app, MainWindow& form) {
    auto* drops = new FileDrops(app, form);
    // Without accepting drops a widget gets no drag events, and the filter would have nothing to
    // see.
    form.setAcceptDrops(true);
    form.installEventFilter(drops);
    form.sheetCanvas()->setAcceptDrops(true);
    // The canvas needs the filter as well: with the form alone, watched would never equal the
    // canvas and pictures would be refused.
    form.sheetCanvas()->installEventFilter(drops);
}
