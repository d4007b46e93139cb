#include "core/text/StyleDecoder.h"

#include "TextTestSupport.h"

#include <gtest/gtest.h>

using namespace TarnTextbox;

namespace {

QString Reencoded(const QString& coded) {
    StyleDecoder decoder;
    decoder.SetTarnText(coded);
    return decoder.TarnText();
}

struct RoundTripCase {
    const char* coded;
    const char* current; // TarnText
    const char* normal;  // GetTarnText(dfNormal)
    const char* plain;   // Text
};

class RoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, CurrentNormalAndPlain) {
    const RoundTripCase& c = GetParam();
    StyleDecoder decoder;
    decoder.SetTarnText(QString::fromUtf8(c.coded));
    const QString current = QString::fromUtf8(c.current);
    const QString normal = QString::fromUtf8(c.normal);
    EXPECT_EQ(decoder.TarnText(), current);
    EXPECT_EQ(decoder.GetTarnText(dfNormal), normal);
    EXPECT_EQ(decoder.Text(), QString::fromUtf8(c.plain));
    EXPECT_EQ(decoder.GetTarnText(dfPlain), QString::fromUtf8(c.plain));
    // Both forms read back as the same formatted text.
    EXPECT_EQ(Reencoded(current), current);
    EXPECT_EQ(Reencoded(normal), current);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RoundTripTest,
    testing::Values(
        RoundTripCase{"", "", "", ""}, RoundTripCase{"abc", "abc", "abc", "abc"},
        RoundTripCase{"/b1a/i1b/i0/b0c", "/b1a/i1b/i0/b0c", "/b1a/i1b/i0/b0c", "abc"},
        RoundTripCase{"/f4a/f0/f2b/f0", "/f4a/f0/f2b/f0", "/f4a/f0/f2b/f0", "ab"},
        RoundTripCase{"/f3/y2a/y0b/f0", "/y2/f3a/y0b/f0", "/y2/f3a/y0b/f0", "ab"},
        // A coloured run that keeps the font reopens it in the current form only.
        RoundTripCase{"/f3a/y2b/y0/f0", "/f3a/f0/y2/f3b/f0/y0", "/f3a/y2b/f0/y0", "ab"},
        RoundTripCase{"a~/b1b", "a~/b1b", "a~/b1b", "a~/b1b"},
        RoundTripCase{"/i1~/f7/i0 ~/y0", "/i1~/f7/i0 ~/y0", "/i1~/f7/i0 ~/y0", "~/f7 ~/y0"},
        RoundTripCase{"x<i0]y<c1]", "x~/i0y<c1]", "x~/i0y<c1]", "x~/i0y<c1]"},
        RoundTripCase{"/b1/b1x/b0y", "/b1x/b0y", "/b1x/b0y", "xy"},
        RoundTripCase{"/b1a/b1b", "/b1ab/b0", "/b1ab/b0", "ab"},
        RoundTripCase{"a/nlb/t1c/t0", "abc", "abc", "abc"},
        RoundTripCase{"/u1/c1/k1/s1/p1x/p0/s0/k0/c0/u0", "/u1/c1/k1/s1/p1x/p0/s0/k0/c0/u0",
                      "/u1/c1/k1/s1/p1x/p0/s0/k0/c0/u0", "x"},
        RoundTripCase{"/b1Smith/b0, /i1J./i0 /y2zz/y0", "/b1Smith/b0, /i1J./i0 /y2zz/y0",
                      "/b1Smith/b0, /i1J./i0 /y2zz/y0", "Smith, J. zz"},
        RoundTripCase{"/f9/y9x/y0/f0", "/y9/f9x/f0/y0", "/y9/f9x/f0/y0", "x"},
        // A literal "~" before a format change is kept apart from the code by a code that
        // restates the small-capitals state, so it is not read back as an escape.
        RoundTripCase{"a~/c0/b1b/b0", "a~/c0/b1b/b0", "a~/c0/b1b/b0", "a~b"},
        RoundTripCase{"/b1a~/c0/b0b", "/b1a~/c0/b0b", "/b1a~/c0/b0b", "a~b"},
        RoundTripCase{"/b1x~/c0/b0", "/b1x~/c0/b0", "/b1x~/c0/b0", "x~"},
        RoundTripCase{"/c1a~/c1/b1b/b0/c0", "/c1a~/c1/b1b/c0/b0", "/c1a~/c1/b1b/c0/b0", "a~b"},
        RoundTripCase{"/f2a~/c0/f0/f3b/f0", "/f2a~/c0/f0/f3b/f0", "/f2a~/c0/f0/f3b/f0", "a~b"},
        RoundTripCase{"a~/c1b/c0", "a~/c1b/c0", "a~/c1b/c0", "a~b"}));

struct WritesBackCase {
    const char* coded;
    bool unchanged; // WritesBackUnchanged
    // The round trip gives the text back although WritesBackUnchanged does not say so.
    bool keptAnyway;
};

class WritesBackTest : public testing::TestWithParam<WritesBackCase> {};

// The answer agrees with the round trip itself: true only when the text comes back as it is.
TEST_P(WritesBackTest, AgreesWithTheRoundTrip) {
    const WritesBackCase& c = GetParam();
    const QString coded = QString::fromUtf8(c.coded);
    EXPECT_EQ(StyleDecoder::WritesBackUnchanged(coded), c.unchanged);
    EXPECT_EQ(Reencoded(coded) == coded, c.unchanged || c.keptAnyway)
        << Reencoded(coded).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WritesBackTest,
    testing::Values(
        WritesBackCase{"", true, false}, WritesBackCase{"a, b", true, false},
        WritesBackCase{"/b1statistics/b0, 465", true, false},
        WritesBackCase{"a, /i1see also/i0 b", true, false},
        WritesBackCase{"/b1a/i1b/i0/b0c", true, false},
        WritesBackCase{"/u1/c1/k1/s1/p1x/p0/s0/k0/c0/u0", true, false},
        WritesBackCase{"/f4a/f0/f2b/f0", true, false}, WritesBackCase{"/y4a, b/y0", true, false},
        WritesBackCase{"/f2a, b/f0", true, false},
        // A slash that begins no code is text, also right before a code.
        WritesBackCase{"a//b1b/b0 c/d", true, false},
        // Codes the writer puts in another order, merges or drops.
        WritesBackCase{"/i1/b1x/b0/i0", false, false},
        WritesBackCase{"/b1a/b0/b1b/b0", false, false}, WritesBackCase{"a/b1/b0b", false, false},
        WritesBackCase{"/b1/b1x/b0y", false, false}, WritesBackCase{"/b1x", false, false},
        WritesBackCase{"x/b1", false, false}, WritesBackCase{"/b1/b0", false, false},
        WritesBackCase{"/b1x/b0/i1/i0", false, false}, WritesBackCase{"a/nlb", false, false},
        WritesBackCase{"/t1x/t0", false, false}, WritesBackCase{"/f3/y2a/y0b/f0", false, false},
        WritesBackCase{"/f2a/f0/f0", false, false},
        // A coloured run in another font has its font reopened after each separator.
        WritesBackCase{"/y4/f2a b/f0/y0", false, false},
        WritesBackCase{"/y4/f2ab/f0/y0", false, true},
        // Escaped codes and their placeholders.
        WritesBackCase{"a~/b1b", false, true}, WritesBackCase{"x<i0]y", false, false},
        WritesBackCase{"/b1x<rtfLB>/b0", true, false}));

// Ignored, hidden and note runs, separated by plain spaces.
const char* const kColoured = "/y1ign/y0 /y2hid/y0 /y3note/y0";

struct FilterCase {
    const char* coded;
    eDecoderFlags flags;
    const char* current; // GetTarnText
    const char* v6;      // GetTarnTextv6
};

class FilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterTest, LeavesOutRuns) {
    const FilterCase& c = GetParam();
    StyleDecoder decoder;
    decoder.SetTarnText(QString::fromUtf8(c.coded));
    EXPECT_EQ(decoder.GetTarnText(c.flags), QString::fromUtf8(c.current));
    EXPECT_EQ(decoder.GetTarnTextv6(c.flags), QString::fromUtf8(c.v6));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, FilterTest,
    testing::Values(
        FilterCase{kColoured, dfNormal, kColoured, "/y1ign/y0 /z1hid/z0 note"},
        FilterCase{kColoured, dfPlain, "ign hid note", "ign hid note"},
        FilterCase{kColoured, dfNoHiddenText, "/y1ign/y0  /y3note/y0", "/y1ign/y0  note"},
        FilterCase{kColoured, dfNoIgnoredText, " /y2hid/y0 /y3note/y0", " /z1hid/z0 note"},
        FilterCase{kColoured, dfNoNoteText, "/y1ign/y0 /y2hid/y0 ", "/y1ign/y0 /z1hid/z0 "},
        FilterCase{kColoured, dfNoNoteOrHiddenText, "/y1ign/y0  ", "/y1ign/y0  "},
        FilterCase{kColoured, dfPlainNoHidden, "ign  ", ""},
        FilterCase{kColoured, dfCustomCodes, "ign hid note", ""},
        FilterCase{kColoured, eDecoderFlags(8), "", ""},
        FilterCase{"/b1a/y2b/y0/b0c", dfNoHiddenText, "/b1a/b0c", "/b1a/b0c"},
        FilterCase{"/i1a/i0/y2b/y0/i1c/i0", dfNoHiddenText, "/i1ac/i0", "/i1ac/i0"},
        FilterCase{"/k1/y4/f5x/f0/y0/k0", dfNoNoteText, "/k1/y4/f5x/f0/y0/k0", "x/f0"},
        FilterCase{"/f1a/f0/f2b/f0/f3c/f0", dfNormal, "/f1a/f0/f2b/f0/f3c/f0",
                   "/f1a/f0/f2b/f0c/f0"},
        FilterCase{"a~/b1/y2~/f3/y0", dfNoHiddenText, "a~/b1", "a~/b1"}));

TEST(WriterTest, TarnTextv6LeavesOutNotesAndMarksHiddenText) {
    StyleDecoder decoder;
    decoder.SetTarnText(kColoured);
    EXPECT_EQ(decoder.TarnTextv6(), "/y1ign/y0 /z1hid/z0 ");
}

TEST(WriterTest, SingleEmptyRun) {
    StyleDecoder decoder;
    BuildRuns(decoder, ":b");
    EXPECT_EQ(decoder.TarnText(), "");
    EXPECT_EQ(decoder.GetTarnText(dfNormal), "/b1/b0");
}

TEST(WriterTest, CustomCodesReplaceCodes) {
    CustomCodes codes;
    codes.BoldOn = "<B>";
    codes.BoldOff = "</B>";
    codes.ItalicOn = "<I>";
    codes.ItalicOff = "</I>";
    codes.FontOn[2] = "<F2>";
    codes.FontOff[2] = "</F2>";
    codes.ColorOn[3] = "<C3>";
    codes.ColorOff[3] = "</C3>";
    StyleDecoder decoder;
    EXPECT_EQ(decoder.TextCustom(), "");
    decoder.SetCustomCodes(codes);
    decoder.SetTarnText("/b1a/i1b/i0/b0 /f2/y3c/y0/f0 ~/b1");
    const QString expected = "<B>a<I>b</I></B> <C3><F2>c</F2></C3> ~/b1";
    EXPECT_EQ(decoder.TextCustom(), expected);
    EXPECT_EQ(decoder.GetTarnText(dfCustomCodes), expected);

    CodeFlags open;
    open.FontID = 2;
    open.Underline = true;
    EXPECT_EQ(decoder.CustomOffCodes(iStyle(), open), "</F2>"); // no custom underline string
    EXPECT_EQ(open.FontID, 0);
    EXPECT_FALSE(open.Underline);
}

TEST(WriterTest, OpenCodeRecord) {
    iStyle bold;
    bold.SetBold(true);
    CodeFlags open;
    open.Bold = true;
    EXPECT_EQ(StyleDecoder::OnCodes(bold, open), "");
    EXPECT_TRUE(open.Bold);

    CodeFlags fontItalic;
    fontItalic.FontID = 3;
    fontItalic.Italic = true;
    EXPECT_EQ(StyleDecoder::OffCodes(iStyle(), fontItalic), "/f0/i0");
    EXPECT_EQ(fontItalic.FontID, 0);
    EXPECT_FALSE(fontItalic.Italic);

    iStyle coloured;
    coloured.SetColorID(4);
    coloured.SetFontID(12);
    CodeFlags none;
    EXPECT_EQ(StyleDecoder::OnCodes(coloured, none), "/y4");
    EXPECT_EQ(none.ColorID, 4);
    EXPECT_EQ(none.FontID, 0);
}

TEST(WriterTest, ApplyStyleToTextWrapsOutward) {
    iStyle style;
    style.SetBold(true);
    style.SetItalic(true);
    style.SetColorID(3);
    style.SetFontID(2);
    EXPECT_EQ(StyleDecoder::ApplyStyleToText("x", style), "/f2/y3/i1/b1x/b0/i0/y0/f0");
    EXPECT_EQ(StyleDecoder::ApplyStyleToText("a~/b1", iStyle()), "a~/b1");
}

TEST(WriterTest, TarnTextWithoutIgnoredOpensAndClosesEachRun) {
    StyleDecoder decoder;
    decoder.SetTarnText("/b1a/y1ig/y0b/b0/y3n/y0~/i1");
    EXPECT_EQ(decoder.TarnTextWithoutIgnored(), "/b1a/b0/b1b/b0~/i1");
    decoder.SetTarnText("/b1a~/c0/b0b~/c0/b1c");
    EXPECT_EQ(decoder.TarnTextWithoutIgnored(), "/b1a/b0/b1~/c0/b0b~/c0/b1c/b0");
}

TEST(WriterTest, LiteralTildeBeforeAFormatChangeInTheVersion6Form) {
    StyleDecoder decoder;
    decoder.SetTarnText("a~/c0/b1b/b0");
    EXPECT_EQ(decoder.GetTarnTextv6(dfNormal), "a~/c0/b1b/b0");
}

TEST(WriterTest, SpaceCleanUpChangesTheRuns) {
    StyleDecoder decoder;
    decoder.SetTarnText("a  b");
    EXPECT_EQ(decoder.GetTarnText(dfPlain, false, true), "a b");
    EXPECT_EQ(DescribeRuns(decoder), "a| |b");

    decoder.SetTarnText("  /b1a/b0   b  ");
    EXPECT_EQ(decoder.GetTarnText(dfNormal, true, true), "/b1a/b0 b");
    EXPECT_EQ(decoder.GetTarnTextv6(dfNormal, true, false), "/b1a/b0 b");

    // Words are built first when the text was loaded without them.
    decoder.SetTarnText("x   y ", soBreakOnFormatBoundries);
    EXPECT_EQ(decoder.GetTarnText(dfPlain, true, true), "x y");
}

} // namespace
