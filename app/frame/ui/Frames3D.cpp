#include "app/frame/ui/Frames3D.h"

#include "platform/draw/PaintTarget.h"
#include "platform/system/SystemColors.h"

namespace TarnIndex::Application {

namespace {

constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kDarkGrey = 0x707070;

} // namespace

void DrawThin3DBorder(PaintTarget& Surface, qint32 Left, qint32 Top, qint32 Right, qint32 Bottom,
                      qint32 Style) {
    const quint32 highlight = platform::ResolveColor(platform::vb3DHighlight);
    const quint32 shadow = platform::ResolveColor(platform::vbButtonShadow);
    const quint32 lightEdges = Style == 1 ? highlight : shadow;
    const quint32 darkEdges = Style == 1 ? shadow : highlight;
    Surface.Line(Left, Top, Left, Bottom, lightEdges);
    Surface.Line(Left, Top, Right, Top, lightEdges);
    Surface.Line(Right, Top, Right, Bottom, darkEdges);
    Surface.Line(Right, Bottom, Left, Bottom, darkEdges);
}

void DrawSplitterGrip(PaintTarget& Surface, qint32 X, qint32 Y, bool Sunken) {
    const quint32 a = Sunken ? kDarkGrey : kWhite;
    const quint32 b = Sunken ? kWhite : kDarkGrey;
    Surface.PSet(X - 1, Y - 1, a);
    Surface.PSet(X, Y - 1, a);
    Surface.PSet(X - 1, Y, a);
    Surface.PSet(X + 1, Y - 1, b);
    Surface.PSet(X + 1, Y, b);
    Surface.PSet(X + 1, Y + 1, b);
    Surface.PSet(X, Y + 1, b);
    Surface.PSet(X - 1, Y + 1, b);
}

} // namespace TarnIndex::Application
