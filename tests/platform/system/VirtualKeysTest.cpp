#include "platform/system/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualKeys, OneTableBothWays) {
    struct Case {
        int qt;
        int vk;
    };
    const Case cases[] = {{Qt::Key_A, 65},           {Qt::Key_Z, 90},     {Qt::Key_0, 48},
                          {Qt::Key_F1, 112},         {Qt::Key_F10, 121},  {Qt::Key_Return, 13},
                          {Qt::Key_Delete, 46},      {Qt::Key_Tab, 9},    {Qt::Key_QuoteLeft, 192},
                          {Qt::Key_Apostrophe, 222}, {Qt::Key_Escape, 27}};
    for (const Case& c : cases) {
        EXPECT_EQ(platform::VirtualKeyFromQtKey(c.qt), c.vk) << c.vk;
        EXPECT_EQ(platform::QtKeyFromVirtualKey(c.vk), c.qt) << c.vk;
    }
    EXPECT_EQ(platform::VirtualKeyFromQtKey(Qt::Key_QuoteDbl), 222);
    EXPECT_EQ(platform::VirtualKeyFromQtKey(Qt::Key_unknown), 0);
    EXPECT_EQ(platform::ShiftMaskFromModifiers(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(platform::ModifiersFromShiftMask(5), Qt::ShiftModifier | Qt::AltModifier);
}

TEST(VirtualKeys, NumericPadKeysHaveTheirOwnCodes) {
    EXPECT_EQ(platform::VirtualKeyFromQtKey(Qt::Key_Plus, Qt::KeypadModifier), 107);
    EXPECT_EQ(platform::VirtualKeyFromQtKey(Qt::Key_Plus, Qt::ShiftModifier), 187);
    EXPECT_EQ(platform::VirtualKeyFromQtKey(Qt::Key_3, Qt::KeypadModifier), 99);
    EXPECT_EQ(platform::VirtualKeyFromQtKey(Qt::Key_Ampersand, Qt::ShiftModifier), 55);
}

} // namespace
