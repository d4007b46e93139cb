#pragma once

#include <QWidget>

class QPainter;

namespace TarnIndex {

// Where the page preview of the document options dialog puts the page, in preview pixels: the
// preview's inner size and the margin lines, worked out from the page-setup boxes before the
// columns, the header and the footer are drawn over them.
struct PreviewGeometry {
    int W = 0;                   // inner width
    int H = 0;                   // inner height
    int L = 0;                   // x of the left margin
    int R = 0;                   // x of the right margin
    int T = 0;                   // y of the top margin
    int B = 0;                   // y of the bottom margin
    float Sx = 0;                // preview pixels per unit of the page width box
    float Sy = 0;                // preview pixels per unit of the page height box
    double PageHeightInches = 0; // the page height box read in inches
};

// The frame of a page panel of the document options dialog: a black rectangle with a
// two-pixel grey shadow at the right and at the bottom, for a panel of w by h pixels.
void DrawPanelFrame(QPainter& painter, int w, int h);

// A panel of an option dialog in that frame.
class FramedPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace TarnIndex
