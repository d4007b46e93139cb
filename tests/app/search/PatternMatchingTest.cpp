#include "app/search/PatternMatching.h"

#include "controls/findreplace/model/iFindData.h"
#include "platform/runtime/Error.h"

#include <functional>
#include <gtest/gtest.h>

using namespace TarnIndex;
using namespace TarnFindReplace;

namespace {

struct LineCase {
    const char* name;
    const char* coded;
    const char* find;
    std::function<void(iFindData&)> set;
    bool usePatterns;
    bool found;
    int begin;
    int end;
};

TEST(PatternMatching, FindsALineUnderItsConditions) {
    const LineCase cases[] = {
        {"plain text", "alpha beta", "beta", {}, false, true, 7, 10},
        {"case blind", "Alpha beta", "ALPHA", {}, false, true, 1, 5},
        {"case kept", "Alpha beta", "ALPHA", [](iFindData& f) { f.SetMatchCase(true); }, false,
         false, 0, 0},
        {"whole word retries past a part of a word", "concatenate cat", "cat",
         [](iFindData& f) { f.SetWholeWord(true); }, false, true, 13, 15},
        {"whole word never", "concatenate", "cat", [](iFindData& f) { f.SetWholeWord(true); },
         false, false, 4, 6},
        {"bold narrows the hit to the bold stretch", "ab/b1cde/b0f", "abcd",
         [](iFindData& f) { f.SetBold(true); }, false, true, 3, 4},
        {"bold and a later plain run", "a/b1bc/b0def", "abcde",
         [](iFindData& f) { f.SetBold(true); }, false, true, 2, 3},
        {"bold finds nothing in plain text", "abc", "b", [](iFindData& f) { f.SetBold(true); },
         false, false, 2, 2},
        {"empty text with bold takes the first bold run", "ab/b1cd/b0e", "",
         [](iFindData& f) { f.SetBold(true); }, false, true, 3, 4},
        {"empty text in plain text matches an empty field", "", "",
         [](iFindData& f) { f.SetSpecial(fsaPlainText); }, false, true, 0, 0},
        {"empty text in plain text misses a full field", "x", "",
         [](iFindData& f) { f.SetSpecial(fsaPlainText); }, false, false, 0, 0},
        {"negated line accepts a text without the find text", "alpha", "zeta",
         [](iFindData& f) { f.SetNot_(true); }, false, true, 0, 0},
        {"negated line rejects a text with it", "alpha", "ph",
         [](iFindData& f) { f.SetNot_(true); }, false, false, 3, 4},
        {"pattern", "pp 12-14", "&-&", {}, true, true, 4, 8},
        {"pattern case blind", "Smith, John", "{~}, j", {}, true, true, 1, 8},
        {"pattern whole word", "xab ab", "a?", [](iFindData& f) { f.SetWholeWord(true); }, true,
         true, 5, 6},
    };
    for (const LineCase& c : cases) {
        PatternMatching matcher;
        matcher.SetUsePatterns(c.usePatterns);
        matcher.SetTextToSearch(QString::fromUtf8(c.coded));
        iFindData line;
        line.SetFindWhat(QString::fromUtf8(c.find));
        if (c.set) c.set(line);
        bool found = !c.found;
        matcher.FindMatch(line, 1, found);
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(line.BeginOffset(), c.begin) << c.name;
        EXPECT_EQ(line.EndOffset(), c.end) << c.name;
    }
}

TEST(PatternMatching, GroupsAndMatchedTextKeepTheSearchedCase) {
    PatternMatching matcher;
    matcher.SetUsePatterns(true);
    matcher.SetTextToSearch(QStringLiteral("Smith, John 12"));
    iFindData line;
    line.SetFindWhat(QStringLiteral("{~}, {JOHN}"));
    bool found = false;
    matcher.FindMatch(line, 1, found);
    ASSERT_TRUE(found);
    EXPECT_EQ(matcher.MatchingText(), QStringLiteral("Smith, John"));
    EXPECT_EQ(matcher.PatternGroupText(1), QStringLiteral("Smith"));
    EXPECT_EQ(matcher.PatternGroupText(2), QStringLiteral("John"));
    EXPECT_EQ(matcher.PatternGroupText(0), QString());
    EXPECT_EQ(matcher.PatternGroupText(10), QString());

    // "*" is the whole field from the start as group 1, narrowed by a style condition.
    matcher.SetUsePatterns(false);
    matcher.SetTextToSearch(QStringLiteral("ab/b1cd/b0e\tpage"));
    line.SetFindWhat(QStringLiteral("*"));
    line.SetBold(true);
    matcher.FindMatch(line, 1, found);
    ASSERT_TRUE(found);
    EXPECT_EQ(matcher.PatternGroupText(1), QStringLiteral("cd"));
}

TEST(PatternMatching, RefusesAPatternOfMoreThanFiftyTokensNamingTheLine) {
    PatternMatching matcher;
    matcher.SetUsePatterns(true);
    matcher.SetTextToSearch(QStringLiteral("abc"));
    iFindData line;
    line.SetFindWhat(QString(51, QLatin1Char('?')));
    bool found = false;
    try {
        matcher.FindMatch(line, 1, found, 3);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), platform::errInvalidPattern);
        EXPECT_EQ(e.Description(),
                  QStringLiteral("The pattern of find line 3 has more than 50 parts."));
    }
    line.SetFindWhat(QString(50, QLatin1Char('?')));
    matcher.FindMatch(line, 1, found, 3);
    EXPECT_FALSE(found);
}

TEST(PatternMatching, MakeLiteralsWrapsPatternCharacters) {
    EXPECT_EQ(PatternMatching::MakeLiterals(QStringLiteral("a*b?c}")),
              QStringLiteral("a[*]b[?]c}"));
}

} // namespace
