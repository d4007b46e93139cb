#include "app/main/MainLayout.h"

#include <gtest/gtest.h>

using TarnIndex::MainLayout::Arrange;
using TarnIndex::MainLayout::DraggedStart;
using TarnIndex::MainLayout::Inputs;
using TarnIndex::MainLayout::ReleasedPercent;

namespace {

QRect Edges(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

Inputs Panel(int width, int height) {
    Inputs in;
    in.Ready = true;
    in.Width = width;
    in.Height = height;
    return in;
}

struct LayoutCase {
    const char* name;
    Inputs in;
    QRect pane;
    QRect grid; // empty: hidden
    QRect splitter;
    bool splitterVisible;
};

} // namespace

TEST(MainLayout, PlacesPaneSplitterAndGrid) {
    Inputs sideBySide = Panel(1000, 600);
    Inputs stacked = Panel(1000, 600);
    stacked.PreviewOnLeft = false;
    Inputs browsing = sideBySide;
    browsing.PreviewSize2 = 40;
    browsing.BrowsePaneOpen = true;
    Inputs target = sideBySide;
    target.CrossRefTargetShown = true; // 25 % doubled stays below two thirds
    Inputs editView = sideBySide;
    editView.DataEntryView = false;
    Inputs editStacked = stacked;
    editStacked.DataEntryView = false;
    Inputs bands = sideBySide;
    bands.FoundTextShown = true;
    bands.FoundTextHeight = 40;
    bands.RevealCodes = true;
    bands.RevealCodesHeight = 30;
    Inputs stackedBands = bands;
    stackedBands.PreviewOnLeft = false;
    Inputs halves = Panel(1002, 600); // 1002 x 25 % = 250.5: halves to even
    const LayoutCase cases[] = {
        // Side by side the pane and grid stop one row short of the bottom.
        {"side by side", sideBySide, Edges(0, 0, 246, 598), Edges(256, 0, 999, 598),
         Edges(247, 0, 255, 598), true},
        // Stacked the grid reaches the last row.
        {"stacked", stacked, Edges(0, 0, 999, 390), Edges(0, 400, 999, 599),
         Edges(0, 391, 999, 399), true},
        {"browse pane caps at two thirds", browsing, Edges(0, 0, 667, 598), Edges(677, 0, 999, 598),
         Edges(668, 0, 676, 598), true},
        {"cross-reference target doubles", target, Edges(0, 0, 492, 598), Edges(502, 0, 999, 598),
         Edges(493, 0, 501, 598), true},
        {"edit view", editView, Edges(0, 0, 999, 598), QRect(), QRect(), false},
        {"edit view stacked", editStacked, Edges(0, 0, 999, 598), QRect(), QRect(), false},
        {"bands below", bands, Edges(0, 0, 246, 528), Edges(256, 0, 999, 528),
         Edges(247, 0, 255, 528), true},
        {"bands below stacked", stackedBands, Edges(0, 0, 999, 390), Edges(0, 400, 999, 529),
         Edges(0, 391, 999, 399), true},
        {"halves to even", halves, Edges(0, 0, 246, 598), Edges(256, 0, 1001, 598),
         Edges(247, 0, 255, 598), true},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = Arrange(c.in);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->Pane, c.pane);
        EXPECT_EQ(out->GridVisible, !c.grid.isNull());
        if (!c.grid.isNull()) {
            EXPECT_EQ(out->Grid, c.grid);
        }
        EXPECT_EQ(out->SplitterVisible, c.splitterVisible);
        if (c.splitterVisible) {
            EXPECT_EQ(out->Splitter, c.splitter);
            EXPECT_EQ(out->SplitterHorizontalDrag, c.in.PreviewOnLeft);
        }
    }
}

TEST(MainLayout, StacksFoundTextAndRevealCodesBands) {
    Inputs in = Panel(800, 500);
    in.FoundTextShown = true;
    in.FoundTextHeight = 40;
    in.RevealCodes = true;
    in.RevealCodesHeight = 30;
    auto out = Arrange(in);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->FoundText, Edges(0, 460, 799, 499));
    EXPECT_TRUE(out->FoundTextVisible);
    EXPECT_EQ(out->RevealCodes, Edges(0, 429, 799, 459));
    EXPECT_TRUE(out->RevealCodesVisible);

    // A found-text panel that asks for no height is hidden, and so is a band that is off.
    in.FoundTextHeight = 0;
    in.RevealCodes = false;
    out = Arrange(in);
    EXPECT_FALSE(out->FoundTextVisible);
    EXPECT_FALSE(out->RevealCodesVisible);
    EXPECT_EQ(out->Pane.bottom(), 498);
}

TEST(MainLayout, PlacesBrowsePaneBesideThePaneText) {
    Inputs in = Panel(900, 600);
    in.DataEntryView = false;
    in.CrossRefTargetShown = true;
    in.EditorHeight = 80;
    auto out = Arrange(in);
    ASSERT_TRUE(out);
    ASSERT_TRUE(out->BrowsePaneVisible);
    // Pane (0, 0, 899, 598): column 450 - 22; the target shows from a third of the height down,
    // above the editor strip.
    EXPECT_EQ(*out->PaneColumnWidth, 428);
    EXPECT_EQ(out->BrowsePane, Edges(450, 199, 899, 518));

    in.BrowsePaneOpen = true;
    in.EditInPlace = true;
    out = Arrange(in);
    EXPECT_EQ(out->BrowsePane, Edges(450, 0, 899, 598));

    in.BrowsePaneOpen = in.CrossRefTargetShown = false;
    out = Arrange(in);
    EXPECT_FALSE(out->BrowsePaneVisible);
    EXPECT_FALSE(out->PaneColumnWidth);
}

TEST(MainLayout, LaysOutNothingUntilReady) {
    Inputs in = Panel(800, 500);
    in.Ready = false;
    EXPECT_FALSE(Arrange(in));
}

TEST(MainLayout, ReleasedSplitterKeepsItsRange) {
    const struct {
        bool sideBySide;
        int start;
        int panel;
        int stored;
    } cases[] = {
        {false, 50 - 4, 1000, 10}, {false, 950 - 4, 1000, 85}, {false, 400 - 4, 1000, 40},
        {true, 100 - 4, 1000, 20}, {true, 900 - 4, 1000, 70},  {true, 455, 1000, 46},
        {true, 100, 0, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sideBySide << " " << c.start);
        EXPECT_EQ(ReleasedPercent(c.sideBySide, c.start, 9, c.panel), c.stored);
    }
}

TEST(MainLayout, DraggedBarCentresOnThePointer) {
    EXPECT_EQ(DraggedStart(100, 9, 4), 100); // 99.5 halves to even
    EXPECT_EQ(DraggedStart(100, 9, 30), 126);
    EXPECT_EQ(DraggedStart(100, 9, -300), -204);
}
