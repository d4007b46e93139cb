#include "controls/grid/NavigationStrip.h"

#include "controls/grid/Ledger.h"

#include <QMouseEvent>
#include <QPainter>

namespace Ledger {

NavigationStrip::NavigationStrip(QWidget* parent, Ledger* grid) : QWidget(parent), m_grid(grid) {
    setObjectName(QStringLiteral("picHorz"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NavigationStrip::Clear() {
    m_image.Resize(width(), height(), devicePixelRatioF(), m_grid->CaptionFaceColor());
    update();
}

void NavigationStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image.Image());
}

} // namespace Ledger

namespace Ledger {

void NavigationStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_grid->StripMouse(true, float(event->position().x()));
}

void NavigationStrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_grid->StripMouse(false, float(event->position().x()));
}

} // namespace Ledger
