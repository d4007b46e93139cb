#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <vector>

class QPainter;
class QWidget;

namespace TarnIndex::Application {

// Where a tab strip goes on the top edge of the picture box it labels (both in the parent's
// coordinates): the styles tsIE7 and tsWinXP sit on the edge, left-aligned 2 in; every other
// style is centred across it. Whole numbers, halves rounded to even.
QPoint TabStripPosition(const QRect& picture, const QSize& strip, qint32 Style);
// Moves the strip there. Called when the dialog is shown and resized, never from a paint.
void PlaceTabStrip(const QWidget& picture, QWidget& strip, qint32 Style);
// Draws the picture box's frame in the strip's outline colour, with a grey shadow below and to
// the right; in the picture's own coordinates, from its paint event.
void DrawTabStripSurround(QPainter& painter, const QSize& picture, quint32 OutlineColor);

// One line of a drawn frame: whole pixels from the first point up to, not including, the second.
struct FrameLine {
    int x1, y1, x2, y2;
    QColor color;
};
void DrawFrameLines(QPainter& painter, const std::vector<FrameLine>& lines);

} // namespace TarnIndex::Application
