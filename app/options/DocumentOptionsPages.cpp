#include "app/options/DocumentOptionsPages.h"

#include "platform/draw/PixelLine.h"

#include <QColor>
#include <QPainter>

namespace TarnIndex {

void DrawPanelFrame(QPainter& painter, int w, int h) {
    const QColor black(0, 0, 0);
    const QColor grey(176, 176, 176);
    platform::DrawPixelLine(painter, 0, 0, w - 2, 0, black);
    platform::DrawPixelLine(painter, 0, 0, 0, h - 2, black);
    platform::DrawPixelLine(painter, 0, h - 3, w - 2, h - 3, black);
    platform::DrawPixelLine(painter, w - 3, 0, w - 3, h - 3, black);
    platform::DrawPixelLine(painter, 1, h - 2, w - 1, h - 2, grey);
    platform::DrawPixelLine(painter, 2, h - 1, w, h - 1, grey);
    platform::DrawPixelLine(painter, w - 2, 1, w - 2, h - 2, grey);
    platform::DrawPixelLine(painter, w - 1, 2, w - 1, h - 1, grey);
}

} // namespace TarnIndex
