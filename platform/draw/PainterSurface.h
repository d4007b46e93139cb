#pragma once

#include "platform/draw/DrawSurface.h"

#include <QPainter>
#include <memory>

class QPaintDevice;

namespace platform {

// A drawing surface over Qt's painter: a widget (in its paint event), an image or a printer.
// Twips become device pixels at the device's logical resolution (96 dots per inch on screen
// and on images, so a pixel is 15 twips; the printer's own resolution on a printer).
class PainterSurface : public DrawSurface {
public:
    // Draws with a painter that is already active (a widget's paint event); the caller keeps it.
    explicit PainterSurface(QPainter* painter);
    // Measures on the device and paints on it from the first Print on, until destroyed or End.
    explicit PainterSurface(QPaintDevice* device);
    ~PainterSurface() override;

    double TextWidth(QStringView text) override;
    double TextHeight(QStringView text) override;

    // Ends painting on a device the surface began painting on, so that the image or the
    // printed page is complete.
    void End();

    double DotsPerInch() const { return m_dotsPerInch; }

protected:
    void DrawText(double x, double y, QStringView text) override;
    // The painter, begun on the device when the surface owns it.
    QPainter* ActivePainter();

private:
    QPaintDevice* m_device;
    QPainter* m_painter;
    std::unique_ptr<QPainter> m_ownPainter;
    double m_dotsPerInch;
};

} // namespace platform
