#include "app/frame/ui/MouseWheel.h"

#include <QRect>
#include <QWidget>

namespace TarnIndex::MouseWheel {

bool IsMouseOverControl(const QWidget* pane, const QPoint& pointer) {
    return pane && pane->isVisible() && IsMouseOverGrid(pane, pointer);
}

bool IsMouseOverGrid(const QWidget* grid, const QPoint& pointer) {
    if (!grid) return false;
    // The window's rectangle with its right and bottom edges inclusive, as the system gives it.
    const QRect area(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    return pointer.x() >= area.left() && pointer.x() <= area.left() + area.width() &&
           pointer.y() >= area.top() && pointer.y() <= area.top() + area.height();
}

} // namespace TarnIndex::MouseWheel
