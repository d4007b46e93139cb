#include "app/main/frmSplash.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using TarnIndex::frmSplash;

TEST(Splash, IsAFixedPictureWithItsVersion) {
    frmSplash splash({});
    EXPECT_EQ(splash.size(), QSize(400, 247));
    EXPECT_EQ(splash.lblVersion()->text(), QStringLiteral("Version 7.0"));
    EXPECT_EQ(splash.lblVersion()->pos(), QPoint(20, 224));
    EXPECT_EQ(splash.ImgIcon()->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash.tmrSplash()->interval(), 2000);
    EXPECT_FALSE(splash.tmrSplash()->isActive());
    EXPECT_EQ(TarnIndex::SplashPicture().size(), QSize(400, 247));
}

// A click or key on the window, its icon or its label hands over at once, and only once: the
// timer does not fire afterwards.
TEST(Splash, ClickKeyOrTimerHandsOverOnce) {
    const std::function<void(frmSplash&)> closers[] = {
        [](frmSplash& s) { QTest::mouseClick(&s, Qt::LeftButton); },
        [](frmSplash& s) { QTest::mouseClick(s.ImgIcon(), Qt::LeftButton); },
        [](frmSplash& s) { QTest::mouseClick(s.lblVersion(), Qt::LeftButton); },
        [](frmSplash& s) { QTest::keyClick(&s, Qt::Key_Space); },
        [](frmSplash& s) { EXPECT_TRUE(QTest::qWaitFor([&] { return !s.isVisible(); }, 10000)); },
    };
    for (const auto& close : closers) {
        int shown = 0;
        frmSplash splash([&] { ++shown; });
        splash.tmrSplash()->start();
        splash.show();
        close(splash);
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(splash.isVisible());
        EXPECT_FALSE(splash.tmrSplash()->isActive());
        splash.tmrSplash_Timer();
        EXPECT_EQ(shown, 1);
    }
}
