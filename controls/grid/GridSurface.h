#pragma once

#include <QWidget>

namespace Ledger {

class Ledger;

// The grid's drawing surface: shows the picture the grid drew of itself and hands the wheel and
// the mouse to the grid.
class GridSurface : public QWidget {
    Q_OBJECT
public:
    explicit GridSurface(Ledger* grid);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Mouse(int kind, QMouseEvent* event);

    Ledger* m_grid;
};

} // namespace Ledger
