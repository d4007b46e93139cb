#include "core/text/TextCase.h"

#include <gtest/gtest.h>

#include <climits>

#include "TextTestSupport.h"

using namespace TarnTextbox;

namespace {

struct SelectionCase {
    CaseChange op;
    const char* text;
    int selStart;
    int selLength;
    const char* expected;
};

class SelectionCaseTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionCaseTest, KeepsCodesAndEscapes) {
    const SelectionCase& c = GetParam();
    const TextCase tc;
    EXPECT_EQ(tc.ApplyCaseChange(c.op, QString::fromUtf8(c.text), c.selStart, c.selLength),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Selections, SelectionCaseTest,
    testing::Values(
        SelectionCase{CaseChange::Upper, "/b1smith/b0, john", 0, -1, "/b1SMITH/b0, JOHN"},
        SelectionCase{CaseChange::Upper, "smith, john", 7, 0, "smith, John"},
        SelectionCase{CaseChange::Upper, "abc ~/b1 ~/f7 x<i0]", 0, -1, "ABC ~/b1 ~/f7 X~/i0"},
        SelectionCase{CaseChange::Upper, "abc/y2zz/y0 /y3note/y0", 0, -1, "ABC/y2ZZ/y0 /y3NOTE/y0"},
        SelectionCase{CaseChange::Upper, "abc", 5, 2, "abc"},
        SelectionCase{CaseChange::Upper, "stra\u00dfe \u00e9t\u00e9", 0, -1,
                      "STRA\u00dfE \u00c9T\u00c9"},
        SelectionCase{CaseChange::Upper, "a/nlb", 0, -1, "AB"},
        SelectionCase{CaseChange::Upper, "", 0, -1, ""},
        SelectionCase{CaseChange::Lower, "ABC DEF", 4, 0, "ABC dEF"},
        SelectionCase{CaseChange::Lower, "/i1ABC/i0", 1, 1, "/i1AbC/i0"},
        SelectionCase{CaseChange::Lower, "/f3ABC/f0 ~/B1", 0, -1, "/f3abc/f0 ~/b1"},
        SelectionCase{CaseChange::Swap, "aBc", 0, -1, "AbC"},
        SelectionCase{CaseChange::Swap, "aBc", 0, 0, "aBc"},
        SelectionCase{CaseChange::Swap, "x ~/b1 ~/y0", 0, -1, "X ~/b1 ~/y0"},
        SelectionCase{CaseChange::Swap, "/u1ab/u0cd", 1, 2, "/u1aB/u0Cd"},
        SelectionCase{CaseChange::FirstToUpper, "/y2zz/y0abc def", 0, -1, "/y2zz/y0Abc def"},
        SelectionCase{CaseChange::FirstToUpper, "abc def", 5, 0, "abc Def"},
        SelectionCase{CaseChange::FirstToUpper, "abc def", 4, 0, "abc Def"},
        SelectionCase{CaseChange::FirstToUpper, "abc def", 3, 0, "Abc def"},
        SelectionCase{CaseChange::FirstToUpper, "abc", 9, 0, "abc"},
        SelectionCase{CaseChange::FirstToLower, "ABC DEF", 4, 2, "ABC dEF"},
        SelectionCase{CaseChange::FirstToLower, "/b1ABC/b0", 0, -1, "/b1aBC/b0"},
        // A caret or selection inside an escape changes none of its characters.
        SelectionCase{CaseChange::FirstToUpper, "a~/i0b", 3, 0, "a~/i0b"},
        SelectionCase{CaseChange::FirstToUpper, "a~/i0b", 2, 0, "a~/i0b"},
        SelectionCase{CaseChange::FirstToUpper, "a~/i0b", 3, 2, "a~/i0b"},
        SelectionCase{CaseChange::FirstToUpper, "x ~/y5", 4, 0, "x ~/y5"},
        SelectionCase{CaseChange::FirstToUpper, "~/i0b", 0, -1, "~/i0B"},
        // Positions far out of range change nothing and do not overflow.
        SelectionCase{CaseChange::Upper, "ab", INT_MAX, 5, "ab"},
        SelectionCase{CaseChange::Upper, "ab", 1, INT_MAX, "aB"},
        SelectionCase{CaseChange::Lower, "AB", INT_MAX, 0, "AB"},
        SelectionCase{CaseChange::Swap, "ab", INT_MAX, INT_MAX, "ab"},
        SelectionCase{CaseChange::FirstToUpper, "ab", INT_MAX, 5, "ab"},
        SelectionCase{CaseChange::FirstToUpper, "ab", 1, INT_MAX, "aB"},
        // Title case leaves the ignored words after the first in lower case; initial capitals
        // take the whole text whatever the selection; a value outside the type changes nothing.
        SelectionCase{CaseChange::Title, "the one of three", 0, -1, "The One of Three"},
        SelectionCase{CaseChange::InitialCap, "abc def", 4, 3, "Abc def"},
        SelectionCase{CaseChange(99), "abc", 0, -1, "abc"}));

struct TitleRow {
    bool automatic;
    bool notIgnoredWords;
    const char* text;
    const char* expected;
};

class TitleCaseTest : public testing::TestWithParam<TitleRow> {};

TEST_P(TitleCaseTest, WholeText) {
    const TitleRow& c = GetParam();
    const TextCase tc;
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(c.automatic ? tc.AutoTitleCase(text, c.notIgnoredWords)
                          : tc.TitleCase(text, 0, -1, c.notIgnoredWords),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TitleCaseTest,
    testing::Values(TitleRow{false, false, "the history of rome", "The History Of Rome"},
                    TitleRow{false, true, "the history of rome", "The History of Rome"},
                    TitleRow{false, true, "of mice and men", "Of Mice And Men"},
                    TitleRow{false, true, "A TALE OF TWO", "A TALE of TWO"},
                    TitleRow{false, false, "mcDonald's (new) \"quoted\" [x] well-known",
                             "McDonald's (New) \"Quoted\" [X] Well-known"},
                    TitleRow{false, true, "a /y2hidden/y0 word", "A /y2hidden/y0 Word"},
                    TitleRow{false, false, "a /y2hidden/y0 word", "A /y2Hidden/y0 Word"},
                    TitleRow{false, false, "/b1the/b0 end ~/b1", "/b1The/b0 End ~/b1"},
                    TitleRow{false, false, "/b1/b0", ""},
                    TitleRow{true, true, "the history of rome", "The History of Rome"},
                    TitleRow{true, false, "mcDONALD of", "McDONALD Of"},
                    TitleRow{true, false, "/b1the/b0 end", "/b1The/b0 End"},
                    TitleRow{true, true, ":the history", "the history"},
                    TitleRow{true, true, "/i1:/i0the end", "the end"},
                    TitleRow{true, true, "", ""}));

TEST(TitleCaseTest, PositionsFarOutOfRangeChangeNothing) {
    const TextCase tc;
    EXPECT_EQ(tc.TitleCase("ab cd", INT_MAX, 5, false), "ab cd");
    EXPECT_EQ(tc.TitleCase("ab cd", INT_MAX, -1, false), "ab cd");
    EXPECT_EQ(tc.TitleCase("ab cd", 3, INT_MAX, false), "ab Cd");
}

TEST(TitleCaseTest, SelectionOnly) {
    const TextCase tc;
    EXPECT_EQ(tc.TitleCase("one two three", 4, 3, false), "one Two three");
    EXPECT_EQ(tc.TitleCase("one two three", 4, 0, false), "one Two three");
    EXPECT_EQ(tc.TitleCase("one of three", 4, -1, true), "one Of Three");
}

TEST(TitleCaseTest, IgnoredWordList) {
    TextCase tc;
    EXPECT_EQ(tc.IgnoredWordList(), "a,against,as,at,before,between,by,during,for,from,in,into,"
                                    "of,on,the,to,under,with,within");
    tc.SetIgnoredWordList("and, or");
    EXPECT_EQ(tc.TitleCase("x and or y", 0, -1, true), "X and Or Y");
    tc.SetIgnoredWordList("and,or");
    EXPECT_EQ(tc.TitleCase("x and or y", 0, -1, true), "X and or Y");
    tc.SetIgnoredWordList("");
    EXPECT_EQ(tc.IgnoredWordList(), "");
    EXPECT_EQ(tc.TitleCase("x of y", 0, -1, true), "X Of Y");
}

struct InitialCase {
    const char* text;
    const char* initialCap;
    const char* autoInitialCap;
    const char* autoInitialCapRTF;
};

class InitialCapTest : public testing::TestWithParam<InitialCase> {};

TEST_P(InitialCapTest, FirstWord) {
    const InitialCase& c = GetParam();
    const TextCase tc;
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(tc.InitialCap(text), QString::fromUtf8(c.initialCap));
    EXPECT_EQ(tc.AutoInitialCap(text), QString::fromUtf8(c.autoInitialCap));
    EXPECT_EQ(tc.AutoInitialCapRTF(text), QString::fromUtf8(c.autoInitialCapRTF));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InitialCapTest,
    testing::Values(InitialCase{"abc def", "Abc def", "Abc def", "Abc def"},
                    InitialCase{"abc12", "abc12", "Abc12", "abc12"},
                    InitialCase{"\u201Cquoted\u201D text", "\u201CQuoted\u201D text",
                                "\u201CQuoted\u201D text", "\u201CQuoted\u201D text"},
                    InitialCase{"':x", "':x", "':x", "':x"},
                    InitialCase{":abc", ":abc", "abc", "abc"},
                    InitialCase{"12 abc", "12 abc", "12 abc", "12 abc"},
                    InitialCase{"/y2zz/y0abc", "/y2zz/y0Abc", "/y2zz/y0Abc", "/y2zz/y0Abc"},
                    InitialCase{"/i1\u00e9t\u00e9/i0", "/i1\u00c9t\u00e9/i0", "/i1\u00c9t\u00e9/i0",
                                "/i1\u00c9t\u00e9/i0"},
                    InitialCase{"{x", "{x", "{x", "{X"},
                    InitialCase{"{\\u8364?} euro", "{\\u8364?} euro", "{\\u8364?} euro",
                                "{\\caps {\\u8364?}} euro"},
                    // Without a closing brace no group is added: the braces stay balanced.
                    InitialCase{"{\\u8364? euro", "{\\u8364? euro", "{\\u8364? euro",
                                "{\\u8364? euro"},
                    InitialCase{"", "", "", ""}));

TEST(TitleCaseRTFTest, CapsGroupAndWords) {
    const TextCase tc;
    EXPECT_EQ(tc.AutoTitleCaseRTF("{\\u8364?} euro of x", true), "{\\caps {\\u8364?}} Euro of X");
    EXPECT_EQ(tc.AutoTitleCaseRTF("{\\u8364? euro", false), "{\\u8364? Euro");
    EXPECT_EQ(tc.AutoTitleCaseRTF("the End", true), "The End");
    EXPECT_EQ(tc.AutoTitleCaseRTF(":the end", false), "the end");
}

TEST(RTFCaseTest, UpperWrapsInCapitalsAndLowerLowersTheText) {
    EXPECT_EQ(TextCase::UpperCaseRTF("x"), "{\\caps x}");
    EXPECT_EQ(TextCase::UpperCaseRTF(""), "{\\caps }");
    EXPECT_EQ(TextCase::LowerCaseRTF("ABC \\b Bold\\b0 \\'C9T\\'C9 \\u268?\\{X\\}\\par"),
              "abc \\b bold\\b0 \\'e9t\\'e9 \\u269?\\{x\\}\\par");
    EXPECT_EQ(TextCase::LowerCaseRTF(""), "");
    EXPECT_EQ(TextCase::LowerCaseRTF("A\\"), "a\\");
}

TEST(TextCasePredicatesTest, Characters) {
    EXPECT_TRUE(TextCase::IsQuote(u""));
    EXPECT_TRUE(TextCase::IsQuote(u"'"));
    EXPECT_TRUE(TextCase::IsQuote(u"\u201C\u201D"));
    EXPECT_FALSE(TextCase::IsQuote(u"\u201D\u201C"));
    EXPECT_FALSE(TextCase::IsQuote(u"a"));
    EXPECT_FALSE(TextCase::IsAlphabet(u""));
    EXPECT_TRUE(TextCase::IsAlphabet(u"\u00e9t\u00e9"));
    EXPECT_FALSE(TextCase::IsAlphabet(u"abc12"));
    EXPECT_TRUE(TextCase::IsWhitespace(u"x("));
    EXPECT_TRUE(TextCase::IsWhitespace(u"\u201C"));
    EXPECT_FALSE(TextCase::IsWhitespace(u"x-"));
    EXPECT_FALSE(TextCase::IsWhitespace(u""));
    EXPECT_TRUE(TextCase::IsLeftQuote(u"\u201C'"));
    EXPECT_FALSE(TextCase::IsLeftQuote(u"\u201D"));
    EXPECT_FALSE(TextCase::IsLeftQuote(u""));
    TextCase tc;
    EXPECT_EQ(tc.GetTextCase(), iTextCases::tcNone);
    tc.SetTextCase(iTextCases::tcTitleCase);
    EXPECT_EQ(tc.GetTextCase(), iTextCases::tcTitleCase);
}

} // namespace
