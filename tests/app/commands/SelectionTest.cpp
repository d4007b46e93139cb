#include "tests/app/commands/CommandFixture.h"

#include <QRandomGenerator>

namespace tests {
namespace {

using namespace TarnIndex;

class SelectionTest : public CommandFixture {};

// Selection against a scan of the whole sorted view: a heading at level L is the run of
// neighbours around the start record whose levels 0 to L equal its own, an entry the run whose
// whole path does.
TEST_F(SelectionTest, HeadingsAndEntriesMatchABruteForceScan) {
    const QStringList words = {"cats", "dogs", "/b1cats/b0", "Cats", "birds", "a, b"};
    QRandomGenerator random(11);
    QStringList records;
    for (int i = 0; i < 300; ++i) {
        QStringList levels;
        const int depth = 1 + int(random.bounded(4));
        for (int l = 0; l < depth; ++l)
            levels << words.at(random.bounded(int(words.size())));
        records << levels.join(QStringLiteral(" / ")) + QStringLiteral(" | ") +
                       QString::number(random.bounded(5));
    }
    Records(records);

    auto& rs = *db->PreviewRS();
    std::vector<std::pair<qint32, LevelArray>> view;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        view.emplace_back(rs.Record(), SplitEntry(rs.Entry(), smGivenSize, 6, 0));
    ASSERT_EQ(view.size(), 300u);

    auto same = [&](std::size_t a, std::size_t b, int last) {
        for (int l = 0; l <= last; ++l)
            if (view[a].second[l] != view[b].second[l]) return false;
        return true;
    };
    auto run = [&](std::size_t start, int last) {
        std::size_t first = start;
        while (first > 0 && same(first - 1, start, last))
            --first;
        RecordList expected;
        for (std::size_t i = first; i < view.size() && same(i, start, last); ++i)
            expected.push_back(view[i].first);
        return expected;
    };
    for (std::size_t i = 0; i < view.size(); i += 7) {
        for (int level = 0; level <= 6; ++level) {
            RecordList heading{-1};
            ASSERT_TRUE(functions().SelectHeading(view[i].first, level, heading));
            EXPECT_EQ(heading, run(i, level)) << "record " << view[i].first << " level " << level;
            RecordList entry{-1};
            ASSERT_TRUE(functions().SelectEntry(view[i].first, level, entry));
            const bool subentry = level < 6 && !view[i].second[level + 1].isEmpty();
            EXPECT_EQ(entry, subentry ? RecordList{} : run(i, 6)) << "entry level " << level;
        }
    }
}

TEST_F(SelectionTest, NothingIsSelectedOutsideTheHeadingLevels) {
    const auto records = Records({"cats | 1", "cats / Siamese | 2", "dogs | 3"});
    for (qint32 level : {-3, -2, -1, 7, 9}) {
        RecordList list{42};
        EXPECT_FALSE(functions().SelectHeading(records[0], level, list)) << level;
        EXPECT_FALSE(functions().SelectEntry(records[0], level, list)) << level;
        EXPECT_EQ(list, RecordList{42});
    }
    RecordList list{42};
    EXPECT_FALSE(functions().SelectHeading(9999, 0, list));
    EXPECT_EQ(list, RecordList{42});
}

// The pane is at level -1 on a separator line and -2 on a page line, and the grid passes -1 from
// its record-number column: no command may then work on the whole view.
TEST_F(SelectionTest, CommandsAtTheSeparatorOrPageLevelChangeNothing) {
    const auto records =
        Records({"cats | 1", "cats / Siamese | 2", "cats / Persian | 3", "dogs | 4"});
    const QStringList before = All();
    for (qint32 level : {-1, -2}) {
        for (qint32 action : {gecDeleteHeading, gecRemoveSubsKeepLocators, gecSwap, gecShiftRight,
                              gecDemote, gecCutHeading, gecRename, gecSplit, gecDuplicate}) {
            qint32 paneLevel = level;
            qint32 newRecNo = -7;
            CheckUndo(
                *db, QStringLiteral("action %1 level %2").arg(action).arg(level),
                [&] {
                    pane().CMDDoEdit(action, records[1], paneLevel, newRecNo, -1, 0,
                                     QStringLiteral("x"), false, false);
                },
                false);
        }
    }
    EXPECT_EQ(gridFunctions().ConsumeSubheadings(records[1], -1), 0);
    EXPECT_EQ(gridFunctions().NewChildTakeLocator(records[0], -1), 0);
    EXPECT_EQ(All(), before);
}

TEST_F(SelectionTest, EntriesAndFormattedLevels) {
    const auto records = Records({"cats | 1", "cats | 2", "cats / Siamese | 3", "dogs | 4",
                                  "a / b / c / d / e / f / g | 5"});
    RecordList list;
    ASSERT_TRUE(functions().SelectEntry(records[0], 0, list));
    EXPECT_EQ(list, (RecordList{records[0], records[1]}));
    ASSERT_TRUE(functions().SelectEntry(records[2], 0, list));
    EXPECT_TRUE(list.empty());
    ASSERT_TRUE(functions().SelectHeading(records[0], 0, list));
    EXPECT_EQ(list, (RecordList{records[0], records[1], records[2]}));
    ASSERT_TRUE(functions().SelectEntry(records[4], 6, list));
    EXPECT_EQ(list, RecordList{records[4]});
}

} // namespace
} // namespace tests
