#include "platform/draw/FakeSurface.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(FakeSurface, FixedMetrics) {
    FakeSurface surface;
    surface.SetFontSize(8);
    EXPECT_EQ(surface.TextWidth(u"abc"), 240);
    EXPECT_EQ(surface.TextHeight(u""), 160);
    EXPECT_EQ(surface.TextHeight(u"one\r\ntwo\nthree"), 480);
    EXPECT_EQ(surface.TextWidth(u"ab\r\nlonger\rc"), 480);
    surface.SetFontBold(true);
    EXPECT_EQ(surface.TextWidth(u"abc"), 288);
}

TEST(FakeSurface, PrintLogsAndAdvancesOnTheLine) {
    FakeSurface surface;
    surface.SetFontName(QStringLiteral("Times New Roman"));
    surface.SetFontSize(10);
    surface.SetCurrentX(100);
    surface.SetCurrentY(50);
    surface.Print(u"ab");
    surface.SetFontItalic(true);
    surface.SetForeColor(0x0000FF);
    surface.Print(u"c");
    surface.Print(u""); // draws nothing
    EXPECT_EQ(surface.CurrentX(), 100 + 3 * 100);
    EXPECT_EQ(surface.CurrentY(), 50);
    ASSERT_EQ(surface.Log().size(), 2u);
    EXPECT_EQ(surface.Log()[0].text, QStringLiteral("ab"));
    EXPECT_EQ(surface.Log()[0].x, 100);
    EXPECT_FALSE(surface.Log()[0].font.italic);
    EXPECT_EQ(surface.Log()[0].color, vbWindowText);
    EXPECT_EQ(surface.Log()[1].x, 300);
    EXPECT_TRUE(surface.Log()[1].font.italic);
    EXPECT_EQ(surface.Log()[1].font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(surface.Log()[1].color, 0x0000FFu);
    EXPECT_EQ(surface.PrintedText(), QStringLiteral("abc"));
}

TEST(DrawSurface, KeepsSettingsAsSet) {
    FakeSurface surface;
    surface.SetFontName(QStringLiteral("No Such Font"));
    surface.SetForeColor(vbHighlight);
    EXPECT_EQ(surface.FontName(), QStringLiteral("No Such Font"));
    EXPECT_EQ(surface.ForeColor(), vbHighlight); // resolved only when drawn
    surface.SetFontSize(5.25);
    EXPECT_EQ(surface.FontSize(), 5.25);
}

TEST(DrawSurface, ImpossibleFontSizeIsRefused) {
    FakeSurface surface;
    for (const double size : {0.0, -3.0, 100000.0}) {
        try {
            surface.SetFontSize(size);
            ADD_FAILURE() << size;
        } catch (const Error& e) {
            EXPECT_EQ(e.Number(), errInvalidPropertyValue);
        }
    }
    EXPECT_EQ(surface.FontSize(), 8.0);
}

} // namespace
