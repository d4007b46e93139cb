#include "app/options/DocumentOptionsPages.h"

#include "app/frame/ui/TabStripSurround.h"

#include <QColor>
#include <QPainter>

namespace TarnIndex {

void DrawPanelFrame(QPainter& painter, int w, int h) {
    const QColor black(0, 0, 0);
    const QColor grey(176, 176, 176);
    Application::DrawFrameLines(painter, {{0, 0, w - 2, 0, black},
                                          {0, 0, 0, h - 2, black},
                                          {0, h - 3, w - 2, h - 3, black},
                                          {w - 3, 0, w - 3, h - 3, black},
                                          {1, h - 2, w - 1, h - 2, grey},
                                          {2, h - 1, w, h - 1, grey},
                                          {w - 2, 1, w - 2, h - 2, grey},
                                          {w - 1, 2, w - 1, h - 1, grey}});
}

void FramedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawPanelFrame(painter, width(), height());
}

} // namespace TarnIndex
