#include "TextTestSupport.h"

#include "core/text/TarnText.h"
#include "core/text/cReplaceData.h"

#include "platform/draw/FakeSurface.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

using namespace TarnTextbox;

namespace {

const QString T = QStringLiteral("/b1abc/b0def");

} // namespace

TEST(TarnText, NewFacadeSettings) {
    TarnText t;
    EXPECT_EQ(t.DefaultFont(), "Arial");
    EXPECT_EQ(t.FontName(), "Arial");
    EXPECT_EQ(t.DefaultFontSize(), 10);
    EXPECT_EQ(t.Align(), alLeft);
    EXPECT_TRUE(t.WordWrap());
    EXPECT_TRUE(t.ShowHiddenText());
    EXPECT_FALSE(t.RevealCodes());
    EXPECT_FALSE(t.IgnoreColors());
    EXPECT_EQ(t.ForeColor(), 0u);
    EXPECT_EQ(t.GetTarnText(), "");
    t.SetFontName("Times New Roman");
    EXPECT_EQ(t.DefaultFont(), "Times New Roman");
    t.SetFontSize(12);
    EXPECT_EQ(t.DefaultFontSize(), 12);
    t.SetLabeled(3);
    EXPECT_EQ(t.Labeled(), 3);
}

TEST(TarnText, SharedObjectsAndCopiedTables) {
    TarnText t;
    EXPECT_EQ(t.StyleDecoderObj(), t.StyleDecoderObj());
    t.StyleDecoderObj()->SetTarnText("/i1x/i0");
    EXPECT_EQ(t.GetTarnText(), "/i1x/i0");
    TarnIndexFonts fonts;
    t.SetFonts(fonts);
    fonts.SetFont(2, "Changed");
    EXPECT_EQ(t.Fonts()->Font(2), "Courier New");
    t.Fonts()->SetFont(2, "Georgia");
    platform::FakeSurface canvas;
    t.SetCanvas(&canvas);
    t.WriteParagraph("/f2x", 0, 0, 1000, 1000, 0, 0);
    EXPECT_EQ(canvas.Log().at(0).font.name, "Georgia");
    EXPECT_EQ(t.UpperCase("abc", 0, -1), "ABC");
    EXPECT_EQ(t.GetTarnText(), "/i1x/i0");
}

TEST(TarnText, LeftAndRight) {
    struct Case {
        bool left;
        int length;
        const char* result;
        int adjusted;
    };
    const Case cases[] = {
        {true, 2, "/b1ab/b0", 2},
        {true, 0, "", 0},
        {true, 6, "/b1abc/b0def", 6},
        {true, -3, "", 0},
        {true, 20, "/b1abc/b0def", 12},
        {false, 4, "/b1c/b0def", 4},
        {false, 0, "", 0},
        {false, 6, "/b1abc/b0def", 6},
        {false, 9, "/b1abc/b0def", 9},
        {false, -1, "", 0},
    };
    TarnText t;
    for (const Case& c : cases) {
        int length = c.length;
        EXPECT_EQ(c.left ? t.LeftStr(T, length) : t.RightStr(T, length), c.result)
            << c.left << " " << c.length;
        EXPECT_EQ(length, c.adjusted);
    }
}

TEST(TarnText, MidStuffAndPlainText) {
    TarnText t;
    EXPECT_EQ(t.MidStr(T, 3, 2), "/b1c/b0d");
    EXPECT_EQ(t.MidStr(T, 3, -1), "/b1c/b0def");
    for (const auto& [offset, length] : {std::pair{0, 2}, {3, 0}, {3, -2}, {9, 1}})
        EXPECT_EQ(t.MidStr(T, offset, length), "") << offset << " " << length;
    EXPECT_EQ(t.Stuff(T, 2, 1, "X"), "/b1a/b0X/b1c/b0def");
    EXPECT_EQ(t.Stuff(T, 7, 0, "X"), "/b1abc/b0defX");
    EXPECT_EQ(t.Stuff(T, 1, 0, "X"), "X/b1abc/b0def");
    iStyle style;
    style.SetItalic(true);
    EXPECT_EQ(t.Stuff("ab", 2, 0, "X", &style), "a/i1X/i0b");
    EXPECT_FALSE(style.Italic());
    EXPECT_EQ(t.PlainText(T), "abcdef");
}

TEST(TarnText, StuffWithStyleDataKeepsTheReplacedCharactersFormat) {
    TarnText t;
    cReplaceData keep;
    EXPECT_EQ(t.StuffWithStyleData(T, 2, 1, "X", keep), "/b1aXc/b0def");
    EXPECT_EQ(t.StuffWithStyleData(T, 1, 3, "X", keep), "/b1X/b0def");
    EXPECT_EQ(t.StuffWithStyleData(T, 5, 1, "X", keep), "/b1abc/b0dXf");
    EXPECT_EQ(t.StuffWithStyleData(T, 7, 0, "X", keep), "/b1abc/b0defX");
    cReplaceData given;
    given.DontChangeStyle = given.DontChangeFont = given.DontChangeColor = false;
    given.Bold = given.Italic = true;
    given.FontID = 2;
    given.ColorID = 4;
    EXPECT_EQ(t.StuffWithStyleData("ab", 2, 1, "X", given), "a/b1/i1/y4/f2X/f0/y0/i0/b0");
}

TEST(TarnText, Search) {
    TarnText t;
    EXPECT_EQ(t.InString(T, "cd", -1), 3);
    EXPECT_EQ(t.InString(T, "c/b1d", -1), 3);
    EXPECT_EQ(t.InString(T, "b0", -1), 0);
    EXPECT_EQ(t.InString(T, "/b1", -1), 1);
    EXPECT_EQ(t.InString("", "", -1), 0);
    EXPECT_EQ(t.InString(T, "CD", 0), 0);
    EXPECT_EQ(t.InString(T, "CD", 1), 3);
    EXPECT_EQ(t.InStringRev("abab", "ab", -1), 3);
    try {
        t.InString(T, "c", 2);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), platform::errInvalidProcedureCall);
    }
}

TEST(TarnText, Split) {
    TarnText t;
    EXPECT_EQ(t.Split("a;b;", ";"), QStringList({"a", "b"}));
    EXPECT_EQ(t.Split(";a", ";"), QStringList({"", "a"}));
    EXPECT_EQ(t.Split("abc", ";"), QStringList({"abc"}));
    EXPECT_EQ(t.Split("", ";"), QStringList());
    EXPECT_EQ(t.Split("/b1a; b/b0", "; "), QStringList({"/b1a/b0", "/b1b/b0"}));
    EXPECT_EQ(t.Split("a;b", ""), QStringList({"a;b"}));
}

TEST(TarnText, CompareIsSymmetric) {
    TarnText t;
    EXPECT_TRUE(t.Compare("/b1ab/b0", "/b1ab/b0"));
    EXPECT_FALSE(t.Compare("ab", "abc"));
    EXPECT_FALSE(t.Compare("abc", "ab"));
    EXPECT_TRUE(t.Compare("/b1a/b1b/b0", "/b1ab/b0"));
    EXPECT_TRUE(t.Compare("/b1ab/b0", "/b1a/b1b/b0"));
}

TEST(TarnText, ToggleTextAttribute) {
    struct Case {
        const char* loaded;
        TextAttributes attr;
        int start, length;
        const char* result;
    };
    const Case cases[] = {
        {"/b1abc/b0def", taBold, 1, 0, "abcdef"},
        {"abc/b1def/b0", taBold, 1, 0, "/b1abcdef/b0"},
        {"/f2abc/f0def", taFont2, 1, 0, "abcdef"},
        {"/f2abc/f0def", taFont3, 1, 0, "/f3abcdef/f0"},
        {"/b1/y2a/y0/b0", taPlain, 1, 0, "a"},
        {"abc", TextAttributes(40), 1, 0, "abc"},
        {"abcdef", taItalic, 2, 3, "a/i1bcd/i0ef"},
        {"abcdef", taHide, 2, 3, "a/y2bcd/y0ef"},
        {"abcdef", taUppercase, 2, 3, "aBCDef"},
        {"abc def", taUppercase, 1, 0, "ABC DEF"},
        {"The APPLE", taLowercase, 1, 0, "the apple"},
        {"The APPLE", taChangecase, 1, 0, "tHE apple"},
        {"the apple of pie", taTitleCase, 1, 0, "The Apple of Pie"},
        {"the apple", taFirstToUpper, 1, 0, "The apple"},
        {"The APPLE", taFirstToLower, 1, 0, "the APPLE"},
    };
    for (const Case& c : cases) {
        TarnText t;
        t.SetTarnText(c.loaded);
        t.ToggleTextAttribute(c.attr, c.start, c.length);
        EXPECT_EQ(t.GetTarnText(), c.result) << c.loaded << " " << int(c.attr);
    }
    TarnText empty;
    empty.ToggleTextAttribute(taBold, 1, 0);
    EXPECT_EQ(empty.GetTarnText(), "");
}

TEST(TarnText, MeasuresAndDrawsThroughItsDrawingObject) {
    TarnText t;
    platform::FakeSurface canvas;
    t.SetCanvas(&canvas);
    EXPECT_EQ(t.LenStr("/b1ab/b0"), 2);
    EXPECT_EQ(t.fmtTextWidth("ab", 1000), 200);
    EXPECT_EQ(t.LineCount("aa bb", 300, 0), 2);
    EXPECT_EQ(t.WriteParagraph("aaaa bbbb", 0, 0, 300, 500, 0, 0), "bbbb");
    EXPECT_EQ(t.TextHeight(""), 200); // in the font the paragraph left on the canvas
    EXPECT_EQ(t.LinesPrinted(), 2);
}
