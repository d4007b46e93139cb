#include "app/controls/Graphics.h"
#include "app/controls/Thin3DBorder.h"
#include "platform/draw/PaintTarget.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace TarnIndex;

namespace {

constexpr quint32 Light = 0x909090u, Dark = 0x505050u, Corner = 0x00FF00u;

QRgb Rgb(quint32 color) {
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// A white image of the given size, painted by `paint` through a target in `unitsPerPixel`.
template <typename Paint> QImage Painted(int w, int h, double unitsPerPixel, Paint paint) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterTarget target(painter, unitsPerPixel);
    paint(target);
    painter.end();
    return image;
}

} // namespace

TEST(Thin3DBorder, RaisedAndSunkenEdgesAndCorners) {
    for (const bool raised : {true, false}) {
        const QImage image = Painted(20, 10, 1, [&](platform::PaintTarget& t) {
            DrawThin3DBorder(t, 1, 1, Light, Dark, raised, Corner);
        });
        const QRgb a = Rgb(raised ? Light : Dark), b = Rgb(raised ? Dark : Light);
        SCOPED_TRACE(raised);
        const struct {
            int x, y;
            QRgb expected;
        } probes[] = {
            {2, 0, a},
            {17, 0, a},
            {18, 0, Rgb(Corner)}, // top edge stops at W - 2
            {2, 9, b},
            {17, 9, b}, // bottom
            {0, 2, a},
            {0, 7, a},
            {0, 8, Rgb(Corner)}, // left edge stops at H - 2
            {19, 2, b},
            {19, 7, b}, // right
            {1, 1, a},
            {18, 1, a},
            {1, 8, b},
            {18, 8, b}, // inner corner pixels
            {0, 0, Rgb(Corner)},
            {1, 0, Rgb(Corner)},
            {0, 1, Rgb(Corner)},
            {19, 0, Rgb(Corner)},
            {19, 1, Rgb(Corner)},
            {0, 9, Rgb(Corner)},
            {19, 9, Rgb(Corner)},
            {18, 9, Rgb(Corner)},
            {5, 5, qRgb(255, 255, 255)}, // inside untouched
        };
        for (const auto& p : probes)
            EXPECT_EQ(image.pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

TEST(Thin3DBorder, TwipsStepsAreOnePixel) {
    // The same frame drawn in twips (15 to the pixel) lands on the same pixels.
    const QImage pixels = Painted(20, 10, 1, [](platform::PaintTarget& t) {
        DrawThin3DBorder(t, 1, 1, Light, Dark, true, Corner);
    });
    const QImage twips = Painted(20, 10, 15, [](platform::PaintTarget& t) {
        const double one = OnePixel(CoordinateUnit::Twips);
        DrawThin3DBorder(t, one, one, Light, Dark, true, Corner);
    });
    EXPECT_EQ(OnePixel(CoordinateUnit::Twips), 15);
    EXPECT_EQ(OnePixel(CoordinateUnit::Other), 0);
    EXPECT_EQ(pixels, twips);
}

TEST(Thin3DBorder, GreyFrameColours) {
    const QImage image = Painted(10, 10, 1, [](platform::PaintTarget& t) {
        DrawGrey3DFrame(t, CoordinateUnit::Pixels, false, Corner);
    });
    EXPECT_EQ(image.pixel(4, 0), Rgb(0x707070u)); // sunken: dark on top
    EXPECT_EQ(image.pixel(4, 9), Rgb(0xC0C0C0u));
    EXPECT_EQ(image.pixel(0, 0), Rgb(Corner));
}

TEST(Graphics, GradientRowsFollowTheCurve) {
    const quint32 white = 0xFFFFFFu, blue = 0xFBE3D0u;
    const QImage image = Painted(4, 101, 1, [&](platform::PaintTarget& t) {
        Graphics().PaintRectWithScaledColor(t, white, blue, 0, 100);
    });
    EXPECT_EQ(image.pixel(0, 0), Rgb(white));
    EXPECT_EQ(image.pixel(3, 100), Rgb(blue));
    EXPECT_EQ(image.pixel(2, 50), Rgb(Graphics::RowColor(white, blue, 50, 0, 100)));
    // Row 50 is one sixth of the way: red 255 + (208 - 255) / 6.
    EXPECT_EQ(qRed(image.pixel(2, 50)), 247);
    // Row 75 is three eighths of the way: green 255 - 28 * 3 / 8 = 244.5, halves to even.
    EXPECT_EQ(qGreen(image.pixel(2, 75)), 244);
}

TEST(Graphics, DegenerateRowRanges) {
    // A single row has nothing to blend: it takes the start colour, without dividing by zero.
    EXPECT_EQ(Graphics::RowColor(0x000000u, 0xFFFFFFu, 0, 0, 0), 0x000000u);
    EXPECT_EQ(Graphics::RowColor(0x000000u, 0xFFFFFFu, 7, 7, 7), 0x000000u);
    const QImage empty = Painted(4, 4, 1, [](platform::PaintTarget& t) {
        Graphics().PaintRectWithScaledColor(t, 0, 0, 3, 1);
    });
    EXPECT_EQ(empty.pixel(1, 2), qRgb(255, 255, 255));
    // The whole control, rows 0 to its height: row 3 of 4 is three eighths of the way.
    const QImage whole = Painted(4, 4, 1, [](platform::PaintTarget& t) {
        Graphics().PaintControlWithScaledColor(t, 0x0000FFu, 0xFF0000u);
    });
    EXPECT_EQ(whole.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(whole.pixel(0, 3), qRgb(159, 0, 96));
}

TEST(Graphics, ZeroHeightTargetPaintsOneRowInTheStartColour) {
    struct Recording : platform::PaintTarget {
        double Width() const override { return 10; }
        double Height() const override { return 0; }
        void Line(double, double y, double, double, quint32 color) override {
            lines.push_back({y, color});
        }
        void PSet(double, double, quint32) override {}
        std::vector<std::pair<double, quint32>> lines;
    } target;
    Graphics().PaintControlWithScaledColor(target, 0x123456u, 0xFFFFFFu);
    ASSERT_EQ(target.lines.size(), 1u);
    EXPECT_EQ(target.lines[0], (std::pair<double, quint32>{0, 0x123456u}));
}
