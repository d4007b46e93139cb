#include "controls/tabs/Common.h"
#include "platform/system/SystemColors.h"

#include <gtest/gtest.h>
#include <limits>

using namespace TarnTabCtrl;

namespace {

constexpr quint32 Rgb(int r, int g, int b) {
    return quint32(r) | quint32(g) << 8 | quint32(b) << 16;
}

struct SetCase {
    TabStyleEnums style;
    quint32 base;
    void (*derive)(TabStyleEnums, quint32, PaintColorSet&);
    PaintColorSet expected;
};

void ExpectSet(const PaintColorSet& actual, const PaintColorSet& expected) {
    EXPECT_EQ(actual.TopLightColor, expected.TopLightColor);
    EXPECT_EQ(actual.TopDarkColor, expected.TopDarkColor);
    EXPECT_EQ(actual.BottomLightColor, expected.BottomLightColor);
    EXPECT_EQ(actual.BottomDarkColor, expected.BottomDarkColor);
    EXPECT_EQ(actual.FaceColor, expected.FaceColor);
}

} // namespace

TEST(TabColors, BlendColorWorkedValues) {
    struct Case {
        quint32 base, target;
        float fraction;
        quint32 expected;
    } cases[] = {
        // Single-precision 0.9 is a little less than 0.9: 200 + 55 x 0.8999999761 = 249.4999.
        {Rgb(200, 200, 200), Rgb(255, 255, 255), 0.9f, Rgb(249, 249, 249)},
        {Rgb(10, 20, 30), Rgb(255, 255, 255), 1.5f, Rgb(255, 255, 255)},
        {Rgb(10, 20, 30), Rgb(255, 255, 255), -0.2f, Rgb(10, 20, 30)},
        {Rgb(10, 20, 30), Rgb(0, 0, 0), std::numeric_limits<float>::quiet_NaN(), Rgb(10, 20, 30)},
        // 1 + (2 - 1) x 0.5 = 1.5 rounds to the even 2; 2 + 1 x 0.5 = 2.5 to 2.
        {Rgb(1, 2, 0), Rgb(2, 3, 0), 0.5f, Rgb(2, 2, 0)},
        {Rgb(106, 151, 255), Rgb(0, 0, 0), 0.15f, Rgb(90, 128, 217)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlendColor(c.base, c.target, c.fraction), c.expected) << c.fraction;
}

TEST(TabColors, DerivedSetsOfTheDefaultColours) {
    const SetCase cases[] = {
        {tsMac,
         15263976,
         DeriveUpColors,
         {Rgb(255, 255, 255), Rgb(240, 240, 240), Rgb(253, 253, 253), Rgb(232, 232, 232),
          Rgb(239, 239, 239)}},
        {tsMac,
         16750442,
         DeriveDownColors,
         {Rgb(254, 254, 255), Rgb(158, 187, 255), Rgb(240, 245, 255), Rgb(106, 151, 255),
          Rgb(151, 182, 255)}},
        {tsMac,
         14211288,
         DeriveHoverColors,
         {Rgb(255, 255, 255), Rgb(230, 230, 230), Rgb(251, 251, 251), Rgb(216, 216, 216),
          Rgb(228, 228, 228)}},
        {tsBeveled,
         Rgb(232, 232, 232),
         DeriveUpColors,
         {Rgb(254, 254, 254), Rgb(252, 252, 252), Rgb(197, 197, 197), Rgb(209, 209, 209),
          Rgb(232, 232, 232)}},
        {tsBeveled,
         Rgb(106, 151, 255),
         DeriveDownColors,
         {Rgb(233, 239, 255), Rgb(203, 219, 255), Rgb(90, 128, 217), Rgb(95, 136, 229),
          Rgb(106, 151, 255)}},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.base);
        PaintColorSet set;
        c.derive(c.style, c.base, set);
        ExpectSet(set, c.expected);
    }
}

TEST(TabColors, WinXpAndUnknownStylesKeepTheEarlierShades) {
    PaintColorSet set;
    DeriveUpColors(tsMac, 15263976, set);
    const PaintColorSet mac = set;
    DeriveUpColors(tsWinXP, Rgb(1, 2, 3), set);
    ExpectSet(set, mac);
    DeriveDownColors(TabStyleEnums(9), Rgb(1, 2, 3), set);
    ExpectSet(set, mac);
}

TEST(TabColors, ResolveColorAndUnits) {
    EXPECT_EQ(ResolveColor(15263976), 15263976u);
    EXPECT_EQ(ResolveColor(0x8000000Fu), platform::GetSysColor(15));
    EXPECT_EQ(PixelsToTwipsX(4), 60);
    EXPECT_EQ(PixelsToTwipsY(1), 15);
    EXPECT_EQ(TwipsToPixelsX(52), 3);
    EXPECT_EQ(TwipsToPixelsY(38), 3);
    EXPECT_EQ(TwipsToPixelsY(37), 2);
}
