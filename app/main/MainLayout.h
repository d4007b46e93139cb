#pragma once

#include <QRect>
#include <QtGlobal>
#include <optional>

namespace TarnIndex::MainLayout {

// The thickness of the splitter bar between grid and pane, in pixels.
constexpr int kSplitterThickness = 9;

// What the layout of the main window's client area depends on. Sizes are pixels.
struct Inputs {
    int Width = 0;  // inner width of the client area
    int Height = 0; // inner height of the client area
    // Nothing is laid out before the first activation, without the pane's record cursor or
    // while no index is open.
    bool Ready = false;
    // Preferences "Preview on Left", "Preview Size 2" (percent of the width, side by side) and
    // "Preview Size" (percent of the height, stacked).
    bool PreviewOnLeft = true;
    int PreviewSize2 = 25;
    int PreviewSize = 66;
    // The found-text band shows while its close button shows or a search state is set; its
    // height is what the panel asks for at the full width.
    bool FoundTextShown = false;
    int FoundTextHeight = 0;
    bool RevealCodes = false;
    int RevealCodesHeight = 0;
    // Data-entry view: the pane follows the grid (its mode is vmSlave).
    bool DataEntryView = true;
    bool BrowsePaneOpen = false;
    bool CrossRefTargetShown = false;
    // The pane's editor strip below the preview: its height, and whether the editor works in
    // place instead (then the strip takes no room).
    bool EditInPlace = false;
    int EditorHeight = 0;
};

// Where every child of the grid-and-pane panel goes. A rectangle is its first and last pixel
// (QRect keeps both edges inclusive).
struct Result {
    QRect FoundText;
    bool FoundTextVisible = false;
    QRect RevealCodes;
    bool RevealCodesVisible = false;
    QRect Splitter;
    bool SplitterVisible = false;
    // The splitter's arrow: true for the west-east arrow (side by side), else north-south.
    bool SplitterHorizontalDrag = true;
    QRect Grid;
    bool GridVisible = false;
    QRect Pane;
    QRect BrowsePane;
    bool BrowsePaneVisible = false;
    // The pane's text column while a browse pane shares it; unset otherwise.
    std::optional<int> PaneColumnWidth;
};

// The layout of the panel; nothing when the inputs are not ready.
std::optional<Result> Arrange(const Inputs& in);

// The percentage a released splitter stores: the bar's centre over the panel's length, kept in
// 20 to 70 side by side and 10 to 85 stacked.
int ReleasedPercent(bool sideBySide, int barStart, int barLength, int panelLength);

// Where the dragged bar starts so that its centre follows the pointer (`offset` is the pointer
// relative to the bar); no limit applies during the drag.
int DraggedStart(int barStart, int barLength, int offset);

} // namespace TarnIndex::MainLayout
