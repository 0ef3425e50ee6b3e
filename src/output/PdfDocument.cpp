#include "PdfDocument.h"

#include "base/ProgramError.h"

#include <QPageLayout>
#include <cmath>

namespace {
// Device units per inch of the PDF painter.
constexpr int PdfResolution = 1200;

// Whole points, rounded up; a page of millions of points is no page.
QSizeF mediaFor(QSizeF points) {
    const double limit = 200 * 72 * 10; // far past any sheet the program makes
    if (!(points.width() > 0 && points.height() > 0) || points.width() > limit || points.height() > limit)
        throw ProgramError(QStringLiteral("Лист не имеет размера: записывать нечего."));
    // A hair's tolerance, so a size of whole points computed in floating point stays as it is.
    return QSizeF(std::ceil(points.width() - 1e-6), std::ceil(points.height() - 1e-6));
}

[[noreturn]] void failed() {
    throw ProgramError(QStringLiteral("Не удалось создать документ PDF."));
}
} // namespace

PdfDocument::PdfDocument(const QString& title, QSizeF pagePoints)
    : m_buffer(&m_bytes), m_media(mediaFor(pagePoints)), m_writer(&m_buffer) {
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.setTitle(title);
    m_writer.setCreator(QStringLiteral("Morvantile"));
    m_writer.setResolution(PdfResolution);
    // A page size is given upright; a wide page turns it to landscape.
    const bool landscape = m_media.width() > m_media.height();
    const QSize upright = (landscape ? m_media.transposed() : m_media).toSize();
    m_writer.setPageLayout(QPageLayout(QPageSize(upright, QString(), QPageSize::ExactMatch),
                                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    if (!m_painter.begin(&m_writer))
        failed();
    m_painter.setRenderHint(QPainter::LosslessImageRendering);
}

QTransform PdfDocument::pointsToDevice() const {
    const double k = PdfResolution / 72.0;
    return QTransform::fromScale(k, k);
}

QByteArray PdfDocument::finish(const PdfPageBoxes& boxes, const QByteArray& overlay) {
    if (!m_painter.end())
        failed();
    return withPageBoxes(m_bytes, boxes, overlay);
}
