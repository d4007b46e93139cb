#include "controls/grid/GridSurface.h"

#include "controls/grid/Ledger.h"
#include "platform/draw/BackingImage.h"
#include "platform/system/VirtualKeys.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace Ledger {

namespace {

// The button mask of mouse events: 1 left, 2 right, 4 middle.
int ButtonMask(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

GridSurface::GridSurface(Ledger* grid) : QWidget(grid), m_grid(grid) {
    setObjectName(QStringLiteral("picGrid"));
    setFocusPolicy(Qt::StrongFocus);
    // Hovering over an edge shows the sizing pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

// Every key goes to the grid, Tab and Shift+Tab included, which would otherwise move the focus.
bool GridSurface::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        m_grid->SurfaceKey(static_cast<QKeyEvent&>(*event), true);
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        m_grid->SurfaceDragOver(static_cast<QDragMoveEvent&>(*event),
                                event->type() == QEvent::DragEnter);
        return true;
    case QEvent::Drop:
        m_grid->SurfaceDrop(static_cast<QDropEvent&>(*event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void GridSurface::keyReleaseEvent(QKeyEvent* event) {
    m_grid->SurfaceKey(*event, false);
}

void GridSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    m_grid->SurfaceDoubleClick(float(event->position().x()));
}

void GridSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_grid->m_image->Image());
    // The line that follows a dragged edge, inverted so that it shows on any colour.
    if (m_grid->m_sizingLineX < 0 && m_grid->m_sizingLineY < 0) return;
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    if (m_grid->m_sizingLineX >= 0)
        painter.drawLine(m_grid->m_sizingLineX, 0, m_grid->m_sizingLineX, height());
    if (m_grid->m_sizingLineY >= 0)
        painter.drawLine(0, m_grid->m_sizingLineY, width(), m_grid->m_sizingLineY);
}

void GridSurface::wheelEvent(QWheelEvent* event) {
    m_grid->WheelScroll(event->angleDelta().y());
    event->accept();
}

void GridSurface::Mouse(int kind, QMouseEvent* event) {
    // A press the cell editor or the lookup list left unhandled is theirs, not the surface's.
    if (QWidget* child = childAt(event->position().toPoint()); child && kind != 1) return;
    // A press and a release report the button that changed; a move the buttons held.
    const int button = ButtonMask(kind == 1 ? event->buttons() : Qt::MouseButtons(event->button()));
    m_grid->SurfaceMouse(kind, button, platform::ShiftMaskFromModifiers(event->modifiers()),
                         float(event->position().x()), float(event->position().y()));
}

void GridSurface::mousePressEvent(QMouseEvent* event) {
    Mouse(0, event);
}

void GridSurface::mouseMoveEvent(QMouseEvent* event) {
    Mouse(1, event);
}

void GridSurface::mouseReleaseEvent(QMouseEvent* event) {
    Mouse(2, event);
}

} // namespace Ledger
