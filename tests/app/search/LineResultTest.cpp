#include "app/search/LineResult.h"

#include "controls/findreplace/model/SearchEnums.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>
#include <vector>

using namespace TarnIndex;
using namespace TarnFindReplace;

namespace {

TEST(LineResult, FieldNumbersKeepThePageApartFromDeepSubheadings) {
    const std::pair<qint32, qint16> table[] = {{0, 2}, {1, 3},  {6, 8},  {7, 12},
                                               {8, 9}, {9, 10}, {10, 11}};
    for (const auto& [index, field] : table)
        EXPECT_EQ(DBFieldGivenFieldNo(index), field) << index;
    for (qint32 bad : {-1, 11}) {
        try {
            DBFieldGivenFieldNo(bad);
            ADD_FAILURE() << bad;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Description(), QStringLiteral("Illegal Index in 'DBFieldGivenFieldNo'."));
        }
    }
}

TEST(LineResult, RecordPositionsMapToFieldsAndBack) {
    // Main, nine subheadings and the page.
    QStringList deep = {QStringLiteral("main")};
    for (int s = 1; s <= 9; ++s)
        deep << QStringLiteral("s%1").arg(s);
    deep << QStringLiteral("12");
    const int sub7 = FieldOffsetToRecordOffset(deep, 8, 1);
    EXPECT_EQ(deep.join(QLatin1Char('\t')).mid(sub7 - 1, 2), QStringLiteral("s7"));
    EXPECT_EQ(FieldIndexAtRecordOffset(deep, sub7), 8);
    EXPECT_EQ(DBFieldGivenFieldNo(FieldIndexAtRecordOffset(deep, sub7)), 9);
    const int page = FieldOffsetToRecordOffset(deep, PageFieldIndex, 1);
    EXPECT_EQ(FieldIndexAtRecordOffset(deep, page), PageFieldIndex);
    int begin = sub7;
    int end = sub7 + 1;
    ConvertRecordOffsetsToFieldOffsets(deep, 8, begin, end);
    EXPECT_EQ(begin, 1);
    EXPECT_EQ(end, 2);

    // The page of a record with one subheading: index 7 stands for its last field.
    const QStringList short_ = {QStringLiteral("alpha"), QStringLiteral("beta"),
                                QStringLiteral("7")};
    EXPECT_EQ(FieldIndexAtRecordOffset(short_, 12), PageFieldIndex);
    EXPECT_EQ(FieldIndexAtRecordOffset(short_, 7), 1);
    begin = 12;
    end = 12;
    ConvertRecordOffsetsToFieldOffsets(short_, PageFieldIndex, begin, end);
    EXPECT_EQ(begin, 1);
    EXPECT_EQ(FieldOffsetToRecordOffset(short_, PageFieldIndex, 1), 12);
    EXPECT_EQ(FieldOffsetToRecordOffset({QString()}, 0, 5), 0);
}

struct Line {
    bool matched;
    qint32 op;
    int begin;
    int end;
};

struct CombineCase {
    const char* name;
    std::vector<Line> lines;
    bool negate;
    bool answer;
    int begin;
};

TEST(LineResult, CombinesPlusAndThenAndThenOr) {
    const CombineCase cases[] = {
        {"single line", {{true, foNotSpecified, 3, 4}}, false, true, 3},
        {"single line negated", {{true, foNotSpecified, 3, 4}}, true, false, 3},
        {"A or (B and C), only A",
         {{true, foOr, 1, 1}, {false, foAnd, 0, 0}, {false, 0, 0, 0}},
         false,
         true,
         1},
        {"A or (B and C), only B",
         {{false, foOr, 0, 0}, {true, foAnd, 5, 6}, {false, 0, 0, 0}},
         false,
         false,
         0},
        {"A and B gives the hit of A", {{true, foAnd, 2, 3}, {true, 0, 8, 9}}, false, true, 2},
        {"A or B, only B gives the hit of B",
         {{false, foOr, 0, 0}, {true, 0, 8, 9}},
         false,
         true,
         8},
        {"A plus B adjacent", {{true, foPlus, 1, 3}, {true, 0, 4, 6}}, false, true, 4},
        {"A plus B apart", {{true, foPlus, 1, 3}, {true, 0, 5, 6}}, false, false, 5},
        {"(A plus B) and C",
         {{true, foPlus, 1, 3}, {true, foAnd, 4, 6}, {false, 0, 0, 0}},
         false,
         false,
         4},
        {"the last line's operator joins nothing",
         {{true, foOr, 1, 1}, {false, foAnd, 0, 0}},
         false,
         true,
         1},
    };
    for (const CombineCase& c : cases) {
        LineResults results;
        int n = 0;
        for (const Line& line : c.lines) {
            ++n;
            results[n].Matched = line.matched;
            results[n].Operator = line.op;
            results[n].BeginOffset = line.begin;
            results[n].EndOffset = line.end;
            results[n].Field = 0;
        }
        bool leftOver = true;
        EXPECT_EQ(CombineLineResults(results, n, c.negate, &leftOver), c.answer) << c.name;
        EXPECT_FALSE(leftOver) << c.name;
        EXPECT_EQ(results[1].BeginOffset, c.begin) << c.name;
    }
}

TEST(LineResult, CountsBeyondTenAreHeldToTen) {
    LineResults results;
    for (int i = 1; i <= MaxFindLines; ++i) {
        results[i].Matched = true;
        results[i].Operator = foAnd;
    }
    bool leftOver = true;
    EXPECT_TRUE(CombineLineResults(results, 12, false, &leftOver));
    EXPECT_FALSE(leftOver);
    EXPECT_FALSE(NextHitInOtherRecord(results, -3));
}

TEST(LineResult, DecidesWhetherToStayInTheRecord) {
    LineResults snapshot;
    snapshot[1] = {true, -1, 1, 2, foPlus, {}};
    snapshot[2] = {false, -1, 0, 0, foNotSpecified, {}};
    std::array<qint32, MaxFindLines + 1> anyField;
    anyField.fill(ffcAny);
    EXPECT_TRUE(MoveOnAfterMiss(snapshot, anyField, 2, false));
    EXPECT_TRUE(MoveOnAfterMiss(snapshot, anyField, 2, true));
    snapshot[2].Matched = true;
    EXPECT_FALSE(MoveOnAfterMiss(snapshot, anyField, 2, true));
    auto bound = anyField;
    bound[2] = ffcMain;
    EXPECT_TRUE(MoveOnAfterMiss(snapshot, bound, 2, true));
    EXPECT_FALSE(MoveOnAfterMiss(snapshot, anyField, 1, true));

    snapshot[2].Field = 0;
    EXPECT_TRUE(NextHitInOtherRecord(snapshot, 2));
    snapshot[2].Field = -1;
    EXPECT_FALSE(NextHitInOtherRecord(snapshot, 2));
    snapshot[1].Operator = foOr;
    EXPECT_TRUE(NextHitInOtherRecord(snapshot, 2));
}

} // namespace
