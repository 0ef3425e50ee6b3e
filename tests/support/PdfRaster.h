#pragma once

// Rasterising a printed PDF with pdftoppm (poppler-utils) and finding where
// its picture landed; its page boxes as pdfinfo reads them.

#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>

// The first page of a PDF file as pdftoppm rasterises it at `dpi`, or a null
// image when pdftoppm is missing or fails.
inline QImage rasterisedPdf(const QString& pdf, double dpi) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return {};
    QTemporaryDir dir; // nothing is left beside the PDF
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline bool isInk(QRgb c) {
    return qGray(c) < 200;
}
inline bool isBlue(QRgb c) {
    return qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 100;
}

// The box of every pixel that is not paper, in centimetres from the page's corner.
inline QRectF inkBoundsCm(const QImage& image, double dpi) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (right < 0)
        return {};
    const double cm = 2.54 / dpi;
    return QRectF(QPointF(left * cm, top * cm), QPointF(right * cm, bottom * cm));
}

// The centres of the runs of `match` pixels that a row (or a column) crosses, in pixels.
inline QList<double> runCentres(const QImage& image, int index, bool row, bool (*match)(QRgb)) {
    QList<double> out;
    int start = -1;
    const int n = row ? image.width() : image.height();
    for (int i = 0; i <= n; ++i) {
        const bool m = i < n && match(row ? image.pixel(i, index) : image.pixel(index, i));
        if (m && start < 0)
            start = i;
        if (!m && start >= 0) {
            out.append((start + i - 1) / 2.0);
            start = -1;
        }
    }
    return out;
}

inline bool isDark(QRgb c) {
    return qGray(c) < 128;
}

// The first row and column holding a blue pixel, or (-1, -1).
inline QPoint firstBlue(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isBlue(image.pixel(x, y)))
                return {x, y};
    return {-1, -1};
}

// The first page's boxes as `pdfinfo -box` reads them, in points from the
// bottom-left corner: "MediaBox", "CropBox", "BleedBox", "TrimBox", "ArtBox";
// none when pdfinfo is missing or fails.
inline QMap<QString, QRectF> pageBoxes(const QString& pdf) {
    QMap<QString, QRectF> boxes;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return boxes;
    QProcess p;
    p.start(tool, {QStringLiteral("-box"), pdf});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return boxes;
    const QString info = QString::fromLocal8Bit(p.readAllStandardOutput());
    static const QRegularExpression row(
        QStringLiteral("(\\w+Box):\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)"));
    for (auto it = row.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double x0 = m.captured(2).toDouble(), y0 = m.captured(3).toDouble();
        boxes.insert(m.captured(1),
                     QRectF(x0, y0, m.captured(4).toDouble() - x0, m.captured(5).toDouble() - y0));
    }
    return boxes;
}
