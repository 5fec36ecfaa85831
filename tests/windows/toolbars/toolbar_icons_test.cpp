/*
 * Checks that the toolbar icons embedded as Qt resources load as SVG and leave visible marks when
 * drawn. Each one is rendered onto a transparent image at 32 and at 64 pixels, and CoveredShare
 * measures how much of it was painted.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "qt_app.h"

// Resources are registered from the global namespace, where rcc defines them.
static void RegisterIcons() {
    Q_INIT_RESOURCE(toolbar_icons);
}

namespace velmo::testing {
namespace {

// The share of a square image's pixels that are not transparent.
double CoveredShare(const QImage& image) {
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0;
    }
    return double(covered) / (image.width() * image.height());
}

TEST(ToolbarIcons, EveryIconDrawsAtTheButtonSizeAndTwiceIt) {
    TestApplication();
    RegisterIcons();
    QStringList icons = QDir(":/icons").entryList();
    // An unregistered or empty folder gives an empty list, and the loop below would then pass
    // without testing an icon.
    EXPECT_EQ(icons.size(), 6 + 9);
    for (const QString& name : icons) {
        QSvgRenderer renderer(":/icons/" + name);
        ASSERT_TRUE(renderer.isValid()) << name.toStdString();
        EXPECT_EQ(renderer.defaultSize(), QSize(32, 32)) << name.toStdString();
        for (int size : {32, 64}) {
            QImage image(size, size, QImage::Format_ARGB32);
            // A new QImage holds uninitialised pixels, which would count as covered.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            EXPECT_GT(CoveredShare(image), 0.2) << name.toStdString() << " at " << size;
        }
    }
}

}  // namespace
}  // namespace velmo::testing
