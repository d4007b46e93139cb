// The conversion of coded text into each output format's codes, and the text routines around it.
#include "GalleyFixture.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

struct ConversionCase {
    const char* name;
    OutputFormats format;
    QString input;
    QString expected;
};

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesTheFormatsCodes) {
    const ConversionCase& c = GetParam();
    GalleyEngine engine;
    iDocumentInfo document;
    document.LoadPreset(c.format);
    document.SetOutputFormat(c.format);
    engine.SetConfig_DocumentInfo(document);
    engine.State().mOutputMode = omPrint;
    engine.State().mNewLine = QStringLiteral("\r\n");
    QByteArray bytes;
    bool utf8 = false;
    const QString converted = engine.ConvertFormatting(c.input);
    EXPECT_EQ(QString::fromLatin1(engine.Codes().EncodeFile(converted, utf8)), c.expected);
}

const ConversionCase kConversions[] = {
    // RTF: the text's own special characters are escaped before any control word is written.
    {"RtfSpecials", PresetRTF, "a{b}c\\d", "a\\{b\\}c\\\\d"},
    {"RtfAnsi", PresetRTF, QString::fromUtf8("Caf\u00e9"), "Caf\\'e9"},
    {"RtfBeyondAnsi", PresetRTF, QString::fromUtf8("\u6771\u4eac x"), "\\u26481?\\u20140? x"},
    {"RtfPairs", PresetRTF, "/b1one/b0 and /b1two/b0", "\\b1 one\\b0  and \\b1 two\\b0 "},
    {"RtfUnpaired", PresetRTF, "/b1plain", "plain"},
    {"RtfFont", PresetRTF, "/f2word/f0", "{\\f22 word}"},
    {"RtfSmallCaps", PresetRTF, "/c1Ugli/c0 fruit", "\\scaps1 Ugli\\scaps0  fruit"},
    {"RtfColour", PresetRTF, "a /y4red/y0 b", "a \\cf4 red\\cf0  b"},
    {"RtfHiddenDropped", PresetRTF, "a/y2hidden/y0 /y1ign/y0b", "a ignb"},
    {"RtfLineBreak", PresetRTF, "one/nltwo", "one\\line two"},
    // A code that an unpaired code's removal leaves behind is converted too.
    {"RtfCodeLeftByAnUnpairedCode", PresetRTF, "//b1k1x", "x"},
    {"RtfStrike", PresetRTF, "/k1x/k0", "\\strike1 x\\strike0 "},
    {"RtfDash", PresetRTF, "12\\endash 14", "12\\endash 14"},
    {"RtfEveryCapsPair", PresetRTF, "{\\caps a\\capsoff} {\\caps b\\capsoff}",
     "{\\caps a} {\\caps b}"},
    {"RtfRawMarker", PresetRTF, "<rtfBS>b bold", "\\b bold"},
    {"RtfEscapedCode", PresetRTF, "type ~/b1 here", "type /b1 here"},
    {"RtfFourBackslashes", PresetRTF, "\\\\b1", "/b1"},
    // Backslashes and control words that only the conversion's own steps write, in a text that
    // holds no backslash of its own.
    {"RtfFourBackslashesFromMarkers", PresetRTF, "<rtfBS><rtfBS><rtfBS><rtfBS>b1 x", "/b1 x"},
    {"RtfDashWordFromItsCode", PresetRTF, "12/endash 14", "12\\endash 14"},
    // The text formats take the document's start and stop codes.
    {"HtmlEscapes", PresetHTML, "A & <b> /b1bold/b0", "A &amp; &lt;b&gt; <strong>bold</strong>"},
    {"HtmlLineBreak", PresetHTML, "one/nltwo", "one<br>two"},
    {"HtmlNoSmallCaps", PresetHTML, "/c1Ugli/c0 /y4x/y0", "Ugli x"},
    {"HtmlFontWithoutCodes", PresetHTML, "/f1x/f0", "x"},
    // A code that a dropped code leaves behind is converted too.
    {"HtmlCodeLeftByADroppedCode", PresetHTML, "//c1nlx", "<br>x"},
    {"HtmlBeyondAnsi", PresetHTML, QString::fromUtf8("\u6771"), "&#26481;"},
    // Markup and escaped codes reach the file as written, beside characters beyond ASCII too.
    {"HtmlMarkupBesideBeyondAnsi", PresetHTML, QString::fromUtf8("/b1Caf\u00e9/b0 ~/i1 \u6771 &"),
     QString::fromUtf8("<strong>Caf\u00e9</strong> /i1 &#26481; &amp;")},
    {"TextKeepsItsOwnCodes", PresetText, "/b1x/b0 /k1y/k0 /f2z/f0", "/b1x/b0 /k1y/k0 /f2z/f0"},
    {"TextLineBreak", PresetText, "one/nltwo", "one\r\ntwo"},
    {"ChicagoCodes", PresetChicago, "/i1x/i0 /p1y/p0", "<i>x</i> <sup>y"},
    {"QuarkCodes", PresetQuarkXPress, "/b1x/b0", "<B>x<B>"},
};

INSTANTIATE_TEST_SUITE_P(Formats, Conversion, testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Conversion, PreviewTurnsTabWordsIntoTabsAndStrikeIntoSmallCaps) {
    GalleyEngine engine;
    EXPECT_EQ(engine.ConvertFormatting("a\\tab b<rtfLB>"), QStringLiteral("a\tb{"));
    engine.SetGenStrikeAsSmallCaps(true);
    EXPECT_EQ(engine.ConvertFormatting("/k1x/k0"), QStringLiteral("/c1x/c0"));
    engine.State().mOutputMode = omPrint;
    EXPECT_EQ(engine.ConvertFormatting("/k1x/k0"), QStringLiteral("\\scaps1 x\\scaps0 "));
}

TEST(EncodeFile, PlainTextBeyondTheCodePageIsWrittenAsUtf8) {
    GalleyEngine engine;
    engine.SetOutputFormat(PresetText);
    bool utf8 = false;
    EXPECT_EQ(engine.Codes().EncodeFile(QString::fromUtf8("Caf\u00e9"), utf8), "Caf\xe9");
    EXPECT_FALSE(utf8);
    EXPECT_EQ(engine.Codes().EncodeFile(QString::fromUtf8("Caf\u00e9 \u6771"), utf8),
              QByteArray("Caf\xc3\xa9 \xe6\x9d\xb1"));
    EXPECT_TRUE(utf8);
}

struct PairsCase {
    QString text;
    QString expected;
};

TEST(ReplacePairs, MatchesEachOnCodeWithTheFirstOffCodeAfterIt) {
    const PairsCase cases[] = {
        {"/b1a/b1b/b0c", "<B>ab</B>c"}, // the inner on code is unpaired and deleted
        {"a/b0b", "ab"},
        {"a/b1b", "ab"},
        {"/b1x/b0/b1y/b0", "<B>x</B><B>y</B>"},
        {"plain", "plain"},
    };
    for (const PairsCase& c : cases)
        EXPECT_EQ(OutputCodes::ReplacePairs(c.text, "/b1", "/b0", "<B>", "</B>"), c.expected)
            << c.text.toStdString();
    // A longer or shorter replacement continues after the replaced off code.
    EXPECT_EQ(OutputCodes::ReplacePairs("/b1x/b0/b1y/b0", "/b1", "/b0", "", "-"), "x-y-");
}

TEST(TextHelpers, EscapeMarkersAnchorsAndEscapedCodes) {
    EXPECT_EQ(OutputCodes::RtfEscape("{a\\b}", 0), "<rtfLB>a<rtfBS>b<rtfRB>");
    EXPECT_EQ(OutputCodes::RtfEscape("<rtfLB>a<rtfBS>b<rtfRB>", 1), "{a\\b}");
    EXPECT_EQ(OutputCodes::RtfEscape("{a}", 2), QString());
    EXPECT_EQ(OutputCodes::RestoreRtfTabs(OutputCodes::ProtectRtfTabs("a\\tab b")), "a\\tab b");
    EXPECT_EQ(OutputCodes::ProtectRtfTabs("a\\tab b"), "a[/tab] b");
    EXPECT_EQ(OutputCodes::StripAnchors("see <a href=\"#x\">Fruit</a> too"), "see Fruit too");
    EXPECT_EQ(OutputCodes::StripAnchors("<a href=\"#x\">open"), "<a href=\"#x\">open");
    // The preview shows a link's label underlined in the ignored-text colour.
    EXPECT_EQ(OutputCodes::StripAnchors("see <a href=\"#x\">Fruit</a>, <a href=\"#y\">Nuts</a>",
                                        "/y1/u1", "/u0/y0"),
              "see /y1/u1Fruit/u0/y0, /y1/u1Nuts/u0/y0");
    EXPECT_EQ(OutputCodes::UnescapeCodes("\\\\\\\\b1"), "/b1");
    EXPECT_EQ(OutputCodes::UnescapeCodes("\\\\\\\\x1"), "\\\\\\\\x1");
    EXPECT_EQ(OutputCodes::UnescapeCodes("\\\\\\\\f7"), "/f7");
}

struct QuotesCase {
    const char* name;
    QString text;
    QString expected;
};

class CommasInsideQuotes : public testing::TestWithParam<QuotesCase> {};

TEST_P(CommasInsideQuotes, MovePunctuationInsideClosingQuotes) {
    GalleyEngine engine;
    EXPECT_EQ(engine.Codes().ApplyCommasInsideQuotes(GetParam().text), GetParam().expected);
}

const QuotesCase kQuotes[] = {
    {"NoPunctuationUntouched", "a \"b\" /b1c", "a \"b\" /b1c"},
    {"CommaMovesIn", "\"Williams\", the", "\"Williams,\" the"},
    {"ItalicQuoteTakesTheComma", "/i1\"x\"/i0, y", "/i1\"x,\"/i0 y"},
    // Every quoted word gets its comma inside, not only the first.
    {"EveryComma", "\"a\", \"b\", c", "\"a,\" \"b,\" c"},
    {"CurlyQuote", QString::fromUtf8("\u201cx\u201d. y"), QString::fromUtf8("\u201cx.\u201d y")},
    {"LeftQuoteLeftAlone", QString::fromUtf8("\u201c, x"), QString::fromUtf8("\u201c, x")},
    {"QuestionDropsCommas", "a?, b?, c", "a? b? c"},
    {"QuestionDropsStop", "a?. b", "a? b"},
    {"DoubledStopCollapses", "a.. b", "a. b"},
    // An ellipsis is punctuation of its own and stays.
    {"EllipsisStays", "wait... then", "wait... then"},
    {"LeadingStopStays", ".net, x", ".net, x"},
    // Plain lines as the writer makes them: an RTF range dash, an HTML link's markup.
    {"RangeDashUntouched", "Figs, 12\\endash 14, 20", "Figs, 12\\endash 14, 20"},
    {"LinkMarkupUntouched",
     QChar(0xE000) + QString("a href=\"#figs\"") + QChar(0xE001) + "Figs" + QChar(0xE000) + "/a" +
         QChar(0xE001) + ", 12. x",
     QChar(0xE000) + QString("a href=\"#figs\"") + QChar(0xE001) + "Figs" + QChar(0xE000) + "/a" +
         QChar(0xE001) + ", 12. x"},
    {"StopAfterQuoteInPlainText", "\"x\". y, z", "\"x.\" y, z"},
    // Coded lines: those whose codes the runs' writer would write come back as they are; the
    // others as the writer writes them, also where the rule moves nothing.
    {"CodedLineUntouched", "/b1statistics/b0, 465", "/b1statistics/b0, 465"},
    {"CodedSeeAlsoUntouched", "x, 9. /i1see also/i0 y", "x, 9. /i1see also/i0 y"},
    {"HtmlLineWithMarkup",
     QString(QChar(0xE002)) + "nbsp;/b1statistics/b0, 465" + QChar(0xE000) + "br" + QChar(0xE001),
     QString(QChar(0xE002)) + "nbsp;/b1statistics/b0, 465" + QChar(0xE000) + "br" + QChar(0xE001)},
    {"ColourUntouched", "/y4a, b/y0", "/y4a, b/y0"},
    {"NestedCodesReordered", "/i1/b1x/b0/i0, y", "/b1/i1x/i0/b0, y"},
    {"SameCodesMerged", "/b1a/b0/b1b/b0, c", "/b1ab/b0, c"},
    {"LineCodeDropped", "/b1x/b0/nl, y", "/b1x/b0, y"},
    {"UnclosedCodeClosed", "/b1x, y", "/b1x, y/b0"},
    {"TrailingCodeDropped", "x, y/b1", "x, y"},
    {"ColouredFontReopened", "/y4/f2a, b/f0/y0", "/y4/f2a/f0/f2,/f0/f2 /f0/f2b/f0/y0"},
    {"EscapedCodeInCodedLine", "/b1x/b0 ~/i1, y", "/b1x/b0 ~/i1, y"},
    {"PlaceholderInCodedLine", "/b1x/b0 <i1], y", "/b1x/b0 ~/i1, y"},
    // The rule sees through codes between the marks.
    {"QuoteCodeComma", "/b1\"x\"/b0, y", "/b1\"x,\"/b0 y"},
    {"QuestionCodeStop", "/i1a?/i0. b", "/i1a?/i0 b"},
    {"StopsAcrossCode", "/i1x./i0. y", "/i1x/i0. y"},
    {"EllipsisAcrossCodes", "/i1x./i0../b1y/b0", "/i1x./i0../b1y/b0"},
};

INSTANTIATE_TEST_SUITE_P(Texts, CommasInsideQuotes, testing::ValuesIn(kQuotes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
