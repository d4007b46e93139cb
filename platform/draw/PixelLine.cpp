#include "platform/draw/PixelLine.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace platform {

void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color) {
    if (y1 == y2) {
        if (x1 != x2) painter.fillRect(std::min(x1, x2 + 1), y1, std::abs(x2 - x1), 1, color);
        return;
    }
    if (x1 == x2) {
        painter.fillRect(x1, std::min(y1, y2 + 1), 1, std::abs(y2 - y1), color);
        return;
    }
    // Bresenham's walk, stopping before the end point.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (int x = x1, y = y1; x != x2 || y != y2;) {
        painter.fillRect(x, y, 1, 1, color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

} // namespace platform
