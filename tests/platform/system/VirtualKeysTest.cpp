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

TEST(VirtualKeys, TheLayoutTypesEachPrintableCharacterWithItsKey) {
    for (char16_t c = 0x20; c <= 0x7E; ++c) {
        const auto key = platform::KeyOfCharacter(QChar(c));
        ASSERT_TRUE(key) << char(c);
        EXPECT_EQ(key->Shift & ~platform::vbShiftMask, 0) << char(c);
        const bool shift = key->Shift != 0;
        EXPECT_EQ(platform::CharacterOfKey(key->VirtualKey, shift, false), QChar(c)) << char(c);
    }
    const auto at = platform::KeyOfCharacter(u'@');
    EXPECT_EQ(at->VirtualKey, 50);
    EXPECT_EQ(at->Shift, platform::vbShiftMask);
    EXPECT_EQ(platform::KeyOfCharacter(u'\n')->Shift, platform::vbCtrlMask);
    EXPECT_EQ(platform::KeyOfCharacter(QChar(1))->VirtualKey, 65);
    EXPECT_FALSE(platform::KeyOfCharacter(QChar(0x1C)));
    EXPECT_FALSE(platform::KeyOfCharacter(QChar(0xE9)));
    // Caps Lock turns the case of letters over, with or without Shift, and nothing else.
    EXPECT_EQ(platform::CharacterOfKey(65, false, true), QChar(u'A'));
    EXPECT_EQ(platform::CharacterOfKey(65, true, true), QChar(u'a'));
    EXPECT_EQ(platform::CharacterOfKey(49, false, true), QChar(u'1'));
    EXPECT_EQ(platform::CharacterOfKey(101, false, false), QChar(u'5'));
    EXPECT_EQ(platform::CharacterOfKey(13, false, false), QChar(u'\r'));
    EXPECT_TRUE(platform::CharacterOfKey(112, false, false).isNull());
}

} // namespace
