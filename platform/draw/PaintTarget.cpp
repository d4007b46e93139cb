#include "platform/draw/PaintTarget.h"

#include "platform/draw/Conversions.h"
#include "platform/draw/PixelLine.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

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
    DrawPixelLine(painter, x1, y1, x2, y2, ToQColor(color));
}

} // namespace platform
