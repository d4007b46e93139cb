#include "Describe.h"

#include "platform/draw/FontProbe.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfWriter.h"

#include "tests/support/WordProcessor.h"

#include <gtest/gtest.h>

using namespace platform;
using tests::Describe;

namespace {

struct Escaped {
    const char* text; // UTF-8
    const char* all;
    const char* nonAsciiOnly;
};

class RtfEscapes : public testing::TestWithParam<Escaped> {};

TEST_P(RtfEscapes, EscapeAsSevenBitRtf) {
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(RtfWriter::EscapeText(text), QLatin1StringView(GetParam().all));
    EXPECT_EQ(RtfWriter::EscapeNonAscii(text), QLatin1StringView(GetParam().nonAsciiOnly));
}

INSTANTIATE_TEST_SUITE_P(
    Writer, RtfEscapes,
    testing::Values(Escaped{"plain text", "plain text", "plain text"},
                    Escaped{"a{b}\\c", R"(a\{b\}\\c)", R"(a{b}\c)"},
                    Escaped{"a\tb", R"(a\tab b)", "a\tb"},
                    // Windows-1252 characters as \'xx, the rest as \uN? with N signed 16-bit
                    Escaped{"é–“”€\xC2\xA0", R"(\'e9\'96\'93\'94\'80\'a0)",
                            R"(\'e9\'96\'93\'94\'80\'a0)"},
                    Escaped{"α漢", R"(\u945?\u28450?)", R"(\u945?\u28450?)"},
                    Escaped{"\xEF\xBF\xBD", R"(\u-3?)", R"(\u-3?)"},
                    Escaped{"😀", R"(\u-10179?\u-8704?)", R"(\u-10179?\u-8704?)"},
                    Escaped{"/b1\\\\b1", R"(/b1\\\\b1)", R"(/b1\\b1)"}));

RichTextDocument& Sample(RichTextDocument& document) {
    document.LoadRtf(QByteArray(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red0\green192\blue0;})"
        R"(one {\b bold} {\i\cf1 green} {\f1 mono}\par two {\ul under}\up4 up\par caf\'e9 \u945? \u-10179?\u-8704?})"));
    return document;
}

TEST(RtfWriter, WritesOnlySevenBitCharacters) {
    RichTextDocument document;
    const QString rtf = Sample(document).Rtf();
    for (const QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << rtf.toStdString();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0")));
    EXPECT_TRUE(rtf.endsWith(u'}'));
}

TEST(RtfWriter, FontAndColourTablesNameWhatIsUsed) {
    RichTextDocument document;
    const QString rtf = Sample(document).Rtf();
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\f0\\fnil\\fcharset0 Arial;}")))
        << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\f1\\fnil\\fcharset0 Courier New;}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\colortbl;\\red0\\green192\\blue0;}")));
}

TEST(RtfWriter, SymbolFontsAreMarkedWithTheSymbolCharacterSet) {
    FontProbe probe;
    probe.SetTestFont(QStringLiteral("Symbol"));
    if (!probe.IsSymbolFont()) GTEST_SKIP() << "no symbol font is installed";
    RichTextDocument document;
    document.LoadRtf(QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Symbol;}}\f1 a\u8364?})"));
    const QString rtf = document.Rtf();
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fcharset2 Symbol;"))) << rtf.toStdString();
    // Bytes of a symbol font are not Windows-1252, so the character is written by its number.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\u8364?"))) << rtf.toStdString();
    RichTextDocument back;
    back.LoadRtf(rtf);
    EXPECT_EQ(back.Text(), QStringLiteral("a€"));
}

TEST(RtfWriter, RangeInTextPositions) {
    RichTextDocument document;
    Sample(document);
    const QString text = document.Text();
    const int start = int(text.indexOf(QStringLiteral("bold")));
    const int length = int(text.indexOf(QStringLiteral("two")) + 3) - start;
    RichTextDocument part;
    part.LoadRtf(document.Rtf(start, length));
    EXPECT_EQ(Describe(part),
              QStringLiteral("bold{b}| |green{i,col=00c000}| |mono{f=Courier New}|¶two"));
}

// Underline ends with "\ulnone", lowered text with "\dn0" and raised text with "\up0": readers
// that keep raised and lowered text apart, or ignore "\ul0", would otherwise run them on.
TEST(RtfWriter, FormatsEndWithTheWordsEveryReaderKnows) {
    RichTextDocument document;
    document.LoadRtf(QByteArray(R"({\rtf1 {\ul a}b{\dn4 c}d{\up4 e}f{\dn4 g}{\up4 h}{\up3 i}})"));
    const QString rtf = document.Rtf();
    EXPECT_TRUE(rtf.contains(
        QStringLiteral("\\ul a\\ulnone b\\dn4 c\\dn0 d\\up4 e\\up0 f\\dn4 g\\dn0 \\up4 h\\up3 i")))
        << rtf.toStdString();
}

TEST(RtfWriter, EmptyRangeIsAnEmptyDocument) {
    RichTextDocument document;
    Sample(document);
    RichTextDocument part;
    part.LoadRtf(document.Rtf(3, 0));
    EXPECT_EQ(part.Text(), QString());
}

// An independent reader finds in what the writer makes the same text and formatting: every
// format ends where the document's ends, raised and lowered text and underline included.
TEST(RtfWriter, AnIndependentReaderFindsTheSameTextAndFormatting) {
    TARN_REQUIRE_WORD_PROCESSOR(soffice);
    RichTextDocument document;
    Sample(document);
    const tests::ReadBack sample = tests::ReadWithWordProcessor(soffice, document.Rtf().toLatin1());
    ASSERT_EQ(sample.problem, "");
    EXPECT_EQ(sample.text,
              QStringLiteral("one bold green mono\ntwo underup\ncaf\u00e9 \u03b1 \U0001F600"));

    document.LoadRtf(
        QByteArray(R"({\rtf1{\colortbl;\red255\green0\blue0;})"
                   R"(a{\b b}c{\i d}e{\ul f}g{\strike h}i{\scaps j}k{\up4 l}m{\dn4 n}o)"
                   R"({\dn4 p}{\up4 q}r{\cf1 s}t})"));
    const QString rtf = document.Rtf();
    const tests::ReadBack formats = tests::ReadWithWordProcessor(soffice, rtf.toLatin1());
    ASSERT_EQ(formats.problem, "");
    EXPECT_EQ(formats.runs, QStringLiteral("a|b{b}|c|d{i}|e|f{u}|g|h{k}|i|j{c}|k|l{sup}|m|n{sub}|o|"
                                           "p{sub}|q{sup}|r|s{col=ff0000}|t"))
        << rtf.toStdString();
}

} // namespace
