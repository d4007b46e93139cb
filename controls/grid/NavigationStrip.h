#pragma once

#include "platform/draw/BackingImage.h"

#include <QWidget>

namespace Ledger {

class Ledger;

// The strip along the grid's bottom edge that holds the navigation buttons and the horizontal
// scroll bar: a picture in the grid's caption face colour that the grid draws the buttons on.
class NavigationStrip : public QWidget {
    Q_OBJECT
public:
    // Presses and releases go to the grid's navigation buttons.
    NavigationStrip(QWidget* parent, Ledger* grid);

    platform::BackingImage& Image() { return m_image; }
    // Clears the picture to the grid's caption face colour, at the strip's size.
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    platform::BackingImage m_image;
    Ledger* m_grid;
};

} // namespace Ledger
