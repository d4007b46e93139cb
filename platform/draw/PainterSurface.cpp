#include "platform/draw/PainterSurface.h"

#include "platform/draw/Conversions.h"
#include "platform/runtime/Error.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace platform {

namespace {

const QString Source = QStringLiteral("PainterSurface");

double DeviceDotsPerInch(const QPaintDevice* device) {
    const int dpi = device ? device->logicalDpiY() : 0;
    return dpi > 0 ? double(dpi) : ScreenDotsPerInch;
}

void RequireFonts() {
    if (!FontsAvailable())
        Raise(errObjectNotSet, Source,
              QStringLiteral("Text cannot be measured or drawn without a "
                             "graphical session."));
}

} // namespace

PainterSurface::PainterSurface(QPainter* painter)
    : m_device(painter ? painter->device() : nullptr), m_painter(painter),
      m_dotsPerInch(DeviceDotsPerInch(m_device)) {
    if (!m_device) Raise(errObjectNotSet, Source);
}

PainterSurface::PainterSurface(QPaintDevice* device)
    : m_device(device), m_painter(nullptr), m_dotsPerInch(DeviceDotsPerInch(device)) {
    if (!m_device) Raise(errObjectNotSet, Source);
}

PainterSurface::~PainterSurface() {
    End();
}

void PainterSurface::End() {
    if (m_ownPainter) {
        if (m_ownPainter->isActive()) m_ownPainter->end();
        m_ownPainter.reset();
        m_painter = nullptr;
    }
}

QPainter* PainterSurface::ActivePainter() {
    if (m_painter && m_painter->isActive()) return m_painter;
    if (!m_ownPainter) {
        m_ownPainter = std::make_unique<QPainter>();
        if (!m_ownPainter->begin(m_device)) {
            m_ownPainter.reset();
            Raise(errDeviceIO, Source, QStringLiteral("The surface cannot be drawn on now."));
        }
        m_painter = m_ownPainter.get();
    }
    return m_painter;
}

double PainterSurface::TextWidth(QStringView text) {
    RequireFonts();
    const QFontMetricsF metrics(MakeFont(Font()), m_device);
    double widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\r' || text[i] == u'\n') {
            widest =
                std::max(widest, metrics.horizontalAdvance(text.mid(start, i - start).toString()));
            start = i + 1;
        }
    }
    return PixelsToTwips(widest, m_dotsPerInch);
}

double PainterSurface::TextHeight(QStringView text) {
    RequireFonts();
    const QFontMetricsF metrics(MakeFont(Font()), m_device);
    return PixelsToTwips(metrics.height(), m_dotsPerInch) * LineCount(text);
}

void PainterSurface::DrawText(double x, double y, QStringView text) {
    RequireFonts();
    QPainter* painter = ActivePainter();
    const QFont font(MakeFont(Font()), m_device);
    const QFontMetricsF metrics(font, m_device);
    painter->save();
    painter->setFont(font);
    painter->setPen(ToQColor(ForeColor()));
    painter->drawText(QPointF(TwipsToPixels(x, m_dotsPerInch),
                              TwipsToPixels(y, m_dotsPerInch) + metrics.ascent()),
                      text.toString());
    painter->restore();
}

} // namespace platform
