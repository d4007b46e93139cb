#include "TextTestSupport.h"

#include "core/text/TextAndFormatting.h"

#include "platform/draw/FakeSurface.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

using namespace TarnTextbox;

namespace {

// Default size 10 on the fake surface: a character is 100 twips wide (120 bold), a line 200
// twips high.
struct Drawing : ::testing::Test {
    platform::FakeSurface canvas;
    TextAndFormatting text;
    Drawing() {
        text.SetCanvas(&canvas);
        text.SetDefaultFontSize(10);
        text.SetForeColor(0);
    }
    QString Write(const QString& coded, int right = 1000, int bottom = 10000) {
        return text.WriteParagraph(coded, 0, 0, bottom, right, 0, 0);
    }
    QString Printed(int i) const { return canvas.Log().at(i).text; }
};

} // namespace

TEST_F(Drawing, EmptyTextDrawsNothing) {
    EXPECT_EQ(Write(""), "");
    EXPECT_TRUE(canvas.Log().empty());
    EXPECT_EQ(text.LinesPrinted(), 1);
}

TEST_F(Drawing, AttributesFontsAndLineBreaks) {
    text.Fonts()->SetFont(2, "Courier New");
    EXPECT_EQ(Write("a/b1b/b0/i1c/i0/f2d/f0e\r\nf/B1"), "");
    EXPECT_EQ(canvas.PrintedText(), "abcdef/B1");
    ASSERT_EQ(canvas.Log().size(), 7u); // "f/" and "B1": "/B1" is text
    EXPECT_TRUE(canvas.Log()[1].font.bold);
    EXPECT_TRUE(canvas.Log()[2].font.italic);
    EXPECT_EQ(canvas.Log()[3].font.name, "Courier New");
    EXPECT_EQ(canvas.Log()[4].font.name, "Arial");
    EXPECT_EQ(canvas.Log()[5].y, 200);
    EXPECT_EQ(canvas.Log()[5].x, 0);
    EXPECT_EQ(text.LinesPrinted(), 2);
}

TEST_F(Drawing, WordWrapBreaksAtSpacesAndHyphens) {
    text.SetWordWrap(true);
    EXPECT_EQ(text.WriteParagraph("alpha beta well-known", 0, 0, 10000, 800, 0, 200), "");
    EXPECT_EQ(Printed(0), "alpha");
    EXPECT_EQ(Printed(1), "beta");
    EXPECT_EQ(canvas.Log()[1].x, 200);
    EXPECT_EQ(Printed(2), "well");
    EXPECT_EQ(Printed(3), "-known");
    EXPECT_EQ(text.LinesPrinted(), 4);
}

TEST_F(Drawing, LongWordIsCutAndAWideCharacterStillTakesItsLine) {
    text.SetWordWrap(true);
    Write("abcdefghij", 450);
    EXPECT_EQ(Printed(0), "abcde");
    EXPECT_EQ(Printed(1), "fghi"); // the last character of a piece is never cut off alone
    EXPECT_EQ(Printed(2), "j");
    canvas.ClearLog();
    // Narrower than one character: every line still takes one, and the call ends.
    Write("xyz", 50);
    EXPECT_EQ(canvas.PrintedText(), "xyz");
    EXPECT_EQ(text.LinesPrinted(), 3);
    canvas.ClearLog();
    Write("-abcdefgh", 300);
    EXPECT_EQ(canvas.PrintedText(), "-abcdefgh");
}

TEST_F(Drawing, OverflowReturnsTheRestWithBreaksAndLiteralCodesResolved) {
    EXPECT_EQ(Write("one\r\ntwo\r\nthree \\\\b1", 1000, 500), "three /b1");
    EXPECT_EQ(text.LinesPrinted(), 3);
    EXPECT_EQ(canvas.PrintedText(), "onetwo");
}

TEST_F(Drawing, RaisedTextStaysRaisedAcrossABreak) {
    Write("a/p1b/nlc/p0d");
    const auto& log = canvas.Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_NEAR(log[1].y, -200.0 / 3, 1e-9);
    EXPECT_NEAR(log[2].y, 200 - 67, 1e-9);
    EXPECT_EQ(log[3].y, 200);
}

TEST_F(Drawing, SmallCapitalsAreCapitalsAtTwoThirdsSize) {
    Write("/c1abc/c0d");
    ASSERT_EQ(canvas.Log().size(), 2u);
    EXPECT_EQ(Printed(0), "ABC");
    EXPECT_NEAR(canvas.Log()[0].font.size, 20.0 / 3, 1e-6);
    EXPECT_EQ(canvas.Log()[1].font.size, 10);
}

TEST_F(Drawing, ColoursFollowTheTableUnlessIgnoredOrLabelled) {
    Write("a/y2b/y0c");
    EXPECT_EQ(canvas.Log()[1].color, text.Colors()->Color(2));
    EXPECT_EQ(canvas.Log()[2].color, 0u);
    canvas.ClearLog();
    text.SetIgnoreColors(true);
    Write("/y2b");
    EXPECT_EQ(canvas.Log()[0].color, 0u);
    canvas.ClearLog();
    text.SetIgnoreColors(false);
    text.SetLabelID(-1);
    canvas.SetForeColor(0x123456);
    text.SetForeColor(0);
    Write("/y5b/y0c");
    EXPECT_EQ(canvas.Log()[0].color, 0u);
}

TEST_F(Drawing, LiteralCodesTildeAndUnicodeRuns) {
    Write("\\\\b1 \\\\c2 ~/b1x /t1abc/t0/t1/t0");
    EXPECT_EQ(canvas.PrintedText(), "/b1 \\\\c2 ~x c");
    EXPECT_TRUE(canvas.Log().back().font.bold);
    EXPECT_TRUE(TextAndFormatting::IsEscapeCode(QStringLiteral("\\\\f7")));
    EXPECT_FALSE(TextAndFormatting::IsEscapeCode(QStringLiteral("\\\\t1")));
}

TEST_F(Drawing, FontOffOnlyLeavesAnAlternateFont) {
    canvas.SetFontName("Other");
    text.Fonts()->SetFont(3, "Georgia");
    Write("/f0a/f3b/f0c");
    EXPECT_EQ(canvas.Log()[0].font.name, "Arial");
    EXPECT_EQ(canvas.Log()[1].font.name, "Georgia");
    EXPECT_EQ(canvas.Log()[2].font.name, "Arial");
}

TEST_F(Drawing, RightAlignmentEndsAtTheRightEdge) {
    text.SetAlign(alRight);
    Write("ab", 1000);
    EXPECT_EQ(canvas.Log()[0].x, 800);
}

TEST(TextAndFormatting, WithoutACanvasDrawingAndMeasuringFail) {
    TextAndFormatting text;
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { text.WriteParagraph("a", 0, 0, 100, 100, 0, 0); }, [&] { text.TextHeight(""); },
             [&] { text.fmtTextWidth("a", 100); }, [&] { text.LineCount("a", 100, 0); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Number(), platform::errObjectNotSet);
        }
    }
    EXPECT_EQ(text.LineCount("", 100, 0), 0);
    text.SetForeColor(5);
    EXPECT_EQ(text.ForeColor(), 5u);
}

TEST(TextAndFormatting, StringRoutinesCountVisibleCharacters) {
    using T = TextAndFormatting;
    EXPECT_EQ(T::fmtLen("/b1/B1/y9"), 0);
    EXPECT_EQ(T::fmtLen("a/k1b/nl"), 8);
    EXPECT_EQ(T::fmtLeft("/b1ab/b0c", 2), "/b1ab");
    EXPECT_EQ(T::fmtLeft("abc", 0), "");
    EXPECT_EQ(T::fmtLeft("abc", 9), "abc");
    EXPECT_EQ(T::fmtRight("/b1ab/b0c", 2), "b/b0c");
    EXPECT_EQ(T::fmtRight("abc", 0), "");
    EXPECT_EQ(T::fmtMid("/b1ab/b0c", 2, 0), "b/b0c");
    EXPECT_EQ(T::fmtMid("/b1ab/b0cd", 2, 2), "b/b0c");
    EXPECT_EQ(T::fmtMid("abc", 4, 1), "");
    EXPECT_EQ(T::fmtMid("abc", 1, -1), "");
    EXPECT_EQ(T::fmtInStr("/b1ab/b0ab", "ab"), 1);
    EXPECT_EQ(T::fmtRevInStr("/b1ab/b0ab", "ab"), 3);
    EXPECT_EQ(T::fmtInStr("abc", "x"), 0);
    EXPECT_TRUE(T::IsSortCode("/y2"));
    EXPECT_FALSE(T::IsSortCode("/y3"));
    EXPECT_EQ(T::RomanToArabic("MCMXCIX"), "1999");
    EXPECT_EQ(T::RomanToArabic("im"), "");
    EXPECT_EQ(T::RomanToArabic(""), "0");
}

TEST_F(Drawing, TextWidthInTheDefaultFont) {
    canvas.SetFontName("Courier New");
    canvas.SetFontSize(30);
    canvas.SetCurrentX(77);
    struct Case {
        const char* coded;
        float width;
    };
    const Case cases[] = {{"abc", 300},          {"/b1/b1x/b0y", 240},
                          {"/b0/b1x/b0y", 220},  {"a/y5b/f7c/y0", 300},
                          {"a/k1b", 500},        {"/p1a/p0/s1b/s0/c1c/c0", 300},
                          {"abcdefghijkl", 1001}};
    for (const Case& c : cases)
        EXPECT_EQ(text.fmtTextWidth(c.coded, 1000), c.width) << c.coded;
    text.SetShowHiddenText(false);
    EXPECT_EQ(text.fmtTextWidth("a/y2hidden/y0b", 1000), 200);
    EXPECT_EQ(canvas.FontName(), "Courier New");
    EXPECT_EQ(canvas.FontSize(), 30);
    EXPECT_EQ(canvas.CurrentX(), 77);
}

TEST_F(Drawing, LinesAreCutAtSpacesAndAlwaysProgress) {
    EXPECT_EQ(text.LineCount("", 500, 0), 0);
    EXPECT_EQ(text.LineCount("one two three", 800, 0), 2);
    EXPECT_EQ(text.GetLine("one two three", 800, 0, 2), "three");
    EXPECT_EQ(text.GetLine("one two three", 800, 0, 3), "");
    EXPECT_EQ(text.LineCount("one two three", 800, 400), 3);
    EXPECT_EQ(text.LineCount("abcdefgh", 300, 0), 3);
    // Zero width, or a character wider than the line: one character a line, and the call ends.
    EXPECT_EQ(text.LineCount("abc", 0, 0), 3);
    EXPECT_EQ(text.LineCount("abc", 50, 100), 3);
    EXPECT_EQ(text.GetLine("a bc", -10, 0, 2), "b");
}

// Texts far longer than a line are cut line by line as a short one is: the searches that find
// each line look at the text near the line only, so they must find what trying every break
// would find, in long pieces of plain text and across literal codes and small capitals.
TEST_F(Drawing, LongTextsAreCutAsShortOnesAre) {
    QString words;
    for (int i = 0; i < 300; ++i)
        words += i == 0 ? QStringLiteral("abcd") : QStringLiteral(" abcd");
    EXPECT_EQ(text.LineCount(words, 1000, 0), 150);
    EXPECT_EQ(text.GetLine(words, 1000, 0, 150), "abcd abcd");
    EXPECT_EQ(text.LineCount(words, 1000, 500), 299);

    text.SetWordWrap(true);
    EXPECT_EQ(Write(words, 1000, 1000000), "");
    EXPECT_EQ(text.LinesPrinted(), 150);
    EXPECT_EQ(canvas.Log().size(), 150u);
    EXPECT_EQ(Printed(149), "abcd abcd");
    canvas.ClearLog();

    // One word of 1,000 characters with a literal code where the first window ends: ten
    // characters a line, the literal code drawn as "/b1".
    QString word(1000, u'x');
    word.replace(254, 4, QStringLiteral("\\\\b1"));
    EXPECT_EQ(Write(word, 1000, 1000000), "");
    EXPECT_EQ(canvas.PrintedText(), QString(254, u'x') + "/b1" + QString(742, u'x'));
    EXPECT_EQ(text.LinesPrinted(), 100);
    canvas.ClearLog();
    EXPECT_EQ(Write("/c1" + QString(600, u'y'), 1000, 1000000), "");
    EXPECT_EQ(canvas.PrintedText(), QString(600, u'Y'));
}

// Without a space, a line is cut to its longest prefix that fits when measured without the
// codes in front of its first character, and is cut again until it fits with them.
TEST_F(Drawing, ALineWithoutSpacesIsCutToItsLongestFittingPrefix) {
    const QString coded = QStringLiteral("/b1abcdefghij");
    EXPECT_EQ(text.LineCount(coded, 450, 0), 4);
    const char* const lines[] = {"/b1a", "bcde", "fghi", "j"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text.GetLine(coded, 450, 0, i + 1), lines[i]) << i;
    EXPECT_EQ(text.fmtTextWidth("", -5), 0);
    EXPECT_EQ(text.fmtTextWidth("/b1", -5), -4);
}

TEST(TextAndFormatting, DrawingActionsKeepTheirNumbers) {
    const std::pair<atiAction, int> values[] = {
        {atiNoAction, -1},    {atiBoldOn, 0},       {atiStrikeThruOff, 13}, {atiNewLine, 14},
        {atiAltColorOff, 30}, {atiAltColor9On, 39}, {atiFontOff, 40},       {atiFont9On, 49},
        {atiUnicodeOn, 50},   {atiUnicodeOff, 51}};
    for (const auto& [action, value] : values)
        EXPECT_EQ(int(action), value);
}
