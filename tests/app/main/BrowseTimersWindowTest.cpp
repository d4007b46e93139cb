// The browse pane and the timers through the real main window over an index file, as an
// indexer uses them.
#include "app/frame/MainMenuHelpers.h"
#include "app/main/BrowsePane.h"
#include "app/main/MainTimers.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"

#include <QSignalSpy>
#include <QTimer>

namespace {

// Whether the menu bar's item of a menu is enabled.
bool MenuOn(TarnIndex::frmMain& window, const char* menu) {
    return window.Toolbars()
        ->BandByName(QStringLiteral("MainMenu"))
        .FindTool(QLatin1String(menu))
        ->Enabled();
}

bool Clicks(TarnIndex::frmMain& window, const char* tool) {
    platform::CommandBars& bars = *window.Toolbars();
    return bars.Click(bars.ToolByName(QLatin1String(tool)));
}

// The indexer opens the browse pane from the Search menu, types the first letters of a heading
// and takes it with Enter into the pane beside the grid; the menus are off while browsing.
TEST_F(MainWindowFixture, TheBrowsePaneSeeksByTyping) {
    AddRecords({{"Apes", "3"}, {"Cats", "12"}, {"Cattle", "14"}, {"Dogs", "20"}});
    Start({path});
    Galley::GalleyPane& browse = *window->BrowsePane();
    ASSERT_TRUE(Clicks(*window, "miBrowse"));
    EXPECT_TRUE(browse.isVisible());
    EXPECT_FALSE(MenuOn(*window, "miFormat"));
    EXPECT_TRUE(MenuOn(*window, "miFile"));

    QTest::keyClicks(browse.Preview(), QStringLiteral("catt"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Seeking: catt"));
    EXPECT_EQ(TarnIndex::Application::SeekText(), QStringLiteral("catt"));
    const qint32 cattle = browse.CurBookmark();
    ASSERT_TRUE(window->mDB()->PreviewRS()->FindRecord(cattle));
    EXPECT_EQ(window->mDB()->PreviewRS()->Entry(), QStringLiteral("Cattle\t"));

    QTest::keyClick(browse.Preview(), Qt::Key_Return);
    EXPECT_FALSE(browse.isVisible());
    EXPECT_FALSE(TarnIndex::Application::Browse().ShowBrowsePane);
    EXPECT_EQ(window->windowTitle(), TarnIndex::Application::MainWindowCaption());
    EXPECT_EQ(window->Preview()->CurBookmark(), cattle);
    EXPECT_TRUE(MenuOn(*window, "miFormat"));

    // Esc leaves the pane where it was.
    ASSERT_TRUE(Clicks(*window, "miBrowse"));
    QTest::keyClicks(browse.Preview(), QStringLiteral("a"));
    QTest::keyClick(browse.Preview(), Qt::Key_Escape);
    EXPECT_FALSE(browse.isVisible());
    EXPECT_EQ(window->Preview()->CurBookmark(), cattle);
}

// After a row change of the grid the pane beside it moves to the grid's record, once, 255 ms
// after the last change.
TEST_F(MainWindowFixture, ThePaneFollowsTheGridAfterARowChange) {
    AddRecords({{"Apes", "3"}, {"Birds|Jays", "7"}, {"Cats", "12"}});
    Start({path});
    Ledger::Ledger& grid = *window->Grid();
    QSignalSpy followed(window->timUpdatePreview(), &QTimer::timeout);
    grid.LastRow();
    grid.FirstRow(true);
    int count = 1;
    grid.NextRow(count);
    const qint32 record = qint32(grid.RowBookmark());
    // The grid's row-change handling restarts the follow timer after each change.
    window->Timers().RestartUpdatePreview();
    ASSERT_TRUE(followed.wait(1000));
    EXPECT_EQ(followed.count(), 1);
    EXPECT_EQ(window->Preview()->CurBookmark(), record);
}

// Closing the window stops every timer and the command poll answers no client afterwards.
TEST_F(MainWindowFixture, UnloadStopsTheCommandPoll) {
    Start({path});
    TarnIndex::frmMain* w = window.get();
    w->Timers().SetExchangeFolder(home.Path());
    QFile request(home.File(QStringLiteral("ConnectRequest.Quill")));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.write("1.0\r\n");
    request.close();
    w->close();
    for (QTimer* timer : {w->timCMD(), w->timElapsedTime(), w->timUpdatePreview()})
        EXPECT_FALSE(timer->isActive());
    w->Timers().timCMD_Timer();
    EXPECT_FALSE(w->Timers().Connected());
    EXPECT_TRUE(request.exists());
}

} // namespace
