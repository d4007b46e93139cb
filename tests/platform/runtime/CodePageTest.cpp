#include "platform/runtime/CodePage.h"

#include <gtest/gtest.h>

using namespace platform;

// The block that differs from Latin-1, byte by byte.
TEST(Windows1252, TheWhole80To9FBlock) {
    const char16_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (int i = 0; i < 32; ++i) {
        const QByteArray byte(1, char(0x80 + i));
        const QString text = FromWindows1252(byte);
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text[0].unicode(), expected[i]) << std::hex << 0x80 + i;
        bool lossless = false;
        EXPECT_EQ(ToWindows1252(text, &lossless), byte) << std::hex << 0x80 + i;
        EXPECT_TRUE(lossless);
    }
}

TEST(Windows1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
}

TEST(Windows1252, CharactersOutsideThePageBecomeQuestionMarks) {
    bool lossless = true;
    EXPECT_EQ(ToWindows1252(u"aα€", &lossless), QByteArray("a?\x80"));
    EXPECT_FALSE(lossless);
}

TEST(CodePage437, BoxAndAccentedCharacters) {
    EXPECT_EQ(FromCodePage437(QByteArray("\x82\xC4\xE1")), QStringLiteral("é─ß"));
    EXPECT_EQ(ToCodePage437(u"é─ß"), QByteArray("\x82\xC4\xE1"));
}

// The bytes where a converter may stray from the page as DOS programs wrote it: ASCII controls
// kept as themselves, "ß" and the no-break space at their own bytes, the micro sign at 0xE6.
TEST(CodePage437, TrueBothWays) {
    const struct {
        uchar byte;
        char16_t character;
    } cases[] = {
        {0x13, 0x0013}, {0x1A, 0x001A}, {0x1C, 0x001C}, {0x7F, 0x007F}, {0x80, 0x00C7},
        {0x81, 0x00FC}, {0x82, 0x00E9}, {0x9C, 0x00A3}, {0x9F, 0x0192}, {0xB3, 0x2502},
        {0xE1, 0x00DF}, {0xE6, 0x00B5}, {0xED, 0x03C6}, {0xF8, 0x00B0}, {0xF9, 0x2219},
        {0xFA, 0x00B7}, {0xFF, 0x00A0},
    };
    for (const auto& c : cases) {
        const QByteArray byte(1, char(c.byte));
        const QString text = FromCodePage437(byte);
        ASSERT_EQ(text.size(), 1) << std::hex << int(c.byte);
        EXPECT_EQ(text[0].unicode(), c.character) << std::hex << int(c.byte);
        bool lossless = false;
        EXPECT_EQ(ToCodePage437(QString(QChar(c.character)), &lossless), byte)
            << std::hex << int(c.character);
        EXPECT_TRUE(lossless);
    }
}

TEST(CodePage437, EveryByteRoundTripsAndMissingCharactersBecomeQuestionMarks) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(ToCodePage437(FromCodePage437(all)), all);
    bool lossless = true;
    EXPECT_EQ(ToCodePage437(u"a€\U0001F600b", &lossless), QByteArray("a??b"));
    EXPECT_FALSE(lossless);
}

TEST(TextFiles, Utf8WhenValidOtherwiseWindows1252) {
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("caf\xC3\xA9"), QStringLiteral("café")},
        {QByteArray("\xEF\xBB\xBF"
                    "abc"),
         QStringLiteral("abc")},
        {QByteArray("caf\xE9 \x96 x"), QStringLiteral("café – x")},
        {QByteArray(""), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeTextFile(c.bytes), c.text);
}

TEST(TextFiles, LineEndsAreWrittenAsCrLfAndReadInAnyForm) {
    EXPECT_EQ(EncodeTextFile(u"a\nb\r\nc\rd"), QByteArray("a\r\nb\r\nc\r\nd"));
    EXPECT_EQ(SplitLines(u"a\r\nb\nc\rd\r\n"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines(u"a\n\nb"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(SplitLines(u""), QStringList());
}
