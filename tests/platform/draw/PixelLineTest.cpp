#include "platform/draw/PixelLine.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <gtest/gtest.h>

// A dotted line: three pixels on and three off from its first point, the end point left out,
// in either direction; pixels beyond the image are skipped, keeping the pattern's phase.
TEST(PixelLine, DottedLinesDrawThreeOnThreeOff) {
    struct Case {
        int x1, y1, x2, y2;
        const char* row; // the pixels of row 0 (horizontal) or column 0 (vertical), 0 to 11
    };
    const Case cases[] = {
        {0, 0, 11, 0, "###...###.. "},  {10, 0, -1, 0, "..###...###."},
        {-2, 0, 12, 0, "#...###...##"}, {0, 0, 0, 8, "###...##.   "},
        {0, 0, 0, -40, "#           "},
    };
    for (const Case& c : cases) {
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            platform::DrawDottedPixelLine(painter, c.x1, c.y1, c.x2, c.y2, Qt::black);
        }
        QString row;
        const bool vertical = c.x1 == c.x2;
        for (int i = 0; i < 12; ++i) {
            const QColor pixel = vertical ? image.pixelColor(0, i) : image.pixelColor(i, 0);
            row += pixel == Qt::black ? u'#' : u'.';
        }
        // Trailing blanks of the expected pattern stand for pixels past the line: white.
        EXPECT_EQ(row, QString::fromLatin1(c.row).replace(u' ', u'.'))
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}
