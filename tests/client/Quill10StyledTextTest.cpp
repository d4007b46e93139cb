// The client library's styled-text classes against the program's: the same runs, words and
// codes for the same coded text, and the client's own string operations.

#include "client/Quill10.h"
#include "core/text/StyleDecoder.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <random>

using namespace Quill10;
using TarnTextbox::iStyle;
using TarnTextbox::StyleDecoder;

namespace {

// Runs as "text{codes}" joined by "|", the codes being the run style's on-codes.
QString DescribeRuns(const StyleDecoder& decoder) {
    QStringList runs;
    for (const TarnTextbox::SegmentPtr& run : *decoder.Segments())
        runs << run->Text() + u'{' + iStyle::OnCodes(*run->Style()) + u'}';
    return runs.join(u'|');
}
QString DescribeRuns(const StyledText& text) {
    QStringList runs;
    for (const std::shared_ptr<Segment> run : text.Segments()->NewEnum())
        runs << run->Text() + u'{' + TextStyle::OnCodes(*run->Style()) + u'}';
    return runs.join(u'|');
}
QString DescribeWords(const StyleDecoder& decoder) {
    QStringList words;
    for (const TarnTextbox::WordPtr& word : *decoder.Words())
        words << word->Text();
    return words.join(u'|');
}
QString DescribeWords(const StyledText& text) {
    QStringList words;
    for (const std::shared_ptr<Word> word : text.Words()->NewEnum())
        words << word->Text();
    return words.join(u'|');
}

// The coded texts of the styled-text model's own tests.
const QStringList kModelTexts = {"",
                                 "plain",
                                 "  /b1a/b0   b  ",
                                 " /y2hid/y0 /y3note/y0",
                                 "/B1/b2/x9",
                                 "/b1 a /b0",
                                 "/b1/b0",
                                 "/b1/b1x/b0y",
                                 "/b1/i1/u1/c1/k1/s1/p1x",
                                 "/b1Smith/b0, /i1J./i0 /y2zz/y0",
                                 "/b1ab/",
                                 "/b1a/b0/b1~/c0/b0b~/c0/b1c/b0",
                                 "/b1a/i1b/i0/b0 /f2/y3c/y0/f0 ~/b1",
                                 "/b1a/y1ig/y0b/b0/y3n/y0~/i1",
                                 "/b1ab12/b0cd34ef",
                                 "/b1a~/c0/b0b~/c0/b1c",
                                 "/c1a~/c1/b1b/b0/c0",
                                 "/f1a/f0/f9b/y1c/y0/y9d",
                                 "/f2/y3/i1/b1x/b0/i0/y0/f0",
                                 "/f3/y2a/y0b/f0",
                                 "/f3a/f0/y2/f3b/f0/y0",
                                 "/f5a/f2b",
                                 "/i1~/f7/i0 ~/y0",
                                 "/k1/y4/f5x/f0/y0/k0",
                                 "/u1/c1/k1/s1/p1x/p0/s0/k0/c0/u0",
                                 "/y1ign/y0 /y2hid/y0 /y3note/y0",
                                 "/y1ign/y0 /z1hid/z0 note",
                                 "/y2/f3a/y0b/f0",
                                 "line/nlbreak",
                                 "/t1\u6F22\u5B57/t0 x"};

// Generated coded texts: every code, escapes, codes that are none, nested fonts and colours,
// separators, digits and CJK characters.
QStringList GeneratedTexts(int count, unsigned seed, bool escapes = true) {
    QStringList pieces;
    for (const char* letter : {"b", "i", "u", "c", "k", "s", "p", "t"})
        pieces << QStringLiteral("/%1%2").arg(QLatin1String(letter)).arg(0)
               << QStringLiteral("/%1%2").arg(QLatin1String(letter)).arg(1);
    for (int n = 0; n <= 9; ++n)
        pieces << QStringLiteral("/f%1").arg(n) << QStringLiteral("/y%1").arg(n);
    if (escapes)
        pieces << "~/b1"
               << "~/f3"
               << "~/y0"
               << "~";
    pieces << "/nl"
           << "/x1"
           << "/b"
           << "/"
           << "word"
           << "Ab"
           << "z"
           << " "
           << "  "
           << ","
           << "."
           << "-"
           << "("
           << "12"
           << "7"
           << "3x4"
           << "\u6F22\u5B57"
           << "\u3001"
           << "\u00E9t\u00E9"
           << "'";
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> length(0, 14);
    std::uniform_int_distribution<int> pick(0, int(pieces.size()) - 1);
    QStringList texts;
    for (int t = 0; t < count; ++t) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += pieces[pick(random)];
        texts << text;
    }
    return texts;
}

QStringList Corpus() {
    return kModelTexts + GeneratedTexts(400, 54);
}

constexpr eDecoderFlags kAllFlags[] = {dfNormal,        dfPlain,        dfNoHiddenText,
                                       dfNoIgnoredText, dfNoNoteText,   dfNoNoteOrHiddenText,
                                       dfCustomCodes,   dfPlainNoHidden};

TarnTextbox::CustomCodes SharedCustomCodes() {
    TarnTextbox::CustomCodes codes;
    codes.BoldOn = "<B>";
    codes.BoldOff = "</B>";
    codes.ItalicOn = "<I>";
    codes.ItalicOff = "</I>";
    codes.SmallCapsOn = "<SC>";
    codes.SmallCapsOff = "</SC>";
    for (int n = 1; n <= 9; ++n) {
        codes.FontOn[n] = QStringLiteral("<F%1>").arg(n);
        codes.FontOff[n] = "</F>";
        codes.ColorOn[n] = QStringLiteral("<C%1>").arg(n);
        codes.ColorOff[n] = "</C>";
    }
    return codes;
}

CustomCodes ClientCustomCodes() {
    const TarnTextbox::CustomCodes shared = SharedCustomCodes();
    CustomCodes codes;
    codes.BoldOn = shared.BoldOn;
    codes.BoldOff = shared.BoldOff;
    codes.ItalicOn = shared.ItalicOn;
    codes.ItalicOff = shared.ItalicOff;
    codes.SmallCapsOn = shared.SmallCapsOn;
    codes.SmallCapsOff = shared.SmallCapsOff;
    codes.FontOn = shared.FontOn;
    codes.FontOff = shared.FontOff;
    codes.ColorOn = shared.ColorOn;
    codes.ColorOff = shared.ColorOff;
    return codes;
}

} // namespace

// Apart from the font name of parsed runs, the client's styled text reads and writes every text
// as the program's decoder does.
TEST(StyledTextDifferential, SameRunsWordsAndOutputAsTheProgramsDecoder) {
    const eSetOptions options[] = {soBreakOnFormatBoundries, soBreakOnWordBoundries,
                                   soBreakOnWordAndNumberBoundries,
                                   soBreakOnWordAndNumberBoundriesSegsOnly};
    for (const QString& text : Corpus()) {
        for (eSetOptions option : options) {
            for (int clean = 0; clean < 4; ++clean) {
                SCOPED_TRACE(QStringLiteral("%1 option %2 clean %3")
                                 .arg(text)
                                 .arg(int(option))
                                 .arg(clean)
                                 .toStdString());
                StyleDecoder program;
                StyledText client;
                program.SetTarnText(text, TarnTextbox::eSetOptions(option));
                client.SetTarnText(text, option);
                program.SetCustomCodes(SharedCustomCodes());
                client.SetCustomCodes(ClientCustomCodes());
                ASSERT_EQ(DescribeRuns(client), DescribeRuns(program));
                ASSERT_EQ(DescribeWords(client), DescribeWords(program));
                ASSERT_EQ(client.TarnText(), program.TarnText());
                ASSERT_EQ(client.TarnTextv6(), program.TarnTextv6());
                ASSERT_EQ(client.Text(), program.Text());
                ASSERT_EQ(client.TextCustom(), program.TextCustom());
                ASSERT_EQ(client.TarnTextWithoutIgnored(), program.TarnTextWithoutIgnored());
                const bool trim = clean & 1, doubles = clean & 2;
                for (eDecoderFlags flags : kAllFlags) {
                    ASSERT_EQ(
                        client.GetTarnText(flags, trim, doubles),
                        program.GetTarnText(TarnTextbox::eDecoderFlags(flags), trim, doubles));
                    ASSERT_EQ(
                        client.GetTarnTextv6(flags, trim, doubles),
                        program.GetTarnTextv6(TarnTextbox::eDecoderFlags(flags), trim, doubles));
                }
                ASSERT_EQ(client.SegmentCount(), program.SegmentCount());
                ASSERT_EQ(client.WordCount(), program.WordCount());
                for (int i = 1; i <= client.SegmentCount(); ++i)
                    ASSERT_EQ(client.SegmentStyle(i)->Name(), "Arial Unicode MS");
            }
        }
    }
}

TEST(StyledTextDifferential, TrimsAndPunctuationAsTheProgramsDecoder) {
    for (const QString& text : Corpus()) {
        SCOPED_TRACE(text.toStdString());
        StyleDecoder program;
        StyledText client;
        EXPECT_EQ(client.TrimStr(text), program.TrimStr(text));
        EXPECT_EQ(client.LTrimStr(text), program.LTrimStr(text));
        EXPECT_EQ(client.RTrimStr(text), program.RTrimStr(text));
        program.SetTarnText(text);
        program.RemoveLeadingPunctuation(" ,.(");
        EXPECT_EQ(client.RemoveLeadingPunctuationStr(text, " ,.("), program.TarnText());
        program.SetTarnText(text);
        program.RemoveTrailingPunctuation(" ,.-");
        EXPECT_EQ(client.RemoveTrailingPunctuationStr(text, " ,.-"), program.TarnText());
    }
}

namespace {

// The same attribute values set on a program style and a client style.
struct StylePair {
    iStyle program;
    TextStyle client;

    void Set(unsigned attributes, int font, int colour) {
        const std::function<void(bool)> setters[] = {
            [&](bool v) { program.SetBold(v), client.SetBold(v); },
            [&](bool v) { program.SetItalic(v), client.SetItalic(v); },
            [&](bool v) { program.SetUnderline(v), client.SetUnderline(v); },
            [&](bool v) { program.SetSmallCaps(v), client.SetSmallCaps(v); },
            [&](bool v) { program.SetStrikeThru(v), client.SetStrikeThru(v); },
            [&](bool v) { program.SetSubscript(v), client.SetSubscript(v); },
            [&](bool v) { program.SetSuperscript(v), client.SetSuperscript(v); },
            [&](bool v) { program.SetUnicode(v), client.SetUnicode(v); }};
        for (unsigned a = 0; a < 8; ++a)
            setters[a]((attributes >> a) & 1u);
        program.SetFontID(font);
        client.SetFontID(font);
        program.SetColorID(colour);
        client.SetColorID(colour);
    }
};

} // namespace

TEST(TextStyleCodes, EqualTheProgramStylesForEveryStyleAndSampledPairs) {
    StylePair style;
    for (unsigned attributes = 0; attributes < 256; ++attributes) {
        for (int font = 0; font <= 9; ++font) {
            for (int colour = 0; colour <= 9; ++colour) {
                style.Set(attributes, font, colour);
                const iStyle& p = style.program;
                const TextStyle& c = style.client;
                ASSERT_EQ(TextStyle::OnCodes(c), iStyle::OnCodes(p));
                ASSERT_EQ(TextStyle::OffCodes(c), iStyle::OffCodes(p));
                ASSERT_EQ(TextStyle::v6OnCodes(c), iStyle::v6OnCodes(p));
                ASSERT_EQ(TextStyle::v6OffCodes(c), iStyle::v6OffCodes(p));
                ASSERT_EQ(TextStyle::DifferentOffCodes(c, nullptr),
                          iStyle::DifferentOffCodes(p, nullptr));
                ASSERT_EQ(TextStyle::v6DifferentOffCodes(c, nullptr),
                          iStyle::v6DifferentOffCodes(p, nullptr));
            }
        }
    }
    std::mt19937 random(54);
    std::uniform_int_distribution<unsigned> attributes(0, 255);
    std::uniform_int_distribution<int> number(0, 9);
    StylePair other;
    for (int sample = 0; sample < 20000; ++sample) {
        style.Set(attributes(random), number(random), number(random));
        other.Set(attributes(random), number(random), number(random));
        const iStyle &p = style.program, &q = other.program;
        const TextStyle &c = style.client, &e = other.client;
        ASSERT_EQ(TextStyle::DifferentOnCodes(c, e), iStyle::DifferentOnCodes(p, q));
        ASSERT_EQ(TextStyle::DifferentOffCodes(c, &e), iStyle::DifferentOffCodes(p, &q));
        ASSERT_EQ(TextStyle::v6DifferentOnCodes(c, e), iStyle::v6DifferentOnCodes(p, q));
        ASSERT_EQ(TextStyle::v6DifferentOffCodes(c, &e), iStyle::v6DifferentOffCodes(p, &q));
    }
}

// The string operations on generated coded texts, against the same operations on their plain
// form. (Escaped codes are left out: a cut inside one splits the form it is held in.)
TEST(StyledTextProperties, LeftAndRightSplitAndSearchFollowThePlainForm) {
    StyledText text;
    const QStringList searches = {"a", "b", " ", ",", "12", "\u6F22", "word", "~/b1", "Ab"};
    for (const QString& coded : GeneratedTexts(300, 112, false)) {
        SCOPED_TRACE(coded.toStdString());
        const QString plain = text.PlainStr(coded);
        const int length = text.LenStr(coded);
        ASSERT_EQ(length, plain.size());
        for (int n = 0; n <= length; ++n) {
            int left = n, right = length - n;
            const QString joined = text.PlainStr(text.LeftStr(coded, left)) +
                                   text.PlainStr(text.RightStr(coded, right));
            ASSERT_EQ(joined, plain) << "cut at " << n;
        }
        for (const QString& delimiter : {QStringLiteral(" "), QStringLiteral(","),
                                         QStringLiteral("a"), QStringLiteral("  ")}) {
            QStringList plainPieces;
            for (const QString& piece : text.SplitStr(coded, delimiter))
                plainPieces << text.PlainStr(piece);
            // As a plain split, without the empty last piece after a final delimiter
            QStringList expected = plain.split(delimiter);
            // (A text of codes alone is one piece; an empty text none.)
            if (expected.size() > 1 && expected.last().isEmpty()) expected.removeLast();
            if (coded.isEmpty()) expected.clear();
            ASSERT_EQ(plainPieces, expected) << "split at " << delimiter.toStdString();
        }
        for (const QString& search : searches) {
            for (int compare : {0, 1}) {
                const Qt::CaseSensitivity cs = compare ? Qt::CaseInsensitive : Qt::CaseSensitive;
                ASSERT_EQ(text.InString(coded, search, compare), plain.indexOf(search, 0, cs) + 1);
                ASSERT_EQ(text.InStringRev(coded, search, compare),
                          plain.lastIndexOf(search, -1, cs) + 1);
            }
        }
    }
}

// No failure leaves the library as an error, whatever positions a program passes: only the
// collections' positions they do not hold throw.
TEST(StyledTextProperties, NoOperationFailsOnAnyTextOrPosition) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> position(-3, 40);
    StyledText text;
    TextCase cases;
    TextStyle style;
    style.SetUnderline(true);
    for (const QString& coded : Corpus()) {
        SCOPED_TRACE(coded.toStdString());
        for (int round = 0; round < 4; ++round) {
            const int a = position(random), b = position(random);
            int left = a, right = b;
            EXPECT_NO_THROW(text.LeftStr(coded, left));
            EXPECT_NO_THROW(text.RightStr(coded, right));
            EXPECT_NO_THROW(text.MidStr(coded, a, b));
            EXPECT_NO_THROW(text.StuffStr(coded, a, b, "Ins", round % 2 ? &style : nullptr));
            EXPECT_NO_THROW(text.InsertStr(coded, a, "x"));
            EXPECT_NO_THROW(text.DivideSegmentsAtOffset(b));
            std::shared_ptr<Segment> last;
            EXPECT_NO_THROW(text.GetSegmentGivenStartAndLength(a, b, last));
            EXPECT_NO_THROW(text.DivideSegmentsGivenSelStartAndLength(a, b));
            EXPECT_NO_THROW(cases.UpperCase(coded, a, b));
            EXPECT_NO_THROW(cases.TitleCase(coded, a, b, round % 2));
            EXPECT_NO_THROW(cases.FirstToUpper(coded, a, b));
        }
        EXPECT_NO_THROW(text.SplitStr(coded, " "));
        EXPECT_NO_THROW(cases.AutoTitleCase(coded, false));
        EXPECT_NO_THROW(cases.AutoInitialCap(coded));
        EXPECT_NO_THROW(cases.AutoInitialCapRTF(coded));
    }
}
