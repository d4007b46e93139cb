#include "Describe.h"

#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfReader.h"
#include "platform/runtime/Error.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace platform;
using tests::Describe;

namespace {

QString Read(const QByteArray& rtf) {
    RichTextDocument document;
    document.LoadRtf(rtf);
    return Describe(document);
}

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(TARN_TEST_DATA "/richtext/") + QLatin1StringView(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

struct Snippet {
    const char* name;
    const char* rtf;
    const char* expected; // UTF-8, in the form of Describe
};

class RtfSnippets : public testing::TestWithParam<Snippet> {};

TEST_P(RtfSnippets, ReadAsExpected) {
    EXPECT_EQ(Read(GetParam().rtf), QString::fromUtf8(GetParam().expected)) << GetParam().rtf;
}

const Snippet Snippets[] = {
    {"Plain", R"({\rtf1\ansi hello world})", "hello world"},
    {"BoldGroup", R"({\rtf1 a{\b b}c})", "a|b{b}|c"},
    {"BoldOffWord", R"({\rtf1 \b a\b0 b\b1 c})", "a{b}|b|c{b}"},
    {"ItalicStrikeSmallCaps", R"({\rtf1 {\i i}{\strike s}{\striked1 d}{\scaps c}{\caps n}})",
     "i{i}|sd{k}|c{c}|n"},
    // Every underline style underlines; the underline colour does not.
    {"Underlines",
     R"({\rtf1 {\ul a}{\ulw b}{\uldb c}{\ulwave d}{\ul e\ulnone f}{\ul g\ul0 h}{\ulc2 x}})",
     "abcde{u}|f|g{u}|hx"},
    // Offsets are kept in twips: \up and \dn count half-points (6 when no number is given);
    // 4 half-points, the raise superscript is written with, is the 45 twips of superscript.
    {"Offsets",
     R"({\rtf1 {\up4 a}{\dn6 b}{\up c}{\super d}{\sub e}{\up4 f\nosupersub g}{\dn4 h\up0 i}{\up3 j}})",
     "a{o=45}|b{o=-60}|c{o=60}|d{o=45}|e{o=-45}|f{o=45}|g|h{o=-45}|i|j{o=30}"},
    {"Fonts",
     R"({\rtf1\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset0 Times New Roman;}{\f2\fmodern Courier New;}}\f1 t\f2 c\f0 a\f9 z})",
     "t{f=Times New Roman}|c{f=Courier New}|az"},
    {"DefaultFontNumber", R"({\rtf1\deff1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}x\plain y})",
     "xy{f=Courier New}"},
    {"FontTableWithoutGroups", R"({\rtf1{\fonttbl\f0\fnil Arial;\f1\fnil Georgia;}\f1 g})",
     "g{f=Georgia}"},
    {"FontNameEscapesAndAlternates",
     R"({\rtf1{\fonttbl{\f0\fnil{\*\panose 02020603050405020304}Caf\'e9 Sans{\*\falt Foo};}}\f0 x})",
     "x{f=Café Sans}"},
    {"Colours",
     R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green128\blue255;}a\cf1 b\cf2 c\cf0 d\cf7 e})",
     "a|b{col=0000ff}|c{col=ff8000}|de"},
    {"ColourTableWithoutAutomaticEntry", R"({\rtf1{\colortbl\red0\green0\blue255;}\cf0 a})",
     "a{col=ff0000}"},
    {"FontSize", R"({\rtf1 \fs20 a\fs0 b})", "ab{s=10}"},
    {"PlainResets", R"({\rtf1 \b\i\ul\fs30\up2 a\plain b})", "a{b,i,u,o=20,s=15}|b"},
    {"Windows1252", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'93q\'94 \'80})", "café “q” €"},
    {"CodePage1251", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", "При"},
    {"FontCharset", R"({\rtf1\ansicpg1252{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'cf})", "П"},
    {"DoubleByteCodePage", R"({\rtf1\ansicpg932 \'82\'a0})", "あ"},
    {"SymbolFontBytes", R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}\f1 a\'b1\f0 \'b1})",
     "a±{f=Symbol}|±"},
    {"UnicodeWithFallback", R"({\rtf1 \u945?\u8364\'80 x})", "α€ x"},
    {"UnicodeSkipCount", R"({\rtf1\uc2\u21512\'b5\'c0x})", "合x"},
    {"UnicodeNoSkip", R"({\rtf1\uc0\u233 x})", "éx"},
    {"UnicodeSkipEndsWithGroup", R"({\rtf1\uc3 {\u233}x})", "éx"},
    {"UnicodeNegative", R"({\rtf1 \u-3913?})", "\xEF\x82\xB7"},
    {"SurrogatePair", R"({\rtf1 \u-10179?\u-8704?})", "😀"},
    {"UnicodeOddValues", R"({\rtf1 a\u99999?b\u-40000?c\u0?d\u13?e\u-2147483648?f})",
     "a\xEF\xBF\xBD"
     "b\xEF\xBF\xBD"
     "cde\xEF\xBF\xBD"
     "f"},
    {"SpecialCharacters",
     R"({\rtf1 a\~b\endash c\emdash d\lquote e\rquote f\ldblquote g\rdblquote h\bullet i\_j\-k})",
     "a\xC2\xA0"
     "b–c—d‘e’f“g”h•i\xE2\x80\x91jk"},
    {"LiteralSyntaxCharacters", R"({\rtf1 \\ \{ \}})", "\\ { }"},
    {"TabsAndBreaks", R"({\rtf1 a\tab b\par c\line d})", "a\tb¶c¶d"},
    // A paragraph end has the formatting in force where the paragraph ended.
    {"ParagraphEndFormat", R"({\rtf1 {\b a\par}b})", "a¶{b}|b"},
    {"SkippedDestinations",
     R"({\rtf1{\info{\title T}{\subject S}}{\stylesheet{\s0 Normal;}}{\*\generator G;}a{\pict\pngblip 89504e47}b{\object{\*\objdata 0102}{\result c}}d{\*\unknown zzz}e{\header H}f})",
     "abdef"},
    {"BinaryDataInPicture", R"({\rtf1 a{\pict\bin4 {{}}}b})", "ab"},
    {"BinaryDataInText", R"({\rtf1 a\bin3 xyzb})", "ab"},
    {"FieldResult",
     R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}} {\field{\fldinst PAGE}{\fldrslt 7}}})",
     "link 7"},
    {"RawLineBreaksIgnored", "{\\rtf1 a\r\nb}", "ab"},
    {"BackslashNewlineIsParagraph", "{\\rtf1 a\\\nb}", "a¶b"},
    {"BadHexEscapeStaysText", R"({\rtf1 a\'zzb})", "azzb"},
    {"TextAfterDocumentIgnored", R"({\rtf1 a}b)", "a"},
    {"LongControlWordIgnored",
     R"({\rtf1 a\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz b})", "ab"},
    {"HugeParameters", R"({\rtf1 \fs99999999999 a\up99999999999 b\cf-99999999999 c})",
     "a{s=1638}|bc{o=327670,s=1638}"},
    {"NotRtfIsPlainText", "hello\r\nworld\r\n", "hello¶world¶"},
};

// What the writer makes of a document reads back as the same document, superscript and
// subscript offsets included.
TEST_P(RtfSnippets, SurviveARoundTripThroughTheWriter) {
    RichTextDocument first;
    first.LoadRtf(QByteArray(GetParam().rtf));
    const QString rtf = first.Rtf();
    RichTextDocument second;
    second.LoadRtf(rtf);
    EXPECT_EQ(Describe(second), Describe(first)) << rtf.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reader, RtfSnippets, testing::ValuesIn(Snippets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, TextGivenAsStringTakesCharactersAboveAsciiAsThemselves) {
    RichTextDocument document;
    document.LoadRtf(QStringView(u"{\\rtf1\\ansicpg1251 é\\'cf α}"));
    EXPECT_EQ(document.Text(), QStringLiteral("éП α"));
}

TEST(RtfReader, BytesAboveAsciiAreDecodedByTheCodePage) {
    RichTextDocument document;
    document.LoadRtf(QByteArray("{\\rtf1\\ansicpg1252 caf\xE9 \x93q\x94}"));
    EXPECT_EQ(document.Text(), QStringLiteral("café “q”"));
}

TEST(RtfReader, DefaultsApplyToTextWithoutFontOrColour) {
    RichTextDocument document;
    document.SetDefaultFontName(QStringLiteral("Courier New"));
    document.SetDefaultColor(0x00C000);
    document.LoadRtf(QByteArray(R"({\rtf1{\colortbl;\red1\green2\blue3;}a\cf1 b})"));
    const auto runs = document.Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].format.fontName, QStringLiteral("Courier New"));
    EXPECT_EQ(runs[0].format.color, 0x00C000u);
    EXPECT_EQ(runs[1].format.color, 0x030201u);
}

TEST(RtfReader, FinalParagraphMarkEndsTheTextWithCrLf) {
    RichTextDocument document;
    document.LoadRtf(QByteArray(R"({\rtf1 \par })"));
    EXPECT_EQ(document.Text(), QStringLiteral("\r\n"));
    document.LoadRtf(QByteArray(R"({\rtf1 word\par })"));
    EXPECT_EQ(document.Text(), QStringLiteral("word\r\n"));
}

// Files saved by a word processor (the .html beside each is the document they were saved from).
TEST(RtfReaderFiles, FormattingDocument) {
    RichTextDocument document;
    document.SetDefaultFontName(QStringLiteral("Times New Roman"));
    document.LoadRtf(Fixture("writer-formatting.rtf"));
    EXPECT_EQ(document.Text(),
              QStringLiteral("Plain bold italic underlined struck x2 H2O Small Caps\r\n"
                             "mono sans red blue\r\n"
                             "café – “quoted” α 漢字 {braces} back\\slash /b1\r\n"));
    const QString described = Describe(document);
    for (const char* expected : {"bold{b}", "italic{i}", "underlined{u}", "struck{k}", "2{o=80}",
                                 "2{o=-20}", "Small Caps{c}", "mono{f=Courier New}",
                                 "sans{f=Arial}", "red{col=0000ff}", "blue{col=c00000}"})
        EXPECT_TRUE(described.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                     << described.toStdString();
}

TEST(RtfReaderFiles, UnicodeDocument) {
    RichTextDocument document;
    document.SetDefaultFontName(QStringLiteral("Arial"));
    document.LoadRtf(Fixture("writer-unicode.rtf"));
    EXPECT_EQ(document.Text(),
              QStringLiteral("Ελληνικά and Русский\r\nsecond line — “quotes” ‘single’ • bullet\r\n"
                             "😀 emoji, non-breaking\u00A0space, euro €, ñ\r\n"
                             "abg after symbol\r\n"));
    bool symbolRun = false;
    for (const auto& run : document.Runs())
        if (run.text == QStringLiteral("abg")) symbolRun = run.format.fontName == "Symbol";
    EXPECT_TRUE(symbolRun) << Describe(document).toStdString();
}

// Untrusted input: nothing may crash, and input refused leaves the document as it was.
TEST(RtfReaderLimits, DeepNestingIsRefusedAndKeepsTheContent) {
    RichTextDocument document;
    document.SetText(QStringLiteral("kept"));
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}');
    try {
        document.LoadRtf(deep);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), errInvalidPropertyValue);
        EXPECT_FALSE(e.Description().isEmpty());
    }
    EXPECT_EQ(document.Text(), QStringLiteral("kept"));
}

TEST(RtfReaderLimits, NestingUpToTheLimitIsRead) {
    const int depth = RtfReader::MaxGroupDepth - 1; // the document's own group is one
    const QByteArray nested =
        "{\\rtf1 " + QByteArray(depth, '{') + "\\b x" + QByteArray(depth, '}') + "y}";
    EXPECT_EQ(Read(nested), QStringLiteral("x{b}|y"));
}

TEST(RtfReaderLimits, OversizedInputIsRefused) {
    RichTextDocument document;
    document.SetText(QStringLiteral("kept"));
    QByteArray huge(RtfReader::MaxLength + 1, 'a');
    huge.replace(0, 6, "{\\rtf1");
    EXPECT_THROW(document.LoadRtf(huge), Error);
    EXPECT_EQ(document.Text(), QStringLiteral("kept"));
}

// Paragraph ends are what make reading slow and large, so their number is bounded too: a
// long run of them is refused while it is parsed, before the document is touched.
TEST(RtfReaderLimits, TooManyParagraphsAreRefused) {
    RichTextDocument document;
    document.SetText(QStringLiteral("kept"));
    QByteArray rtf = "{\\rtf1 ";
    for (qsizetype i = 0; i <= RtfReader::MaxParagraphs; ++i)
        rtf += "\\par ";
    try {
        document.LoadRtf(rtf + "}");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), errInvalidPropertyValue);
    }
    EXPECT_EQ(document.Text(), QStringLiteral("kept"));
    // Paragraph ends inside skipped parts do not count.
    EXPECT_EQ(Read("{\\rtf1 a{\\*\\foo " + QByteArray("\\par ").repeated(RtfReader::MaxParagraphs) +
                   "}b}"),
              QStringLiteral("ab"));
}

TEST(RtfReaderLimits, HugeBinaryLengthsEndTheInput) {
    EXPECT_EQ(Read("{\\rtf1 a\\bin2147483647 bcd}"), QStringLiteral("a"));
    EXPECT_EQ(Read("{\\rtf1 a\\bin99999999999999999999 bcd}"), QStringLiteral("a"));
    EXPECT_EQ(Read("{\\rtf1 a\\bin-5 bcd}"), QStringLiteral("abcd"));
}

TEST(RtfReaderLimits, EveryTruncationOfARealFileReads) {
    const QByteArray file = Fixture("writer-unicode.rtf");
    for (qsizetype length = 0; length <= file.size(); ++length) {
        RichTextDocument document;
        ASSERT_NO_THROW(document.LoadRtf(file.left(length))) << length;
    }
}

TEST(RtfReaderLimits, MutatedFilesNeverCrash) {
    const QByteArray originals[] = {Fixture("writer-formatting.rtf"),
                                    Fixture("writer-unicode.rtf")};
    const char interesting[] = "{}\\'*;0123456789-?uvbinfcsl \x80\xff";
    QRandomGenerator random(20240611);
    for (int round = 0; round < 1500; ++round) {
        QByteArray input = originals[round % 2];
        const int edits = 1 + random.bounded(8);
        for (int e = 0; e < edits; ++e) {
            const qsizetype at = random.bounded(int(input.size()));
            const char c = random.bounded(2)
                               ? interesting[random.bounded(int(sizeof interesting - 1))]
                               : char(random.bounded(256));
            switch (random.bounded(3)) {
            case 0:
                input[at] = c;
                break;
            case 1:
                input.insert(at, c);
                break;
            default:
                input.remove(at, 1 + random.bounded(16));
                break;
            }
        }
        RichTextDocument document;
        try {
            document.LoadRtf(input);
        } catch (const Error&) {
            // refused input is fine; a crash is not
        }
        const QString text = document.Text();
        for (const QChar c : text)
            ASSERT_FALSE(c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') << round;
    }
}

} // namespace
