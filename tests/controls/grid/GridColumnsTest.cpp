#include "tests/controls/grid/GridFixture.h"

#include <QScrollBar>
#include <QTest>

namespace {

using namespace tests;

class GridColumns : public GridTest {
protected:
    void InitFields(int count) {
        std::vector<GridTestHost::Column> columns;
        for (int i = 1; i <= count; ++i)
            columns.push_back({QStringLiteral("C%1").arg(i), 10});
        Init(3, columns);
    }
};

TEST_F(GridColumns, ListsRoundTrip) {
    InitFields(5);
    grid->SetColumnOrder(QStringLiteral("1;2;4;3;-1"));
    grid->SetVisibleColumns(QStringLiteral("-1;-1;-1;-1;0"));
    grid->SetColumnWidths(QStringLiteral("30;40;50;60;70"));
    EXPECT_EQ(grid->GetColumnOrder(), QStringLiteral("1;2;4;3;-1"));
    EXPECT_EQ(grid->GetVisibleColumns(), QStringLiteral("-1;-1;-1;-1;0"));
    EXPECT_EQ(grid->GetColumnWidths(), QStringLiteral("30;40;50;60;70"));
    EXPECT_EQ(grid->GridCols(), 4);
    EXPECT_EQ(grid->FieldGivenColumn(3), 4);
    EXPECT_EQ(grid->FieldGivenColumn(5), -1);
    EXPECT_EQ(grid->ColumnGivenFieldNo(3), 4);
    EXPECT_EQ(grid->GetFields().Item(4)->Left(), grid->HeadWidth() + 30 + 40);
}

TEST_F(GridColumns, BadListsRaise5014AndChangeNothing) {
    InitFields(4);
    const QString order = grid->GetColumnOrder();
    const QString widths = grid->GetColumnWidths();
    const struct {
        const char* list;
        bool order;
    } cases[] = {
        {"1;2;3", true},     {"1;2;3;4;-1", true},     {"1;2;x;4", true},   {"1;2;3;5", true},
        {"1;2;2;4", true},   {"0;2;3;4", true},        {"1;2;3.5;4", true}, {"1;-1;2;3", true},
        {"10;20;30", false}, {"10;20;wide;30", false},
    };
    for (const auto& c : cases) {
        const QString list = QString::fromLatin1(c.list);
        try {
            if (c.order)
                grid->SetColumnOrder(list);
            else
                grid->SetColumnWidths(list);
            ADD_FAILURE() << c.list;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.Number(), 5014) << c.list;
            EXPECT_EQ(e.Source(), c.order ? QStringLiteral("SetColumnOrder")
                                          : QStringLiteral("SetColumnWidths"));
            EXPECT_EQ(e.Description(),
                      QStringLiteral("0:A call to SetColumnOrder/SetColumnWidths/SetVisibleColumns "
                                     "contained too few or too many columns."));
        }
        EXPECT_EQ(grid->GetColumnOrder(), order) << c.list;
        EXPECT_EQ(grid->GetColumnWidths(), widths) << c.list;
    }
    EXPECT_EQ(ErrorNumberOf([&] { grid->SetVisibleColumns(QStringLiteral("-1;0")); }), 5014);
    EXPECT_EQ(grid->GetVisibleColumns(), QStringLiteral("-1;-1;-1;-1"));
}

TEST_F(GridColumns, AnyEntryButZeroIsVisible) {
    InitFields(4);
    grid->SetVisibleColumns(QStringLiteral("-1;1;yes;0"));
    EXPECT_EQ(grid->GetVisibleColumns(), QStringLiteral("-1;-1;-1;0"));
    EXPECT_EQ(grid->GridCols(), 3);
}

TEST_F(GridColumns, ShowColumnInItsNaturalPlace) {
    const struct {
        const char* order; // before: field 3 hidden
        const char* visible;
        const char* expected;
    } cases[] = {
        {"2;4;1;-1;-1", "-1;-1;0;-1;0", "2;3;4;1;-1"},   // after field 2
        {"4;-1;-1;-1;-1", "0;0;0;-1;0", "3;4;-1;-1;-1"}, // before field 4
        {"1;5;-1;-1;-1", "-1;0;0;0;-1", "1;5;3;-1;-1"},  // the first free slot
    };
    for (const auto& c : cases) {
        InitFields(5);
        grid->SetColumnOrder(QString::fromLatin1(c.order));
        grid->SetVisibleColumns(QString::fromLatin1(c.visible));
        grid->ShowColumn(3, ::Ledger::spNatural);
        EXPECT_EQ(grid->GetColumnOrder(), QString::fromLatin1(c.expected)) << c.order;
        EXPECT_TRUE(grid->GetFields().Item(3)->Visible());
    }
}

TEST_F(GridColumns, ShowAndHideKeepTheMap) {
    InitFields(4);
    grid->HideColumn(2);
    EXPECT_EQ(grid->GetColumnOrder(), QStringLiteral("1;3;4;-1"));
    EXPECT_EQ(grid->GridCols(), 3);
    EXPECT_EQ(grid->scrHorz()->maximum(), 3);
    grid->ShowColumn(2, ::Ledger::spPrepend);
    EXPECT_EQ(grid->GetColumnOrder(), QStringLiteral("2;1;3;4"));
    grid->HideColumn(1);
    grid->ShowColumn(1, ::Ledger::spSpecified, 3);
    EXPECT_EQ(grid->GetColumnOrder(), QStringLiteral("2;3;1;4"));
    grid->HideColumn(4);
    grid->ShowColumn(4, ::Ledger::spAppend);
    EXPECT_EQ(grid->GetColumnOrder(), QStringLiteral("2;3;1;4"));
    EXPECT_EQ(grid->GridCols(), 4);
}

TEST_F(GridColumns, HidingTheCurrentColumnMovesToTheFirstCell) {
    InitFields(4);
    grid->SetCurrentColumn(3);
    EXPECT_EQ(grid->CellField(), 3);
    grid->HideColumn(3);
    EXPECT_EQ(grid->GridCol(), 1);
    EXPECT_EQ(grid->CellField(), 1);
}

TEST_F(GridColumns, EqualWidths) {
    InitFields(4);
    grid->GetFields().Item(1)->SetAllowSizing(false);
    grid->GetFields().Item(1)->SetWidth(50);
    grid->EqualizeColumns();
    const int w = grid->GetFields().Item(2)->Width();
    EXPECT_EQ(grid->GetFields().Item(1)->Width(), 50);
    EXPECT_EQ(w, qRound((600 - 2 - 51 - 32) / 3.0 - 1));
    EXPECT_EQ(grid->GetFields().Item(4)->Width(), w);
    EXPECT_EQ(grid->ColumnsAreEqualInWidth(), 0);
    grid->GetFields().Item(1)->SetWidth(w);
    EXPECT_EQ(grid->ColumnsAreEqualInWidth(), -1);

    // Never below 10 pixels; nothing changes when every column is fixed.
    grid->resize(60, grid->height());
    grid->EqualizeColumns();
    EXPECT_EQ(grid->GetFields().Item(2)->Width(), 10);
    for (int i = 1; i <= 4; ++i)
        grid->GetFields().Item(i)->SetAllowSizing(false);
    grid->GetFields().Item(3)->SetWidth(33);
    grid->EqualizeColumns();
    EXPECT_EQ(grid->GetFields().Item(3)->Width(), 33);
}

TEST_F(GridColumns, HeadingLevelsAndPositions) {
    InitFields(12);
    grid->SetColumnOrder(QStringLiteral("12;1;2;3;4;5;6;7;8;9;10;11"));
    EXPECT_EQ(grid->ColumnGivenIndexHeadingLevel(-1), 1);
    EXPECT_EQ(grid->ColumnGivenIndexHeadingLevel(0), 3);
    EXPECT_EQ(grid->ColumnGivenIndexHeadingLevel(9), 12);
    EXPECT_EQ(grid->ColumnGivenIndexHeadingLevel(10), -1);

    grid->SetColumnWidths(QStringLiteral("40;40;40;40;40;40;40;40;40;40;40;40"));
    const int x = grid->HeadWidth() + 45;
    EXPECT_EQ(grid->ColumnGivenX(x), 2);
    grid->scrHorz()->setValue(3);
    EXPECT_EQ(grid->LeftCol(), 3);
    EXPECT_EQ(grid->ColumnGivenX(x), 2) << "counted from the left column in view";
    EXPECT_EQ(grid->ColumnGivenX(grid->HeadWidth() - 1), 0);
}

TEST_F(GridColumns, AColumnWiderThanTheViewBecomesTheLeftColumn) {
    InitFields(4);
    grid->SetColumnWidths(QStringLiteral("100;100;900;100"));
    grid->BringColumnIntoView(3);
    EXPECT_EQ(grid->LeftCol(), 3);
    grid->BringColumnIntoView(1);
    EXPECT_EQ(grid->LeftCol(), 1);
}

TEST_F(GridColumns, HitTests) {
    Init(3);
    int row = 99, col = 99;
    grid->GridCell(grid->HeadWidth() + 5, 2, row, col);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(col, 1);
    grid->GridCell(3, grid->HeadHeight() + grid->RowHeight() + 2, row, col);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, -1);
    // The new-record row is row 4; below it nothing.
    grid->GridCell(grid->HeadWidth() + 5, grid->HeadHeight() + 3 * grid->RowHeight() + 2, row, col);
    EXPECT_EQ(row, 4);
    grid->GridCell(grid->HeadWidth() + 5, grid->HeadHeight() + 4 * grid->RowHeight() + 2, row, col);
    EXPECT_EQ(row, -2);
    row = 7;
    grid->GridCell(-1, -1, row, col);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(col, -2);
    const int right = grid->GetFields().Item(1)->Right();
    EXPECT_TRUE(grid->IsOnColumnBorder(right - 4, 1));
    EXPECT_TRUE(grid->IsOnColumnBorder(right + 4, 1));
    EXPECT_FALSE(grid->IsOnColumnBorder(right + 5, 1));
    int border = 0;
    EXPECT_TRUE(grid->IsOnRowBorder(grid->HeadHeight() + 2 * grid->RowHeight() + 1, border));
    EXPECT_EQ(border, 2);
    EXPECT_FALSE(grid->IsOnRowBorder(grid->HeadHeight() + 2 * grid->RowHeight() + 2, border));
}

} // namespace

namespace {

using namespace tests;

class GridDeferredLayout : public GridTest {};

TEST_F(GridDeferredLayout, AWidthSetOnAFieldIsLaidOutByTheCommandTimer) {
    Init(3);
    ::Ledger::Field& field = *grid->GetFields().Item(1);
    field.SetWidth(123);
    EXPECT_NE(field.Right() - field.Left(), 123) << "not at once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return field.Right() - field.Left() == 123; }, 2000));
    EXPECT_EQ(grid->GetFields().Item(2)->Left(), field.Left() + 123);
    EXPECT_TRUE(grid->GetFields().Pending()->isEmpty());
}

} // namespace
