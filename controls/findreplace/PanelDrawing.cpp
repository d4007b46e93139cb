#include "controls/findreplace/PanelDrawing.h"

#include "platform/draw/Conversions.h"
#include "platform/draw/PaintTarget.h"
#include "platform/runtime/Numbers.h"

#include <utility>

namespace TarnFindReplace::PanelDrawing {

namespace {

// One pixel in whole twips, read on each call.
double Pixel() {
    return platform::RoundHalfEven(platform::ScreenTwipsPerPixel);
}

// The top-left pattern in pixels (x right, y down); the other corners mirror it.
constexpr std::pair<int, int> FramePixels[] = {{3, 0}, {2, 1}, {1, 2}, {0, 3}, {1, 1}};
constexpr std::pair<int, int> FillPixels[] = {{2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}};

// Sets the pattern with its corner point at (x, y), x counted leftwards when `mirrorX` and y
// upwards when `mirrorY`.
void Pattern(platform::PaintTarget& target, double x, double y, bool mirrorX, bool mirrorY,
             quint32 color, quint32 fillColor) {
    const double p = Pixel();
    const auto set = [&](const std::pair<int, int>& offset, quint32 c) {
        target.PSet(x + (mirrorX ? -offset.first : offset.first) * p,
                    y + (mirrorY ? -offset.second : offset.second) * p, c);
    };
    for (const auto& offset : FramePixels)
        set(offset, color);
    if (fillColor == 0) return;
    for (const auto& offset : FillPixels)
        set(offset, fillColor);
}

} // namespace

void DrawEdge(platform::PaintTarget& target, int side, int offset, int inset, quint32 color) {
    const double p = Pixel();
    const double W = target.Width();
    const double H = target.Height();
    switch (side) {
    case edgeTop:
        target.Line(offset * p, 0, W - inset * p, 0, color);
        break;
    case edgeBottom:
        target.Line(offset * p, H - p, W - inset * p, H - p, color);
        break;
    case edgeLeft:
        target.Line(0, offset * p, 0, H - inset * p, color);
        break;
    case edgeRight:
        target.Line(W - p, offset * p, W - p, H - inset * p, color);
        break;
    default:
        break;
    }
}

void DrawCorner(platform::PaintTarget& target, int corner, quint32 color, quint32 fillColor) {
    if (corner < cornerTopLeft || corner > cornerBottomRight) return;
    const double p = Pixel();
    const bool right = corner == cornerTopRight || corner == cornerBottomRight;
    const bool bottom = corner == cornerBottomLeft || corner == cornerBottomRight;
    Pattern(target, right ? target.Width() - p : 0, bottom ? target.Height() - p : 0, right, bottom,
            color, fillColor);
}

void DrawCornerAt(platform::PaintTarget& target, int corner, double x, double y, quint32 color,
                  quint32 fillColor) {
    if (corner != cornerBottomLeft && corner != cornerBottomRight) return;
    Pattern(target, x, y, corner == cornerBottomRight, true, color, fillColor);
}

void DrawArrowHead(platform::PaintTarget& target, double x, double y, int direction,
                   quint32 color) {
    if (y == 0) return;
    const double p = Pixel();
    switch (direction) {
    case arrowLeft:
    case arrowRight: {
        const int step = direction == arrowLeft ? -1 : 1;
        for (int i = 0; i < 5; ++i) {
            const int half = 4 - i; // columns of 9, 7, 5, 3 and 1 pixels
            const double cx = x + step * i * p;
            target.Line(cx, y - half * p, cx, y + (half + 1) * p, color);
        }
        break;
    }
    case arrowUp:
    case arrowDown: {
        const int step = direction == arrowUp ? -1 : 1;
        for (int i = 0; i < 3; ++i) {
            const int half = 2 - i; // rows of 5, 3 and 1 pixels
            const double cy = y + step * i * p;
            target.Line(x - half * p, cy, x + (half + 1) * p, cy, color);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace TarnFindReplace::PanelDrawing

#include <QWidget>

namespace TarnFindReplace {

int ToPixels(double twips) {
    return int(
        platform::RoundHalfEven(platform::TwipsToPixels(twips, platform::ScreenDotsPerInch)));
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

} // namespace TarnFindReplace
