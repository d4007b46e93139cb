#pragma once

#include <QtGlobal>

namespace platform {
class PaintTarget;
}

namespace TarnIndex {

using platform::PaintTarget;

namespace Application {

// The thin border along a rectangle (left, top, right, bottom in the target's units) in the
// system's button highlight and shadow: raised for style 1 (light left and top), sunken for
// any other.
void DrawThin3DBorder(PaintTarget& Surface, qint32 Left, qint32 Top, qint32 Right, qint32 Bottom,
                      qint32 Style);
// One dot of the splitter bar's grip around (X, Y) in pixels, the centre left untouched: a bump
// lit from the top left, or a pit when sunken.
void DrawSplitterGrip(PaintTarget& Surface, qint32 X, qint32 Y, bool Sunken);

} // namespace Application
} // namespace TarnIndex
