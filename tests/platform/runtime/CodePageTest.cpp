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
