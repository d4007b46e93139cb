#include "core/text/StyleDecoder.h"

#include "TextTestSupport.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

using namespace TarnTextbox;

namespace {

struct ParseCase {
    const char* coded;
    eSetOptions options;
    const char* runs;  // DescribeRuns form
    const char* words; // word texts joined by "|"
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, RunsAndWords) {
    const ParseCase& c = GetParam();
    StyleDecoder decoder;
    decoder.SetTarnText(QString::fromUtf8(c.coded), c.options);
    EXPECT_EQ(DescribeRuns(decoder), QString::fromUtf8(c.runs));
    EXPECT_EQ(DescribeWords(decoder), QString::fromUtf8(c.words));
    EXPECT_EQ(decoder.SegmentCount(), decoder.Segments()->Count());
    EXPECT_EQ(decoder.WordCount(), decoder.Words()->Count());
}

constexpr eSetOptions kWords = soBreakOnWordBoundries;

INSTANTIATE_TEST_SUITE_P(
    Words, ParseTest,
    testing::Values(
        ParseCase{"", kWords, "", ""}, ParseCase{"/b1/b0", kWords, "", ""},
        ParseCase{"abc", kWords, "abc", "abc"},
        ParseCase{"/b1bold/b0 plain", kWords, "bold:b| |plain", "bold| |plain"},
        ParseCase{"a/b1b/b0c", kWords, "a|b:b|c", "abc"},
        ParseCase{"Smith, J.", kWords, "Smith|,| |J|.", "Smith|,| |J|."},
        ParseCase{"and/or", kWords, "and|/|or", "and|/|or"},
        ParseCase{"/b1/i1/u1/c1/k1/s1/p1x", kWords, "x:biucksp", "x"},
        ParseCase{"/f1a/f0/f9b/y1c/y0/y9d", kWords, "a:f1|b:f9|c:f9y1|d:f9y9", "abcd"},
        ParseCase{"/f5a/f2b", kWords, "a:f5|b:f5", "ab"},
        ParseCase{"/f5a/f0/f2b", kWords, "a:f5|b:f2", "ab"},
        ParseCase{"/y3a/y1b", kWords, "a:y3|b:y3", "ab"},
        ParseCase{"/y4/y2a/y0b", kWords, "a:y4|b", "ab"},
        ParseCase{"/b1/b1x/b0y", kWords, "x:b|y", "xy"},
        ParseCase{"/b1a/b1b", kWords, "a:b|b:b", "ab"},
        ParseCase{"a/nlb/t1c/t0", kWords, "a|b|c", "abc"},
        ParseCase{"a~/b1b", kWords, "a|<|b1|]|b", "a|<|b1|]|b"},
        ParseCase{"~/f7x", kWords, "<|f7|]|x", "<|f7|]|x"},
        ParseCase{"~/c1x", kWords, "~|x:c", "~|x"},
        ParseCase{"/B1/b2/x9", kWords, "/|B1|/|b2|/|x9", "/|B1|/|b2|/|x9"},
        ParseCase{"/z1h/z0", kWords, "/|z1h|/|z0", "/|z1h|/|z0"},
        ParseCase{"ab/", kWords, "ab|/", "ab|/"}, ParseCase{"a/b", kWords, "a|/|b", "a|/|b"},
        ParseCase{"/b1ab/", kWords, "ab:b|/:b", "ab|/"}, ParseCase{"  x", kWords, " | |x", " | |x"},
        ParseCase{"\u00e9t\u00e9 \u2014 caf\u00e9", kWords, "\u00e9t\u00e9| |\u2014| |caf\u00e9",
                  "\u00e9t\u00e9| |\u2014| |caf\u00e9"},
        ParseCase{"/y2zz/y0Smith", kWords, "zz:y2|Smith", "zzSmith"}));

INSTANTIATE_TEST_SUITE_P(
    Options, ParseTest,
    testing::Values(
        ParseCase{"a b", soBreakOnFormatBoundries, "a b", ""},
        ParseCase{"/b1a/b0 b", soBreakOnFormatBoundries, "a:b| b", ""},
        ParseCase{"page12a", soBreakOnWordAndNumberBoundries, "page|12|a", "page12a"},
        ParseCase{"page12a", soBreakOnWordAndNumberBoundriesSegsOnly, "page|12|a", ""},
        ParseCase{"12", soBreakOnWordAndNumberBoundries, "12", "12"},
        ParseCase{"p. 12-15", soBreakOnWordAndNumberBoundries, "p|.| |12|-|15", "p|.| |12|-|15"},
        ParseCase{"/b1ab12/b0cd34ef", soBreakOnWordAndNumberBoundries, "ab:b|12:b|cd|34|ef",
                  "ab12cd34ef"},
        ParseCase{"12ab34", soBreakOnWordAndNumberBoundries, "12|ab|34", "12ab34"},
        ParseCase{"x\u0663y", soBreakOnWordAndNumberBoundries, "x|\u0663|y", "x|\u0663|y"},
        ParseCase{"a b", eSetOptions(9), "a b", ""}));

// The run that a cut divides keeps its object: callers holding it see the piece it keeps.
TEST(ParseSplitTest, CutRunKeepsItsObject) {
    struct Case {
        const char* text;
        eSetOptions options;
        const char* kept;
    };
    for (const Case& c :
         {Case{", ab, c", soBreakOnWordBoundries, "ab"}, Case{",,", soBreakOnWordBoundries, ","},
          Case{"12ab34", soBreakOnWordAndNumberBoundriesSegsOnly, "ab"},
          Case{"ab12cd", soBreakOnWordAndNumberBoundriesSegsOnly, "12"}}) {
        StyleDecoder decoder;
        decoder.SetTarnText(QString::fromUtf8(c.text), soBreakOnFormatBoundries);
        const SegmentPtr run = decoder.Segments()->Item(1);
        if (c.options == soBreakOnWordBoundries)
            decoder.SplitSegmentsIntoWordsAndNumbers(true);
        else
            decoder.DivideSegmentsIntoWordsAndNumbers();
        EXPECT_EQ(run->Text(), QString::fromUtf8(c.kept)) << c.text;
        EXPECT_GT(decoder.Segments()->IndexOf(run), 0);
    }
}

TEST(ParseSplitTest, SplitStopsAtAnEmptyRun) {
    StyleDecoder decoder;
    BuildRuns(decoder, "a,b||c,d");
    decoder.DivideSegmentsIntoWordsAndNumbers();
    EXPECT_EQ(DescribeRuns(decoder), "a|,|b||c,d");
}

TEST(ParseTest, LoadingReplacesRunsAndWords) {
    StyleDecoder decoder;
    decoder.SetTarnText("one two three");
    const SegmentPtr held = decoder.Segments()->Item(1);
    decoder.SetTarnText("x");
    EXPECT_EQ(DescribeRuns(decoder), "x");
    EXPECT_EQ(DescribeWords(decoder), "x");
    EXPECT_EQ(held->Text(), "one");
}

TEST(ParseTest, LongTextHasNoLimit) {
    const QString text = QString(40000, u'a') + "/b1b/b0";
    StyleDecoder decoder;
    decoder.SetTarnText(text);
    EXPECT_EQ(decoder.SegmentCount(), 2);
    EXPECT_TRUE(decoder.SegmentStyle(2)->Bold());
    EXPECT_EQ(decoder.TarnText(), text);
}

TEST(DecoderAccessTest, ByPosition) {
    StyleDecoder decoder;
    decoder.SetTarnText("/i1ab/i0cd ef");
    EXPECT_EQ(decoder.SegmentText(2), "cd");
    EXPECT_TRUE(decoder.SegmentStyle(1)->Italic());
    EXPECT_EQ(decoder.SegmentStyle(0), nullptr);
    EXPECT_EQ(decoder.SegmentStyle(5), nullptr);
    EXPECT_EQ(decoder.WordText(1), "abcd");
    EXPECT_EQ(decoder.WordText(4), "");
    EXPECT_EQ(decoder.WordSegmentCount(1), 2);
    EXPECT_EQ(decoder.WordSegmentCount(9), 0);
    EXPECT_EQ(decoder.WordSegment(3, 1)->Text(), "ef");
    EXPECT_EQ(decoder.WordSegmentIndex(3, 1), 4);
    decoder.Segments()->Remove(4);
    EXPECT_EQ(decoder.WordSegmentIndex(3, 1), 0);
    EXPECT_THROW(decoder.SegmentText(9), platform::Error);
    EXPECT_THROW(decoder.WordSegment(9, 1), platform::Error);
    EXPECT_THROW(decoder.WordSegment(1, 3), platform::Error);
    EXPECT_THROW(decoder.WordSegmentIndex(0, 1), platform::Error);
}

} // namespace
