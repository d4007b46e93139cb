#pragma once

#include <QWidget>

namespace TarnTabCtrl {
class Tarn_TabStrip;
}

namespace TarnIndex {

// The framed container of a dialog's pages: its frame in the strip's outline colour, with a
// shadow; the strip follows it across its top edge.
class TabStripPicture : public QWidget {
public:
    TabStripPicture(TarnTabCtrl::Tarn_TabStrip& Strip, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void PlaceStrip();
    TarnTabCtrl::Tarn_TabStrip& m_strip;
};

} // namespace TarnIndex
