#include "TextTestSupport.h"

#include "core/text/RTFParser.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

#include "platform/draw/FontProbe.h"
#include "platform/runtime/Error.h"

#include "tests/support/WordProcessor.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace TarnTextbox;

namespace {

QString ReadFixture(const QString& name) {
    QFile file(QStringLiteral(TARN_TEST_DATA "/richtext/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll());
}

// Tables whose ten fonts and ten colours are all distinct, so every number maps back.
struct DistinctTables {
    TarnIndexFonts fonts;
    TarnIndexColors colors;
    DistinctTables() {
        const char* names[] = {"Arial",   "Symbol", "Courier New", "Times New Roman", "Georgia",
                               "Verdana", "Tahoma", "Garamond",    "Palatino",        "Futura"};
        for (int i = 0; i <= 9; ++i)
            fonts.SetFont(i, names[i]);
    }
};

const QString kBody = QStringLiteral("{\\f0\\fs20 ");

QString BodyOf(const QString& rtf) {
    const qsizetype at = rtf.indexOf(kBody);
    return at < 0 ? QString() : rtf.mid(at + kBody.size()).chopped(2);
}

} // namespace

TEST(RTFParser, IsTarnCode) {
    for (const char* code : {"/r1", "/l0", "/y9", "/c1", "/b0", "/f0", "/k1"})
        EXPECT_TRUE(RTFParser::IsTarnCode(QString::fromLatin1(code))) << code;
    for (const char* text : {"/t1", "/B1", "/b2", "/f", "/b1x", "b1", "/nl", "//b"})
        EXPECT_FALSE(RTFParser::IsTarnCode(QString::fromLatin1(text))) << text;
}

TEST(RTFParser, TarnToRTFWritesHeaderTablesSizeAndControlWords) {
    RTFParser parser;
    TarnIndexFonts fonts;
    TarnIndexColors colors;
    platform::FontProbe probe;
    const QString rtf = parser.TarnToRTF("a/b1b/b0", fonts, colors);
    EXPECT_EQ(rtf, "{\\rtf1\\ansi\\ansicpg1252\\deff0 " + fonts.FontTable(probe) +
                       colors.ColorTable() + "{\\f0\\fs20 a\\b1 b\\b0 }}");
}

TEST(RTFParser, TarnToRTFBody) {
    struct Case {
        const char16_t* coded;
        const char16_t* body;
    };
    const Case cases[] = {
        {u"{x}", u"\\{x\\}"},
        {u"a\\b", u"a\\\\b"},
        {u"a\tb", u"a\\tab b"},
        {u"/u1x/u0/p1x/p0/s1x/s0/k1x/k0", u"\\ulw1 x\\ulnone \\up4 x\\up0 \\dn4 x\\dn0 \\strike1 x"
                                          u"\\strike0 "},
        {u"/f7x/f0/y9x/y0/nl", u"\\f7 x\\f0 \\cf9 x\\cf0 \\par "},
        {u"/c1x/c0", u"\\scaps x\\scaps0 "},
        {u"/t1x/t0", u"x"},
        {u"~/b1x", u"~/b1x"},
        {u"~/c1x", u"~\\scaps x"},
        {u"\\\\b1x", u"/b1x"},
        {u"\\\\/b1x", u"\\\\\\\\\\b1 x"},
        {u"caf\u00e9 \u2013 \u03b1", u"caf\\'e9 \\'96 \\u945?"},
    };
    RTFParser parser;
    TarnIndexFonts fonts;
    TarnIndexColors colors;
    for (const Case& c : cases)
        EXPECT_EQ(BodyOf(parser.TarnToRTF(QString::fromUtf16(c.coded), fonts, colors)),
                  QString::fromUtf16(c.body))
            << QString::fromUtf16(c.coded).toStdString();
}

TEST(RTFParser, WithoutTablesIsTheBodyAlone) {
    EXPECT_EQ(RTFParser::TarnToRTFWithoutTables("/b1{x}/b0\\\\i1"), "\\b1 \\{x\\}\\b0 \\\\\\\\i1");
}

TEST(RTFParser, RoundTripKeepsCodedText) {
    const char16_t* cases[] = {
        u"plain",
        u"/b1bold/b0 and /i1italic/i0",
        u"/u1under/u0/k1struck/k0",
        u"x/p1raised/p0 H/s1low/s0O",
        u"/c1Small Caps/c0",
        u"/b1/i1both/b0/i0",
        u"/f1a/f0/f2b/f0/f3c/f0/f4d/f0/f5e/f0/f6f/f0/f7g/f0/f8h/f0/f9i/f0",
        u"/y1a/y0/y2b/y0/y3c/y0/y4d/y0/y5e/y0/y6f/y0/y7g/y0/y8h/y0/y9i/y0",
        u"/b1/f2/y4all/b0/y0/f0",
        u"{braces} back\\slash \\\\b1",
        u"caf\u00e9 \u2013 \u201cquoted\u201d \u03b1 \u6f22\u5b57 \U0001F600",
        // Backslash text that looks like the control words the reader rewrites.
        u"C:\\subdir",
        u"a\\~b",
        u"x\\bullet y \\endash\\emdash \\ldblquote\\rquote \\super\\sub",
        u"a\\\\\\subway",
        // Escapes, and a literal "~" before a format change.
        u"a~/b1b ~/f7 ~/y0",
        u"a~/c0/b1b/b0 /i1c~/c0/i0",
    };
    RTFParser parser;
    DistinctTables tables;
    for (const char16_t* text : cases) {
        const QString coded = QString::fromUtf16(text);
        const QString rtf = parser.TarnToRTF(coded, tables.fonts, tables.colors);
        for (const QChar c : rtf)
            ASSERT_LT(c.unicode(), 128) << rtf.toStdString();
        EXPECT_EQ(parser.RTFToTarn(rtf, tables.fonts, tables.colors), coded) << rtf.toStdString();
    }
}

TEST(RTFParser, RTFToTarnLineBreaksAndTabs) {
    struct Case {
        bool recognizeCRLF, convertNL, recognizeTabs, convertTabs;
        const char* rtf;
        const char* coded;
    };
    const Case cases[] = {
        {false, true, false, true, "{\\rtf1 \\par }", ""},
        {true, false, false, true, "{\\rtf1 \\par }", "/nl"},
        {true, true, false, true, "{\\rtf1 \\par }", ""},
        {false, true, false, true, "{\\rtf1 word\\par }", "word"},
        {false, false, false, true, "{\\rtf1 one\\par two}", "onetwo"},
        {true, false, false, true, "{\\rtf1 one\\par two}", "one/nltwo"},
        {false, true, true, true, "{\\rtf1 a\\tab b}", "a\tb"},
        {false, true, false, true, "{\\rtf1 a\\tab b}", "a b"},
        {false, true, false, false, "{\\rtf1 a\\tab b}", "ab"},
    };
    TarnIndexFonts fonts;
    TarnIndexColors colors;
    for (const Case& c : cases) {
        RTFParser parser;
        parser.SetRecognizeCRLF(c.recognizeCRLF);
        parser.SetConvertNLToSpace(c.convertNL);
        parser.SetRecognizeTabs(c.recognizeTabs);
        parser.SetConvertTabsToSpace(c.convertTabs);
        EXPECT_EQ(parser.RTFToTarn(c.rtf, fonts, colors), c.coded) << c.rtf;
    }
}

TEST(RTFParser, RTFToTarnFormats) {
    struct Case {
        const char* rtf;
        const char* coded;
    };
    const Case cases[] = {
        {"{\\rtf1 a\\b b}", "a/b1b/b0"},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}{\\f2 Courier New;}}\\f2 x\\f1 y}",
         "/f2x/f0/f1y/f0"},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Comic Sans;}}a\\f1 b}", "ab"},
        {"{\\rtf1 \\super 2\\nosupersub  \\sub 3}", "/p12/p0 /s13/s0"},
        {"{\\rtf1 \\scaps Caps}", "/c1Caps/c0"},
        {"{\\rtf1 {\\colortbl;\\red255\\green0\\blue0;}\\cf1 red}", "/y5red/y0"},
        {"{\\rtf1 \\'93q\\'94 \\endash\\~}", "\u201cq\u201d \u2013\u00a0"},
        {"{\\rtf1 a/b1b/x1}", "a\\\\b1b/x1"},
    };
    RTFParser parser;
    TarnIndexFonts fonts;
    TarnIndexColors colors;
    for (const Case& c : cases)
        EXPECT_EQ(parser.RTFToTarn(c.rtf, fonts, colors), QString::fromUtf8(c.coded)) << c.rtf;
    EXPECT_EQ(parser.RTFToTarn("", fonts, colors), "");
}

TEST(RTFParser, RTFToTarnRejectsRtfBeyondTheReadersBounds) {
    RTFParser parser;
    TarnIndexFonts fonts;
    TarnIndexColors colors;
    const QString deep = "{\\rtf1 " + QString(5000, u'{') + "x" + QString(5000, u'}') + "}";
    try {
        parser.RTFToTarn(deep, fonts, colors);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), platform::errInvalidPropertyValue);
    }
    EXPECT_EQ(parser.RTFToTarn("{\\rtf1 ok}", fonts, colors), "ok");
}

TEST(RTFParser, ReadsFilesSavedByAWordProcessor) {
    RTFParser parser;
    TarnIndexFonts fonts;
    TarnIndexColors colors;
    const QString formatting = ReadFixture("writer-formatting.rtf");
    ASSERT_FALSE(formatting.isEmpty());
    EXPECT_EQ(parser.RTFToTarn(formatting, fonts, colors),
              QString::fromUtf8(
                  "/f3Plain /b1bold/b0 /i1italic/i0 /u1underlined/u0 /k1struck/k0 x/p12/p0 "
                  "H/s12/s0O /c1Small Caps/c0 /f0/f2mono/f0/f3 /f0sans/f3 /y5red/y0 blue caf\u00e9 "
                  "\u2013 \u201cquoted\u201d \u03b1 \u6f22\u5b57 {braces} back\\slash \\\\b1/f0"));

    const QString unicode = ReadFixture("writer-unicode.rtf");
    ASSERT_FALSE(unicode.isEmpty());
    const QString coded = parser.RTFToTarn(unicode, fonts, colors);
    EXPECT_TRUE(coded.startsWith(QString::fromUtf8("\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba"
                                                   "\u03ac and \u0420\u0443\u0441\u0441\u043a"
                                                   "\u0438\u0439 second line \u2014")))
        << coded.toStdString();
    EXPECT_TRUE(coded.contains(QString::fromUtf8("\U0001F600 emoji, non-breaking\u00a0space, "
                                                 "euro \u20ac, \u00f1")))
        << coded.toStdString();
    EXPECT_TRUE(coded.endsWith("/f1abg/f0 after symbol")) << coded.toStdString();
}

TEST(RTFParser, PreprocessRTF) {
    struct Case {
        const char* rtf;
        const char* expected;
    };
    const Case cases[] = {
        {"\\endash x\\emdash\\ldblquote q\\rdblquote\\~", "\\'96x\\'97\\'93q\\'94\\'A0"},
        {"\\super 2\\sub 3\\subject", "\\up4 2\\dn4 3\\dn4ject"},
        {"\\lquote\\rquote \\bullet", "\\'91\\'92\\'95"},
        // An escaped backslash starts no control word.
        {"{\\rtf1 C:\\\\sub}", "{\\rtf1 C:\\\\sub}"},
        {"a\\\\~b \\\\bullet \\\\\\\\super", "a\\\\~b \\\\bullet \\\\\\\\super"},
        {"\\\\\\sub \\\\\\~", "\\\\\\dn4 \\\\\\'A0"},
        {"x\\", "x\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RTFParser::PreprocessRTF(c.rtf), c.expected) << c.rtf;
}

// A literal "~" that ends a run before a format change is kept apart from the codes.
TEST(RTFParser, RTFToTarnKeepsALiteralTildeApartFromTheNextCode) {
    struct Case {
        const char* rtf;
        const char* coded;
    };
    const Case cases[] = {
        {"{\\rtf1 a~{\\b b}}", "a~/c0/b1b/b0"},
        {"{\\rtf1 {\\b a~}b}", "/b1a~/c0/b0b"},
        {"{\\rtf1 {\\b a~}}", "/b1a~/c0/b0"},
        {"{\\rtf1 \\scaps a~{\\b b}}", "/c1a~/c1/b1b/b0/c0"},
        {"{\\rtf1 a~{\\scaps b}}", "a~/c1b/c0"},
        {"{\\rtf1 a~/b1 x~/c1}", "a~/b1 x~\\\\c1"},
    };
    RTFParser parser;
    TarnIndexFonts fonts;
    TarnIndexColors colors;
    for (const Case& c : cases)
        EXPECT_EQ(parser.RTFToTarn(c.rtf, fonts, colors), c.coded) << c.rtf;
}

TEST(RTFParser, SimpleRTF) {
    RTFParser parser;
    TarnIndexFonts fonts;
    TarnIndexColors colors;
    platform::FontProbe probe;
    EXPECT_EQ(parser.SimpleRTF("", fonts, colors), "{\\rtf1 \\f0 }");
    EXPECT_EQ(parser.SimpleRTF("{\\rtf1 a\\b b\\b0 \\{\\\\\\} \\endash}", fonts, colors),
              "{\\rtf1 \\f0 a\\b1 b\\b0 \\{\\\\\\} \\endash }");
    EXPECT_EQ(parser.SimpleRTF("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f1 m}", fonts,
                               colors),
              "{\\rtf1 " + fonts.FontTable(probe) + "\\f0 \\f2 m\\f0 }");
    EXPECT_EQ(parser.SimpleRTF("{\\rtf1 {\\colortbl;\\red0\\green192\\blue0;}\\cf1 i \\u945?}",
                               fonts, colors),
              "{\\rtf1 " + colors.ColorTable() + "\\f0 \\cf1 i \\u945?\\cf0 }");
    parser.SetConvertNLToSpace(false);
    parser.SetRecognizeCRLF(true);
    EXPECT_EQ(parser.SimpleRTF("{\\rtf1 \\b a\\par\\b0 b}", fonts, colors),
              "{\\rtf1 \\f0 \\b1 a\\b0 \\par b}");
}

// An independent reader finds in what TarnToRTF writes, and in the minimal RTF of the text box,
// the text and formatting of the coded text: every format ends where its code ends it.
TEST(RTFParser, GeneratedRtfReadsTheSameInAnIndependentReader) {
    TARN_REQUIRE_WORD_PROCESSOR(soffice);
    RTFParser parser;
    TarnIndexFonts fonts;
    TarnIndexColors colors;
    const QString coded = QString::fromUtf8(
        "a /b1bold/b0 /i1it/i0 /u1under/u0 after /c1Caps/c0 x/p12/p0 H/s12/s0O /y5red/y0 "
        "caf\u00e9 \u2013 \u201cq\u201d \u03b1 {x} a\\b C:\\sub \\\\b1 ~/i1 /b1z/b0");
    const quint32 red = colors.Color(5);
    const QString expected =
        QString::fromUtf8("a |bold{b}| |it{i}| |under{u}| after |Caps{c}| x|2{sup}| H|2{sub}|O "
                          "|red{col=%1}| caf\u00e9 \u2013 \u201cq\u201d \u03b1 {x} a\\b C:\\sub "
                          "/b1 ~/i1 |z{b}")
            .arg(QStringLiteral("%1%2%3")
                     .arg(red & 0xFF, 2, 16, QLatin1Char('0'))
                     .arg((red >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                     .arg((red >> 16) & 0xFF, 2, 16, QLatin1Char('0')));
    const QString rtf = parser.TarnToRTF(coded, fonts, colors);
    const tests::ReadBack generated = tests::ReadWithWordProcessor(soffice, rtf.toLatin1());
    ASSERT_EQ(generated.problem, "");
    EXPECT_EQ(generated.runs, expected) << rtf.toStdString();

    const QString simple = parser.SimpleRTF(rtf, fonts, colors);
    const tests::ReadBack minimal = tests::ReadWithWordProcessor(soffice, simple.toLatin1());
    ASSERT_EQ(minimal.problem, "");
    EXPECT_EQ(minimal.runs, expected) << simple.toStdString();
}
