#include "controls/tabs/Common.h"
#include "controls/tabs/Tarn_Tab.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PainterSurface.h"
#include "platform/runtime/Numbers.h"
#include "tests/controls/tabs/TestStrip.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace TarnTabCtrl;
using tests::TestStrip;

namespace {

constexpr quint32 TabPaintingRgb(int r, int g, int b) {
    return quint32(r) | quint32(g) << 8 | quint32(b) << 16;
}

constexpr quint32 Back = TabPaintingRgb(1, 2, 3);
constexpr quint32 Grey208 = TabPaintingRgb(208, 208, 208);

quint32 At(const QImage& image, int x, int y) {
    return platform::FromQColor(image.pixelColor(x, y));
}

PaintColorSet Set(void (*derive)(TabStyleEnums, quint32, PaintColorSet&), quint32 base) {
    PaintColorSet set;
    derive(tsMac, base, set);
    return set;
}

QImage Grab(QWidget& widget) {
    return widget.grab().toImage();
}

// Three tabs whose captions are 32, 42 and 22 pixels wide, shown.
void ThreeTabs(TestStrip& strip, TabStyleEnums style, int height) {
    strip.widths = {
        {QStringLiteral("A"), 32}, {QStringLiteral("B"), 42}, {QStringLiteral("C"), 22}};
    strip.SetStyle(style);
    strip.SetTabCount(3);
    strip.SetCurrentTab(1);
    for (int i = 0; i < 3; ++i) {
        strip.SetCurrentTab(qint16(i + 1));
        strip.SetCaption(QString(QChar(u'A' + i)));
    }
    strip.SetBackColor(Back);
    strip.resize(strip.width(), height);
    strip.show();
    strip.SetCurrentTab(1);
}

} // namespace

TEST(TabStripLayout, TabsPlacedByStyle) {
    struct Case {
        TabStyleEnums style;
        int lefts[3];
        int bandEnd, width;
    } cases[] = {
        {tsMac, {4, 55, 116}, 156, 160},
        {tsFlat, {4, 55, 116}, 156, 160},
        {tsIE7, {0, 50, 110}, 150, 150},
        {tsWinXP, {0, 50, 110}, 150, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        TestStrip strip;
        ThreeTabs(strip, c.style, 21);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(strip.Tab(i)->x(), c.lefts[i]) << i;
        EXPECT_EQ(strip.Tab(1)->width(), 60);
        EXPECT_EQ(strip.TabBandEnd(), c.bandEnd * 15);
        EXPECT_EQ(strip.width(), c.width);
        EXPECT_EQ(strip.CaptionsText(), QStringLiteral("A\tB\tC"));
    }
}

TEST(TabStripPainting, EndsAndSeparatorsInMacStyle) {
    TestStrip strip;
    ThreeTabs(strip, tsMac, 21);
    const QImage image = Grab(strip);
    const PaintColorSet down = Set(DeriveDownColors, DefaultDownColor); // tab 1 is current
    const PaintColorSet up = Set(DeriveUpColors, DefaultUpColor);
    // Left end: rows 1-9 top light to top dark in eighths, rows 10-20 bottom dark to light.
    EXPECT_EQ(At(image, 2, 1), down.TopLightColor);
    EXPECT_EQ(At(image, 1, 1), 0u); // outline pixel
    EXPECT_EQ(At(image, 1, 5), BlendColor(down.TopLightColor, down.TopDarkColor, 4 / 8.0f));
    EXPECT_EQ(At(image, 3, 9), down.TopDarkColor);
    EXPECT_EQ(At(image, 3, 10), down.BottomDarkColor);
    EXPECT_EQ(At(image, 1, 15), BlendColor(down.BottomDarkColor, down.BottomLightColor, 0.5f));
    // Outline and the cut corners.
    for (int row = 2; row <= 18; ++row)
        EXPECT_EQ(At(image, 0, row), 0u) << row;
    for (int x : {2, 3}) {
        EXPECT_EQ(At(image, x, 0), 0u);
        EXPECT_EQ(At(image, x, 20), 0u);
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {0, 20}, {1, 20}, {0, 19}})
        EXPECT_EQ(At(image, x, y), Back) << x << "," << y;
    // The right end belongs to tab 3, which is up.
    const int w = strip.width();
    EXPECT_EQ(At(image, w - 3, 10), up.BottomDarkColor);
    EXPECT_EQ(At(image, w - 1, 0), Back);
    EXPECT_EQ(At(image, w - 1, 5), 0u);
    // Separators at 54 and 115 pixels, outline ends, the strip's own colour above the last row.
    for (int x : {54, 115}) {
        EXPECT_EQ(At(image, x, 0), 0u);
        EXPECT_EQ(At(image, x, 1), Grey208);
        EXPECT_EQ(At(image, x, 18), Grey208);
        EXPECT_EQ(At(image, x, 19), DefaultUpColor);
        EXPECT_EQ(At(image, x, 20), 0u);
    }
}

TEST(TabStripPainting, HoveringTheFirstTabPaintsTheLeftEndInHoverColours) {
    TestStrip strip;
    ThreeTabs(strip, tsMac, 21);
    strip.SetCurrentTab(2);
    const QPoint away(-1000, -1000);
    QPoint cursor = strip.Tab(0)->mapToGlobal(QPoint(5, 5));
    SetCursorPosFunction([&cursor] { return cursor; });
    strip.Tab(0)->PollHover();
    EXPECT_EQ(At(Grab(strip), 3, 10), Set(DeriveHoverColors, DefaultHoverColor).BottomDarkColor);
    cursor = away;
    strip.Tab(0)->PollHover();
    EXPECT_EQ(At(Grab(strip), 3, 10), Set(DeriveUpColors, DefaultUpColor).BottomDarkColor);
    SetCursorPosFunction({});
}

TEST(TabPainting, MacGradientRowsAndOutline) {
    Tarn_Tab tab;
    tab.resize(80, 20);
    const QImage image = Grab(tab);
    const PaintColorSet up = Set(DeriveUpColors, DefaultUpColor);
    EXPECT_EQ(At(image, 5, 0), 0u);
    EXPECT_EQ(At(image, 5, 1), up.TopLightColor);
    EXPECT_EQ(At(image, 5, 5), BlendColor(up.TopLightColor, up.TopDarkColor, 4 / 8.0f));
    EXPECT_EQ(At(image, 5, 9), up.TopDarkColor);
    EXPECT_EQ(At(image, 5, 10), up.BottomDarkColor);
    EXPECT_EQ(At(image, 5, 18), BlendColor(up.BottomDarkColor, up.BottomLightColor, 8 / 9.0f));
    EXPECT_EQ(At(image, 79, 19), 0u);
}

TEST(TabPainting, RoundedCornersNormalAndSelected) {
    Tarn_Tab tab;
    tab.resize(80, 20);
    tab.SetTabStyle(tsIE7);
    tab.SetBackColor(Back);
    QImage image = Grab(tab);
    for (const auto& [x, y] :
         {std::pair{5, 0}, {5, 1}, {0, 2}, {0, 3}, {1, 2}, {79, 2}, {79, 3}, {78, 2}})
        EXPECT_EQ(At(image, x, y), Back) << x << "," << y;
    for (const auto& [x, y] :
         {std::pair{2, 2}, {77, 2}, {1, 3}, {78, 3}, {0, 4}, {79, 4}, {0, 19}, {40, 19}})
        EXPECT_EQ(At(image, x, y), 0u) << x << "," << y;
    tab.SetState(tsSelected);
    image = Grab(tab);
    EXPECT_EQ(At(image, 5, 0), 0u);
    EXPECT_EQ(At(image, 1, 0), Back);
    EXPECT_EQ(At(image, 1, 1), 0u);
    EXPECT_EQ(At(image, 1, 19), Back);
    EXPECT_EQ(At(image, 77, 19), Back);
    EXPECT_EQ(At(image, 0, 19), 0u);
    EXPECT_EQ(At(image, 79, 19), 0u);
}

TEST(TabPainting, FocusFrameDotsAroundTheCaption) {
    Tarn_Tab tab;
    tab.resize(80, 20);
    tab.SetHasFocus(true);
    QImage probe(1, 1, QImage::Format_RGB32);
    platform::PainterSurface surface(&probe);
    surface.SetFontName(tab.Font().name);
    surface.SetFontSize(tab.Font().size);
    const int th = int(platform::RoundHalfEven(surface.TextHeight(u"")));
    const int y = int(platform::RoundHalfEven((300 - th) / 2.0)) / 15;
    // An empty caption is centred at 40 pixels; dots every second pixel from 39 to 41.
    const QImage image = Grab(tab);
    EXPECT_EQ(At(image, 39, y), 0u);
    EXPECT_NE(At(image, 40, y), 0u);
    EXPECT_EQ(At(image, 41, y), 0u);
    tab.SetNextTab(true);
    EXPECT_NE(At(Grab(tab), 39, y), 0u);
}

// Heights at which a gradient's divisor is zero paint a plain fill of the face colour.
TEST(TabPainting, LowTabsPaintAPlainFill) {
    const quint32 face = Set(DeriveUpColors, DefaultUpColor).FaceColor;
    struct Case {
        TabStyleEnums style;
        int height, row;
    } cases[] = {{tsMac, 4, 2}, {tsMac, 5, 2}, {tsMac, 6, 3}, {tsIE7, 7, 4}, {tsWinXP, 9, 5}};
    for (const Case& c : cases) {
        Tarn_Tab tab;
        tab.SetTabStyle(c.style);
        tab.resize(40, c.height);
        EXPECT_EQ(At(Grab(tab), 5, c.row), face) << c.style << " " << c.height;
    }
}

TEST(TabPainting, EveryHeightPaintsInEveryStyle) {
    for (int style = tsFlat; style <= tsWinXP + 1; ++style) {
        for (int height = 1; height <= 30; ++height) {
            Tarn_Tab tab;
            tab.SetTabStyle(TabStyleEnums(style));
            tab.resize(40, height);
            tab.SetHasFocus(true);
            EXPECT_FALSE(Grab(tab).isNull());
            tab.SetState(tsSelected);
            EXPECT_FALSE(Grab(tab).isNull());
            TestStrip strip;
            strip.SetStyle(TabStyleEnums(style));
            strip.SetTabCount(2);
            strip.resize(100, height);
            strip.show();
            EXPECT_FALSE(Grab(strip).isNull());
        }
    }
}

// The strip's ends share the tabs' gradient: too low for it, they get a plain fill too.
TEST(TabStripPainting, LowEndsPaintAPlainFill) {
    TestStrip strip;
    ThreeTabs(strip, tsMac, 5);
    strip.SetCurrentTab(2);
    EXPECT_EQ(At(Grab(strip), 2, 2), Set(DeriveUpColors, DefaultUpColor).FaceColor);
}
