// What the main window paints, probed in its grabbed image: every area of it is painted.
#include "tests/app/main/MainWindowFixture.h"

#include <QImage>

namespace {

class MainWindowLook : public MainWindowFixture {};

// The longest run of rows, within `area` of the image (logical pixels), in which more than half
// of the pixels are pure black: what an area nobody paints shows in a grab.
int LongestBlackBand(const QImage& image, const QRect& area) {
    const double ratio = image.devicePixelRatio();
    const QRect pixels(
        QPoint(int(area.left() * ratio), int(area.top() * ratio)),
        QPoint(int((area.right() + 1) * ratio) - 1, int((area.bottom() + 1) * ratio) - 1));
    int longest = 0;
    int run = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        int black = 0;
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0) ++black;
        run = black * 2 > pixels.width() ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return int(longest / ratio);
}

// The grid, the pane and the strip under the grid are painted in the window's first screen.
TEST_F(MainWindowLook, EveryAreaOfTheWindowIsPainted) {
    AddAnimals();
    Start({path});
    QApplication::processEvents();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    for (QWidget* area : {static_cast<QWidget*>(window->Grid()), window->centralWidget()}) {
        ASSERT_NE(area, nullptr);
        const QRect place(area->mapTo(window.get(), QPoint(0, 0)), area->size());
        EXPECT_LT(LongestBlackBand(image, place), 3) << area->objectName().toStdString();
    }
}

} // namespace
