#pragma once

#include <QImage>
#include <QtGlobal>
#include <memory>

class QPainter;

namespace platform {

class DrawSurface;
class PainterSurface;

// The picture of a control that draws immediately, outside its paint event: an image at the
// widget's device pixel ratio, drawn in logical pixels, which the paint event copies. Lines and
// boxes are whole pixels; text goes through a drawing surface on the same image.
class BackingImage {
public:
    BackingImage();
    ~BackingImage();
    BackingImage(const BackingImage&) = delete;
    BackingImage& operator=(const BackingImage&) = delete;

    // A new picture of this logical size, filled with `color`.
    void Resize(int width, int height, qreal devicePixelRatio, quint32 color);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The picture as drawn so far (drawing ends until the next call that draws).
    const QImage& Image();

    // A line from (x1, y1) up to, not including, (x2, y2); a line of no length sets the one
    // pixel it starts on.
    void Line(int x1, int y1, int x2, int y2, quint32 color);
    // The box between two opposite corners, both included.
    void FilledBox(int x1, int y1, int x2, int y2, quint32 color);
    // The outline of that box.
    void Box(int x1, int y1, int x2, int y2, quint32 color);
    // The surface for text on the picture (positions in twips).
    DrawSurface& Text();
    qreal Ratio() const { return m_image.devicePixelRatio(); }
    // Copies the full-width band of `height` logical lines from `fromY` to `toY` (within the
    // picture; at a whole pixel ratio, so lines are whole pixel rows).
    void MoveLines(int fromY, int toY, int height);

private:
    QPainter& Painter();
    void End();

    int m_width = 0;
    int m_height = 0;
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PainterSurface> m_text;
};

} // namespace platform
