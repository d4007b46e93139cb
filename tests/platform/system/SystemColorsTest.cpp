#include "platform/system/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace platform;

namespace {

quint32 Value(const QColor& c) {
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

TEST(SystemColors, IndexesTheSystemDoesNotHaveGiveBlack) {
    for (const int index : {-1, 31, 1000})
        EXPECT_EQ(GetSysColor(index), 0u) << index;
    // Not a system colour: the index it stands for does not exist.
    EXPECT_EQ(ConvertSystemColor(0x0000FF), 0u);
    EXPECT_EQ(ConvertSystemColor(0xFFFFFFFF), 0u);
}

TEST(SystemColors, FollowThePaletteWhileAGuiRuns) {
    const QPalette palette = QGuiApplication::palette();
    const std::pair<quint32, QPalette::ColorRole> cases[] = {
        {vbWindowText, QPalette::Text},           {vbWindowBackground, QPalette::Base},
        {vbHighlight, QPalette::Highlight},       {vbHighlightText, QPalette::HighlightedText},
        {vbButtonFace, QPalette::Button},         {vbButtonText, QPalette::ButtonText},
        {vbInfoBackground, QPalette::ToolTipBase}};
    for (const auto& [system, role] : cases) {
        EXPECT_EQ(ConvertSystemColor(system), Value(palette.color(QPalette::Active, role)))
            << std::hex << system;
        EXPECT_EQ(ResolveColor(system), ConvertSystemColor(system));
    }
    EXPECT_EQ(ConvertSystemColor(vbGrayText),
              Value(palette.color(QPalette::Disabled, QPalette::Text)));
}

TEST(SystemColors, PlainColoursResolveToThemselves) {
    EXPECT_FALSE(IsSystemColor(0x00FFFFFF));
    EXPECT_TRUE(IsSystemColor(vbWindowText));
    EXPECT_EQ(ResolveColor(0x00247AD9), 0x00247AD9u);
}

} // namespace
