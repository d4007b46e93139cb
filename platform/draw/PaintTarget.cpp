#include "platform/draw/PaintTarget.h"

#include "platform/draw/Conversions.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace platform {

PainterTarget::PainterTarget(QPainter& painter, double unitsPerPixel)
    : m_painter(painter), m_unitsPerPixel(unitsPerPixel > 0 ? unitsPerPixel : 1.0) {}

double PainterTarget::Width() const {
    return m_painter.device() ? m_painter.device()->width() * m_unitsPerPixel : 0;
}

double PainterTarget::Height() const {
    return m_painter.device() ? m_painter.device()->height() * m_unitsPerPixel : 0;
}

int PainterTarget::ToPixel(double value) const {
    return int(std::floor(value / m_unitsPerPixel + 1e-9));
}

void PainterTarget::Line(double x1, double y1, double x2, double y2, quint32 color) {
    DrawLineExclusive(m_painter, ToPixel(x1), ToPixel(y1), ToPixel(x2), ToPixel(y2), color);
}

void PainterTarget::PSet(double x, double y, quint32 color) {
    m_painter.fillRect(ToPixel(x), ToPixel(y), 1, 1, ToQColor(color));
}

void DrawLineExclusive(QPainter& painter, int x1, int y1, int x2, int y2, quint32 color) {
    const QColor qcolor = ToQColor(color);
    if (y1 == y2) {
        if (x1 != x2) painter.fillRect(x1 < x2 ? x1 : x2 + 1, y1, std::abs(x2 - x1), 1, qcolor);
        return;
    }
    if (x1 == x2) {
        painter.fillRect(x1, y1 < y2 ? y1 : y2 + 1, 1, std::abs(y2 - y1), qcolor);
        return;
    }
    // Bresenham's walk, stopping before the end point.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        painter.fillRect(x, y, 1, 1, qcolor);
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
