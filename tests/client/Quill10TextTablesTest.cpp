// The client library's styled-text classes: their records, views, collections and string
// operations, case by case.

#include "client/Quill10.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quill10;

namespace {

const QString kTag = QStringLiteral("<Font:Rec>");

QString Record(const QStringList& fields) {
    return fields.join(kTag);
}

QString Describe(const TextStyle& style) {
    return QStringLiteral("%1 b%2 i%3 u%4 c%5 k%6 f%7 y%8 p%9 s%10 t%11")
        .arg(style.Name())
        .arg(style.Bold())
        .arg(style.Italic())
        .arg(style.Underline())
        .arg(style.SmallCaps())
        .arg(style.StrikeThru())
        .arg(style.FontID())
        .arg(style.ColorID())
        .arg(style.Superscript())
        .arg(style.Subscript())
        .arg(style.Unicode());
}

} // namespace

TEST(TextStyleRecord, ReadsAndWritesElevenFieldsWithoutSize) {
    TextStyle fresh;
    EXPECT_EQ(fresh.All(), Record({"Arial Unicode MS", "False", "False", "False", "False", "False",
                                   "0", "0", "False", "False", "False"}));

    struct Case {
        const char* name;
        QString record;
        QString expected;
    };
    // Each case starts from a style that is bold in font 4.
    const Case cases[] = {
        {"name only", "Times New Roman", "Times New Roman b1 i0 u0 c0 k0 f4 y0 p0 s0 t0"},
        {"eleven fields",
         Record({"Courier", "False", "True", "true", "FALSE", "-1", "2", "3", "0", "1", "True"}),
         "Courier b0 i1 u1 c0 k1 f2 y3 p0 s1 t1"},
        // The program's record carries the size second: each later field lands one place off.
        {"twelve fields with a size",
         Record({"Arial", "10", "False", "True", "False", "False", "False", "2", "3", "False",
                 "False", "True"}),
         "Arial b1 i0 u1 c0 k0 f4 y2 p1 s0 t0"},
        {"a word that is no Boolean",
         Record({"X", "maybe", "True", "", "", "", "7", "x", "", "", ""}),
         "X b1 i1 u0 c0 k0 f7 y0 p0 s0 t0"},
        {"numbers beyond 16 bits", Record({"Y", "", "", "", "", "", "70000", "-32769"}),
         "Y b1 i0 u0 c0 k0 f4 y0 p0 s0 t0"},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.SetBold(true);
        style.SetFontID(4);
        style.SetAll(c.record);
        EXPECT_EQ(Describe(style), c.expected) << c.name;
    }

    TextStyle bold;
    bold.SetBold(true);
    bold.SetFontID(2);
    TextStyle copy;
    copy.SetAll(bold.All());
    EXPECT_EQ(Describe(copy), Describe(bold));
    bold.Initialize();
    EXPECT_EQ(bold.All(), fresh.All());
}

TEST(TextStyleViews, IgnoredHiddenAndNoteAreViewsOfTheColour) {
    struct Case {
        int colour;
        void (*change)(TextStyle&);
        int expected;
    };
    const Case cases[] = {
        {3, [](TextStyle& s) { s.SetHidden(false); }, 0},
        {5, [](TextStyle& s) { s.SetIgnored(false); }, 0},
        {5, [](TextStyle& s) { s.SetIgnored(true); }, 1},
        {1, [](TextStyle& s) { s.SetHidden(true); }, 2},
        {2, [](TextStyle&) {}, 2},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.SetColorID(c.colour);
        c.change(style);
        EXPECT_EQ(style.ColorID(), c.expected);
        EXPECT_EQ(style.Ignored(), c.expected == 1);
        EXPECT_EQ(style.Hidden(), c.expected == 2);
        EXPECT_EQ(style.Note(), c.expected == 3);
    }
}

TEST(StyledTextStrings, EdgeCasesOfTheStringOperations) {
    StyledText text;
    const QString bold = "/b1abc/b0";
    EXPECT_EQ(text.LenStr(bold), 3);
    EXPECT_EQ(text.PlainStr(bold), "abc");

    struct Case {
        const char* name;
        std::function<QString(StyledText&)> call;
        QString expected;
    };
    const Case cases[] = {
        {"Left 0",
         [](StyledText& t) {
             int n = 0;
             return t.LeftStr("/b1abc/b0 de", n);
         },
         ""},
        {"Left 2",
         [](StyledText& t) {
             int n = 2;
             return t.LeftStr("/b1abc/b0 de", n);
         },
         "/b1ab/b0"},
        {"Left beyond",
         [](StyledText& t) {
             int n = 50;
             return t.LeftStr("/b1abc/b0 de", n);
         },
         "/b1abc/b0 de"},
        {"Right 0",
         [](StyledText& t) {
             int n = 0;
             return t.RightStr("/b1abc/b0 de", n);
         },
         ""},
        {"Right 4",
         [](StyledText& t) {
             int n = 4;
             return t.RightStr("/b1abc/b0 de", n);
         },
         "/b1c/b0 de"},
        // Shorter than the coded text, at least the plain length: the whole text.
        {"Right all",
         [](StyledText& t) {
             int n = 5;
             return t.RightStr("/b1abc/b0", n);
         },
         "/b1abc/b0"},
        {"Mid to the end", [](StyledText& t) { return t.MidStr("/b1abc/b0de", 1, -1); },
         "/b1abc/b0de"},
        {"Mid from 0", [](StyledText& t) { return t.MidStr("/b1abc/b0de", 0, 2); }, ""},
        {"Mid 3 for 2", [](StyledText& t) { return t.MidStr("/b1abc/b0de", 3, 2); }, "/b1c/b0d"},
        {"Mid length -2", [](StyledText& t) { return t.MidStr("abc", 1, -2); }, ""},
        {"Stuff in front", [](StyledText& t) { return t.StuffStr("/i1xy/i0", 1, 0, "A", nullptr); },
         "A/i1xy/i0"},
        {"Stuff past the end",
         [](StyledText& t) { return t.StuffStr("/i1xy/i0", 9, 0, "A", nullptr); }, "/i1xy/i0A"},
        {"Stuff replaces",
         [](StyledText& t) { return t.StuffStr("/i1wxyz/i0", 2, 2, "A", nullptr); },
         "/i1w/i0A/i1z/i0"},
        {"Insert into empty", [](StyledText& t) { return t.InsertStr("", 0, "/b1x/b0"); },
         "/b1x/b0"},
        {"Insert inside bold", [](StyledText& t) { return t.InsertStr("/b1abc/b0", 1, "X"); },
         "/b1aXbc/b0"},
        {"Insert on a boundary", [](StyledText& t) { return t.InsertStr("/b1ab/b0cd", 2, "X"); },
         "/b1abX/b0cd"},
        {"Insert at the start", [](StyledText& t) { return t.InsertStr("/b1ab/b0cd", 0, "X"); },
         "/b1Xab/b0cd"},
        {"Insert at the end", [](StyledText& t) { return t.InsertStr("/b1ab/b0cd", 4, "X"); },
         "/b1ab/b0cdX"},
        {"Leading punctuation",
         [](StyledText& t) { return t.RemoveLeadingPunctuationStr(", (/b1a/b0.", " ,("); },
         "/b1a/b0."},
        {"Trailing punctuation",
         [](StyledText& t) { return t.RemoveTrailingPunctuationStr("/b1a/b0. ,", " ,."); },
         "/b1a/b0"},
    };
    for (const Case& c : cases) {
        StyledText fresh;
        EXPECT_EQ(c.call(fresh), c.expected) << c.name;
    }

    int negative = -3;
    EXPECT_EQ(text.LeftStr("abc", negative), "");
    EXPECT_EQ(negative, 0);
    int longer = 99;
    EXPECT_EQ(text.RightStr("/b1abc/b0", longer), "/b1abc/b0");
    EXPECT_EQ(longer, 9); // cut to the coded length

    EXPECT_EQ(text.SplitStr("a,/b1b/b0,", ","), QStringList({"a", "/b1b/b0"}));
    EXPECT_EQ(text.SplitStr(",a,,b", ","), QStringList({"", "a", "", "b"}));
    EXPECT_EQ(text.SplitStr("", ","), QStringList());
    EXPECT_EQ(text.SplitStr("a,b", ""), QStringList({"a,b"}));

    EXPECT_EQ(text.InString("/b1Abc/b0abc", "bc", 0), 2);
    EXPECT_EQ(text.InStringRev("/b1Abc/b0abc", "BC", 1), 5);
    EXPECT_EQ(text.InString("/b1Abc/b0", "x", 0), 0);
    // The object holds the searched text's runs.
    EXPECT_EQ(text.SegmentCount(), 1);
}

// Wrapping inserted text in a style's codes takes the closing codes from a copy: the caller's
// style keeps its attributes and name.
TEST(StyledTextStrings, StuffLeavesTheCallersStyleAsItWas) {
    StyledText text;
    TextStyle style;
    style.SetBold(true);
    style.SetFontID(3);
    style.SetName("Garamond");
    EXPECT_EQ(text.StuffStr("ab", 2, 0, "X", &style), "a/b1/f3X/f0/b0b");
    EXPECT_TRUE(style.Bold());
    EXPECT_EQ(style.FontID(), 3);
    EXPECT_EQ(style.Name(), "Garamond");
}

// Positions and counts are full integers: nothing stops or fails at 32,767.
TEST(StyledTextStrings, PositionsAndCountsGoBeyondSixteenBits) {
    StyledText text;
    const QString longText = "/b1" + QString(40000, u'a') + "/b0z";
    EXPECT_EQ(text.LenStr(longText), 40001);
    EXPECT_EQ(text.InString(longText, "z", 0), 40001);
    EXPECT_EQ(text.InStringRev(longText, "a", 0), 40000);
    EXPECT_EQ(text.StuffStr(longText, 40001, 1, "y", nullptr),
              "/b1" + QString(40000, u'a') + "/b0y");
    EXPECT_EQ(text.MidStr(longText, 39999, 3), "/b1aa/b0z");

    QString words;
    for (int i = 0; i < 20000; ++i)
        words += "ab ";
    text.SetTarnText(words);
    EXPECT_EQ(text.SegmentCount(), 40000);
    EXPECT_EQ(text.WordCount(), 40000);
}

TEST(StyledTextState, NewLoadedAndReplacedContent) {
    StyledText fresh;
    EXPECT_EQ(fresh.TarnText(), "");
    EXPECT_EQ(fresh.Text(), "");
    for (int flags = dfNormal; flags <= dfPlainNoHidden; ++flags)
        EXPECT_EQ(fresh.GetTarnText(eDecoderFlags(flags)), "") << flags;
    EXPECT_EQ(fresh.SegmentCount(), 0);
    EXPECT_EQ(fresh.WordCount(), 0);

    StyledText text;
    text.SetTarnText("a b");
    text.SetTarnText("");
    EXPECT_EQ(text.SegmentCount(), 0);
    EXPECT_EQ(text.WordCount(), 0);

    text.SetTarnText("one two");
    EXPECT_EQ(text.LenStr("/b1ab/b0 cd"), 5);
    EXPECT_EQ(text.SegmentCount(), 2); // format boundaries only
    EXPECT_EQ(text.WordCount(), 0);

    text.SetTarnText("x y");
    text.SegmentStyle(3)->SetBold(true);
    EXPECT_EQ(text.TarnText(), "x /b1y/b0");
    text.SetTarnText("a/y3note/y0b");
    EXPECT_EQ(text.TarnTextv6(), "ab");

    EXPECT_THROW(text.SegmentText(9), std::out_of_range);
    EXPECT_THROW(text.WordSegment(9, 1), std::out_of_range);
    EXPECT_THROW(text.WordSegmentIndex(9, 1), std::out_of_range);
    EXPECT_EQ(text.WordSegmentCount(9), 0);
    EXPECT_EQ(text.WordText(9), "");
    EXPECT_EQ(text.SegmentStyle(9), nullptr);

    // A value that does not convert changes nothing and raises nothing.
    text.SetTarnText("ab");
    text.ApplyAttributeToSegmentedText(aBold, QVariant(QStringLiteral("maybe")));
    EXPECT_EQ(text.TarnText(), "ab");
    text.ApplyAttributeToSegmentedText(aBold, QVariant(true));
    EXPECT_EQ(text.TarnText(), "/b1ab/b0");
}

TEST(SegmentCollectionClient, CopiesStylesAndThrowsForPositionsItDoesNotHold) {
    SegmentCollection runs;
    TextStyle style;
    style.SetItalic(true);
    const auto first = runs.Add("a", style);
    const auto second = runs.Add("b", style);
    style.SetItalic(false);
    EXPECT_TRUE(first->Style()->Italic());
    EXPECT_TRUE(second->Style()->Italic());
    first->Style()->SetBold(true);
    EXPECT_FALSE(second->Style()->Bold());

    runs.InsertBefore("0", style, 1);
    runs.InsertAfter("c", style, 3);
    QString order;
    for (const std::shared_ptr<Segment> run : runs.NewEnum())
        order += run->Text();
    EXPECT_EQ(order, "0abc");
    EXPECT_EQ(runs.IndexOf(*second), 3);
    EXPECT_EQ(runs.IndexOf(*runs.Item(4)), 4);

    SegmentCollection others;
    const auto foreign = others.Add("a", style);
    EXPECT_EQ(runs.IndexOf(*foreign), 0);
    Segment loose;
    EXPECT_EQ(runs.IndexOf(loose), 0);
    EXPECT_EQ(loose.Style()->Name(), "Arial Unicode MS");

    for (int bad : {0, 5, -1}) {
        EXPECT_THROW(runs.Item(bad), std::out_of_range) << bad;
        EXPECT_THROW(runs.Remove(bad), std::out_of_range) << bad;
        EXPECT_THROW(runs.InsertBefore("x", style, bad), std::out_of_range) << bad;
        EXPECT_THROW(runs.InsertAfter("x", style, bad), std::out_of_range) << bad;
    }
    EXPECT_EQ(runs.Count(), 4);
    runs.Remove(1);
    EXPECT_EQ(runs.Item(1)->Text(), "a");
    runs.Clear();
    EXPECT_EQ(runs.Count(), 0);
}

TEST(WordClient, RunsOfAWord) {
    Word word;
    EXPECT_EQ(word.SegmentCount(), 0);
    EXPECT_THROW(word.Segment(1), std::out_of_range);
    Segment a, b;
    a.SetText("ab");
    b.SetText("cd");
    word.AppendSegment(a);
    word.AppendSegment(b);
    EXPECT_EQ(word.Text(), "abcd");
    word.SetSegment(1, b);
    EXPECT_EQ(word.Text(), "cdcd");

    StyledText text;
    text.SetTarnText("one /b1t/b0wo");
    const auto words = text.Words();
    EXPECT_EQ(words->Count(), 3);
    EXPECT_EQ(words->Item(3)->SegmentCount(), 2);
    EXPECT_EQ(words->Segment(3)->Text(), "t");
    EXPECT_EQ(words->Segment(9), nullptr);
    EXPECT_THROW(words->Item(4), std::out_of_range);
    QString order;
    for (const std::shared_ptr<Word> w : words->NewEnum())
        order += w->Text() + u'|';
    EXPECT_EQ(order, "one| |two|");
    // The words' runs are the text's own runs.
    EXPECT_EQ(text.Segments()->IndexOf(*words->Item(3)->Segment(2)), 4);
}

TEST(TextCaseClient, CaseChangesKeepTheCodes) {
    TextCase cases;
    EXPECT_EQ(cases.GetTextCase(), tcNone);
    cases.SetTextCase(tcTitleCase);
    EXPECT_EQ(cases.GetTextCase(), tcTitleCase);
    EXPECT_EQ(cases.IgnoredWordList(), "a,against,as,at,before,between,by,during,for,from,in,"
                                       "into,of,on,the,to,under,with,within");
    EXPECT_EQ(TextCase::UpperCaseRTF("word"), "{\\caps word}");
    EXPECT_EQ(cases.UpperCase("/b1ab/b0cd", 1, 2), "/b1aB/b0Cd");
    EXPECT_EQ(cases.LowerCase("AB/i1CD/i0", 0, -1), "ab/i1cd/i0");
    EXPECT_EQ(cases.ChangeCase("aB", 0, -1), "Ab");
    EXPECT_EQ(cases.AutoTitleCase("history of the /b1world/b0", true),
              "History of the /b1World/b0");
    EXPECT_EQ(cases.InitialCap("/i1word/i0"), "/i1Word/i0");
    EXPECT_TRUE(TextCase::IsAlphabet("abc"));
    EXPECT_FALSE(TextCase::IsAlphabet("ab1"));
    EXPECT_TRUE(TextCase::IsQuote("\u201C"));
    EXPECT_TRUE(TextCase::IsWhitespace("a ("));
}

TEST(cReplaceDataClient, RecordWithStrikeoutAndColourViews) {
    cReplaceData data;
    const QString tag = QStringLiteral("<Repl:Data>");
    const QString initial = QStringList({"True", "True", "True", "False", "False", "False", "False",
                                         "False", "False", "0", "0"})
                                .join(tag);
    EXPECT_EQ(data.All(), initial);
    data.SetStrikeout(true);
    data.SetDontChangeFont(false);
    data.SetFontID(4);
    data.SetHidden(true);
    EXPECT_EQ(data.All(), QStringList({"True", "False", "True", "False", "False", "False", "True",
                                       "False", "False", "4", "2"})
                              .join(tag));
    cReplaceData copy;
    copy.SetAll(data.All());
    EXPECT_TRUE(copy.Strikeout());
    EXPECT_TRUE(copy.Hidden());
    EXPECT_FALSE(copy.Note());
    copy.SetNote(true);
    EXPECT_EQ(copy.ColorID(), 3);
    copy.SetIgnored(false);
    EXPECT_EQ(copy.ColorID(), 0);
    copy.SetAll(QStringList({"x", "False", "", "True"}).join(tag));
    EXPECT_TRUE(copy.DontChangeStyle()); // "x" converts to nothing
    EXPECT_FALSE(copy.DontChangeFont());
    EXPECT_TRUE(copy.Bold());
    copy.Initialize();
    EXPECT_EQ(copy.All(), initial);
}
