// The pane's colour helpers: system colours, blending with the factor held to 0..1, the shades
// of a raised face in each look, and the vertical gradient.
#include "controls/galley/GalleyColors.h"
#include "platform/draw/BackingImage.h"
#include "platform/system/SystemColors.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>

using namespace Galley;

namespace {

quint32 Rgb(int r, int g, int b) {
    return quint32(r | (g << 8) | (b << 16));
}

// A pixel of the picture as a colour value.
quint32 At(platform::BackingImage& image, int x, int y) {
    const QRgb p = image.Image().pixel(x, y);
    return Rgb(qRed(p), qGreen(p), qBlue(p));
}

} // namespace

TEST(GalleyColors, ScaleColorBlendsWithTheFactorHeld) {
    struct Case {
        quint32 start, end;
        float factor;
        quint32 result;
        float heldFactor;
    };
    const Case cases[] = {
        {0, 0xFFFFFF, 0.5f, Rgb(128, 128, 128), 0.5f},
        {0, 0xFFFFFF, 0.3f, Rgb(77, 77, 77), 0.3f},
        {Rgb(10, 20, 30), Rgb(200, 100, 0), -0.5f, Rgb(10, 20, 30), 0},
        {Rgb(10, 20, 30), Rgb(200, 100, 0), 2, Rgb(200, 100, 0), 1},
        {Rgb(10, 20, 30), Rgb(200, 100, 0), std::numeric_limits<float>::quiet_NaN(),
         Rgb(10, 20, 30), 0},
        // The fourth byte plays no part.
        {0x7F000000u | Rgb(0, 0, 0), 0xFFFFFF, 1, Rgb(255, 255, 255), 1},
    };
    for (const Case& c : cases) {
        float factor = c.factor;
        EXPECT_EQ(ScaleColor(c.start, c.end, factor), c.result) << c.factor;
        EXPECT_EQ(factor, c.heldFactor) << c.factor;
    }
}

TEST(GalleyColors, GetColorResolvesSystemColours) {
    EXPECT_EQ(GetColor(qint32(platform::vbButtonFace)), platform::GetSysColor(15));
    // Only the low five bits name the system colour.
    EXPECT_EQ(GetColor(qint32(0x8000002Fu)), platform::GetSysColor(15));
    EXPECT_EQ(GetColor(0x123456), 0x123456u);
}

// Each look derives its five shades from the base colour; the pane's own are those of the
// rounded look over black.
TEST(GalleyColors, RaisedShadesByLook) {
    struct Case {
        TabStyleEnums style;
        std::array<quint32, 5> shades;
    };
    const quint32 grey = Rgb(100, 100, 100);
    float f = 0;
    const auto white = [&](float factor) { return ScaleColor(grey, 0xFFFFFF, f = factor); };
    const auto black = [&](float factor) { return ScaleColor(grey, 0, f = factor); };
    const Case cases[] = {
        {tsFlat, {white(0.9f), white(0.35f), white(0.9f), white(0.3f), white(0.3f)}},
        {tsMac, {white(0.99f), white(0.35f), white(0.9f), grey, white(0.3f)}},
        {tsBeveled, {white(0.95f), white(0.85f), black(0.15f), black(0.1f), grey}},
        {tsIE7, {white(0.99f), white(0.7f), white(0.5f), white(0.5f), grey}},
    };
    for (const Case& c : cases) {
        std::array<quint32, 5> s{};
        InitUpColorValues(c.style, qint32(grey), s[0], s[1], s[2], s[3], s[4]);
        EXPECT_EQ(s, c.shades) << int(c.style);
    }
    std::array<quint32, 5> untouched{1, 2, 3, 4, 5};
    auto s = untouched;
    InitUpColorValues(tsWinXP, qint32(grey), s[0], s[1], s[2], s[3], s[4]);
    EXPECT_EQ(s, untouched);

    quint32 flat = 1;
    s = untouched;
    RaisedColors().GetColorsForPaint(flat, s[0], s[1], s[2], s[3], s[4]);
    EXPECT_EQ(flat, 0u);
    EXPECT_EQ(s, (std::array<quint32, 5>{Rgb(252, 252, 252), Rgb(89, 89, 89), Rgb(229, 229, 229), 0,
                                         Rgb(77, 77, 77)}));
}

// Rows y0 to y1 shade from the first colour to the second; a single row takes the first
// colour, and a band upside down draws nothing.
TEST(GalleyColors, DrawGradientShadesRowByRow) {
    platform::BackingImage image;
    const quint32 paper = Rgb(1, 2, 3);
    image.Resize(20, 20, 1, paper);
    const quint32 a = Rgb(0, 100, 200);
    const quint32 b = Rgb(200, 100, 0);
    DrawGradient(image, 2, 3, 10, 6, qint32(a), qint32(b));
    EXPECT_EQ(At(image, 3, 2), a);
    EXPECT_EQ(At(image, 9, 4), Rgb(100, 100, 100));
    EXPECT_EQ(At(image, 5, 6), b);
    EXPECT_EQ(At(image, 10, 4), paper); // the right column is not drawn
    EXPECT_EQ(At(image, 5, 7), paper);
    DrawGradient(image, 12, 0, 20, 12, qint32(b), qint32(a));
    EXPECT_EQ(At(image, 0, 12), b);
    DrawGradient(image, 16, 0, 20, 14, qint32(a), qint32(b));
    for (int y = 13; y < 20; ++y)
        EXPECT_EQ(At(image, 0, y), paper) << y;
    // A system colour is drawn in its current value.
    DrawGradient(image, 18, 0, 20, 18, qint32(platform::vbButtonFace), 0);
    EXPECT_EQ(At(image, 0, 18), platform::GetSysColor(15));
}

// A sunken frame has its dark colour along the top and left, a raised one its light colour;
// each edge stops short of the corners, whose outer points take the background.
TEST(GalleyColors, DrawRoundedFrameAndBox) {
    const quint32 paper = Rgb(9, 9, 9);
    const quint32 back = Rgb(1, 1, 1);
    const quint32 light = Rgb(250, 250, 250);
    const quint32 dark = Rgb(20, 20, 20);
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised);
        platform::BackingImage image;
        image.Resize(20, 10, 1, paper);
        DrawRoundedFrame(image, raised, back, 2, light, dark);
        const quint32 first = raised ? light : dark;
        const quint32 second = raised ? dark : light;
        EXPECT_EQ(At(image, 10, 2), first);  // top
        EXPECT_EQ(At(image, 2, 5), first);   // left
        EXPECT_EQ(At(image, 10, 7), second); // bottom
        EXPECT_EQ(At(image, 17, 5), second); // right
        EXPECT_EQ(At(image, 2, 2), back);
        EXPECT_EQ(At(image, 17, 7), back);
        EXPECT_EQ(At(image, 1, 1), paper); // outside the inset
    }
    platform::BackingImage image;
    image.Resize(10, 10, 1, paper);
    DrawRoundedBox(image, 2, 1, 7, 6, dark, back);
    EXPECT_EQ(At(image, 4, 2), dark);
    EXPECT_EQ(At(image, 1, 4), dark);
    EXPECT_EQ(At(image, 7, 4), dark);
    EXPECT_EQ(At(image, 4, 6), dark);
    for (const auto& [x, y] : {std::pair{1, 2}, {7, 2}, {1, 6}, {7, 6}})
        EXPECT_EQ(At(image, x, y), back) << x << "," << y;
    EXPECT_EQ(At(image, 4, 4), paper); // not filled
}
