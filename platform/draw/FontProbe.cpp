#include "platform/draw/FontProbe.h"

#include "platform/draw/Conversions.h"
#include "platform/draw/Fonts.h"
#include "platform/runtime/Error.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

namespace platform {

namespace {

QFont ProbeFont(const QString& name, double size) {
    if (!FontsAvailable())
        Raise(errObjectNotSet, QStringLiteral("FontProbe"),
              QStringLiteral("Fonts cannot be measured without a graphical session."));
    return MakeFont({name, size});
}

// Measures at screen resolution, so that the twips agree with a screen surface.
const QImage& ReferenceDevice() {
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(ScreenDotsPerInch / 0.0254);
        i.setDotsPerMeterX(dotsPerMeter);
        i.setDotsPerMeterY(dotsPerMeter);
        return i;
    }();
    return image;
}

} // namespace

QString FontProbe::ResolvedFamily() const {
    return QFontInfo(ProbeFont(m_name, m_size)).family();
}

bool FontProbe::IsSymbolFont() const {
    return QFontDatabase::writingSystems(ResolvedFamily()).contains(QFontDatabase::Symbol);
}

FontProbe::Metrics FontProbe::TextMetrics() const {
    const QImage& device = ReferenceDevice();
    const QFontMetricsF m(ProbeFont(m_name, m_size), &device);
    const double dpi = device.logicalDpiY();
    Metrics result;
    result.ascent = PixelsToTwips(m.ascent(), dpi);
    result.descent = PixelsToTwips(m.descent(), dpi);
    result.height = PixelsToTwips(m.height(), dpi);
    // The part of the height above the em square, as Windows metrics report it.
    result.internalLeading = std::max(0.0, result.height - m_size * TwipsPerInch / 72.0);
    result.externalLeading = PixelsToTwips(m.leading(), dpi);
    result.averageCharWidth = PixelsToTwips(m.averageCharWidth(), dpi);
    result.maxCharWidth = PixelsToTwips(m.maxWidth(), dpi);
    result.charset = IsSymbolFont() ? SymbolCharset : AnsiCharset;
    return result;
}

} // namespace platform
