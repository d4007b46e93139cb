#include "app/frame/ui/TabStripSurround.h"

#include "platform/draw/Conversions.h"
#include "platform/draw/PixelLine.h"
#include "platform/runtime/Numbers.h"

#include <QPainter>
#include <QWidget>

namespace TarnIndex {

namespace {

// The tab strip's styles that sit on the picture's edge rather than across it.
constexpr qint32 tsIE7 = 3;
constexpr qint32 tsWinXP = 4;

} // namespace

QPoint Application::TabStripPosition(const QRect& picture, const QSize& strip, qint32 Style) {
    double left = 0;
    double top = 0;
    if (Style == tsIE7 || Style == tsWinXP) {
        top = picture.top() - strip.height() + 1;
        left = picture.left() + 2;
    } else {
        top = picture.top() - strip.height() / 2.0;
        left = picture.left() + (picture.width() - 4 - strip.width()) / 2.0;
    }
    return {int(platform::RoundHalfEven(left)), int(platform::RoundHalfEven(top))};
}

void Application::PlaceTabStrip(const QWidget& picture, QWidget& strip, qint32 Style) {
    strip.move(TabStripPosition(picture.geometry(), strip.size(), Style));
}

void Application::DrawTabStripSurround(QPainter& painter, const QSize& picture,
                                       quint32 OutlineColor) {
    const int W = picture.width();
    const int H = picture.height();
    const QColor outline = platform::ToQColor(OutlineColor);
    const QColor shadow(176, 176, 176);
    DrawFrameLines(painter, {
                                {0, 0, W - 3, 0, outline},
                                {0, 0, 0, H - 3, outline},
                                {0, H - 4, W - 3, H - 4, outline},
                                {W - 4, 0, W - 4, H - 4, outline},
                                {2, H - 3, W - 2, H - 3, shadow},
                                {2, H - 2, W - 1, H - 2, shadow},
                                {2, H - 1, W, H - 1, shadow},
                                {W - 3, 3, W - 3, H - 3, shadow},
                                {W - 2, 3, W - 2, H - 2, shadow},
                                {W - 1, 3, W - 1, H - 1, shadow},
                            });
}

void Application::DrawFrameLines(QPainter& painter, const std::vector<FrameLine>& lines) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const FrameLine& line : lines)
        platform::DrawPixelLine(painter, line.x1, line.y1, line.x2, line.y2, line.color);
    painter.restore();
}

} // namespace TarnIndex
