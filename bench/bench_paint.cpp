// How long the sheet takes to paint and to measure a calendar's worth of labels.
#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>

namespace {
double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int labels = 10000;

    TObjectTree tree;
    TObjectNode* root = tree.setRoot(QStringLiteral("Проект"), 0);
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < labels; ++i) {
        TObjectNode* n = tree.appendChild(root, QString::number(i), 2);
        n->object = std::make_unique<TPageObject>(ObjectClass::Label);
        TPageObject& o = *n->object;
        // The captions run from 1 to 31 and start over, like the days of a month: i = 30 gives 31,
        // i = 31 gives 1.
        o.label.caption = QString::number(i % 31 + 1);
        o.label.font.setSize(9);
        o.left = (i % 100) * 20;
        o.top = (i / 100) * 16;
        // Comes after the caption and the font, since the label is measured from both.
        autoSizeLabel(o);
    }
    std::printf("build and measure %d labels: %.1f ms\n", labels, msSince(t0));

    QImage sheet(2000, 1600, QImage::Format_ARGB32_Premultiplied);
    // The runs are printed one by one, not as a best, so a cost paid just once shows in the first.
    // Clearing the sheet stays outside the time.
    for (int run = 0; run < 3; ++run) {
        sheet.fill(Qt::white);
        t0 = std::chrono::steady_clock::now();
        QPainter p(&sheet);
        paintObjects(p, tree, sheet.rect());
        p.end();
        std::printf("paint the whole sheet (%d labels), run %d: %.1f ms\n", labels, run + 1, msSince(t0));
    }
    t0 = std::chrono::steady_clock::now();
    {
        QPainter p(&sheet);
        // The rectangle spans 10 columns of 20 pixels and 10 rows of 16, about 100 of the 10,000
        // labels.
        paintObjects(p, tree, QRect(0, 0, 200, 160));
    }
    std::printf("paint a 200x160 exposed rectangle: %.1f ms\n", msSince(t0));
    return 0;
}
