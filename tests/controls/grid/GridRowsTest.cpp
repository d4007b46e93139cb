#include "tests/controls/grid/GridFixture.h"

#include <QScrollBar>

namespace {

using namespace tests;
using ::Ledger::Bookmark;

class GridRows : public GridTest {};

TEST_F(GridRows, MovingTheCurrentRow) {
    const struct {
        const char* name;
        Bookmark top;     // the view's top before the move
        Bookmark current; // the current row before the move
        bool answerCompare;
        Bookmark target;
        Bookmark expectedTop;
        int expectedGridRow;
        bool comparesBookmarks;
    } cases[] = {
        {"in view", 1, 1, true, 5, 1, 5, false},
        // The last view row is not searched: the record is shown on the second-last row.
        {"on the last view row", 1, 1, true, 10, 2, 9, true},
        {"after the view", 1, 1, true, 25, 17, 9, true},
        {"before the current row", 15, 20, true, 5, 5, 1, true},
        {"unordered by the host", 1, 1, false, 25, 17, 9, true},
        // Fewer records precede it than rows: the first record stays on top.
        {"near the start, view elsewhere", 20, 1, true, 3, 1, 3, true},
        // The walk back ends on the first record, not before it.
        {"a page from the start", 20, 1, true, 8, 1, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Init(30);
        ASSERT_EQ(grid->GridRows(), 10);
        grid->SetTopRowBookmark(c.top);
        grid->SetRowBookmark(c.current);
        grid->SetTopRowBookmark(c.top);
        host.answerCompare = c.answerCompare;
        host.ClearLog();
        grid->SetRowBookmark(c.target);
        EXPECT_EQ(grid->RowBookmark(), c.target);
        EXPECT_EQ(grid->TopRowBookmark(), c.expectedTop);
        EXPECT_EQ(grid->GridRow(), c.expectedGridRow);
        EXPECT_EQ(host.Count(QStringLiteral("DBQueryCompareBookmarks")), c.comparesBookmarks);
        EXPECT_EQ(host.Count(QStringLiteral("BeforeRowChange(%1)").arg(c.current)), 1);
        EXPECT_EQ(host.Count(QStringLiteral("AfterRowChange")), 1);
        EXPECT_EQ(grid->GetFields().Item(1)->Buffer().toString(),
                  QStringLiteral("r%1f1").arg(c.target));
        host.answerCompare = true;
    }
}

TEST_F(GridRows, ARecordTheHostCannotFindChangesNothing) {
    Init(30);
    grid->SetRowBookmark(4);
    host.ClearLog();
    grid->SetRowBookmark(999);
    EXPECT_EQ(grid->RowBookmark(), 4);
    EXPECT_EQ(grid->GridRow(), 4);
    EXPECT_EQ(host.Count(QStringLiteral("BeforeRowChange")), 0);
}

TEST_F(GridRows, ACancelledRowChangeKeepsTheRowCurrent) {
    Init(30);
    grid->SetRowBookmark(4);
    host.cancelBeforeRowChange = true;
    for (const Bookmark target : {Bookmark(6), Bookmark(25)}) {
        host.ClearLog();
        grid->SetRowBookmark(target);
        EXPECT_EQ(grid->RowBookmark(), 4);
        EXPECT_EQ(grid->GridRow(), 4);
        EXPECT_EQ(grid->TopRowBookmark(), 1);
        EXPECT_EQ(host.Count(QStringLiteral("AfterRowChange")), 0);
    }
    // The old row is shown as current again.
    const int y = grid->RowTop(4) + grid->RowHeight() / 2;
    EXPECT_EQ(Pixel(grid->GetFields().Item(1)->Left() + 2, y), Rgb(colors::Hilite));
}

TEST_F(GridRows, LosingTheTopRecordMovesTopAndCurrentTogether) {
    Init(30);
    grid->SetTopRowBookmark(11);
    host.Remove(11);
    grid->SetRowBookmark(15);
    EXPECT_EQ(grid->RowBookmark(), 15);
    EXPECT_EQ(grid->TopRowBookmark(), 15);
    EXPECT_EQ(grid->GridRow(), 1);
    EXPECT_EQ(grid->FirstRowBookmark(), 1);
    EXPECT_EQ(grid->LastRowBookmark(), 30);
    EXPECT_EQ(grid->GetFields().Item(1)->Buffer().toString(), QStringLiteral("r15f1"));
}

TEST_F(GridRows, ScrollingStopsAtBothEnds) {
    Init(30);
    grid->ScrollUp(5);
    EXPECT_EQ(grid->TopRowBookmark(), 6);
    EXPECT_EQ(grid->GridRow(), 0) << "the current record is out of view";
    grid->ScrollUp(1000);
    EXPECT_EQ(grid->TopRowBookmark(), 30) << "the last record alone in view";
    EXPECT_EQ(grid->BottomRow(), 1);
    grid->ScrollDown(3);
    EXPECT_EQ(grid->TopRowBookmark(), 27);
    grid->ScrollDown(1000);
    EXPECT_EQ(grid->TopRowBookmark(), 1);
    grid->ScrollDown(1);
    EXPECT_EQ(grid->TopRowBookmark(), 1);
    EXPECT_EQ(grid->GridRow(), 1);
    EXPECT_EQ(grid->GetSelectedRecords().SelOffset(), 5 + 24 - 3 - 26);
}

TEST_F(GridRows, BookmarksOfViewRows) {
    Init(5);
    EXPECT_EQ(grid->RowBookmarkGivenRowNumber(3), 3);
    EXPECT_EQ(grid->RowBookmarkGivenRowNumber(0), 1);
    EXPECT_EQ(grid->RowBookmarkGivenRowNumber(1), 1);
    EXPECT_EQ(grid->RowBookmarkGivenRowNumber(6), 0);
    EXPECT_EQ(grid->GridRows(), grid->RowCount());
    EXPECT_EQ(grid->BottomRow(), 5);
}

TEST_F(GridRows, FirstTopAndLastOfAnEmptySource) {
    Init(5);
    host.Fill(host.columns, 0);
    grid->InitFirstTopLast(3, 3);
    EXPECT_EQ(grid->FirstRowBookmark(), 0);
    EXPECT_EQ(grid->TopRowBookmark(), 0);
    EXPECT_EQ(grid->LastRowBookmark(), 0);
    EXPECT_EQ(grid->RowBookmark(), 0);
}

TEST_F(GridRows, RedrawAfterTheHostChangedItsRecords) {
    Init(30);
    grid->SetRowBookmark(7);
    host.Remove(1);
    host.ClearLog();
    grid->RedrawAfterRecordsetChange(0);
    EXPECT_EQ(grid->FirstRowBookmark(), 2);
    EXPECT_EQ(grid->TopRowBookmark(), 2);
    EXPECT_EQ(grid->RowBookmark(), 2);
    EXPECT_EQ(grid->GridRow(), 1);
    EXPECT_EQ(host.log.last(), QStringLiteral("NewRecordCount(5)"));
    grid->RedrawAfterRecordsetChange(20);
    EXPECT_EQ(grid->RowBookmark(), 20);
}

TEST_F(GridRows, RowHeightIsWholeLines) {
    Init(30);
    const int line = grid->HeadHeight();
    grid->SetRowHeight(3);
    EXPECT_EQ(grid->RowHeight(), line);
    grid->SetRowHeight(qint32(2.6 * line));
    EXPECT_EQ(grid->RowHeight(), 3 * line);
    grid->SetLinesPerRow(2);
    EXPECT_EQ(grid->RowHeight(), 2 * line);
    EXPECT_EQ(grid->GridRows(), 5);
    EXPECT_EQ(host.Count(QStringLiteral("AfterRowResize")), 1);
}

TEST_F(GridRows, AbsoluteScrollBarBeyondSixteenBits) {
    Init(100000);
    EXPECT_EQ(grid->ScrollMin(), 0);
    EXPECT_EQ(grid->ScrollMax(), 99999);
    EXPECT_EQ(grid->scrVert()->pageStep(), grid->GridRows() - 1);
    grid->SetScrollValue(75000);
    EXPECT_EQ(grid->TopRowBookmark(), 75001);
    EXPECT_EQ(host.Count(QStringLiteral("DBGotoAbsolutePosition(75000)")), 1);
    grid->ScrollUp(5);
    EXPECT_EQ(grid->ScrollValue(), 75005);
    host.ClearLog();
    grid->ScrollUp(grid->GridRows() - 1);
    // A page costs a walk of the rows in view, whatever the number of records.
    EXPECT_LT(host.log.size(), 40 * grid->GridRows());
    EXPECT_EQ(grid->ScrollValue(), 75014);
}

TEST_F(GridRows, BookmarkScrollBarReturnsToItsThreePositions) {
    Init(100000);
    grid->SetAbsPositioning(false);
    EXPECT_EQ(grid->ScrollMin(), 1);
    EXPECT_EQ(grid->ScrollMax(), 7);
    const int page = grid->GridRows() - 1;
    const struct {
        int value;
        Bookmark top;
        int thumb;
    } steps[] = {
        {7, 100000, 7},   // to the end
        {6, 99999, 4},    // from the end, next to the thumb: one row back
        {5, 100000, 7},   // from the middle: one row on
        {1, 1, 1},        // to the start
        {2, 2, 4},        // from the start, next to the thumb: one row on
        {6, 2 + page, 4}, // from the middle: a page on
        {3, 1 + page, 4}, // from the middle: one row back
        {2, 1, 1},        // from the middle: a page back
        {3, 1 + page, 4}, // from the start: a page on
    };
    for (const auto& step : steps) {
        grid->SetScrollValue(step.value);
        EXPECT_EQ(grid->TopRowBookmark(), step.top) << step.value;
        EXPECT_EQ(grid->ScrollValue(), step.thumb) << step.value;
    }
}

} // namespace
