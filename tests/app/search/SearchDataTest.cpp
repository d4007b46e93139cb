#include "app/config/iSearchData.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace TarnIndex;
using namespace TarnFindReplace;

namespace {

QStringList Values(const iSearchData& search) {
    return search.All().split(QStringLiteral("<SD>"));
}

QString WithValue(const iSearchData& search, int position, const QString& value) {
    QStringList values = Values(search);
    values[position] = value;
    return values.join(QStringLiteral("<SD>"));
}

// A search with every member away from its initial value.
void Fill(iSearchData& search) {
    search.FindData(1)->SetFindWhat(QStringLiteral("alpha"));
    search.FindData(1)->SetOptions(foAnd);
    search.FindData(2)->SetFindWhat(QStringLiteral("beta"));
    search.FindData(2)->SetBold(true);
    search.FindData(10)->SetField(ffcSub6);
    search.ReplaceData(1)->SetReplaceWith(QStringLiteral("gamma"));
    search.ReplaceData(1)->SetLogicChoice(rlcLogicPlus);
    search.ReplaceData(10)->SetSpecial(rsaHidden);
    search.SetFindDataCount(2);
    search.SetReplaceDataCount(1);
    search.SetDirection(2);
    search.SetGroupResults(true);
    search.SetNot_(true);
    search.SetSearchType(1);
    search.SetUsePatterns(true);
    search.SetName(QStringLiteral("My search, 100%"));
    search.SetExecute(true);
    search.SetWholeField(true);
}

} // namespace

TEST(iSearchData, NewSearchWritesDefaults) {
    iSearchData search;
    const QStringList values = Values(search);
    ASSERT_EQ(values.size(), 31);
    EXPECT_EQ(values[0], iFindData().All());
    EXPECT_EQ(values[19], iReplaceData().All());
    EXPECT_EQ(values[20], QStringLiteral("0"));
    EXPECT_EQ(values[21], QStringLiteral("0"));
    EXPECT_EQ(values[22], QStringLiteral("0"));
    for (int i : {23, 24, 25, 27, 29, 30})
        EXPECT_EQ(values[i], QStringLiteral("False")) << i;
    EXPECT_EQ(values[26], QStringLiteral("0"));
    EXPECT_EQ(values[28], QString());
    EXPECT_EQ(search.LastFoundField(), -1);
    EXPECT_EQ(search.MatchData().SearchField(), -1);
}

TEST(iSearchData, RecordRoundTripsEveryMemberWithTheReservedFlag) {
    iSearchData search;
    Fill(search);
    const QString record = WithValue(search, 24, QStringLiteral("True"));

    iSearchData copy;
    copy.SetAll(record);
    EXPECT_EQ(copy.All(), record);
    EXPECT_EQ(copy.FindData(2)->FindWhat(), QStringLiteral("beta"));
    EXPECT_TRUE(copy.FindData(2)->Bold());
    EXPECT_EQ(copy.FindData(10)->Field(), ffcSub6);
    EXPECT_EQ(copy.ReplaceData(10)->Special(), rsaHidden);
    EXPECT_EQ(copy.FindDataCount(), 2);
    EXPECT_EQ(copy.ReplaceDataCount(), 1);
    EXPECT_EQ(copy.Direction(), 2);
    EXPECT_TRUE(copy.GroupResults());
    EXPECT_TRUE(copy.Not_());
    EXPECT_EQ(copy.SearchType(), 1);
    EXPECT_TRUE(copy.UsePatterns());
    EXPECT_EQ(copy.Name(), QStringLiteral("My search, 100%"));
    EXPECT_TRUE(copy.Execute());
    EXPECT_TRUE(copy.WholeField());

    // The reserved flag is carried and cleared with the search.
    copy.Clear();
    EXPECT_EQ(Values(copy)[24], QStringLiteral("False"));
}

TEST(iSearchData, EmptyRecordEmptiesTheLinesAndNameOnly) {
    iSearchData search;
    Fill(search);
    search.SetAll(QString());
    // Each line reads the empty record as its own rules say: a find line keeps its choices.
    EXPECT_EQ(search.FindData(1)->FindWhat(), QString());
    EXPECT_EQ(search.FindData(1)->Options(), foAnd);
    EXPECT_FALSE(search.FindData(2)->Bold());
    // A replace line refuses it after reading its text and flags, and keeps its choices.
    EXPECT_EQ(search.ReplaceData(1)->ReplaceWith(), QString());
    EXPECT_EQ(search.ReplaceData(1)->LogicChoice(), rlcLogicPlus);
    EXPECT_EQ(search.Name(), QString());
    EXPECT_EQ(search.FindDataCount(), 2);
    EXPECT_EQ(search.Direction(), 2);
    EXPECT_EQ(search.SearchType(), 1);
    EXPECT_TRUE(search.GroupResults());
    EXPECT_TRUE(search.Execute());
    EXPECT_TRUE(search.WholeField());
}

TEST(iSearchData, RecordOf21ValuesSetsLinesAndCountOnly) {
    iSearchData source;
    Fill(source);
    const QStringList values = Values(source).mid(0, 21);

    iSearchData search;
    search.SetReplaceDataCount(3);
    search.SetDirection(1);
    search.SetName(QStringLiteral("old"));
    search.SetAll(values.join(QStringLiteral("<SD>")));
    EXPECT_EQ(search.FindData(1)->FindWhat(), QStringLiteral("alpha"));
    EXPECT_EQ(search.FindDataCount(), 2);
    EXPECT_EQ(search.ReplaceDataCount(), 3);
    EXPECT_EQ(search.Direction(), 1);
    EXPECT_EQ(search.Name(), QString());
}

TEST(iSearchData, BadValueKeepsItsMemberAndReadingGoesOn) {
    iSearchData source;
    Fill(source);
    struct Case {
        int position;
        const char* text;
    };
    for (const Case c : {Case{22, "x"}, Case{20, "40000"}, Case{23, "maybe"}, Case{26, ""}}) {
        iSearchData search;
        search.SetDirection(1);
        search.SetFindDataCount(4);
        search.SetSearchType(0);
        search.SetAll(WithValue(source, c.position, QString::fromLatin1(c.text)));
        EXPECT_EQ(search.Direction(), c.position == 22 ? 1 : 2) << c.position;
        EXPECT_EQ(search.FindDataCount(), c.position == 20 ? 4 : 2) << c.position;
        EXPECT_EQ(search.GroupResults(), c.position != 23) << c.position;
        EXPECT_EQ(search.SearchType(), c.position == 26 ? 0 : 1) << c.position;
        EXPECT_TRUE(search.WholeField()) << c.position;
    }
}

TEST(iSearchData, LineCountsAreBroughtIntoTheTenLines) {
    iSearchData source;
    for (const auto& [text, expected] :
         {std::pair{"25", 10}, std::pair{"-3", 0}, std::pair{"10", 10}, std::pair{"7", 7}}) {
        iSearchData search;
        search.SetAll(WithValue(source, 20, QString::fromLatin1(text)));
        EXPECT_EQ(search.FindDataCount(), expected) << text;
        search.SetAll(WithValue(source, 21, QString::fromLatin1(text)));
        EXPECT_EQ(search.ReplaceDataCount(), expected) << text;
    }
}

TEST(iSearchData, IndexesOutsideTheTenLines) {
    iSearchData search;
    for (int index : {0, 11, -1}) {
        EXPECT_EQ(search.FindData(index), nullptr) << index;
        EXPECT_EQ(search.ReplaceData(index), nullptr) << index;
        search.SetMatched(index, true);
        EXPECT_FALSE(search.Matched(index)) << index;
    }
    search.SetFindData(11, std::make_shared<iFindData>());
    EXPECT_EQ(search.FindData(11), nullptr);

    search.SetMatched(10, true);
    EXPECT_TRUE(search.Matched(10));
    const auto line = std::make_shared<iFindData>();
    search.SetFindData(3, line);
    EXPECT_EQ(search.FindData(3), line);
    EXPECT_EQ(search.FindData(4), search.FindData(4));
}

TEST(iSearchData, DefaultName) {
    struct Line {
        const char* text;
        fLogicOptions join;
    };
    struct Case {
        std::vector<Line> lines;
        const char* expected;
    };
    const Case cases[] = {
        {{{"A", foNotSpecified}}, "A"},
        {{{"", foNotSpecified}}, "<empty>"},
        {{{"A", foAnd}, {"B", foNotSpecified}}, "(A) & (B)"},
        {{{"A", foOr}, {"", foPlus}, {"C", foNotSpecified}}, "(A) | (<empty>) + (C)"},
        {{{"A", foNotSpecified}, {"B", foNotSpecified}}, "(A)"},
    };
    for (const Case& c : cases) {
        iSearchData search;
        for (int i = 0; i < int(c.lines.size()); ++i) {
            search.FindData(i + 1)->SetFindWhat(QString::fromLatin1(c.lines[i].text));
            search.FindData(i + 1)->SetOptions(c.lines[i].join);
        }
        search.SetFindDataCount(qint16(c.lines.size()));
        search.CreateDefaultName();
        EXPECT_EQ(search.Name(), QString::fromLatin1(c.expected));
    }

    iSearchData none;
    none.SetName(QStringLiteral("kept"));
    none.CreateDefaultName();
    EXPECT_EQ(none.Name(), QStringLiteral("kept"));
}

TEST(iSearchData, ClearKeepsNameExecuteAndReplaceCount) {
    iSearchData search;
    Fill(search);
    search.SetLastFoundField(3);
    search.SetMatched(2, true);
    search.MatchData().SetFindWhat(QStringLiteral("x"));
    search.MatchData().SetMatchOffset(5);
    search.Clear();
    EXPECT_EQ(search.Name(), QStringLiteral("My search, 100%"));
    EXPECT_TRUE(search.Execute());
    EXPECT_EQ(search.ReplaceDataCount(), 1);
    EXPECT_EQ(search.FindData(1)->FindWhat(), QStringLiteral("alpha"));
    EXPECT_EQ(search.FindDataCount(), 0);
    EXPECT_EQ(search.LastFoundField(), -1);
    EXPECT_EQ(search.Direction(), 0);
    EXPECT_EQ(search.SearchType(), 0);
    EXPECT_FALSE(search.GroupResults());
    EXPECT_FALSE(search.Not_());
    EXPECT_FALSE(search.UsePatterns());
    EXPECT_FALSE(search.WholeField());
    EXPECT_FALSE(search.Matched(2));
    EXPECT_EQ(search.MatchData().FindWhat(), QString());
    EXPECT_EQ(search.MatchData().MatchOffset(), 0);
}

TEST(iMatchData, ResetClearsOnlyThePositions) {
    iMatchData hit;
    hit.SetFindWhat(QStringLiteral("x"));
    hit.SetSearchField(3);
    hit.SetMatchOffset(1);
    hit.SetMatchLength(2);
    hit.SetFMatchOffset(3);
    hit.SetFMatchLength(4);
    hit.Reset();
    EXPECT_EQ(hit.FindWhat(), QStringLiteral("x"));
    EXPECT_EQ(hit.SearchField(), 3);
    EXPECT_EQ(hit.MatchOffset() + hit.MatchLength() + hit.FMatchOffset() + hit.FMatchLength(), 0);
}
