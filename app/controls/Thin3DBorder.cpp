#include "app/controls/Thin3DBorder.h"

#include "platform/draw/Conversions.h"
#include "platform/draw/PaintTarget.h"

#include <cmath>

namespace TarnIndex {

void DrawThin3DBorder(platform::PaintTarget& target, double px, double py, quint32 light,
                      quint32 dark, bool raised, quint32 cornerColor) {
    const quint32 a = raised ? light : dark;
    const quint32 b = raised ? dark : light;
    const double w = target.Width();
    const double h = target.Height();
    const double px2 = 2 * px, py2 = 2 * py;

    target.Line(px2, 0, w - px2, 0, a);
    target.Line(px2, h - py, w - px2, h - py, b);
    target.Line(0, py2, 0, h - py2, a);
    target.Line(w - px, py2, w - px, h - py2, b);

    target.PSet(px, py, a);
    target.PSet(w - px2, py, a);
    target.PSet(px, h - py2, b);
    target.PSet(w - px2, h - py2, b);

    const double corners[12][2] = {
        {0, 0},       {px, 0},          {0, py},           {w - px, 0},
        {w - px, py}, {w - px2, 0},     {0, h - py},       {0, h - py2},
        {px, h - py}, {w - px, h - py}, {w - px, h - py2}, {w - px2, h - py},
    };
    for (const auto& corner : corners)
        target.PSet(corner[0], corner[1], cornerColor);
}

double OnePixel(CoordinateUnit unit) {
    switch (unit) {
    case CoordinateUnit::Pixels:
        return 1;
    case CoordinateUnit::Twips:
        return std::nearbyint(platform::ScreenTwipsPerPixel);
    case CoordinateUnit::Other:
        break;
    }
    return 0;
}

void DrawGrey3DFrame(platform::PaintTarget& target, CoordinateUnit unit, bool raised,
                     quint32 cornerColor) {
    const double one = OnePixel(unit);
    DrawThin3DBorder(target, one, one, 0xC0C0C0u, 0x707070u, raised, cornerColor);
}

} // namespace TarnIndex
