#include "platform/draw/PixelLine.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

constexpr int kDotOn = 3;
constexpr int kDotPeriod = 6;

// Bresenham's walk from the first point, stopping before the end point; Plot gets each point
// and its step number.
template <typename Plot> void WalkLine(int x1, int y1, int x2, int y2, Plot plot) {
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (int x = x1, y = y1, step = 0; x != x2 || y != y2; ++step) {
        plot(x, y, step);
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

// The dots of a straight run from `from` towards `to` (end excluded) whose positions fall in
// [low, high): each visible dot's first position and length, in increasing positions.
template <typename Fill>
void DottedRun(long long from, long long to, long long low, long long high, Fill fill) {
    if (from == to) return;
    const int dir = from < to ? 1 : -1;
    // Positions of the run in increasing order: [first, last].
    const long long first = dir > 0 ? from : to + 1;
    const long long last = dir > 0 ? to - 1 : from;
    const long long begin = std::max(first, low), end = std::min(last, high - 1);
    for (long long p = begin; p <= end;) {
        const long long step = (p - from) * dir;
        const long long phase = step % kDotPeriod;
        if (dir > 0) {
            if (phase < kDotOn) {
                const long long length = std::min<long long>(kDotOn - phase, end - p + 1);
                fill(p, length);
                p += length;
            } else {
                p += kDotPeriod - phase;
            }
        } else {
            // Walking up the positions runs the steps backwards: the dot of this step reaches
            // up to the step that begins it.
            if (phase < kDotOn) {
                const long long length = std::min<long long>(phase + 1, end - p + 1);
                fill(p, length);
                p += length;
            } else {
                p += phase - kDotOn + 1;
            }
        }
    }
}

} // namespace

void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color) {
    if (y1 == y2) {
        if (x1 != x2) painter.fillRect(std::min(x1, x2 + 1), y1, std::abs(x2 - x1), 1, color);
        return;
    }
    if (x1 == x2) {
        painter.fillRect(x1, std::min(y1, y2 + 1), 1, std::abs(y2 - y1), color);
        return;
    }
    WalkLine(x1, y1, x2, y2, [&](int x, int y, int) { painter.fillRect(x, y, 1, 1, color); });
}

void DrawDottedPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color) {
    const QPaintDevice* device = painter.device();
    const long long width = device ? device->width() : 0;
    const long long height = device ? device->height() : 0;
    if (y1 == y2) {
        if (y1 < 0 || y1 >= height) return;
        DottedRun(x1, x2, 0, width, [&](long long x, long long length) {
            painter.fillRect(int(x), y1, int(length), 1, color);
        });
        return;
    }
    if (x1 == x2) {
        if (x1 < 0 || x1 >= width) return;
        DottedRun(y1, y2, 0, height, [&](long long y, long long length) {
            painter.fillRect(x1, int(y), 1, int(length), color);
        });
        return;
    }
    WalkLine(x1, y1, x2, y2, [&](int x, int y, int step) {
        if (step % kDotPeriod < kDotOn) painter.fillRect(x, y, 1, 1, color);
    });
}

} // namespace platform
