#include "platform/draw/PrinterSurface.h"

#include "platform/draw/Conversions.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace platform {

namespace {

constexpr double kTwipsPerPoint = 20.0;

} // namespace

PrinterSurface::PrinterSurface(QPagedPaintDevice* device)
    : PainterSurface(device), m_pages(device) {}

double PrinterSurface::PaperWidth() const {
    return m_pages->pageLayout().fullRectPoints().width() * kTwipsPerPoint;
}

double PrinterSurface::PaperHeight() const {
    return m_pages->pageLayout().fullRectPoints().height() * kTwipsPerPoint;
}

double PrinterSurface::PrintableWidth() const {
    return m_pages->pageLayout().paintRectPoints().width() * kTwipsPerPoint;
}

double PrinterSurface::PrintableHeight() const {
    return m_pages->pageLayout().paintRectPoints().height() * kTwipsPerPoint;
}

void PrinterSurface::PrintLine(QStringView text) {
    Print(text);
    SetCurrentY(CurrentY() + TextHeight(u" "));
    SetCurrentX(0);
}

void PrinterSurface::Line(double x1, double y1, double x2, double y2, quint32 color) {
    SetCurrentX(x2);
    SetCurrentY(y2);
    if (m_drawStyle == vbInvisible) return;
    QPainter* painter = ActivePainter();
    painter->save();
    painter->setPen(QPen(ToQColor(color), m_drawWidth));
    const double dpi = DotsPerInch();
    painter->drawLine(QPointF(TwipsToPixels(x1, dpi), TwipsToPixels(y1, dpi)),
                      QPointF(TwipsToPixels(x2, dpi), TwipsToPixels(y2, dpi)));
    painter->restore();
}

void PrinterSurface::NewPage() {
    ActivePainter();
    m_pages->newPage();
    SetCurrentX(0);
    SetCurrentY(0);
}

void PrinterSurface::EndDoc() {
    // A document with nothing drawn still makes its one page.
    ActivePainter();
    End();
}

} // namespace platform
