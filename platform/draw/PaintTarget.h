#pragma once

#include <QtGlobal>

class QPainter;

namespace platform {

// A drawable area as the painting helpers see it: its size and single lines and pixels in its
// own coordinate unit. A line covers its first point and stops one pixel short of its end.
class PaintTarget {
public:
    virtual ~PaintTarget() = default;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void Line(double x1, double y1, double x2, double y2, quint32 color) = 0;
    virtual void PSet(double x, double y, quint32 color) = 0;
};

// A painter's device as a PaintTarget. Coordinates are pixels, or twips (or any unit) when
// `unitsPerPixel` says how many of them make one pixel.
class PainterTarget : public PaintTarget {
public:
    explicit PainterTarget(QPainter& painter, double unitsPerPixel = 1.0);
    double Width() const override;
    double Height() const override;
    void Line(double x1, double y1, double x2, double y2, quint32 color) override;
    void PSet(double x, double y, quint32 color) override;

private:
    int ToPixel(double value) const;

    QPainter& m_painter;
    double m_unitsPerPixel;
};

// A line in pixels from its first point up to, not including, its end point.
void DrawLineExclusive(QPainter& painter, int x1, int y1, int x2, int y2, quint32 color);

} // namespace platform
