#include "app/controls/PaintTarget.h"

#include "platform/draw/Conversions.h"
#include "platform/draw/PixelLine.h"

#include <QPaintDevice>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace TarnIndex {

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
    m_painter.fillRect(ToPixel(x), ToPixel(y), 1, 1, platform::ToQColor(color));
}

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, quint32 color) {
    QPalette palette = widget->palette();
    palette.setColor(role, platform::ToQColor(color));
    widget->setPalette(palette);
}

void DrawLineExclusive(QPainter& painter, int x1, int y1, int x2, int y2, quint32 color) {
    platform::DrawPixelLine(painter, x1, y1, x2, y2, platform::ToQColor(color));
}

} // namespace TarnIndex
