#pragma once

#include <QtGlobal>

namespace platform {
class PaintTarget;
}

namespace TarnIndex {

// Fills a drawable area with a vertical colour gradient, one horizontal line per row. The blend
// is not linear: the colour stays near the start colour for most of the area and turns to the
// end colour near the last row.
class Graphics {
public:
    // Rows FirstRow to LastRow inclusive; LastRow -1 means the target's height.
    void PaintRectWithScaledColor(platform::PaintTarget& Target, quint32 StartColor,
                                  quint32 EndColor, qint32 FirstRow, qint32 LastRow);
    // Rows 0 to the target's height.
    void PaintControlWithScaledColor(platform::PaintTarget& Target, quint32 StartColor,
                                     quint32 EndColor);
    void SetPixel(qint32, qint32, qint32) {}
    void RoundCorners() {}

    // The colour of row y of a gradient over rows first to last.
    static quint32 RowColor(quint32 startColor, quint32 endColor, qint32 y, qint32 first,
                            qint32 last);
};

} // namespace TarnIndex
