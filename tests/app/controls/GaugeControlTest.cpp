#include "app/controls/GaugeControl.h"
#include "platform/draw/Conversions.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/PropertyBag.h"
#include "platform/system/SystemColors.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

// A gauge 101 pixels wide (1515 twips): its bar spans 100 pixels.
class GaugeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetUserLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        gauge.resize(101, 20);
        gauge.show();
    }
    void TearDown() override { platform::SetUserLocale(QLocale::system()); }
    QString Label() const { return gauge.mPercent()->text(); }

    GaugeControl gauge;
};

} // namespace

TEST_F(GaugeTest, FillsInProportionAndShowsThePercentage) {
    gauge.SetValue(37);
    EXPECT_NEAR(gauge.FillWidth(), (1515 - 15) * 0.37, 0.01);
    EXPECT_EQ(gauge.mFill()->width(), 37);
    EXPECT_EQ(Label(), QStringLiteral("37.00%"));
    platform::SetUserLocale(QLocale(QLocale::German, QLocale::Germany));
    gauge.SetValue(50);
    EXPECT_EQ(Label(), QStringLiteral("50,00%"));
}

TEST_F(GaugeTest, RedrawsOnlyAtEachHalfPercent) {
    gauge.SetValue(50.1f);
    const double first = gauge.FillWidth();
    gauge.SetValue(50.2f); // the same half percent: nothing is redrawn
    EXPECT_EQ(gauge.FillWidth(), first);
    EXPECT_EQ(Label(), QStringLiteral("50.10%"));
    gauge.SetValue(50.3f); // the next half percent
    EXPECT_NEAR(gauge.FillWidth(), 1500 * 0.503, 0.01);
    EXPECT_EQ(Label(), QStringLiteral("50.30%"));
    // A new maximum always redraws.
    gauge.SetMaxValue(200);
    EXPECT_NEAR(gauge.FillWidth(), 1500 * 50.3 / 200, 0.01);
    EXPECT_EQ(Label(), QStringLiteral("25.15%"));
}

TEST_F(GaugeTest, ValueAboveMaximumEmptiesTheBarAndKeepsTheLabel) {
    gauge.SetValue(40);
    gauge.SetValue(150);
    EXPECT_EQ(gauge.FillWidth(), 0);
    EXPECT_EQ(Label(), QStringLiteral("40.00%"));
    gauge.SetValue(20);
    gauge.SetMaxValue(0);
    EXPECT_EQ(gauge.FillWidth(), 0);
    EXPECT_EQ(Label(), QStringLiteral("20.00%"));
}

TEST_F(GaugeTest, LabelModes) {
    gauge.SetValue(25);
    gauge.SetCaption(QStringLiteral("Importing"));
    const struct {
        qint32 display;
        bool visible;
        const char* text;
    } cases[] = {{1, true, "Importing"},
                 {0, false, "Importing"},
                 {5, false, "Importing"},
                 {2, true, "25.00%"},
                 {5, true, "25.00%"}};
    for (const auto& c : cases) {
        gauge.SetDisplay(c.display);
        EXPECT_EQ(gauge.mPercent()->isVisible(), c.visible) << c.display;
        EXPECT_EQ(Label(), QString::fromUtf8(c.text)) << c.display;
    }
}

TEST_F(GaugeTest, BorderByAppearanceAndStyle) {
    const QColor shadow = platform::ToQColor(platform::vbButtonShadow);
    const QColor highlight = platform::ToQColor(platform::vb3DHighlight);
    QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 0), shadow);
    EXPECT_EQ(image.pixelColor(0, 10), shadow);
    EXPECT_EQ(image.pixelColor(100, 10), highlight);
    EXPECT_EQ(image.pixelColor(50, 19), highlight);

    gauge.SetAppearance(0);
    image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(100, 10), QColor(Qt::black));

    gauge.SetBorderStyle(0);
    image = gauge.grab().toImage();
    EXPECT_NE(image.pixelColor(100, 10), QColor(Qt::black));
    EXPECT_EQ(gauge.mFill()->geometry().topLeft(), QPoint(0, 0));
}

TEST_F(GaugeTest, PropertiesRoundTrip) {
    gauge.SetDisplay(1);
    gauge.SetCaption(QStringLiteral("Ready"));
    gauge.SetFillColor(0x00FF00u);
    gauge.SetMaxValue(10);
    gauge.SetValue(5);
    QSignalSpy named(&gauge, &GaugeControl::PropertyChanged);
    gauge.SetDisplay(2);
    EXPECT_EQ(named.at(0).at(0).toString(), QStringLiteral("Display"));
    gauge.SetDisplay(1);

    platform::PropertyBag bag;
    gauge.WriteProperties(bag);
    EXPECT_TRUE(bag.Contains(QStringLiteral("DisplayMode")));
    EXPECT_FALSE(bag.Contains(QStringLiteral("Display")));
    EXPECT_FALSE(bag.Contains(QStringLiteral("BorderStyle")));

    GaugeControl loaded;
    loaded.resize(101, 20);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Display(), 1);
    EXPECT_EQ(loaded.Caption(), QStringLiteral("Ready"));
    EXPECT_EQ(loaded.FillColor(), 0x00FF00u);
    EXPECT_FLOAT_EQ(loaded.MaxValue(), 10);
    EXPECT_FLOAT_EQ(loaded.Value(), 5);
    EXPECT_EQ(loaded.mPercent()->text(), QStringLiteral("Ready"));
    EXPECT_NEAR(loaded.FillWidth(), 1500 * 0.5, 0.01);
}
