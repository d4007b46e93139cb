#pragma once

#include "platform/draw/BackingImage.h"

#include <QWidget>

namespace Ledger {

class Ledger;

// The strip along the grid's bottom edge that holds the navigation buttons and the horizontal
// scroll bar: a picture in the strip's background colour that the grid draws the buttons on.
class NavigationStrip : public QWidget {
    Q_OBJECT
public:
    // Presses and releases go to the grid's navigation buttons.
    NavigationStrip(QWidget* parent, Ledger* grid);

    platform::BackingImage& Image() { return m_image; }
    quint32 BackColor() const { return m_backColor; }
    // Sets the background colour and clears the strip to it.
    void SetBackColor(quint32 value);
    // Clears the picture to the background colour.
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    platform::BackingImage m_image;
    quint32 m_backColor = 0;
    Ledger* m_grid;
};

} // namespace Ledger
