#include "platform/draw/BackingImage.h"

#include "platform/draw/Conversions.h"
#include "platform/draw/PainterSurface.h"
#include "platform/draw/PixelLine.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform {

BackingImage::BackingImage() = default;

BackingImage::~BackingImage() {
    End();
}

void BackingImage::Resize(int width, int height, qreal devicePixelRatio, quint32 color) {
    End();
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    m_image = QImage(int(std::ceil(m_width * ratio)), int(std::ceil(m_height * ratio)),
                     QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(ToQColor(color));
}

const QImage& BackingImage::Image() {
    End();
    return m_image;
}

QPainter& BackingImage::Painter() {
    if (!m_painter) {
        if (m_image.isNull()) Resize(1, 1, 1.0, 0);
        m_painter = std::make_unique<QPainter>(&m_image);
    }
    return *m_painter;
}

void BackingImage::End() {
    m_text.reset();
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

DrawSurface& BackingImage::Text() {
    if (!m_text) m_text = std::make_unique<PainterSurface>(&Painter());
    return *m_text;
}

void BackingImage::Line(int x1, int y1, int x2, int y2, quint32 color) {
    if (x1 == x2 && y1 == y2)
        Painter().fillRect(x1, y1, 1, 1, ToQColor(color));
    else
        DrawPixelLine(Painter(), x1, y1, x2, y2, ToQColor(color));
}

void BackingImage::FilledBox(int x1, int y1, int x2, int y2, quint32 color) {
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    Painter().fillRect(left, top, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, ToQColor(color));
}

void BackingImage::Box(int x1, int y1, int x2, int y2, quint32 color) {
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    const int right = std::max(x1, x2), bottom = std::max(y1, y2);
    QPainter& painter = Painter();
    const QColor qcolor = ToQColor(color);
    painter.fillRect(left, top, right - left + 1, 1, qcolor);
    painter.fillRect(left, bottom, right - left + 1, 1, qcolor);
    painter.fillRect(left, top, 1, bottom - top + 1, qcolor);
    painter.fillRect(right, top, 1, bottom - top + 1, qcolor);
}

void BackingImage::MoveLines(int fromY, int toY, int height) {
    End();
    const int ratio = int(std::lround(m_image.devicePixelRatio()));
    const int first = fromY * ratio, to = toY * ratio;
    const int lines = std::min({height * ratio, m_image.height() - first, m_image.height() - to});
    if (lines <= 0 || first < 0 || to < 0 || first == to) return;
    const qsizetype bytes = m_image.bytesPerLine();
    uchar* bits = m_image.bits();
    std::memmove(bits + to * bytes, bits + first * bytes, size_t(lines) * size_t(bytes));
}

} // namespace platform
