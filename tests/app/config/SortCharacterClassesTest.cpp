#include "app/config/SortCharacterClasses.h"
#include "core/format/iSortingInfo.h"

#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

const QString kSymbols = QStringLiteral("_~@#$%^|=*+-<>{}[]().!?;:`/\\");
const QString kQuotes = QStringLiteral("'\"\u2018\u2019\u201C\u201D\u201A\u2019\u201E\u201C");

TEST(SortCharacterClassesTest, EachMethodHasItsDefaultClasses) {
    struct Case {
        int method;
        QString ignored, space, symbol, fullStop;
    };
    const Case cases[] = {
        {0, "", "", "", ""},
        {1, " -/\\'.!?,;:`()\u2013\u2014" + kQuotes, "", kSymbols, " (_,"},
        {2, "_ ~@#$%^|=*+<>{}[]().!?;:`" + kQuotes, "-/\\,\u2013\u2014", kSymbols, ""},
        {3, "-/\\'.!?,;:`()\u2013\u2014" + kQuotes, "", kSymbols, " (_,_ "},
        {4, "_~@#$%^|=*+<>{}[]().!?,;:`" + kQuotes, "-/\\\u2013\u2014", kSymbols, ""},
    };
    for (const Case& c : cases) {
        QString ignored = "x", space = "x", symbol = "x", fullStop = "x";
        Initializers::BuildSortCharacterClasses(c.method, ignored, space, symbol, fullStop);
        EXPECT_EQ(ignored, c.ignored) << c.method;
        EXPECT_EQ(space, c.space) << c.method;
        EXPECT_EQ(symbol, c.symbol) << c.method;
        EXPECT_EQ(fullStop, c.fullStop) << c.method;
    }
    QString ignored = "i", space = "s", symbol = "y", fullStop = "f";
    Initializers::BuildSortCharacterClasses(5, ignored, space, symbol, fullStop);
    EXPECT_EQ(ignored + space + symbol + fullStop, "isyf");
}

TEST(SortCharacterClassesTest, TheClassSizesAreThoseOfTheMethods) {
    const int sizes[][4] = {{26, 0, 28, 4}, {36, 6, 28, 0}, {25, 0, 28, 6}, {36, 5, 28, 0}};
    for (int method = 1; method <= 4; ++method) {
        QString i, s, y, f;
        Initializers::BuildSortCharacterClasses(method, i, s, y, f);
        const int* want = sizes[method - 1];
        EXPECT_EQ(i.size(), want[0]) << method;
        EXPECT_EQ(s.size(), want[1]) << method;
        EXPECT_EQ(y.size(), want[2]) << method;
        EXPECT_EQ(f.size(), want[3]) << method;
    }
}

TEST(SortCharacterClassesTest, ChangingTheMethodSetsItsClassesAndTheGivenOverrides) {
    Galley::iSortingInfo sorting;
    ChangeSortMethodSettings(sorting, Galley::smLetterByLetter_CMS, "", "", "", "!");
    EXPECT_EQ(sorting.SortMethod(), Galley::smLetterByLetter_CMS);
    EXPECT_EQ(sorting.IgnoredChars().size(), 26);
    EXPECT_EQ(sorting.SymbolChars(), kSymbols);
    EXPECT_EQ(sorting.FullStopChars(), "!");

    ChangeSortMethodSettings(sorting, Galley::smUserDefined, "", "", "", "");
    EXPECT_EQ(sorting.SortMethod(), Galley::smUserDefined);
    EXPECT_EQ(sorting.IgnoredChars() + sorting.SpaceChars() + sorting.SymbolChars() +
                  sorting.FullStopChars(),
              "");
}

} // namespace
