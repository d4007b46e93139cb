#include "TextboxFixture.h"

#include "tests/support/ErrorNumberOf.h"

#include "platform/system/SystemColors.h"

#include <functional>

namespace tests {
namespace {

struct CaretCase {
    const char* name;
    QString coded;
    int caret;
    int expected;
    bool recognizeCRLF = false;
    bool multiline = false;
};

class SelStartTarnTest : public TextboxTest, public ::testing::WithParamInterface<CaretCase> {};

TEST_P(SelStartTarnTest, MapsTheCaretToTheCodedPosition) {
    const CaretCase& c = GetParam();
    box->SetMultiline(c.multiline || c.recognizeCRLF);
    if (c.recognizeCRLF) {
        box->SetRecognizeCRLF(true);
        box->SetConvertNLToSpace(false);
    }
    Load(c.coded, c.caret);
    ASSERT_EQ(box->SelStart(), c.caret);
    EXPECT_EQ(box->SelStartTarn(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Walk, SelStartTarnTest,
    ::testing::Values(CaretCase{"AtStart", "/b1ab/b0", 0, 0},
                      CaretCase{"AfterFirstCodedChar", "/b1ab/b0", 1, 4},
                      CaretCase{"EndBeforeOffCodes", "/b1ab/b0", 2, 5},
                      CaretCase{"CodesBetween", "a/i1b/i0c", 2, 5},
                      CaretCase{"AfterLiteralCode", "\\\\b1x", 3, 4},
                      CaretCase{"AfterLiteralCodeChar", "\\\\b1x", 4, 5},
                      CaretCase{"AfterLineBreak", "a/nlb", 3, 4, true},
                      CaretCase{"LineBreakAsSpace", "a b", 2, 2},
                      CaretCase{"AfterLineBreakAsSpace", "a/nlb", 3, 2, false, true},
                      CaretCase{"BoldAfterLineBreak", "a/nl/b1b/b0", 4, 8, true},
                      CaretCase{"EscapedCode", "a~/b1b", 3, 3},
                      CaretCase{"TildeBeforeBold", "a~/c0/b1b/b0", 3, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextboxTest, SelLengthTarnIsTheBoxLength) {
    Load("a/b1bc/b0d", 1, 2);
    EXPECT_EQ(box->SelLengthTarn(), 2);
    EXPECT_EQ(box->SelTextTarn(), "/b1bc/b0");
}

TEST_F(TextboxTest, MixedSelectionsReadNoSingleValue) {
    Load("/b1/i1ab/i0/b0cd/f2e/f0/y2f/y0", 1, 2);
    EXPECT_FALSE(box->SelBold());
    EXPECT_FALSE(box->SelItalic());
    Load("/b1/i1ab/i0/b0cd/f2e/f0/y2f/y0", 0, 2);
    EXPECT_TRUE(box->SelBold());
    EXPECT_TRUE(box->SelItalic());
    box->SetSelStart(3);
    box->SetSelLength(2);
    EXPECT_EQ(box->SelFontName(), "");
    box->SetSelStart(4);
    box->SetSelLength(2);
    EXPECT_EQ(box->SelColor(), 0u);
    EXPECT_FALSE(box->SelHide());
    box->SetSelStart(5);
    box->SetSelLength(1);
    EXPECT_TRUE(box->SelHide());
}

TEST_F(TextboxTest, SettingAMixedAttributeFormatsAll) {
    Load("a/b1b/b0c", 0, 3);
    EXPECT_FALSE(box->SelBold());
    box->SetSelBold(true);
    EXPECT_TRUE(box->SelBold());
    EXPECT_EQ(box->TextTarn(), "/b1abc/b0");
}

TEST_F(TextboxTest, AttributeWithNothingSelectedAppliesToTypedText) {
    Load("ab", 1);
    box->SetSelBold(true);
    Inner().insertPlainText("X");
    EXPECT_EQ(box->TextTarn(), "a/b1X/b0b");
}

TEST_F(TextboxTest, SuperscriptAndSubscriptUseTheExactOffset) {
    Load("abc", 0, 3);
    box->SetSelSuperscript(true);
    EXPECT_EQ(box->SelCharOffset(), 45);
    EXPECT_TRUE(box->SelSuperscript());
    box->SetSelSubscript(false);
    EXPECT_EQ(box->SelCharOffset(), 0);
    box->SetSelSubscript(true);
    EXPECT_TRUE(box->SelSubscript());
    EXPECT_EQ(box->TextTarn(), "/s1abc/s0");
}

TEST_F(TextboxTest, ColourMarks) {
    Load("/y2ab/y0", 0, 2);
    box->SetSelIgnore(true);
    EXPECT_TRUE(box->SelIgnore());
    EXPECT_EQ(box->TextTarn(), "/y1ab/y0");
    box->SetSelIgnore(false);
    EXPECT_EQ(box->SelColor(), platform::ResolveColor(box->ForeColor()));
    EXPECT_EQ(box->TextTarn(), "ab");
}

TEST_F(TextboxTest, SelColorTakesOnlyThePlainOrTableColours) {
    Load("ab", 0, 2);
    QSignalSpy changes(box.get(), &TarnTextbox::TarnTextbox::Change);
    box->SetSelColor(0x00ABCDEFu);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(box->TextTarn(), "ab");
    box->SetSelColor(box->GetColorGivenColorIndex(5));
    EXPECT_EQ(box->TextTarn(), "/y5ab/y0");
    box->SetSelColor(platform::vbWindowText); // the plain colour, given as a system colour
    EXPECT_EQ(box->TextTarn(), "ab");
}

TEST_F(TextboxTest, SelFontNameTakesTheTableSpelling) {
    Load("ab", 0, 2);
    box->SetSelFontName("COURIER NEW");
    EXPECT_EQ(box->SelFontName(), "Courier New");
    QSignalSpy changes(box.get(), &TarnTextbox::TarnTextbox::Change);
    box->SetSelFontName("No Such Font");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(box->SelFontName(), "Courier New");
}

TEST_F(TextboxTest, SelPlainClearsEverything) {
    Load("/b1/i1/u1/k1/p1/f2/y3ab/y0/f0/p0/k0/u0/i0/b0", 0, 2);
    box->SelPlain();
    EXPECT_EQ(box->TextTarn(), "ab");
}

TEST_F(TextboxTest, EachFormattingSetterRaisesOneChange) {
    using Setter = std::function<void(TarnTextbox::TarnTextbox&)>;
    const std::pair<const char*, Setter> setters[] = {
        {"SelBold", [](auto& b) { b.SetSelBold(true); }},
        {"SelItalic", [](auto& b) { b.SetSelItalic(true); }},
        {"SelUnderline", [](auto& b) { b.SetSelUnderline(true); }},
        {"SelStrikeOut", [](auto& b) { b.SetSelStrikeOut(true); }},
        {"SelSuperscript", [](auto& b) { b.SetSelSuperscript(true); }},
        {"SelSubscript", [](auto& b) { b.SetSelSubscript(true); }},
        {"SelCharOffset", [](auto& b) { b.SetSelCharOffset(30); }},
        {"SelIgnore", [](auto& b) { b.SetSelIgnore(true); }},
        {"SelHide", [](auto& b) { b.SetSelHide(true); }},
        {"SelNote", [](auto& b) { b.SetSelNote(true); }},
        {"SelColor", [](auto& b) { b.SetSelColor(b.GetColorGivenColorIndex(4)); }},
        {"SelFontName", [](auto& b) { b.SetSelFontName("Symbol"); }},
        {"SelPlain", [](auto& b) { b.SelPlain(); }},
    };
    for (const auto& [name, set] : setters) {
        Load("/b1a/b0bc", 0, 3);
        QSignalSpy changes(box.get(), &TarnTextbox::TarnTextbox::Change);
        set(*box);
        EXPECT_EQ(changes.count(), 1) << name;
    }
    Load("abc", 0, 3);
    QSignalSpy changes(box.get(), &TarnTextbox::TarnTextbox::Change);
    box->SetSelAlignment(platform::rtfCenter);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(box->SelAlignment(), platform::rtfCenter);
}

TEST_F(TextboxTest, SelTextSelectsWhatItInserted) {
    Load("/b1abc/b0", 1, 1);
    box->SetSelText("12345");
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelLength(), 5);
    EXPECT_EQ(box->Text(), "a12345c");
    EXPECT_EQ(box->TextTarn(), "/b1a12345c/b0");

    // The single-line box takes a line break as a space, and selects what it took.
    box->SetSelText("x\r\ny");
    EXPECT_EQ(box->Text(), "ax yc");
    EXPECT_EQ(box->SelLength(), 3);
}

TEST_F(TextboxTest, SelTextTarnReplacesTheSelection) {
    Load("abc", 1, 1);
    box->SetSelTextTarn("/i1X/i0");
    EXPECT_EQ(box->TextTarn(), "a/i1X/i0c");
}

TEST(TextboxStatic, CodeUtilities) {
    using TarnTextbox::TarnTextbox;
    EXPECT_TRUE(TarnTextbox::IsStartCode("/f3"));
    EXPECT_FALSE(TarnTextbox::IsStopCode("/f3"));
    EXPECT_TRUE(TarnTextbox::IsStopCode("/b0"));
    EXPECT_FALSE(TarnTextbox::IsStartCode("/nl"));
    EXPECT_FALSE(TarnTextbox::IsStopCode("/nl"));
    EXPECT_EQ(TarnTextbox::Stuff("abc", 1, 0, "X"), "Xabc");
    EXPECT_EQ(TarnTextbox::Stuff("abcdef", 2, 3, "X"), "aXef");
    EXPECT_EQ(TarnTextbox::Stuff("abc", 4, 0, "X"), "abcX");
    EXPECT_EQ(ErrorNumberOf([] { TarnTextbox::Stuff("abc", 0, 0, "X"); }), 5);
    EXPECT_EQ(ErrorNumberOf([] { TarnTextbox::Stuff("abc", 2, 3, "X"); }), 5);
}

} // namespace
} // namespace tests
