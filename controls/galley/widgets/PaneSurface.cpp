#include "controls/galley/widgets/PaneSurface.h"

#include "controls/galley/widgets/GalleyPane.h"
#include "platform/draw/Conversions.h"
#include "platform/system/SystemColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace Galley {

PaneSurface::PaneSurface(GalleyPane* pane, Role role) : QWidget(pane), m_pane(pane), m_role(role) {
    setObjectName(role == Preview ? QStringLiteral("picPreview") : QStringLiteral("picLabels"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (role == Preview) setFocusPolicy(Qt::StrongFocus);
}

void PaneSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_role == Preview) {
        painter.drawImage(0, 0, m_pane->PreviewImage());
        return;
    }
    // The label strip: its marks on the button face, with a black line along its right edge.
    painter.fillRect(rect(), platform::ToQColor(platform::ResolveColor(platform::vbButtonFace)));
    painter.drawImage(0, 0, m_pane->LabelImage());
    painter.setPen(Qt::black);
    painter.drawLine(width() - 1, 0, width() - 1, height());
}

void PaneSurface::mousePressEvent(QMouseEvent* event) {
    if (m_role != Preview) return;
    const int button = (event->button() == Qt::LeftButton ? 1 : 0) |
                       (event->button() == Qt::RightButton ? 2 : 0) |
                       (event->button() == Qt::MiddleButton ? 4 : 0);
    m_pane->SurfaceMousePress(button, float(event->position().y()));
}

void PaneSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (m_role == Preview && rect().contains(event->position().toPoint())) emit m_pane->Click();
}

void PaneSurface::mouseDoubleClickEvent(QMouseEvent*) {
    if (m_role == Preview) emit m_pane->DblClick();
}

void PaneSurface::wheelEvent(QWheelEvent* event) {
    m_pane->WheelTurned(event->angleDelta().y());
    event->accept();
}

void PaneSurface::focusInEvent(QFocusEvent*) {
    if (m_role == Preview) m_pane->SurfaceFocus(true);
}

void PaneSurface::focusOutEvent(QFocusEvent*) {
    if (m_role == Preview) m_pane->SurfaceFocus(false);
}

// Tab and Shift+Tab are the pane's keys too, not a move of the focus.
bool PaneSurface::event(QEvent* event) {
    if (m_role == Preview && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Unhandled here, the key goes on to the pane.
            event->ignore();
            return false;
        }
    }
    return QWidget::event(event);
}

} // namespace Galley
