#include "core/text/StyleDecoder.h"

#include "TextTestSupport.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

using namespace TarnTextbox;

namespace {

TEST(ApplyAttributeTest, SetsTheMemberOnEveryRun) {
    struct Case {
        TarnIndexAttributes attr;
        QVariant value;
        const char* runs;
    };
    const Case cases[] = {
        {aBold, true, "a:b|b:bi| :b"},
        {aItalic, false, "a|b| "},
        {aUnderline, 1, "a:u|b:iu| :u"},
        {aSubscript, QStringLiteral("True"), "a:s|b:is| :s"},
        {aSuperscript, 2.5, "a:p|b:ip| :p"},
        {aStrikeOut, QStringLiteral("-1"), "a:k|b:ik| :k"},
        {aFont, 3, "a:f3|b:if3| :f3"},
        {aColor, QStringLiteral("2"), "a:y2|b:iy2| :y2"},
        {TarnIndexAttributes(8), 1, "a|b:i| "},
    };
    for (const Case& c : cases) {
        StyleDecoder decoder;
        decoder.SetTarnText("a/i1b/i0 ");
        decoder.ApplyAttributeToSegmentedText(c.attr, c.value);
        EXPECT_EQ(DescribeRuns(decoder), c.runs) << c.attr;
    }
}

TEST(ApplyAttributeTest, UnconvertibleValueChangesNothing) {
    StyleDecoder decoder;
    decoder.SetTarnText("/b1a/b0b");
    try {
        decoder.ApplyAttributeToSegmentedText(aColor, QStringLiteral("red"));
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), platform::errTypeMismatch);
    }
    EXPECT_THROW(decoder.ApplyAttributeToSegmentedText(aItalic, QStringLiteral("yes")),
                 platform::Error);
    EXPECT_EQ(DescribeRuns(decoder), "a:b|b");
    StyleDecoder empty;
    empty.ApplyAttributeToSegmentedText(aColor, QStringLiteral("red"));
}

struct DivideCase {
    const char* runs;
    int selStart;
    int selLength;
    const char* after;
};

class DivideTest : public testing::TestWithParam<DivideCase> {};

TEST_P(DivideTest, CutsAtTheRangeEnds) {
    const DivideCase& c = GetParam();
    StyleDecoder decoder;
    BuildRuns(decoder, QString::fromUtf8(c.runs));
    decoder.DivideSegmentsGivenSelStartAndLength(c.selStart, c.selLength);
    EXPECT_EQ(DescribeRuns(decoder), QString::fromUtf8(c.after));
}

INSTANTIATE_TEST_SUITE_P(Ranges, DivideTest,
                         testing::Values(DivideCase{"abcdefg", 2, 3, "ab|cde|fg"},
                                         DivideCase{"ab|cd:b|efg", 2, 2, "ab|cd:b|efg"},
                                         DivideCase{"abcdefg", 0, 0, "|abcdefg"},
                                         DivideCase{"abc", 1, 5, "a|bc"},
                                         DivideCase{"abc", 7, 1, "abc"},
                                         DivideCase{"ab|cd:b", 3, 1, "ab|c:b|d:b"},
                                         DivideCase{"ab|cd:b", 1, 2, "a|b|c:b|d:b"}));

TEST(RangeTest, FirstAndLastRunOfARange) {
    StyleDecoder decoder;
    BuildRuns(decoder, "ab|cd:b|efg");
    SegmentPtr last;
    const SegmentPtr first = decoder.GetSegmentGivenStartAndLength(3, 3, last);
    EXPECT_EQ(DescribeRuns(decoder), "ab|cd:b|e|fg");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->Text(), "cd");
    EXPECT_EQ(last->Text(), "e");

    StyleDecoder again;
    BuildRuns(again, "ab|cd:b|efg");
    int lastIndex = -1;
    EXPECT_EQ(again.GetSegmentIndexGivenStartAndLength(3, 3, lastIndex), 2);
    EXPECT_EQ(lastIndex, 3);
    EXPECT_EQ(again.GetSegmentIndexGivenStartAndLength(3, 2, lastIndex), 2);
    EXPECT_EQ(lastIndex, 2);
    EXPECT_EQ(again.GetSegmentIndexGivenStartAndLength(20, 2, lastIndex), 0);
    EXPECT_EQ(lastIndex, 0);
    EXPECT_EQ(again.GetSegmentGivenStartAndLength(20, 1, last), nullptr);
    EXPECT_EQ(last, nullptr);
}

struct TrimCase {
    const char* text;
    const char* trimmed;
    const char* left;
    const char* right;
};

class TrimTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, SpacesWhateverTheirFormat) {
    const TrimCase& c = GetParam();
    StyleDecoder decoder;
    EXPECT_EQ(decoder.TrimStr(QString::fromUtf8(c.text)), QString::fromUtf8(c.trimmed));
    EXPECT_EQ(decoder.TarnText(), QString::fromUtf8(c.trimmed));
    EXPECT_EQ(decoder.LTrimStr(QString::fromUtf8(c.text)), QString::fromUtf8(c.left));
    EXPECT_EQ(decoder.RTrimStr(QString::fromUtf8(c.text)), QString::fromUtf8(c.right));
}

INSTANTIATE_TEST_SUITE_P(Texts, TrimTest,
                         testing::Values(TrimCase{"  a b  ", "a b", "a b  ", "  a b"},
                                         TrimCase{"   ", "", "", ""},
                                         TrimCase{"\ta ", "\ta", "\ta ", "\ta"},
                                         TrimCase{"/b1 a /b0", "/b1a/b0", "/b1a /b0", "/b1 a/b0"},
                                         TrimCase{"", "", "", ""}));

TEST(PunctuationTest, RemovesRunsAndWords) {
    StyleDecoder decoder;
    decoder.SetTarnText("Smith, J.");
    decoder.RemoveTrailingPunctuation(".,");
    EXPECT_EQ(decoder.TarnText(), "Smith, J");

    decoder.SetTarnText(" a");
    decoder.RemoveLeadingPunctuation(" ");
    EXPECT_EQ(decoder.TarnText(), "a");
    EXPECT_EQ(decoder.WordCount(), 2); // the word list is not changed

    decoder.SetTarnText("...x...");
    decoder.RemoveLeadingPunctuation("");
    decoder.RemoveTrailingPunctuation("");
    EXPECT_EQ(decoder.TarnText(), "...x...");
    decoder.RemoveLeadingPunctuation(".");
    decoder.RemoveTrailingPunctuation(".");
    EXPECT_EQ(decoder.TarnText(), "x");
}

TEST(PunctuationTest, WordsAreBuiltFirstForTextWithSpaces) {
    StyleDecoder decoder;
    decoder.SetTarnText("a, b.", soBreakOnFormatBoundries);
    decoder.RemoveTrailingPunctuation(".");
    EXPECT_EQ(decoder.TarnText(), "a, b");
    decoder.SetTarnText("a.", soBreakOnFormatBoundries);
    decoder.RemoveTrailingPunctuation(".");
    EXPECT_EQ(decoder.TarnText(), "a.");
}

} // namespace
