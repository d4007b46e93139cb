#pragma once

#include <QWidget>

namespace TarnTabCtrl {
class Tarn_TabStrip;
}

namespace TarnIndex {

// The framed container of a dialog's pages: its frame in the strip's outline colour, with a
// shadow; the strip follows it across its top edge. In a layout it is never narrower than the
// strip with the clearance at each end, so every tab stays inside the dialog.
class TabStripPicture : public QWidget {
public:
    TabStripPicture(TarnTabCtrl::Tarn_TabStrip& Strip, QWidget* parent);

    // The room kept free beside each end of the strip (the dialog's help button stands in its
    // top right corner); 0 at first.
    void SetStripClearance(int pixels);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceStrip();
    // The width that holds the strip, its clearance and the frame's shadow.
    int StripRoom() const;
    TarnTabCtrl::Tarn_TabStrip& m_strip;
    int m_clearance = 0;
};

} // namespace TarnIndex
