#pragma once

#include <QPoint>

class QWidget;

namespace TarnIndex::MouseWheel {

// Whether the pointer (a screen position) is over a visible pane, its edges included.
bool IsMouseOverControl(const QWidget* pane, const QPoint& pointer);
// The same over the record grid, visible or not.
bool IsMouseOverGrid(const QWidget* grid, const QPoint& pointer);

} // namespace TarnIndex::MouseWheel
