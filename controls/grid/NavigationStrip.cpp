#include "controls/grid/NavigationStrip.h"

#include <QPainter>

namespace Ledger {

NavigationStrip::NavigationStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picHorz"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NavigationStrip::SetBackColor(quint32 value) {
    m_backColor = value;
    Clear();
}

void NavigationStrip::Clear() {
    m_image.Resize(width(), height(), devicePixelRatioF(), m_backColor);
    update();
}

void NavigationStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image.Image());
}

} // namespace Ledger
