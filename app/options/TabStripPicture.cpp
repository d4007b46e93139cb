#include "app/options/TabStripPicture.h"

#include "app/frame/ui/TabStripSurround.h"
#include "controls/tabs/Tarn_TabStrip.h"

#include <QEvent>
#include <QPainter>

namespace TarnIndex {

TabStripPicture::TabStripPicture(TarnTabCtrl::Tarn_TabStrip& Strip, QWidget* parent)
    : QWidget(parent), m_strip(Strip) {
    // The strip sizes itself to its tabs once it lays them out.
    m_strip.installEventFilter(this);
}

void TabStripPicture::SetStripClearance(int pixels) {
    m_clearance = pixels;
    updateGeometry();
}

int TabStripPicture::StripRoom() const {
    // The strip is centred on the picture less its 4-pixel frame and shadow.
    return m_strip.width() + 4 + 2 * m_clearance;
}

QSize TabStripPicture::minimumSizeHint() const {
    QSize least = QWidget::minimumSizeHint();
    least.setWidth(std::max(least.width(), StripRoom()));
    return least;
}

QSize TabStripPicture::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    hint.setWidth(std::max(hint.width(), StripRoom()));
    return hint;
}

void TabStripPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Application::DrawTabStripSurround(painter, size(), m_strip.OutlineColor());
}

void TabStripPicture::moveEvent(QMoveEvent*) {
    PlaceStrip();
}

void TabStripPicture::resizeEvent(QResizeEvent*) {
    PlaceStrip();
}

bool TabStripPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_strip && event->type() == QEvent::Resize) {
        updateGeometry();
        PlaceStrip();
    }
    return QWidget::eventFilter(watched, event);
}

void TabStripPicture::PlaceStrip() {
    Application::PlaceTabStrip(*this, m_strip, TarnTabCtrl::tsMac);
    m_strip.raise();
}

} // namespace TarnIndex
