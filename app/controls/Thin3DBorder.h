#pragma once

#include <QtGlobal>

namespace platform {
class PaintTarget;
}

namespace TarnIndex {

// The thin frame with rounded corners of the text panels: one-pixel edges, light on the top and
// left and dark on the bottom and right when raised (swapped when sunken), the cut-off corner
// pixels painted in `cornerColor`. `px` and `py` are one pixel in the target's unit.
void DrawThin3DBorder(platform::PaintTarget& target, double px, double py, quint32 light,
                      quint32 dark, bool raised, quint32 cornerColor);

// One pixel in a coordinate unit: 1 in pixels, the screen's twips per pixel (rounded) in twips,
// 0 in any other unit.
enum class CoordinateUnit { Pixels, Twips, Other };
double OnePixel(CoordinateUnit unit);

// The grey frame that dialogs and panels draw around an area: the same frame in &HC0C0C0 and
// &H707070.
void DrawGrey3DFrame(platform::PaintTarget& target, CoordinateUnit unit, bool raised,
                     quint32 cornerColor);

} // namespace TarnIndex
