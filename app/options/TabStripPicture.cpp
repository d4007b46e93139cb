#include "app/options/TabStripPicture.h"

#include "app/frame/ui/TabStripSurround.h"
#include "controls/tabs/Tarn_TabStrip.h"

#include <QPainter>

namespace TarnIndex {

TabStripPicture::TabStripPicture(TarnTabCtrl::Tarn_TabStrip& Strip, QWidget* parent)
    : QWidget(parent), m_strip(Strip) {}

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

void TabStripPicture::PlaceStrip() {
    Application::PlaceTabStrip(*this, m_strip, TarnTabCtrl::tsMac);
    m_strip.raise();
}

} // namespace TarnIndex
