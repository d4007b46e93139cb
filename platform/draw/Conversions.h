#pragma once

#include <QColor>
#include <QtGlobal>

namespace platform {

// Lengths of the drawing surfaces are twips: 1440 to the inch, 15 to a screen pixel (96 logical
// dots per inch). These are the only conversions between twips and device pixels.
inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double ScreenDotsPerInch = 96.0;
inline constexpr double ScreenTwipsPerPixel = TwipsPerInch / ScreenDotsPerInch;

inline double TwipsToPixels(double twips, double dotsPerInch) {
    return twips * dotsPerInch / TwipsPerInch;
}
inline double PixelsToTwips(double pixels, double dotsPerInch) {
    return pixels * TwipsPerInch / dotsPerInch;
}

// A colour value (red in the low byte; a system colour resolved to its current value) as Qt's
// colour, and back.
QColor ToQColor(quint32 color);
quint32 FromQColor(const QColor& color);

} // namespace platform
