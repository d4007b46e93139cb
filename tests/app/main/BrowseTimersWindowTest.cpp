// The browse pane and the timers through the real main window over an index file, as an
// indexer uses them.
#include "app/commands/ui/ConfigPush.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/main/BrowsePane.h"
#include "app/main/GridRows.h"
#include "app/main/MainTimers.h"
#include "app/main/Quill10.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/app/main/TipCloser.h"

#include <QDir>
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
// and takes it with Enter into the pane beside the grid; the menus are off while browsing. The
// index's section groups are in force, as in every open index.
TEST_F(MainWindowFixture, TheBrowsePaneSeeksByTyping) {
    AddRecords({{"Apes", "3"}, {"Cats", "12"}, {"Cattle", "14"}, {"Dogs", "20"}});
    Start({path});
    ASSERT_GT(window->Preview()->SecGroupCount(), 0);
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

// The indexer opens the browse pane and meets its tip, ticks "don't show again" and is not shown
// it the next time.
TEST_F(MainWindowFixture, OpeningTheBrowsePaneShowsItsTipUntilSwitchedOff) {
    TarnIndex::WriteText(QStringLiteral("Tips"), QStringLiteral("Browse Instructions"),
                         QStringLiteral("0"));
    AddRecords({{"Apes", "3"}, {"Cats", "12"}});
    Start({path});
    Galley::GalleyPane& browse = *window->BrowsePane();
    tests::TipCloser tips(true);
    ASSERT_TRUE(Clicks(*window, "miBrowse"));
    EXPECT_EQ(tips.Captions, QStringList{QStringLiteral("Browse Instructions")});
    EXPECT_TRUE(browse.isVisible());
    // The tip has closed before the pane takes the keys.
    QTest::keyClicks(browse.Preview(), QStringLiteral("c"));
    EXPECT_EQ(TarnIndex::Application::SeekText(), QStringLiteral("c"));
    QTest::keyClick(browse.Preview(), Qt::Key_Escape);
    EXPECT_FALSE(browse.isVisible());

    ASSERT_TRUE(Clicks(*window, "miBrowse"));
    EXPECT_EQ(tips.Captions.size(), 1);
    EXPECT_TRUE(browse.isVisible());
}

// The pane beside the grid takes the index's section groups when the index opens: a new index
// gets the default groups, whose section numbers lead the main headings' sort keys; groups
// changed while the index is open are saved with it and come back when it opens again, and the
// pane keeps none once it is closed.
TEST_F(MainWindowFixture, TheIndexsSectionGroupsGoToThePaneAndBackWithTheIndex) {
    Start({path});
    Galley::GalleyPane& pane = *window->Preview();
    ASSERT_EQ(pane.SecGroupCount(), 29);
    EXPECT_EQ(pane.Engine().SecGroupGet(6)->Section, QStringLiteral("c"));
    TypeCats12();
    QTest::keyClick(&window->Grid()->EditBox()->CurrentRichTextBox(), Qt::Key_Down);
    EXPECT_EQ(tests::SqliteDump(path, QStringLiteral("SELECT substr([Sort Key], 1, 2) FROM "
                                                     "Index_70")),
              "05\n");

    pane.Engine().SecGroupsClear();
    pane.Engine().SecGroupAdd(QStringLiteral("Unspecified"), QStringLiteral("(no members)"), false,
                              false);
    pane.Engine().SecGroupAdd(QStringLiteral("Felines"), QStringLiteral("CcFf"), true, false);
    // An option change saves them with the rest of the configuration.
    TarnIndex::Application::ApplyIndexOptionChanges();
    EXPECT_NE(tests::SqliteDump(path, QStringLiteral("SELECT Data FROM Index_Configuration"))
                  .find("Felines|CcFf|True|False"),
              std::string::npos);
    window->CloseIndex();
    EXPECT_EQ(pane.SecGroupCount(), 0);

    window->OpenIndex(path);
    ASSERT_EQ(pane.SecGroupCount(), 2);
    const auto felines = pane.Engine().SecGroupGet(2);
    EXPECT_EQ(felines->Section, QStringLiteral("Felines"));
    EXPECT_EQ(felines->Members, QStringLiteral("CcFf"));
    EXPECT_TRUE(felines->Suppress);
}

// The indexer moves down the grid with the arrow keys: the pane beside it follows to the grid's
// record once, 255 ms after the last row change; a row change the keyboard handler made by moving
// the pane itself leaves the pane where it is.
TEST_F(MainWindowFixture, ThePaneFollowsTheGridAfterARowChange) {
    AddRecords({{"Apes", "3"}, {"Birds|Jays", "7"}, {"Cats", "12"}, {"Dogs", "20"}});
    Start({path});
    Ledger::Ledger& grid = *window->Grid();
    grid.FirstRow(true);
    QTest::qWait(300);
    QSignalSpy followed(window->timUpdatePreview(), &QTimer::timeout);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(grid.picGrid(), Qt::Key_Down);
    const qint32 record = qint32(grid.RowBookmark());
    EXPECT_TRUE(window->timUpdatePreview()->isActive());
    EXPECT_NE(window->Preview()->CurBookmark(), record);
    ASSERT_TRUE(followed.wait(1000));
    QTest::qWait(300);
    EXPECT_EQ(followed.count(), 1);
    EXPECT_EQ(window->Preview()->CurBookmark(), record);

    TarnIndex::EntryChecks().PaneMovedByKeys = true;
    QTest::keyClick(grid.picGrid(), Qt::Key_Up);
    EXPECT_FALSE(window->timUpdatePreview()->isActive());
    EXPECT_FALSE(TarnIndex::EntryChecks().PaneMovedByKeys);
}

// Closing the window stops every timer and the command poll answers no client afterwards.
TEST_F(MainWindowFixture, UnloadStopsTheCommandPoll) {
    Start({path});
    TarnIndex::frmMain* w = window.get();
    QFile request(QDir(w->CommandServer().Exchange().Folder())
                      .filePath(QStringLiteral("ConnectRequest.Quill")));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.write("1.0\r\n");
    request.close();
    w->close();
    for (QTimer* timer : {w->timCMD(), w->timElapsedTime(), w->timUpdatePreview()})
        EXPECT_FALSE(timer->isActive());
    w->Timers().timCMD_Timer();
    EXPECT_FALSE(w->CommandServer().Connected());
    EXPECT_TRUE(request.exists());
}

} // namespace
