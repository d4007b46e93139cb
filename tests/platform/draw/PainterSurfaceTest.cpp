#include "platform/draw/PainterSurface.h"
#include "platform/draw/Conversions.h"
#include "platform/runtime/Error.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The pixels of a region that are not white.
int InkIn(const QImage& image, QRect region) {
    int ink = 0;
    region &= image.rect();
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
    return ink;
}

struct DesignWidth {
    const char* font;
    double twips; // "Hello" at 10 points from the Windows font's advance widths
};

// The three Windows fonts measure as their metric-compatible substitutes. On a high-resolution
// device the design widths hold closely; on screen the font is rounded to whole pixels, as it
// was on Windows.
TEST(PainterSurface, WindowsFontsMeasureWithTheirDesignWidths) {
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("probe.pdf")));
    pdf.setResolution(1200);
    QImage image = WhiteImage(10, 10);
    const DesignWidth cases[] = {
        {"Arial", 455.8}, {"Times New Roman", 444.3}, {"Courier New", 600.1}};
    for (const auto& c : cases) {
        for (QPaintDevice* device :
             {static_cast<QPaintDevice*>(&pdf), static_cast<QPaintDevice*>(&image)}) {
            PainterSurface surface(device);
            surface.SetFontName(QString::fromLatin1(c.font));
            surface.SetFontSize(10);
            const double tolerance = device == &pdf ? 0.01 : 0.05;
            EXPECT_NEAR(surface.TextWidth(u"Hello"), c.twips, c.twips * tolerance)
                << c.font << " at " << surface.DotsPerInch() << " dpi";
        }
    }
}

TEST(PainterSurface, ScreenPixelsAreFifteenTwips) {
    QImage image = WhiteImage(10, 10);
    PainterSurface surface(&image);
    EXPECT_EQ(surface.DotsPerInch(), 96.0);
    EXPECT_EQ(TwipsToPixels(150, surface.DotsPerInch()), 10.0);
    EXPECT_EQ(PixelsToTwips(10, surface.DotsPerInch()), 150.0);
    surface.SetFontName(QStringLiteral("Arial"));
    surface.SetFontSize(10);
    EXPECT_EQ(surface.TextHeight(u"a\r\nb"), 2 * surface.TextHeight(u""));
    EXPECT_EQ(surface.TextWidth(u"ab\r\nabcd"), surface.TextWidth(u"abcd"));
}

// Widths are remembered per font: a text measured in one style and size is measured afresh in
// another, and measures the same when its first style comes back.
TEST(PainterSurface, EachFontMeasuresItsOwnWidth) {
    QImage image = WhiteImage(10, 10);
    PainterSurface surface(&image);
    surface.SetFontName(QStringLiteral("Arial"));
    surface.SetFontSize(10);
    const double regular = surface.TextWidth(u"Wide words");
    surface.SetFontBold(true);
    const double bold = surface.TextWidth(u"Wide words");
    surface.SetFontBold(false);
    surface.SetFontSize(20);
    const double large = surface.TextWidth(u"Wide words");
    surface.SetFontSize(10);
    EXPECT_GT(bold, regular);
    EXPECT_GT(large, 1.5 * regular);
    EXPECT_EQ(surface.TextWidth(u"Wide words"), regular);
}

TEST(PainterSurface, PrintDrawsAtTheCurrentPositionInTheForeColour) {
    QImage image = WhiteImage(200, 80);
    double width = 0;
    {
        PainterSurface surface(&image);
        surface.SetFontName(QStringLiteral("Arial"));
        surface.SetFontSize(20);
        surface.SetForeColor(0x0000FF); // red
        surface.SetCurrentX(300);       // 20 pixels
        surface.SetCurrentY(150);       // 10 pixels
        width = surface.TextWidth(u"MM");
        surface.Print(u"MM");
        EXPECT_DOUBLE_EQ(surface.CurrentX(), 300 + width);
        EXPECT_EQ(surface.CurrentY(), 150);
    }
    const int right = int(TwipsToPixels(300 + width, 96)) + 1;
    EXPECT_EQ(InkIn(image, QRect(0, 0, 19, 80)), 0);          // nothing left of CurrentX
    EXPECT_EQ(InkIn(image, QRect(0, 0, 200, 10)), 0);         // nothing above CurrentY
    EXPECT_EQ(InkIn(image, QRect(right + 1, 0, 200, 80)), 0); // nothing past the advance
    EXPECT_GT(InkIn(image, QRect(20, 10, right - 20, 40)), 50);
    int reddest = 0;
    for (int y = 10; y < 50; ++y)
        for (int x = 20; x < right; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++reddest;
        }
    EXPECT_GT(reddest, 20);
}

TEST(PainterSurface, SystemForeColourIsDrawnInItsCurrentValue) {
    QImage image = WhiteImage(100, 60);
    {
        PainterSurface surface(&image);
        surface.SetFontSize(24);
        surface.SetForeColor(vbHighlight);
        surface.Print(u"\u2588"); // a full block shows the pen colour itself
    }
    const QColor highlight =
        QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    int matching = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.pixelColor(x, y) == highlight) ++matching;
    EXPECT_GT(matching, 20);
}

struct Decoration {
    const char* name;
    void (DrawSurface::*set)(bool);
};

// Spaces leave no ink of their own, so ink means the underline or the strikethrough line.
TEST(PainterSurface, UnderlineAndStrikethruDrawLines) {
    const Decoration cases[] = {{"underline", &DrawSurface::SetFontUnderline},
                                {"strikethru", &DrawSurface::SetFontStrikethru},
                                {"none", nullptr}};
    for (const auto& c : cases) {
        QImage image = WhiteImage(120, 60);
        {
            PainterSurface surface(&image);
            surface.SetFontSize(20);
            surface.SetForeColor(0);
            if (c.set) (surface.*c.set)(true);
            surface.Print(u"     ");
        }
        if (c.set)
            EXPECT_GT(InkIn(image, image.rect()), 10) << c.name;
        else
            EXPECT_EQ(InkIn(image, image.rect()), 0) << c.name;
    }
}

TEST(PainterSurface, DrawsWithTheCallersPainterAndLeavesItActive) {
    QImage image = WhiteImage(100, 40);
    QPainter painter(&image);
    painter.translate(50, 0);
    {
        PainterSurface surface(&painter);
        surface.SetForeColor(0);
        surface.SetFontSize(14);
        surface.Print(u"\u2588");
    }
    EXPECT_TRUE(painter.isActive());
    painter.end();
    EXPECT_EQ(InkIn(image, QRect(0, 0, 49, 40)), 0);
    EXPECT_GT(InkIn(image, QRect(50, 0, 50, 40)), 10);
}

TEST(PainterSurface, MissingDeviceIsAnError) {
    EXPECT_THROW(PainterSurface(static_cast<QPaintDevice*>(nullptr)), Error);
    EXPECT_THROW(PainterSurface(static_cast<QPainter*>(nullptr)), Error);
}

} // namespace
