#include "app/main/MainLayout.h"

#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace TarnIndex::MainLayout {

namespace {

// Divisions of the layout are rounded to the nearest whole pixel, halves to even.
int Rounded(double value) {
    return int(platform::RoundHalfEven(value));
}

QRect Edges(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

std::optional<Result> Arrange(const Inputs& in) {
    if (!in.Ready) return std::nullopt;
    const int W = in.Width;
    const int H = in.Height;
    Result out;

    // The found-text band at the bottom, the reveal-codes band above it; grid and pane share
    // the rows above both.
    const int T = in.FoundTextShown ? H - in.FoundTextHeight : H;
    const int B = T - 1;
    const int R = in.RevealCodes ? B - in.RevealCodesHeight : B;
    out.FoundText = Edges(0, T, W - 1, H - 1);
    out.FoundTextVisible = T != H;
    out.RevealCodes = Edges(0, R, W - 1, B);
    out.RevealCodesVisible = R != B;

    const bool browsing = in.BrowsePaneOpen || in.CrossRefTargetShown;
    if (in.DataEntryView && in.PreviewOnLeft) {
        int s = Rounded(W * double(in.PreviewSize2) / 100) - 4;
        if (browsing) s = std::min(2 * s, Rounded(2.0 * W / 3));
        out.Pane = Edges(0, 0, s, R - 1);
        out.Splitter = Edges(s + 1, 0, s + kSplitterThickness, R - 1);
        out.Grid = Edges(s + 10, 0, W - 1, R - 1);
        out.SplitterVisible = true;
        out.SplitterHorizontalDrag = true;
    } else if (in.DataEntryView) {
        const int s = Rounded(H * double(in.PreviewSize) / 100) - 4;
        out.Pane = Edges(0, 0, W - 1, s - 2);
        out.Splitter = Edges(0, s - 1, W - 1, s + 7);
        out.Grid = Edges(0, s + 8, W - 1, R);
        out.SplitterVisible = out.Splitter.top() != out.Splitter.bottom();
        out.SplitterHorizontalDrag = false;
    } else {
        out.Pane = Edges(0, 0, W - 1, R - 1);
        out.Grid = Edges(0, 0, W - 1, 0);
        out.SplitterHorizontalDrag = in.PreviewOnLeft;
    }
    out.GridVisible = in.DataEntryView && out.Grid.top() != out.Grid.bottom();

    if (browsing) {
        const QRect& pane = out.Pane;
        out.PaneColumnWidth = Rounded(pane.width() / 2.0) - 22;
        const int top =
            in.BrowsePaneOpen ? pane.top() : Rounded((pane.bottom() - pane.top()) / 3.0);
        int bottom = pane.bottom();
        if (!in.DataEntryView && !in.EditInPlace) bottom -= in.EditorHeight;
        out.BrowsePane = Edges(Rounded(pane.right() / 2.0), top, pane.right(), bottom);
        out.BrowsePaneVisible = true;
    }
    return out;
}

int ReleasedPercent(bool sideBySide, int barStart, int barLength, int panelLength) {
    if (panelLength <= 0) return sideBySide ? 20 : 10;
    const int percent = Rounded((barLength / 2.0 + barStart) / panelLength * 100);
    return sideBySide ? std::clamp(percent, 20, 70) : std::clamp(percent, 10, 85);
}

int DraggedStart(int barStart, int barLength, int offset) {
    return Rounded(barStart + offset - barLength / 2.0);
}

} // namespace TarnIndex::MainLayout
