#include "TextboxFixture.h"

#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

#include "platform/system/SystemColors.h"

#include <QTest>

namespace tests {
namespace {

struct CodedCase {
    const char* name;
    QString coded;
    QString expected; // the coded text read back; empty: the same as `coded`
    QString plain;    // what the box shows
};

class CodedTextTest : public TextboxTest, public ::testing::WithParamInterface<CodedCase> {};

// Coded text goes into the box through its runs and comes back the same way; the RTF path
// (the box's RTF converted by the parser, and the parser's RTF loaded into the box) gives the
// same coded text.
TEST_P(CodedTextTest, DirectAndRtfPathsAgree) {
    const CodedCase& c = GetParam();
    const QString expected = c.expected.isEmpty() ? c.coded : c.expected;
    box->SetTextTarn(c.coded);
    EXPECT_EQ(box->Text(), c.plain);
    EXPECT_EQ(box->TextTarn(), expected);
    EXPECT_EQ(box->RTFToTarn(Inner().TextRTF()), expected);

    Inner().SetTextRTF(box->TarnToRTF(c.coded));
    EXPECT_EQ(box->Text(), c.plain);
    EXPECT_EQ(box->TextTarn(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodedTextTest,
    ::testing::Values(
        CodedCase{"Plain", "plain text", {}, "plain text"},
        CodedCase{"Bold", "a /b1bold/b0 b", {}, "a bold b"},
        CodedCase{"Italic", "/i1it/i0", {}, "it"}, CodedCase{"Underline", "x/u1u/u0", {}, "xu"},
        CodedCase{"Strike", "/k1gone/k0 x", {}, "gone x"},
        CodedCase{"Superscript", "x/p1 2/p0", {}, "x 2"},
        CodedCase{"Subscript", "H/s12/s0O", {}, "H2O"},
        CodedCase{"Nested", "/b1/i1both/i0/b0", "/b1/i1both/b0/i0", "both"},
        CodedCase{"AltFont", "/f2mono/f0 x", {}, "mono x"},
        CodedCase{"Ignored", "/y1ign/y0 x", {}, "ign x"},
        CodedCase{"Hidden", "a /y2hid/y0", {}, "a hid"},
        CodedCase{"Note", "/y3note/y0", {}, "note"}, CodedCase{"Colour", "/y5red/y0", {}, "red"},
        CodedCase{"EscapedCode", "~/b1 literal", {}, "~/b1 literal"},
        CodedCase{"LiteralCode", "\\\\b1 literal", {}, "/b1 literal"},
        CodedCase{"Backslash", "a\\b", {}, "a\\b"}, CodedCase{"Braces", "{x}", {}, "{x}"},
        CodedCase{"NonAnsi",
                  QString::fromUtf8("caf\u00e9 \u0151 \u2014"),
                  {},
                  QString::fromUtf8("caf\u00e9 \u0151 \u2014")},
        CodedCase{"LineBreakBecomesSpace", "a/nlb", "a b", "a b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextboxTest, TextRtfKeepsBackslashText) {
    box->SetTextTarn("C:\\subdir a\\~b x\\bullet y");
    const QString rtf = box->TextRTF();
    box->SetTextTarn("");
    box->SetTextRTF(rtf);
    EXPECT_EQ(box->Text(), "C:\\subdir a\\~b x\\bullet y") << rtf.toStdString();
}

// Bold typed after a literal "~" stays bold text after a "~", however often it is read back.
TEST_F(TextboxTest, BoldTypedAfterATildeStaysBold) {
    Load("a~", 2);
    box->SetSelBold(true);
    QTest::keyClicks(&Inner(), "b");
    EXPECT_EQ(box->TextTarn(), "a~/c0/b1b/b0");
    box->SetTextTarn(box->TextTarn());
    EXPECT_EQ(box->Text(), "a~b");
    EXPECT_TRUE(Inner().Content().CharFormatAt(2).bold);
    EXPECT_EQ(box->TextTarn(), "a~/c0/b1b/b0");
}

TEST_F(TextboxTest, RevealCodesShowsCodesAsText) {
    box->SetRevealCodes(true);
    box->SetTextTarn("/b1x/b0");
    EXPECT_EQ(box->Text(), "/b1x/b0");
    EXPECT_EQ(box->TextTarn(), "/b1x/b0");
    EXPECT_FALSE(Inner().Content().CharFormatAt(3).bold);

    box->SetRevealCodes(false);
    box->SetTextTarn("/b1x/b0");
    EXPECT_EQ(box->Text(), "x");
    EXPECT_TRUE(Inner().Content().CharFormatAt(0).bold);
}

TEST_F(TextboxTest, ColourMarksShowInTheTableColours) {
    box->SetTextTarn("/y1a/y0/y2b/y0/y3c/y0");
    EXPECT_EQ(Inner().Content().CharFormatAt(0).color, box->IgnoreColor());
    EXPECT_EQ(Inner().Content().CharFormatAt(1).color, box->HideColor());
    EXPECT_EQ(Inner().Content().CharFormatAt(2).color, box->NoteColor());
}

TEST_F(TextboxTest, RtfToTarnDropsTheLastParagraphEnd) {
    EXPECT_EQ(box->RTFToTarn("{\\rtf1 abc\\par }"), "abc");
    EXPECT_EQ(box->RTFToTarn("{\\rtf1 a\\par b}"), "a b");
    EXPECT_EQ(box->RTFToTarn("{\\rtf1 abc}"), "abc");
}

TEST_F(TextboxTest, TextRtfIsEmptyInADesigner) {
    box->SetTextTarn("abc");
    box->SetUserMode(false);
    EXPECT_EQ(box->TextRTF(), "");
    box->SetTextRTF("{\\rtf1 xyz}");
    EXPECT_EQ(box->Text(), "abc");
    box->SetUserMode(true);
    EXPECT_TRUE(box->TextRTF().startsWith("{\\rtf1"));
}

TEST_F(TextboxTest, BadRtfKeepsTheContent) {
    box->SetTextTarn("keep");
    QString deep = "{\\rtf1 ";
    for (int i = 0; i < 1000; ++i)
        deep += '{';
    EXPECT_ANY_THROW(box->SetTextRTF(deep));
    EXPECT_EQ(box->Text(), "keep");
}

TEST(TextboxStatic, HexToChar) {
    struct Case {
        QString hex;
        QString expected;
    };
    const Case cases[] = {
        {"41", "A"},
        {"1f", ""},
        {"zz", ""},
        {"4A", "J"},
        {"4a", "J"},
        {"a", QString(QChar(170))},
        {"80", QString(QChar(0x20AC))},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TarnTextbox::TarnTextbox::HexToChar(c.hex), c.expected) << c.hex.toStdString();
}

TEST(TextboxStatic, ConvertSystemColorKeepsOrdinaryColours) {
    EXPECT_EQ(TarnTextbox::TarnTextbox::ConvertSystemColor(0x00123456u), 0x00123456u);
    EXPECT_EQ(TarnTextbox::TarnTextbox::ConvertSystemColor(platform::vbWindowText),
              platform::GetSysColor(8));
}

TEST_F(TextboxTest, FontAndColourLookups) {
    EXPECT_EQ(box->GetFontNameGivenFontIndex(10), "");
    EXPECT_EQ(box->GetFontIndexGivenFontName("courier new"), 2);
    EXPECT_EQ(box->GetColorIndexGivenColor(box->GetColorGivenColorIndex(3)), 3);
    EXPECT_EQ(box->GetColorIndexGivenColor(0x00ABCDEFu), -1);
}

TEST_F(TextboxTest, SetFontsAndColorsCopiesTheTables) {
    TarnTextbox::TarnIndexFonts fonts;
    TarnTextbox::TarnIndexColors colors;
    fonts.SetFont(1, "Liberation Serif");
    colors.SetColor(1, 0x00010203u);
    box->SetFontsAndColors(fonts, colors);
    fonts.SetFont(1, "Other");
    EXPECT_EQ(box->GetFontNameGivenFontIndex(1), "Liberation Serif");
    EXPECT_EQ(box->IgnoreColor(), 0x00010203u);
}

TEST_F(TextboxTest, FontSettersRaiseNoChange) {
    box->SetTextTarn("abc");
    QSignalSpy changes(box.get(), &TarnTextbox::TarnTextbox::Change);
    box->SetFontName("Courier New");
    box->SetFontSize(12);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(box->FontName(), "Courier New");
    EXPECT_FLOAT_EQ(box->FontSize(), 12.0f);
}

} // namespace
} // namespace tests
