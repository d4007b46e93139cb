#include "app/search/PatternParser.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace TarnIndex;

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

// The differential oracle: the same pattern written for QRegularExpression.
const QString& LetterClass() {
    static const QString cls = [] {
        QString s = QStringLiteral("[");
        for (char16_t u = 0; u < 0x200; ++u) {
            if (PatternParser::IsWordLetter(QChar(u)))
                s += QStringLiteral("\\x{%1}").arg(int(u), 0, 16);
        }
        return s + QLatin1Char(']');
    }();
    return cls;
}

QString Hex(QChar c) {
    return QStringLiteral("\\x{%1}").arg(int(c.unicode()), 0, 16);
}

struct GenToken {
    qint32 kind;
    QString text;
};

QString ListClass(const QString& list, bool negated) {
    QString items;
    for (qsizetype i = 0; i < list.size();) {
        if (i + 2 < list.size() && list.at(i + 1) == u'-') {
            items += Hex(list.at(i)) + QLatin1Char('-') + Hex(list.at(i + 2));
            i += 3;
        } else {
            items += Hex(list.at(i));
            ++i;
        }
    }
    if (items.isEmpty()) return negated ? QStringLiteral("[\\s\\S]") : QStringLiteral("(?!)");
    return (negated ? QStringLiteral("[^") : QStringLiteral("[")) + items + QLatin1Char(']');
}

QString ToRegex(const std::vector<GenToken>& tokens, qint32 placement) {
    QString re = placement == 1 ? QStringLiteral("(?:^|(?<=\\t))") : QString();
    for (size_t i = 0; i < tokens.size(); ++i) {
        const GenToken& t = tokens[i];
        switch (t.kind) {
        case PatternParser::TEXT:
            re += QRegularExpression::escape(t.text);
            break;
        case PatternParser::WILDCARD: {
            bool trailing = true;
            for (size_t j = i + 1; j < tokens.size(); ++j)
                trailing = trailing && tokens[j].kind == PatternParser::ENDGRP;
            re += trailing ? QStringLiteral("[^\\t]*+") : QStringLiteral("[^\\t]*?");
            break;
        }
        case PatternParser::WILDCHAR:
            re += QStringLiteral("[\\s\\S]");
            break;
        case PatternParser::WILDDIGIT:
            re += QStringLiteral("[0-9]");
            break;
        case PatternParser::WILDNUM:
            re += QStringLiteral("[0-9]++");
            break;
        case PatternParser::WILDWORD:
            re += LetterClass() + QStringLiteral("++");
            break;
        case PatternParser::CHRLST:
            re += ListClass(t.text, false);
            break;
        case PatternParser::notCHRLST:
            re += ListClass(t.text, true);
            break;
        case PatternParser::STARTGRP:
            re += QLatin1Char('(');
            break;
        case PatternParser::ENDGRP:
            re += QLatin1Char(')');
            break;
        default:
            break;
        }
    }
    if (placement == 2) re += QStringLiteral("(?=\\t|\\z)");
    return re;
}

QString ToPattern(const std::vector<GenToken>& tokens, qint32 placement) {
    QString p = placement == 1 ? QStringLiteral("<") : QString();
    for (const GenToken& t : tokens) {
        switch (t.kind) {
        case PatternParser::TEXT:
            p += t.text;
            break;
        case PatternParser::CHRLST:
            p += QLatin1Char('[') + t.text + QLatin1Char(']');
            break;
        case PatternParser::notCHRLST:
            p += QStringLiteral("[!") + t.text + QLatin1Char(']');
            break;
        default:
            p += QChar(QStringLiteral("?*?#&~?????")[t.kind]);
            break;
        }
        if (t.kind == PatternParser::STARTGRP)
            p.back() = u'{';
        else if (t.kind == PatternParser::ENDGRP)
            p.back() = u'}';
    }
    return placement == 2 ? p + QLatin1Char('>') : p;
}

class Generator {
public:
    explicit Generator(unsigned seed) : m_rng(seed) {}

    QString Text() {
        static const QString alphabet = QString::fromUtf8("aab1 2\t\xC3\x80\xC3\x97'");
        QString s;
        const int n = Pick(1, 24);
        for (int i = 0; i < n; ++i)
            s += alphabet.at(Pick(0, int(alphabet.size()) - 1));
        if (s.at(0) == u'\t') s[0] = u'a';
        return s;
    }

    void Sequence(std::vector<GenToken>& out, int depth) {
        const int n = Pick(1, 5);
        for (int i = 0; i < n; ++i) {
            const int what = Pick(0, 10);
            if (what == 10 && depth < 2) {
                out.push_back({PatternParser::STARTGRP, {}});
                Sequence(out, depth + 1);
                out.push_back({PatternParser::ENDGRP, {}});
            } else if (what <= 3) {
                static const QString literals = QString::fromUtf8("ab1 \t\xC3\x80'");
                QString text;
                for (int j = Pick(1, 2); j > 0; --j)
                    text += literals.at(Pick(0, int(literals.size()) - 1));
                out.push_back({PatternParser::TEXT, text});
            } else if (what <= 5) {
                out.push_back({PatternParser::WILDCARD, {}});
            } else if (what == 6) {
                out.push_back(
                    {Pick(0, 1) ? PatternParser::WILDCHAR : PatternParser::WILDDIGIT, {}});
            } else if (what == 7) {
                out.push_back({Pick(0, 1) ? PatternParser::WILDNUM : PatternParser::WILDWORD, {}});
            } else {
                static const char* const lists[] = {"a", "ab", "a-c", "\t", "0-9x", "", "1-2 "};
                out.push_back({Pick(0, 1) ? PatternParser::CHRLST : PatternParser::notCHRLST,
                               QString::fromUtf8(lists[Pick(0, 6)])});
            }
        }
    }

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

private:
    std::mt19937 m_rng;
};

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
