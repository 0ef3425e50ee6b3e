#pragma once

#include "PdfPageBoxes.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QTransform>

// A one-page PDF being painted: the page is the given size in points rounded
// up to whole points (Qt's page sizes are whole points), painted at a fine
// device resolution, with pictures stored losslessly, each once however often
// it is drawn. finish() ends the page and sets its trim and bleed boxes.
class PdfDocument {
public:
    // Throws a ProgramError when the document cannot be started.
    PdfDocument(const QString& title, QSizeF pagePoints);

    QPainter& painter() { return m_painter; }
    // Maps points from the page's top-left corner onto the painter's device.
    QTransform pointsToDevice() const;
    // The page's size as written: whole points.
    QSizeF mediaPoints() const { return m_media; }

    // The file's bytes, with `overlay` (PDF content in PDF's own space) drawn
    // over the page; throws a ProgramError when the page cannot be ended.
    QByteArray finish(const PdfPageBoxes& boxes, const QByteArray& overlay = {});

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QSizeF m_media;
    QPdfWriter m_writer;
    QPainter m_painter;
};
