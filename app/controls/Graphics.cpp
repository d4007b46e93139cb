#include "app/controls/Graphics.h"

#include "platform/draw/PaintTarget.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace TarnIndex {

quint32 Graphics::RowColor(quint32 startColor, quint32 endColor, qint32 y, qint32 first,
                           qint32 last) {
    const double divisor = 5.0 * last - 4.0 * y - first;
    // A single row (first = last) leaves nothing to blend: it takes the start colour.
    float t = divisor == 0 ? 0.0f : float(double(y) / divisor);
    t = std::clamp(t, 0.0f, 1.0f);
    quint32 result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double from = (startColor >> shift) & 0xFF;
        const double to = (endColor >> shift) & 0xFF;
        const double channel = platform::RoundHalfEven((to - from) * t + from);
        result |= quint32(std::clamp(channel, 0.0, 255.0)) << shift;
    }
    return result;
}

void Graphics::PaintRectWithScaledColor(platform::PaintTarget& Target, quint32 StartColor,
                                        quint32 EndColor, qint32 FirstRow, qint32 LastRow) {
    if (LastRow == -1) LastRow = qint32(platform::RoundHalfEven(Target.Height()));
    for (qint32 y = FirstRow; y <= LastRow; ++y)
        Target.Line(0, y, Target.Width(), y, RowColor(StartColor, EndColor, y, FirstRow, LastRow));
}

void Graphics::PaintControlWithScaledColor(platform::PaintTarget& Target, quint32 StartColor,
                                           quint32 EndColor) {
    PaintRectWithScaledColor(Target, StartColor, EndColor, 0,
                             qint32(platform::RoundHalfEven(Target.Height())));
}

} // namespace TarnIndex
