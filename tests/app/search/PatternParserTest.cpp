#include "app/search/PatternParser.h"
#include "tests/app/search/PatternOracle.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace TarnIndex;
using namespace tests;

namespace {

struct Match {
    bool found = false;
    int start = 0;
    int end = 0;
    QString text;
    std::vector<std::pair<int, int>> groups;
};

Match MatchOnce(PatternParser& parser, const QString& pattern, const QString& text, int base = 1) {
    qint32 placement = 0;
    parser.ParseText(pattern, placement);
    Match m;
    m.start = base;
    parser.CheckTextForMatch(pattern, text, m.start, placement, m.end, m.found);
    m.text = parser.MatchedText();
    for (int g = 1; parser.GroupStartOffset(g) || parser.GroupEndOffset(g); ++g)
        m.groups.emplace_back(parser.GroupStartOffset(g), parser.GroupEndOffset(g));
    return m;
}

QString T(const char* utf8) {
    return QString::fromUtf8(utf8);
}

struct Case {
    const char* pattern;
    const char* text;
    bool found;
    const char* matched;
};

TEST(PatternParser, MatchesTheCasesOfTheLanguage) {
    const Case cases[] = {
        // A word and "*" take the rest of the field only.
        {"alp*", "alphabet\tbeta", true, "alphabet"},
        {"*", "alpha\tbeta", true, "alpha"},
        // "<" anchors to the text's start or the start of a later field.
        {"<beta", "alpha\tbeta", true, "beta"},
        {"<pha", "alpha\tbeta", false, ""},
        // ">" anchors to a field end.
        {"ha>", "alpha\tbeta", true, "ha"},
        {"al>", "alpha\tbeta", false, ""},
        {"ta>", "alpha\tbeta", true, "ta"},
        {"<ha>", "alpha\tbeta", true, "ha"},
        // "*" takes the shortest run and never crosses a TAB.
        {"a*a", "banana", true, "ana"},
        {"al*ta", "alpha\tbeta", false, ""},
        {"a*\tb", "alpha\tbeta", true, "alpha\tb"},
        {"a\t*", "x a\tbeta", true, "a\tbeta"},
        // "&" takes a run of digits, "#" one digit, "~" a run of letters.
        {"&", "pp 123-4", true, "123"},
        {"#", "pp 123-4", true, "1"},
        {"~", "l'\xC3\xA9t\xC3\xA9 x", true, "l"},
        {"'~", "l'\xC3\xA9t\xC3\xA9 x", true, "'\xC3\xA9t\xC3\xA9"},
        {"~", "\xC3\x97\xC5\xA1\xC5\x93", true, "\xC5\x93"},
        {"&2", "123", false, ""},
        // Lists, ranges, negation.
        {"[b-d]", "abc", true, "b"},
        {"[!a]", "abc", true, "b"},
        {"[!a]", "a", false, ""},
        {"[]", "abc", false, ""},
        {"[!]", "abc", true, "a"},
        {"[a-]", "-", false, ""},
        {"[*?]", "x?", true, "?"},
        {"[ab", "xb", true, "b"},
        // Ordinary characters outside their places.
        {"^", "a^b", true, "^"},
        {"a<b", "a<b", true, "a<b"},
        {"a>b", "a>b", true, "a>b"},
        {"!]", "x!]", true, "!]"},
        {"?", "\t\tab", true, "\t"},
        // The first candidate skips one leading TAB.
        {"?", "\tab", true, "a"},
        // An empty pattern matches empty at the first place; an empty text never matches.
        {"", "abc", true, ""},
        {"", "", false, ""},
        {"*", "", false, ""},
    };
    PatternParser parser;
    for (const Case& c : cases) {
        const Match m = MatchOnce(parser, T(c.pattern), T(c.text));
        EXPECT_EQ(m.found, c.found) << c.pattern << " on " << c.text;
        EXPECT_EQ(m.text, T(c.matched)) << c.pattern << " on " << c.text;
    }
}

TEST(PatternParser, PlacesGroupsInTheLargerText) {
    PatternParser parser;
    Match m = MatchOnce(parser, QStringLiteral("b{c}"), QStringLiteral("abcd"));
    ASSERT_TRUE(m.found);
    EXPECT_EQ(m.start, 2);
    EXPECT_EQ(m.end, 4);
    EXPECT_EQ(m.groups, (std::vector<std::pair<int, int>>{{3, 4}}));

    m = MatchOnce(parser, QStringLiteral("{a{b}}{c}"), QStringLiteral("xabc"), 10);
    ASSERT_TRUE(m.found);
    EXPECT_EQ(m.groups, (std::vector<std::pair<int, int>>{{11, 13}, {12, 13}, {13, 14}}));

    // An unclosed group has no end; a stray "}" only records its offset.
    MatchOnce(parser, QStringLiteral("a{b"), QStringLiteral("ab"));
    EXPECT_EQ(parser.GroupStartOffset(1), 2);
    EXPECT_EQ(parser.GroupEndOffset(1), 0);
    EXPECT_EQ(parser.GroupStartOffset(2), 0);
}

TEST(PatternParser, ParsesPlacementLengthAndDisplay) {
    PatternParser parser;
    qint32 placement = -1;
    parser.ParseText(QStringLiteral("<a*b>"), placement);
    EXPECT_EQ(placement, PatternParser::FieldEnd);
    parser.ParseText(QStringLiteral("<a"), placement);
    EXPECT_EQ(placement, PatternParser::FieldStart);
    parser.ParseText(QStringLiteral("ab*[xy]?[!z]&{c}"), placement);
    EXPECT_EQ(placement, PatternParser::Anywhere);
    EXPECT_EQ(parser.Length(), 5);
    EXPECT_EQ(parser.Display(), QStringLiteral("TEXT \"ab\"\nWILDCARD *\nCHRLST \"xy\"\nWILDCHAR "
                                               "?\nnotCHRLST \"z\"\nWILDNUM &\nSTARTGRP {\nTEXT "
                                               "\"c\"\nENDGRP }\n"));
}

TEST(PatternParser, FlagsAPatternOfMoreThanFiftyTokens) {
    PatternParser parser;
    qint32 placement = 0;
    parser.ParseText(QString(50, QLatin1Char('?')), placement);
    EXPECT_FALSE(parser.Overflow());
    parser.ParseText(QString(51, QLatin1Char('?')), placement);
    EXPECT_TRUE(parser.Overflow());
    EXPECT_EQ(parser.Count(), 51);
    parser.ParseText(QStringLiteral("a"), placement);
    EXPECT_FALSE(parser.Overflow());
}

TEST(PatternParser, StarsBacktrackInLinearTime) {
    PatternParser parser;
    const QString pattern = QStringLiteral("*a*a*a*a*a*a*a*b");
    const Match miss = MatchOnce(parser, pattern, QString(5000, QLatin1Char('a')));
    EXPECT_FALSE(miss.found);
    const Match hit =
        MatchOnce(parser, pattern, QString(5000, QLatin1Char('a')) + QLatin1Char('b'));
    ASSERT_TRUE(hit.found);
    EXPECT_EQ(hit.start, 1);
    EXPECT_EQ(hit.end, 5002);
}

TEST(PatternParser, AgreesWithRegularExpressionsOnGeneratedPatterns) {
    Generator gen(36);
    PatternParser parser;
    int hits = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<GenToken> tokens;
        gen.Sequence(tokens, 0);
        const qint32 placement = gen.Pick(0, 2);
        const QString pattern = ToPattern(tokens, placement);
        const QRegularExpression re(ToRegex(tokens, placement));
        ASSERT_TRUE(re.isValid()) << re.pattern().toStdString() << re.errorString().toStdString();
        for (int t = 0; t < 4; ++t) {
            const QString text = gen.Text();
            const Match m = MatchOnce(parser, pattern, text);
            const QRegularExpressionMatch expected = re.match(text);
            const auto where = [&] {
                return (pattern + QStringLiteral(" | ") + re.pattern() + QStringLiteral(" | ") +
                        text)
                    .toStdString();
            };
            ASSERT_EQ(m.found, expected.hasMatch()) << where();
            if (!m.found) continue;
            ++hits;
            EXPECT_EQ(m.start, expected.capturedStart() + 1) << where();
            EXPECT_EQ(m.end, expected.capturedEnd() + 1) << where();
            for (int g = 1; g <= expected.lastCapturedIndex(); ++g) {
                EXPECT_EQ(parser.GroupStartOffset(g), expected.capturedStart(g) + 1) << where();
                EXPECT_EQ(parser.GroupEndOffset(g), expected.capturedEnd(g) + 1) << where();
            }
        }
    }
    EXPECT_GT(hits, 1000);
}

} // namespace
