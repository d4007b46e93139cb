#include "tests/controls/grid/GridFixture.h"

#include <QTest>

namespace {

using namespace tests;
using ::Ledger::Bookmark;

using GridNavigation = GridTest;

TEST_F(GridNavigation, ARowChangeLeavesCommitsMovesAndEnters) {
    Init(30);
    grid->SetColValue(2, QStringLiteral("edited"));
    host.ClearLog();
    Key(Qt::Key_Down);
    EXPECT_EQ(Events(), (QStringList{"KeyDown(40,0)", "ExitCell(1)", "BeforeRowChange(1)",
                                     "DBSaveField(2)=edited", "RowUpdated(1)", "AfterRowChange",
                                     "EnterCell(1)"}));
    EXPECT_EQ(host.values[1][1].toString(), QStringLiteral("edited"));
    EXPECT_EQ(grid->RowBookmark(), 2);
    EXPECT_EQ(grid->GridRow(), 2);
    EXPECT_FALSE(grid->RowModified());
    EXPECT_EQ(F(2).Buffer().toString(), QStringLiteral("r2f2"));
}

TEST_F(GridNavigation, ACancelStopsTheMoveWhereItStands) {
    const struct {
        const char* cancelled;
        Bookmark current; // the current record after the Down key
        bool saved;       // the edit reached the record source
        const char* last; // the last event raised
    } cases[] = {
        {"ExitCell", 1, false, "ExitCell(1)"},
        {"BeforeRowChange", 1, false, "BeforeRowChange(1)"},
        {"AfterRowChange", 2, true, "AfterRowChange"},
        // Only the column setter honours the Cancel of EnterCell.
        {"EnterCell", 2, true, "EnterCell(1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelled);
        Init(30);
        grid->SetColValue(2, QStringLiteral("edited"));
        host.cancel = QStringList{QString::fromLatin1(c.cancelled)};
        host.ClearLog();
        Key(Qt::Key_Down);
        EXPECT_EQ(grid->RowBookmark(), c.current);
        EXPECT_EQ(host.Count(QStringLiteral("DBSaveField")), c.saved ? 1 : 0);
        EXPECT_EQ(grid->RowModified(), !c.saved);
        EXPECT_EQ(Events().last(), QString::fromLatin1(c.last));
        host.cancel.clear();
    }
}

TEST_F(GridNavigation, TabWalksTheFocusableColumnsAndWrapsToTheNextRow) {
    Init(5, {{"A", 10}, {"B", 10}, {"C", 10}, {"D", 10}});
    F(2).SetSkip(true);
    ASSERT_EQ(grid->GridCol(), 1);
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->GridCol(), 3) << "the skipped column is passed over";
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->RowBookmark(), 2);
    EXPECT_EQ(grid->GridCol(), 1);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->RowBookmark(), 1);
    EXPECT_EQ(grid->GridCol(), 4);
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->RowBookmark(), 2);
    EXPECT_EQ(grid->GridCol(), 1);
}

TEST_F(GridNavigation, TheEdgesOfTheGridOfferTheFocusOrBeep) {
    const struct {
        const char* name;
        bool allowAppend;
        bool hostMovesFocus;
        bool backwards;
        const char* event;
        int beeps;
    } cases[] = {
        {"Tab at the end, no append", false, false, false, "CMDGiveFocusToNextControl", 1},
        {"Tab at the end, the host takes the focus", false, true, false,
         "CMDGiveFocusToNextControl", 0},
        {"Shift+Tab at the start", true, false, true, "CMDGiveFocusToPreviousControl", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Init(3);
        grid->SetAllowAppend(c.allowAppend);
        host.moveFocus = c.hostMovesFocus;
        if (!c.backwards) {
            grid->LastRow();
            grid->LastCell();
        }
        const Bookmark before = grid->RowBookmark();
        const int column = grid->GridCol();
        host.ClearLog();
        ScriptedPrompts prompts;
        if (c.backwards)
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            Key(Qt::Key_Tab);
        EXPECT_EQ(host.Count(QString::fromLatin1(c.event)), 1);
        EXPECT_EQ(prompts.Beeps(), c.beeps);
        EXPECT_EQ(grid->RowBookmark(), before);
        EXPECT_EQ(grid->GridCol(), column);
        EXPECT_FALSE(grid->Appending());
    }
}

TEST_F(GridNavigation, TabOnTheLastCellAppendsANewRowAndWalksIt) {
    Init(3);
    F(2).SetSkip(true);
    grid->LastRow();
    grid->LastCell();
    grid->SetColValue(1, QStringLiteral("saved first"));
    host.ClearLog();
    Key(Qt::Key_Tab);
    EXPECT_TRUE(grid->Appending());
    EXPECT_EQ(grid->GridRow(), 4);
    EXPECT_EQ(grid->GridCol(), 1);
    EXPECT_EQ(host.values[3][0].toString(), QStringLiteral("saved first"));
    EXPECT_LT(Events().indexOf("DBSaveField(1)=saved first"), Events().indexOf("BeforeAppend"));
    EXPECT_LT(Events().indexOf("BeforeAppend"), Events().indexOf("AfterAppend"));
    EXPECT_EQ(host.order.size(), 3u) << "the new row is no record yet";

    // Every column of the new row, the skipped one too; its last column beeps.
    ScriptedPrompts prompts;
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->GridCol(), 2);
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->GridCol(), 3);
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->GridCol(), 3);
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_TRUE(grid->Appending());
}

TEST_F(GridNavigation, UpFromTheNewRowDropsItAndLandsOnTheLastRecord) {
    Init(3);
    grid->LastRow();
    Key(Qt::Key_Down);
    ASSERT_TRUE(grid->Appending());
    host.ClearLog();
    Key(Qt::Key_Up);
    EXPECT_FALSE(grid->Appending());
    EXPECT_EQ(grid->RowBookmark(), 3);
    EXPECT_EQ(grid->GridRow(), 3);
    EXPECT_EQ(host.Count(QStringLiteral("BeforeRowChange(-1)")), 1);
    EXPECT_EQ(host.Count(QStringLiteral("DBAppendBlank")), 0);
    EXPECT_EQ(host.order.size(), 3u);
}

TEST_F(GridNavigation, PagesGoToTheViewsEdgeFirstAndStopAtTheLastRecord) {
    Init(30);
    ASSERT_EQ(grid->GridRows(), 10);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(grid->RowBookmark(), 10);
    EXPECT_EQ(grid->TopRowBookmark(), 1);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(grid->RowBookmark(), 19);
    EXPECT_EQ(grid->TopRowBookmark(), 10);
    EXPECT_EQ(grid->GridRow(), 10);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(grid->RowBookmark(), 28);

    // Fewer records left than the count: the count becomes the records passed plus one, and
    // the last record stands on the last row but one, above the new-record row.
    int count = 9;
    grid->NextRow(count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(grid->RowBookmark(), 30);
    EXPECT_EQ(grid->TopRowBookmark(), 22);
    EXPECT_EQ(grid->GridRow(), 9);
    EXPECT_FALSE(grid->Appending());

    Key(Qt::Key_PageUp);
    EXPECT_EQ(grid->RowBookmark(), 22);
    EXPECT_EQ(grid->GridRow(), 1);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(grid->RowBookmark(), 13);
    EXPECT_EQ(grid->TopRowBookmark(), 13);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->RowBookmark(), 1);
    EXPECT_EQ(grid->TopRowBookmark(), 1);
}

TEST_F(GridNavigation, TheLastRowLeavesTheNewRecordRowInView) {
    const struct {
        qint64 records;
        Bookmark top;
        int row;
    } cases[] = {{3, 1, 3}, {30, 22, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        Init(c.records);
        Key(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(grid->RowBookmark(), c.records);
        EXPECT_EQ(grid->TopRowBookmark(), c.top);
        EXPECT_EQ(grid->GridRow(), c.row);
        EXPECT_EQ(grid->GridCol(), 3);
    }
    // Down on the last record with appending off only beeps.
    grid->SetAllowAppend(false);
    ScriptedPrompts prompts;
    Key(Qt::Key_Down);
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(grid->RowBookmark(), 30);
}

TEST_F(GridNavigation, ACancelledExitKeepsTheCell) {
    Init(5);
    grid->SetGridCol(2);
    host.cancel = QStringList{"ExitCell"};
    grid->FirstCell();
    EXPECT_EQ(grid->GridCol(), 2);
    grid->LastCell();
    EXPECT_EQ(grid->GridCol(), 2);
    host.cancel = QStringList{"EnterCell"};
    grid->SetGridCol(3);
    EXPECT_EQ(grid->GridCol(), 2) << "the column setter honours EnterCell's Cancel";
    host.cancel.clear();
    grid->SetGridCol(3);
    EXPECT_EQ(grid->GridCol(), 3);
}

TEST_F(GridNavigation, MovingTheMarqueeToAField) {
    Init(5);
    F(2).SetVisible(false);
    F(3).SetAllowFocus(false);
    EXPECT_FALSE(grid->MoveMarqueeToField(2));
    EXPECT_FALSE(grid->MoveMarqueeToField(3));
    EXPECT_FALSE(grid->MoveMarqueeToField(9));
    EXPECT_EQ(grid->GridCol(), 1);
    F(3).SetAllowFocus(true);
    host.ClearLog();
    EXPECT_TRUE(grid->MoveMarqueeToField(3));
    EXPECT_EQ(grid->GridCol(), 3);
    EXPECT_EQ(Events(), (QStringList{"ExitCell(1)", "EnterCell(3)"}));
    grid->SetFieldNo(2);
    EXPECT_EQ(grid->GridCol(), 2) << "the field setter only re-points the column";
}

TEST_F(GridNavigation, WithEveryColumnSkippedTheCellStays) {
    Init(5);
    grid->SetGridCol(2);
    for (int i = 1; i <= 3; ++i)
        F(i).SetSkip(true);
    ScriptedPrompts prompts;
    grid->FirstCell();
    grid->LastCell();
    grid->NextCell(false);
    grid->PreviousCell(false);
    grid->ExecutePendingCommand();
    EXPECT_EQ(grid->GridCol(), 2);
    EXPECT_EQ(grid->RowBookmark(), 1);
    EXPECT_EQ(grid->CellField(), 2);
    EXPECT_GE(prompts.Beeps(), 4);

    // Set up with every column skipped, the grid starts on the first.
    QObject::connect(grid.get(), &::Ledger::Ledger::Setup, [this] {
        for (int i = 1; i <= 3; ++i)
            F(i).SetSkip(true);
    });
    grid->InitFromUserDB();
    EXPECT_EQ(grid->GridCol(), 1);
    EXPECT_EQ(grid->CellField(), 1);
}

TEST_F(GridNavigation, TheSkipCommandMovesOnlyItsOwnGrid) {
    Init(5);
    TestLedger other;
    GridTestHost otherHost;
    otherHost.Attach(other);
    other.resize(600, 200);
    otherHost.Fill({{"A", 10}, {"B", 10}}, 3);
    other.InitFromUserDB();

    other.GetFields().Item(1)->SetSkip(true);
    F(1).SetVisible(true); // this grid's own command
    grid->ExecutePendingCommand();
    EXPECT_EQ(grid->GridCol(), 1);
    EXPECT_EQ(*other.GetFields().Pending(), QStringLiteral("fSkip"));
    other.ExecutePendingCommand();
    EXPECT_EQ(other.GridCol(), 2) << "the skipped current column is left in the same row";
    EXPECT_EQ(other.RowBookmark(), 1);
    EXPECT_TRUE(other.GetFields().Pending()->isEmpty());
}

TEST_F(GridNavigation, AHostThatZeroesTheKeyStopsTheGrid) {
    Init(5);
    host.onKeyDown = [](int& key, int&) { key = 0; };
    Key(Qt::Key_Down);
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->RowBookmark(), 1);
    EXPECT_EQ(grid->GridCol(), 1);
    // A host that changes the shift state selects another key table.
    host.onKeyDown = [](int&, int& shift) { shift = 2; };
    Key(Qt::Key_End);
    EXPECT_EQ(grid->RowBookmark(), 5) << "End handled as Ctrl+End";
}

} // namespace
