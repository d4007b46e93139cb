#pragma once

#include <QtGlobal>

namespace platform {
class PaintTarget;
}

namespace TarnFindReplace {

// The outline and bracket routines of the criteria controls' panels. Positions are twips on
// the target; a fill colour of 0 fills nothing.
namespace PanelDrawing {

enum Side { edgeTop = 0, edgeBottom = 1, edgeLeft = 2, edgeRight = 3 };
enum Corner { cornerTopLeft = 0, cornerTopRight = 1, cornerBottomLeft = 2, cornerBottomRight = 3 };
enum Direction { arrowUp = 0, arrowDown = 1, arrowLeft = 2, arrowRight = 3 };

// A line along one edge, from `offset` pixels in to `inset` pixels before the end.
void DrawEdge(platform::PaintTarget& target, int side, int offset, int inset, quint32 color);
// A rounded corner of the target: five pixels in the colour, five outside it in the fill.
void DrawCorner(platform::PaintTarget& target, int corner, quint32 color, quint32 fillColor);
// The bottom-left or bottom-right corner pattern with its corner point at (x, y).
void DrawCornerAt(platform::PaintTarget& target, int corner, double x, double y, quint32 color,
                  quint32 fillColor);
// A solid triangle whose base is centred on (x, y); nothing when y is 0.
void DrawArrowHead(platform::PaintTarget& target, double x, double y, int direction, quint32 color);

} // namespace PanelDrawing

} // namespace TarnFindReplace

class QWidget;

namespace TarnFindReplace {

// Twips to whole screen pixels, and a child placed by its left, top, width and height in twips.
int ToPixels(double twips);
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);

} // namespace TarnFindReplace
