#include "app/controls/FoundTextCtrl.h"
#include "app/controls/RevealCodesCtrl.h"
#include "app/controls/TipsControl.h"
#include "app/controls/TipsControlHost.h"
#include "core/text/TarnText.h"
#include "platform/draw/Conversions.h"
#include "platform/system/SystemColors.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

// Pixels of the area's grabbed image that are neither its background nor white.
int InkPixels(QWidget* area, QColor background) {
    const QImage image = area->grab().toImage();
    int count = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (image.pixelColor(x, y) != background) ++count;
    return count;
}

QColor InfoBackground() {
    return platform::ToQColor(platform::vbInfoBackground);
}

} // namespace

TEST(CodedTextPanels, HeightLeavesThreePixelsAroundTheAreas) {
    FoundTextCtrl found;
    RevealCodesCtrl reveal;
    for (CodedTextPanel* panel :
         {static_cast<CodedTextPanel*>(&found), static_cast<CodedTextPanel*>(&reveal)}) {
        const int height = panel->QueryCtrlHeight(400);
        panel->resize(400, height);
        panel->show();
        QWidget* first = panel == &found ? found.picFind() : reveal.picFind();
        QWidget* last = panel == &found ? found.picReplace() : reveal.picFind();
        EXPECT_EQ(first->geometry().top(), 3);
        EXPECT_EQ(last->geometry().bottom(), height - 4);
    }
}

TEST(FoundTextCtrl, CloseButtonFlagsAndLayout) {
    FoundTextCtrl panel;
    QSignalSpy relayout(&panel, &CodedTextPanel::RelayoutRequested);
    panel.resize(400, panel.QueryCtrlHeight(400));
    panel.show();
    EXPECT_FALSE(panel.cmdClose()->isVisible());
    EXPECT_EQ(panel.picFind()->geometry().right(), 400 - 6);
    EXPECT_EQ(panel.picReplace()->geometry().right(), 400 - 6);

    panel.SetFoundText(QStringLiteral("apple"));
    panel.SetShowCloseButton(false); // already hidden: nothing happens
    EXPECT_EQ(relayout.count(), 0);
    EXPECT_EQ(panel.FoundText(), QStringLiteral("apple"));

    panel.SetShowCloseButton(true);
    EXPECT_EQ(relayout.count(), 1);
    EXPECT_TRUE(panel.CloseIsVisible());
    EXPECT_TRUE(panel.cmdClose()->isVisible());
    EXPECT_EQ(panel.cmdClose()->geometry().topLeft(), QPoint(400 - 18, 2));
    EXPECT_EQ(panel.picFind()->geometry().right(), 400 - 6 - 16);
    EXPECT_EQ(panel.FoundText(), QStringLiteral("apple"));

    QTest::mouseClick(panel.cmdClose(), Qt::LeftButton);
    EXPECT_EQ(relayout.count(), 2);
    EXPECT_FALSE(panel.ShowCloseButton());
    EXPECT_FALSE(panel.cmdClose()->isVisible());
    EXPECT_TRUE(panel.FoundText().isEmpty());
}

TEST(FoundTextCtrl, NarrowPanelNeverGetsNegativeSizes) {
    FoundTextCtrl panel;
    panel.SetShowCloseButton(true);
    panel.resize(20, 47);
    panel.show();
    for (QWidget* part :
         {static_cast<QWidget*>(panel.picFind()), static_cast<QWidget*>(panel.picReplace())}) {
        EXPECT_GE(part->width(), 0);
        EXPECT_GE(part->height(), 0);
    }
    panel.grab(); // paints without failing
}

TEST(FoundTextCtrl, FindModeHatchesTheReplacement) {
    auto renderer = std::make_shared<TarnTextbox::TarnText>();
    FoundTextCtrl panel;
    panel.SetRenderer(renderer);
    panel.resize(400, 47);
    panel.show();
    panel.SetReplaceText(QStringLiteral("MMMMMMMM"));
    const QImage hatched = panel.picReplace()->grab().toImage();
    int hatch = 0;
    for (int x = 0; x < hatched.width(); ++x)
        if (hatched.pixelColor(x, hatched.height() / 2) == QColor(0x90, 0x90, 0x90)) ++hatch;
    EXPECT_GT(hatch, hatched.width() / 10);

    panel.SetFindMode(false);
    EXPECT_GT(InkPixels(panel.picReplace(), InfoBackground()), 0);
    panel.Clear();
    EXPECT_EQ(InkPixels(panel.picReplace(), InfoBackground()), 0);
    // The renderer's switches come back as they were.
    EXPECT_TRUE(renderer->WordWrap());
}

TEST(FoundTextCtrl, AreaFrameIsSunkenGrey) {
    FoundTextCtrl panel;
    panel.resize(400, 47);
    panel.show();
    const QImage area = panel.picFind()->grab().toImage();
    EXPECT_EQ(area.pixelColor(area.width() / 2, 0), QColor(0x70, 0x70, 0x70));
    EXPECT_EQ(area.pixelColor(area.width() / 2, area.height() - 1), QColor(0xC0, 0xC0, 0xC0));
    const QImage whole = panel.grab().toImage();
    EXPECT_EQ(whole.pixelColor(200, 0), QColor(0x90, 0x90, 0x90)); // raised border, light on top
    EXPECT_EQ(whole.pixelColor(200, 46), QColor(0x50, 0x50, 0x50));
}

TEST(RevealCodesCtrl, CloseAndText) {
    auto renderer = std::make_shared<TarnTextbox::TarnText>();
    RevealCodesCtrl panel;
    panel.SetRenderer(renderer);
    panel.resize(400, panel.QueryCtrlHeight(400));
    panel.show();
    EXPECT_TRUE(panel.cmdClose()->isVisible());
    EXPECT_EQ(panel.picFind()->geometry().right(), 400 - 6 - 16);

    panel.SetText(QStringLiteral("/b1bold/b0"));
    EXPECT_GT(InkPixels(panel.picFind(), InfoBackground()), 0);
    EXPECT_FALSE(renderer->RevealCodes());

    QSignalSpy closed(&panel, &RevealCodesCtrl::CloseClicked);
    QSignalSpy relayout(&panel, &CodedTextPanel::RelayoutRequested);
    QTest::mouseClick(panel.cmdClose(), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(panel.cmdClose()->isVisible()); // the host decides

    panel.SetShowCloseButton(false);
    EXPECT_EQ(relayout.count(), 1);
    EXPECT_FALSE(panel.cmdClose()->isVisible());
    EXPECT_TRUE(panel.Text().isEmpty());
    EXPECT_TRUE(panel.ShowCloseButton());
    panel.SetShowCloseButton(true);
    EXPECT_FALSE(panel.cmdClose()->isVisible());
}

TEST(TipsControl, CaptionAndBackgroundByKind) {
    struct Host : TipsControlHost {
        void QueryContainerHeightAndWidth(qint32& h, qint32& w) override {
            ++asked;
            h = 100;
            w = 200;
        }
        int asked = 0;
    } host;
    TipsControl panel;
    panel.SetHost(&host);
    panel.resize(400, 60);
    panel.show();
    const struct {
        qint32 kind;
        const char* caption;
        QColor background;
    } cases[] = {
        {1, "Warning:", QColor(0xEA, 0xF5, 0xFF)},
        {7, "Warning:", QColor(0xEA, 0xF5, 0xFF)}, // unknown kinds keep the current look
        {2, "Error:", QColor(0xFF, 0xC0, 0xC0)},
        {0, "Tip:", InfoBackground()},
    };
    for (const auto& c : cases) {
        panel.ShowTip(QString(), c.kind);
        panel.QueryCtrlHeight(panel.width() * 15);
        EXPECT_EQ(panel.lblLabel()->text(), QString::fromUtf8(c.caption)) << c.kind;
        const QImage area = panel.picText()->grab().toImage();
        EXPECT_EQ(area.pixelColor(area.width() / 2, area.height() / 2), c.background) << c.kind;
    }
    EXPECT_EQ(host.asked, 4);

    QSignalSpy closed(&panel, &TipsControl::Closed);
    QTest::mouseClick(panel.cmdClose(), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
}

TEST(TipsControl, LaysOutInTwips) {
    TipsControl panel;
    const int height = panel.QueryCtrlHeight(6000);
    const double lineTwips = QFontMetricsF(panel.font()).height() * 15;
    EXPECT_EQ(height, qRound(2 * lineTwips + 4) + 6);
    panel.resize(400, height / 15);
    panel.show();
    // The close button is 240 twips wide and always leaves its room.
    EXPECT_NEAR(panel.picText()->geometry().right(), (6000 - 6 - 240) / 15.0, 1.5);
}
