#pragma once

class QColor;
class QPainter;

namespace platform {

// A line of whole pixels from (x1, y1) up to, not including, (x2, y2), as the system's line
// drawing leaves the end point for the next line to start on. A line of no length draws nothing.
void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color);

// The same line dotted: from its first point, three pixels drawn and three left, as the
// system's dotted pen draws. Only the pixels inside the painter's device are visited, so a line
// far outside it costs nothing.
void DrawDottedPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color);

} // namespace platform
