#pragma once

#include <QWidget>

namespace Galley {

class GalleyPane;

// A picture of the pane: the preview, which shows what the pane drew of the index and hands
// the mouse, the wheel, the keys and the focus to the pane, or the label strip beside it.
class PaneSurface : public QWidget {
    Q_OBJECT
public:
    enum Role { Preview, Labels };
    PaneSurface(GalleyPane* pane, Role role);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    GalleyPane* m_pane;
    Role m_role;
};

} // namespace Galley
