#include "platform/draw/PainterSurface.h"

#include "platform/draw/Conversions.h"
#include "platform/runtime/Error.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>

namespace platform {

namespace {

const QString PainterSurfaceSource = QStringLiteral("PainterSurface");

double DeviceDotsPerInch(const QPaintDevice* device) {
    const int dpi = device ? device->logicalDpiY() : 0;
    return dpi > 0 ? double(dpi) : ScreenDotsPerInch;
}

void RequireFonts() {
    if (!FontsAvailable())
        Raise(errObjectNotSet, PainterSurfaceSource,
              QStringLiteral("Text cannot be measured or drawn without a "
                             "graphical session."));
}

// A font's key, kept for the last font asked about: text is measured in runs of one font, and
// writing a key out is slow.
const QString& FontKey(const QFont& font) {
    thread_local QFont last;
    thread_local QString key;
    if (key.isEmpty() || !(font == last)) {
        last = font;
        key = font.key();
    }
    return key;
}

// A line's width in pixels, remembered by font, device resolution and text: the formatted index
// measures the same headings and locators again on every redraw, and shaping text is slow.
double LineWidth(const QFont& font, QPaintDevice* device, const QString& text) {
    thread_local QHash<QString, double> widths;
    const QString key = FontKey(font) + u'\x1f' + QString::number(device->logicalDpiX()) + u'\x1f' +
                        QString::number(device->logicalDpiY()) + u'\x1f' + text;
    if (const auto it = widths.constFind(key); it != widths.constEnd()) return *it;
    if (widths.size() >= 20000) widths.clear();
    const double width = QFontMetricsF(font, device).horizontalAdvance(text);
    widths.insert(key, width);
    return width;
}

} // namespace

PainterSurface::PainterSurface(QPainter* painter)
    : m_device(painter ? painter->device() : nullptr), m_painter(painter),
      m_dotsPerInch(DeviceDotsPerInch(m_device)) {
    if (!m_device) Raise(errObjectNotSet, PainterSurfaceSource);
}

PainterSurface::PainterSurface(QPaintDevice* device)
    : m_device(device), m_painter(nullptr), m_dotsPerInch(DeviceDotsPerInch(device)) {
    if (!m_device) Raise(errObjectNotSet, PainterSurfaceSource);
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
            Raise(errDeviceIO, PainterSurfaceSource, QStringLiteral("The surface cannot be drawn on now."));
        }
        m_painter = m_ownPainter.get();
    }
    return m_painter;
}

double PainterSurface::TextWidth(QStringView text) {
    RequireFonts();
    const QFont font = MakeFont(Font());
    double widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\r' || text[i] == u'\n') {
            widest =
                std::max(widest, LineWidth(font, m_device, text.mid(start, i - start).toString()));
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
