// The browse pane's opening, closing, keys, type-ahead seek and cross-reference follower, the
// main window's timers and the spell check's word display, over a real index file.
#include "app/config/IndexSettings.h"
#include "app/controls/FoundTextCtrl.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/BrowsePane.h"
#include "app/main/GridSource.h"
#include "app/main/MainBands.h"
#include "app/main/MainTimers.h"
#include "app/main/Quill10.h"
#include "app/main/SpellWord.h"
#include "controls/grid/Ledger.h"
#include "core/text/TarnText.h"
#include "platform/commandbars/CommandBars.h"

#include "tests/app/data/IndexFixture.h"
#include "tests/controls/galley/widgets/PaneFixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using TarnIndex::Application::Browse;
using TarnIndex::Application::SeekText;

namespace {

constexpr qint16 kEnter = 13, kEscape = 27, kBackspace = 8, kCtrl = 2;

// The grid, the pane beside it and the browse pane over an open index of three subheading
// levels, with the main window's bands registered.
class BrowseFixture : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        TarnIndex::App::DB() = db;
        CreateAndOpen();
        db->SetSubheadingLevels(3);
        TarnIndex::MainBands::Build(toolbars);
        TarnIndex::Application::SetToolbars(&toolbars);
        Browse() = {};
        SeekText().clear();
        browseHost.SetBrowse(&browse);
        grid.SetHost(&gridHost);
    }
    void TearDown() override {
        grid.SetHost(nullptr);
        Browse() = {};
        SeekText().clear();
        TarnIndex::Application::UnsetToolbars(&toolbars);
        IndexFixture::TearDown();
        TarnIndex::App::DB().reset();
    }

    // Adds records ("level|level", page) and shows both panes over them.
    std::vector<qint32> Records(std::initializer_list<std::pair<const char*, const char*>> r) {
        const auto numbers = Add(r);
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
        tests::ShowPane(preview, previewHost, settings, Galley::vmSlave);
        tests::ShowPane(browsePane, browseHost, settings, Galley::vmMaster);
        browsePane.hide();
        return numbers;
    }
    bool MenuEnabled(const char* tool) {
        return toolbars.BandByName(QStringLiteral("MainMenu"))
            .FindTool(QLatin1String(tool))
            ->Enabled();
    }
    bool ToolEnabled(const char* band, int position) {
        return toolbars.BandByName(QLatin1String(band)).ToolAt(position).Enabled();
    }

    platform::CommandBars toolbars;
    tests::PaneSettings settings;
    Ledger::Ledger grid;
    TarnIndex::IndexSettings indexSettings;
    TarnIndex::MainGridHost gridHost{grid, indexSettings};
    Galley::GalleyPane preview;
    Galley::GalleyPane browsePane;
    TarnIndex::MainPaneHost previewHost{TarnIndex::PaneRole::Preview};
    TarnIndex::BrowsePaneHost browseHost;
    int relayouts = 0;
    QString caption;
    QStringList tips;
    TarnTextbox::TarnText txt;
    TarnIndex::MainBrowse browse{
        grid, preview, browsePane,
        TarnIndex::BrowseWindow{
            [this] {
                ++relayouts;
                const auto& flags = Browse();
                browsePane.setVisible(flags.ShowBrowsePane || flags.ShowCrossReferenceTarget);
            },
            {},
            [this](const QString& text) { caption = text; },
            [this](const QString&, const QString&, const QString& key) { tips << key; },
            [this]() -> TarnTextbox::TarnText& { return txt; }}};
};

TEST_F(BrowseFixture, OpeningSwitchesTheCommandMenusOffAndClosingRestoresThem) {
    const auto r = Records({{"Cats", "12"}, {"Apes", "3"}, {"Birds", "7"}});
    // A tool the Edit menu had switched off comes back off.
    toolbars.BandByName(QStringLiteral("EditBand")).ToolAt(0).SetEnabled(false);
    grid.SetAllowDragCell(true);

    browse.ShowBrowsePane();
    EXPECT_TRUE(Browse().ShowBrowsePane);
    EXPECT_FALSE(Browse().ShowCrossReferenceTarget);
    for (const char* menu : {"miFormat", "miEdit", "miTools", "miSearch", "miIndex", "miView",
                             "miUtilities", "miOptions", "miGroup", "miLabels"})
        EXPECT_FALSE(MenuEnabled(menu)) << menu;
    EXPECT_TRUE(MenuEnabled("miFile"));
    EXPECT_TRUE(MenuEnabled("miHelp"));
    EXPECT_FALSE(ToolEnabled("EditBand", 1));
    EXPECT_FALSE(grid.AllowDragCell());
    EXPECT_TRUE(grid.IgnoreMouse());
    EXPECT_TRUE(preview.IgnoreMouse());
    EXPECT_TRUE(browsePane.CloseButtonVisible());
    EXPECT_EQ(relayouts, 1);
    EXPECT_EQ(browsePane.CurBookmark(), r[1]); // the first record in sort order
    EXPECT_EQ(tips, QStringList{QStringLiteral("Browse Instructions")});
    // A seek result while the pane is open moves it without the tip.
    browse.SeekRercordWithPreviewTarget(r[0]);
    EXPECT_EQ(browsePane.CurBookmark(), r[0]);
    EXPECT_EQ(tips.size(), 1);

    browse.HideBrowsePane();
    EXPECT_FALSE(Browse().ShowBrowsePane);
    EXPECT_FALSE(browsePane.isVisible());
    EXPECT_TRUE(MenuEnabled("miEdit"));
    EXPECT_FALSE(ToolEnabled("EditBand", 0));
    EXPECT_TRUE(ToolEnabled("EditBand", 1));
    EXPECT_FALSE(grid.IgnoreMouse());
    EXPECT_FALSE(preview.IgnoreMouse());
    EXPECT_EQ(caption, TarnIndex::Application::MainWindowCaption());

    // Closing a closed pane changes nothing.
    caption = QStringLiteral("kept");
    browse.HideBrowsePane();
    EXPECT_EQ(caption, QStringLiteral("kept"));
    EXPECT_EQ(relayouts, 2);
}

// A pane that shows a cross-reference target and is then opened for browsing switches the menus
// off once, so closing it brings them back on.
TEST_F(BrowseFixture, MenusComeBackAfterATargetThenBrowsing) {
    const auto r = Records({{"Apes", "3"}, {"Birds", "7"}});
    browse.ShowCrossReferenceTarget(r[1]);
    EXPECT_TRUE(Browse().ShowCrossReferenceTarget);
    EXPECT_FALSE(grid.IgnoreMouse()); // a target view leaves the views their mouse
    EXPECT_EQ(browsePane.CurBookmark(), r[1]);
    browse.ShowBrowsePane();
    EXPECT_FALSE(MenuEnabled("miFormat"));
    browse.HideBrowsePane();
    EXPECT_FALSE(Browse().ShowCrossReferenceTarget);
    EXPECT_TRUE(MenuEnabled("miFormat"));
    EXPECT_TRUE(ToolEnabled("FormatBand", 0));
}

TEST_F(BrowseFixture, TypingSeeksTheFirstHeadingAtOrAfterTheSeekText) {
    const auto r = Records({{"Apes", "3"}, {"Cats", "12"}, {"Cattle", "14"}, {"Dogs", "20"}});
    browse.ShowBrowsePane();
    const struct {
        qint16 key;
        const char* seek;
        qint32 record;
        int beeps;
    } steps[] = {
        {'c', "c", r[1], 0},          {'a', "ca", r[1], 0},    {'t', "cat", r[1], 0},
        {'t', "catt", r[2], 0},       {'x', "cattx", r[3], 0}, {kBackspace, "catt", r[2], 0},
        {kBackspace, "cat", r[1], 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.seek);
        qint16 key = step.key;
        browseHost.KeyPress(key);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(SeekText(), QLatin1String(step.seek));
        EXPECT_EQ(caption, QStringLiteral("Seeking: ") + QLatin1String(step.seek));
        EXPECT_EQ(browsePane.CurBookmark(), step.record);
        EXPECT_EQ(prompts.Beeps(), step.beeps);
    }
    // Control characters other than Backspace pass; Ctrl+Backspace empties the seek text.
    qint16 tab = 9;
    browseHost.KeyPress(tab);
    EXPECT_EQ(tab, 9);
    qint16 code = kBackspace, shift = kCtrl;
    browseHost.KeyDown(code, shift);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(SeekText().isEmpty());
    // Beyond the last heading nothing is found: the letter is taken back with a beep.
    qint16 z = 'z';
    browseHost.KeyPress(z);
    EXPECT_TRUE(SeekText().isEmpty());
    EXPECT_EQ(caption, QStringLiteral("Seeking: "));
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(browsePane.CurBookmark(), r[1]);
}

// The seek bar's letters in data-entry view move the pane beside the grid, without the browse
// pane and without a caption, and end the seek; ";" separates heading levels.
TEST_F(BrowseFixture, TheSeekBarMovesThePaneBesideTheGrid) {
    const auto r = Records({{"Apes", "3"}, {"Cats|Manx", "12"}, {"Cats|Siamese", "14"}});
    browse.IncrementalSeek(QStringLiteral("C"), true);
    EXPECT_FALSE(Browse().ShowBrowsePane);
    EXPECT_TRUE(caption.isEmpty());
    EXPECT_TRUE(SeekText().isEmpty());
    EXPECT_EQ(preview.CurBookmark(), r[1]);
    browse.IncrementalSeek(QStringLiteral("cats;s"), true);
    EXPECT_EQ(preview.CurBookmark(), r[2]);
}

TEST_F(BrowseFixture, EnterTakesTheBrowsedHeadingToThePaneAndEscLeavesItWhereItWas) {
    const auto r = Records({{"Apes", "3"}, {"Birds", "7"}, {"Cats", "12"}});
    qint32 level = 0;
    preview.GotoRecord(r[0], level, true, true);

    browse.ShowBrowsePane();
    qint16 c = 'c';
    browseHost.KeyPress(c);
    qint16 esc = kEscape, none = 0;
    browseHost.KeyDown(esc, none);
    EXPECT_EQ(esc, 0);
    EXPECT_FALSE(Browse().ShowBrowsePane);
    EXPECT_TRUE(SeekText().isEmpty());
    EXPECT_EQ(caption, TarnIndex::Application::MainWindowCaption());
    EXPECT_EQ(preview.CurBookmark(), r[0]);

    browse.ShowBrowsePane();
    qint16 b = 'b';
    browseHost.KeyPress(b);
    qint16 enter = kEnter;
    browseHost.KeyDown(enter, none);
    EXPECT_FALSE(Browse().ShowBrowsePane);
    EXPECT_TRUE(SeekText().isEmpty());
    EXPECT_EQ(preview.CurBookmark(), r[1]);
}

TEST_F(BrowseFixture, KeysAreConsumedOrLeftToThePane) {
    Records({{"Apes", "3"}, {"Birds", "7"}});
    const struct {
        qint16 key, shift;
        bool open, consumed;
    } cases[] = {
        {38, 0, true, false},
        {40, 0, true, false},
        {33, 0, true, false},
        {34, 0, true, false},
        {113, 0, true, true},
        {'A', 0, true, true},
        {36, kCtrl, true, false},
        {35, kCtrl, true, false},
        {'A', kCtrl, true, true},
        {38, 1, true, true},
        // A pane not in use swallows every key.
        {38, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << "/" << c.shift << "/" << c.open);
        Browse().ShowBrowsePane = c.open;
        qint16 key = c.key, shift = c.shift;
        browseHost.KeyDown(key, shift);
        EXPECT_EQ(key == 0, c.consumed);
        qint16 up = c.key;
        browseHost.KeyUp(up, shift);
        EXPECT_EQ(up, 0);
    }
    Browse() = {};
}

// Ctrl+Enter ends browsing in data-entry view only.
TEST_F(BrowseFixture, CtrlEnterEndsBrowsingInDataEntryViewOnly) {
    Records({{"Apes", "3"}, {"Birds", "7"}});
    for (auto mode : {Galley::vmMaster, Galley::vmSlave}) {
        preview.SetMode(mode);
        browse.ShowBrowsePane();
        qint16 b = 'b';
        browseHost.KeyPress(b);
        qint16 enter = kEnter, ctrl = kCtrl;
        browseHost.KeyDown(enter, ctrl);
        EXPECT_EQ(enter, 0);
        EXPECT_EQ(Browse().ShowBrowsePane, mode == Galley::vmMaster);
        browse.HideBrowsePane();
    }
}

// A double click takes the browsed heading to the working view: the grid's row in data-entry
// view, the pane in edit view.
TEST_F(BrowseFixture, ADoubleClickTakesTheBrowsedHeadingToTheWorkingView) {
    const auto r = Records({{"Apes", "3"}, {"Birds", "7"}, {"Cats", "12"}});
    grid.resize(600, 300);
    grid.show();
    grid.InitFromUserDB();
    for (auto mode : {Galley::vmSlave, Galley::vmMaster}) {
        SCOPED_TRACE(int(mode));
        preview.SetMode(mode);
        browse.ShowBrowsePane();
        qint16 c = 'c';
        browseHost.KeyPress(c);
        browse.DblClick();
        EXPECT_FALSE(Browse().ShowBrowsePane);
        if (mode == Galley::vmSlave) {
            EXPECT_EQ(grid.RowBookmark(), r[2]);
        } else {
            EXPECT_EQ(preview.CurBookmark(), r[2]);
        }
    }
}

TEST_F(BrowseFixture, FollowsACrossReferenceToItsTargetOrReportsItMissing) {
    const auto r =
        Records({{"Apes", "3"}, {"Birds", "7"}, {"Cats|Siamese", "12"}, {"Dogs", "see Birds"}});
    const struct {
        const char* xref;
        qint32 shown; // 0: not found
        bool grouped;
    } cases[] = {
        {"see Birds", r[1], false},
        {"See also Cats, Siamese", r[2], false},
        {"see Birds; Apes", 0, false},
        {"see Wolves", 0, false},
        // Grouped last: the views then hold the group only.
        {"see Wolves", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xref);
        qint32 error = 0;
        if (c.grouped) {
            ASSERT_TRUE(db->GroupOnSQL(QStringLiteral("[Entry] LIKE 'a*'"), error));
        }
        if (!c.shown) prompts.ExpectMessage();
        const size_t before = prompts.Messages().size();
        browse.FollowCrossReference(QLatin1String(c.xref));
        EXPECT_EQ(Browse().ShowCrossReferenceTarget, c.shown != 0);
        if (c.shown) {
            EXPECT_EQ(browsePane.CurBookmark(), c.shown);
        } else {
            ASSERT_EQ(prompts.Messages().size(), before + 1);
            const QString target = QLatin1String(c.xref).mid(4);
            EXPECT_EQ(prompts.Messages().back().prompt,
                      QStringLiteral("The cross-reference you clicked on: '") + target +
                          (c.grouped ? QStringLiteral("' does not exist in the current group.")
                                     : QStringLiteral("' does not exist in the index.")));
        }
        browse.HideBrowsePane();
    }
    // A locator that is no cross-reference does nothing.
    browse.FollowCrossReference(QStringLiteral("12-14"));
    EXPECT_FALSE(Browse().ShowCrossReferenceTarget);
}

// ---- Timers

class TimersFixture : public BrowseFixture {
protected:
    QString File(const char* name) { return home.File(QLatin1String(name)); }
    void Write(const char* name, const QByteArray& text = {}) {
        QFile file(File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    bool Exists(const char* name) { return QFile::exists(File(name)); }

    QWidget window;
    QTimer timCMD, timElapsedTime, timUpdatePreview;
    TarnIndex::MainTimers timers{timCMD, timElapsedTime, timUpdatePreview, grid, preview, window};
};

// The command server that the poll drives, over the test's folder.
class PollFixture : public TimersFixture {
protected:
    void SetUp() override {
        TimersFixture::SetUp();
        timers.SetCommandServer(&server);
    }
    TarnIndex::Quill_10 server{home.Path()};
};

int g_commands = 0, g_depth = 0, g_deepest = 0;
TarnIndex::MainTimers* g_timers = nullptr;

// A command during which the client at once sends its next one and a tick comes.
void SendsAgain(TarnIndex::Quill_10& server) {
    g_deepest = std::max(g_deepest, ++g_depth);
    if (++g_commands < 3) {
        const QDir folder(server.Exchange().Folder());
        for (const char* name : {"Command.Quill", "CommandReady.Quill"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            if (file.open(QIODevice::WriteOnly)) file.write("FirstRow\r\n");
        }
    }
    g_timers->timCMD_Timer();
    server.SendLongResponse(g_commands);
    --g_depth;
}

TEST_F(PollFixture, TheTimerFollowsTheConnection) {
    EXPECT_EQ(timCMD.interval(), 250);
    Write("ConnectRequest.Quill", "1.0\r\n");
    timers.timCMD_Timer();
    EXPECT_TRUE(server.Connected());
    EXPECT_EQ(timCMD.interval(), 20);
    Write("DisconnectRequest.Quill");
    timers.timCMD_Timer();
    EXPECT_FALSE(server.Connected());
    EXPECT_EQ(timCMD.interval(), 100);
}

// A tick during a command does not poll inside the poll: the next command is taken by the
// running poll's loop once the command has ended. While a long operation runs or an index
// closes no command is taken but probes are answered, and after unload nothing is.
TEST_F(PollFixture, ThePollNeverRunsInsideItselfAndAnswersProbesWhileBusyOrClosing) {
    g_commands = g_depth = g_deepest = 0;
    g_timers = &timers;
    server.Commands().Set(QLatin1StringView("FirstRow"), &SendsAgain);
    Write("ConnectRequest.Quill", "1.0");
    timers.timCMD_Timer();
    Write("Command.Quill", "FirstRow\r\n");
    Write("CommandReady.Quill");
    timers.timCMD_Timer();
    EXPECT_EQ(g_commands, 3);
    EXPECT_EQ(g_deepest, 1);

    Write("Command.Quill", "FirstRow\r\n");
    Write("CommandReady.Quill");
    const auto probeAnswered = [&] {
        Write("TimeOutQuery.Quill");
        timers.timCMD_Timer();
        return !Exists("TimeOutQuery.Quill");
    };
    {
        TarnIndex::Application::BusyScope busy;
        EXPECT_TRUE(probeAnswered());
    }
    {
        TarnIndex::Application::CommandPollPause closing;
        EXPECT_TRUE(probeAnswered());
    }
    EXPECT_TRUE(Exists("Command.Quill"));
    EXPECT_EQ(prompts.Beeps(), 2);
    timers.Start();
    EXPECT_TRUE(timCMD.isActive());
    timers.Unload();
    for (QTimer* timer : {&timCMD, &timElapsedTime, &timUpdatePreview})
        EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(probeAnswered());
    timers.Start();
    EXPECT_FALSE(timCMD.isActive());
}

TEST_F(TimersFixture, TheClockCountsWorkingTimeWithCarries) {
    const struct {
        TarnIndex::WorkingTime before, after;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 0, 59}, {0, 1, 0}},
        {{0, 59, 59}, {1, 0, 0}},
        {{300, 12, 30}, {300, 12, 31}},
    };
    for (const auto& c : cases) {
        auto& time = TarnIndex::Application::ElapsedTime();
        time = c.before;
        timers.timElapsedTime_Timer();
        EXPECT_EQ(time.Hours, c.after.Hours);
        EXPECT_EQ(time.Minutes, c.after.Minutes);
        EXPECT_EQ(time.Seconds, c.after.Seconds);
    }
    // No time counts without an open index.
    auto& time = TarnIndex::Application::ElapsedTime();
    time = {};
    db->CloseDB();
    timers.timElapsedTime_Timer();
    EXPECT_EQ(time.Seconds, 0);
}

TEST_F(TimersFixture, EscapeBecomesTheCancelFlagUnlessTheWindowIsMinimised) {
    bool handlerFlag = true;
    timers.SetEscapeFlag([&] { return handlerFlag; }, [&] { handlerFlag = false; });
    TarnIndex::Application::ClearEscapePressed();
    TarnIndex::Application::ElapsedTime() = {};
    window.showMinimized();
    timers.timElapsedTime_Timer();
    EXPECT_TRUE(handlerFlag);
    EXPECT_FALSE(TarnIndex::Application::EscapePressed());
    EXPECT_EQ(TarnIndex::Application::ElapsedTime().Seconds, 0);
    window.showNormal();
    timers.timElapsedTime_Timer();
    EXPECT_FALSE(handlerFlag);
    EXPECT_TRUE(TarnIndex::Application::EscapePressed());
    TarnIndex::Application::ClearEscapePressed();
}

// Dragging comes back at the first tick after start-up and at the third tick after the browse
// pane closed.
TEST_F(TimersFixture, RecordDraggingComesBackAfterTheBrowsePaneClosed) {
    grid.SetAllowDragCell(false);
    timers.timElapsedTime_Timer();
    EXPECT_TRUE(grid.AllowDragCell());
    Records({{"Apes", "3"}});
    browse.ShowBrowsePane();
    timers.timElapsedTime_Timer();
    timers.timElapsedTime_Timer();
    EXPECT_FALSE(grid.AllowDragCell());
    browse.HideBrowsePane();
    for (bool expected : {false, false, true}) {
        timers.timElapsedTime_Timer();
        EXPECT_EQ(grid.AllowDragCell(), expected);
    }
}

TEST_F(TimersFixture, ThePaneFollowsTheGridOnceAfterASeriesOfRowChanges) {
    const auto r = Records({{"Apes", "3"}, {"Birds|Jays", "7"}, {"Cats", "12"}});
    QSignalSpy fired(&timUpdatePreview, &QTimer::timeout);
    for (qint32 record : {r[0], r[2], r[1]}) {
        grid.SetRowBookmarkOnly(record);
        timers.RestartUpdatePreview();
    }
    EXPECT_EQ(timUpdatePreview.interval(), 255);
    ASSERT_TRUE(fired.wait(1000));
    QTest::qWait(300);
    EXPECT_EQ(fired.count(), 1);
    EXPECT_FALSE(timUpdatePreview.isActive());
    EXPECT_EQ(preview.CurBookmark(), r[1]);
}

// ---- Spell-check word display

TEST(SpellWordDisplay, MarksTheReportedWordInColourFour) {
    TarnTextbox::TarnText txt;
    const QString bold = QStringLiteral("/b1"), unbold = QStringLiteral("/b0");
    const struct {
        QString text;
        int start, length;
        QString marked; // the plain text of the runs in colour 4
    } cases[] = {
        {QStringLiteral("the quick fox"), 4, 5, QStringLiteral("quick")},
        {QStringLiteral("a quick") + bold + QStringLiteral("est") + unbold + QStringLiteral(" fox"),
         2, 8, QStringLiteral("quickest")},
        {QStringLiteral("fox"), 0, 3, QStringLiteral("fox")},
        {QStringLiteral("fox"), 7, 2, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString result = TarnIndex::CreateHighlightedFindText(txt, c.text, c.start, c.length);
        if (c.marked.isEmpty()) {
            EXPECT_EQ(result, QString());
            continue;
        }
        txt.SetTarnText(result, TarnTextbox::soBreakOnFormatBoundries);
        QString marked, plain;
        for (int i = 1; i <= txt.Segments()->Count(); ++i) {
            const auto run = txt.Segments()->Item(i);
            plain += run->Text();
            if (run->Style()->ColorID() == 4) marked += run->Text();
        }
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(plain, txt.PlainText(c.text));
    }
}

TEST_F(BrowseFixture, ASpellCheckWordMovesTheGridAndShowsTheWordInItsRecord) {
    const auto r = Records({{"Apes", "3"}, {"Brids", "7"}});
    grid.resize(600, 300);
    grid.show();
    grid.InitFromUserDB();
    ASSERT_TRUE(Grid().FindRecord(r[1]));
    TarnIndex::FoundTextCtrl panel;
    TarnIndex::ShowSpellCheckWord(grid, panel, txt, QStringLiteral("Brids 7"), 0, 5);
    EXPECT_EQ(grid.RowBookmark(), r[1]);
    EXPECT_TRUE(panel.FoundText().contains(QStringLiteral("Brids")));
    EXPECT_EQ(Grid().Record(), r[1]);
}

} // namespace
