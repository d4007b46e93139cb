#include "app/config/Folders.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/controls/FoundTextCtrl.h"
#include "app/controls/GaugeControl.h"
#include "app/controls/RevealCodesCtrl.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/frame/BusyState.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/RecentFiles.h"
#include "app/frame/ui/ToolbarBands.h"
#include "app/main/CommandDispatch.h"
#include "app/main/MainCommands.h"
#include "app/main/frmMain.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DBEngine.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/app/aids/AidFixture.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

using TarnIndex::frmMain;
using TarnIndex::MainCommands;
using TarnIndex::ParseCommandLine;
using TarnIndex::ProgramPreferences;
using TarnIndex::TheMainCommands;

TEST(MainWindowCommandLine, PicksTheIndexOrANewOne) {
    const struct {
        QStringList arguments;
        QString file;
        bool createNew;
    } cases[] = {
        {{QStringLiteral("/n")}, {}, true},
        {{QStringLiteral("-n")}, {}, true},
        // A path that begins with the switch's letters is an index like any other.
        {{QStringLiteral("/net/x")}, QStringLiteral("/net/x"), false},
        {{QStringLiteral("/nn")}, QStringLiteral("/nn"), false},
        {{QStringLiteral("/N")}, QStringLiteral("/N"), false},
        {{QStringLiteral("\"/home/a b.tr7\"")}, QStringLiteral("/home/a b.tr7"), false},
        // Two paths are taken as one, with the space between them.
        {{QStringLiteral("/a.tr7"), QStringLiteral("/b.tr7")},
         QStringLiteral("/a.tr7 /b.tr7"),
         false},
        {{}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char('|')).toStdString());
        const auto request = ParseCommandLine(c.arguments);
        EXPECT_EQ(request.FileToOpen, c.file);
        EXPECT_EQ(request.CreateNewIndex, c.createNew);
    }
}

TEST_F(MainWindowFixture, OpensTheIndexOfTheCommandLineAndLaysItOut) {
    Start({path});
    ASSERT_FALSE(window->LoadFailed());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Birds.tr7 - Tarn Index Professional"));
    ASSERT_TRUE(window->mDB()->IsOpen());
    EXPECT_EQ(TarnIndex::App::DB(), window->mDB());
    EXPECT_EQ(QFileInfo(window->mDB()->FullPath()), QFileInfo(path));
    ASSERT_TRUE(TarnIndex::App::GridRS());
    ASSERT_TRUE(TarnIndex::App::PreviewRS());
    // Started in data-entry view: pane on the left, splitter, grid, as the layout places them.
    EXPECT_EQ(window->Preview()->Mode(), Galley::vmSlave);
    EXPECT_TRUE(window->pnlGridPreviewContainer()->isVisible());
    const int width = window->picTopToolbarHolder()->contentsRect().width();
    const int s = qRound(width * 0.25) - 4;
    EXPECT_EQ(window->Preview()->geometry().right(), s);
    EXPECT_EQ(window->pnlDragBar()->geometry().left(), s + 1);
    EXPECT_EQ(window->Grid()->geometry().left(), s + 10);
    EXPECT_TRUE(window->Grid()->isVisible());
    EXPECT_FALSE(window->BrowsePane()->isVisible());
    EXPECT_FALSE(window->picReplace()->isVisible());
    // The command poll and the clock run from start-up; the pane follows the grid only after a
    // row change.
    EXPECT_TRUE(window->timCMD()->isActive());
    EXPECT_TRUE(window->timElapsedTime()->isActive());
    EXPECT_FALSE(window->timUpdatePreview()->isActive());
}

TEST_F(MainWindowFixture, StartsEmptyWithoutAnIndex) {
    Start({});
    EXPECT_FALSE(window->mDB()->IsOpen());
    // The aid managers' template dialogs start in the preferences' Templates folder.
    const QString templates = TarnIndex::ProgramPreferences().TemplateFolder;
    ASSERT_FALSE(templates.isEmpty());
    EXPECT_EQ(TarnIndex::App::TemplatesFolder(),
              templates.endsWith(u'/') ? templates : templates + u'/');
    EXPECT_FALSE(window->pnlGridPreviewContainer()->isVisible());

    // Opening shows the panel; opening another index closes the first; closing hides it.
    window->OpenIndex(path);
    EXPECT_TRUE(window->pnlGridPreviewContainer()->isVisible());
    const QString other = home.File(QStringLiteral("Other.tr7"));
    qint32 error = 0;
    ASSERT_TRUE(TarnIndex::TNP7DB().CreateIndexDatabase(other, error));
    window->OpenIndex(other);
    EXPECT_EQ(QFileInfo(window->mDB()->FullPath()), QFileInfo(other));
    window->CloseIndex();
    EXPECT_FALSE(window->mDB()->IsOpen());
    EXPECT_FALSE(window->pnlGridPreviewContainer()->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarn Index Professional"));
}

TEST_F(MainWindowFixture, CommandLineGoesToTheOpenAndNewIndexCommands) {
    QStringList opened;
    int created = 0;
    TheMainCommands().OpenFile = [&](const QString& file) { opened << file; };
    TheMainCommands().NewIndex = [&](const QString& name, const QString& title) {
        EXPECT_TRUE(name.isEmpty() && title.isEmpty());
        ++created;
    };
    Start({QStringLiteral("/net/x")});
    EXPECT_EQ(opened, QStringList{QStringLiteral("/net/x")});
    EXPECT_EQ(created, 0);
    window.reset();

    opened.clear();
    Start({QStringLiteral("/n")});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(created, 1);
    // Later activations open nothing again.
    window->Form_Activate();
    EXPECT_EQ(created, 1);
}

TEST_F(MainWindowFixture, ReportsAnIndexThatCannotOpen) {
    prompts.ExpectMessage();
    Start({home.File(QStringLiteral("missing/None.tr7"))});
    EXPECT_FALSE(window->mDB()->IsOpen());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(QStringLiteral("None.tr7")));
    // A box that names no title shows the program title that start-up set.
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Tarn Index Pro"));
}

TEST_F(MainWindowFixture, AutoLoadsTheLastIndexOrSaysItIsGone) {
    TarnIndex::WriteBoolean(QStringLiteral("Editing Options"),
                            QStringLiteral("AutoLoad Last Index"), true);
    TarnIndex::WriteText(QStringLiteral("Last Opened Files"), QStringLiteral("1"), path);
    Start({});
    EXPECT_TRUE(window->mDB()->IsOpen());
    window.reset();

    const QString gone = home.File(QStringLiteral("Gone.tr7"));
    TarnIndex::WriteText(QStringLiteral("Last Opened Files"), QStringLiteral("1"), gone);
    TarnIndex::WriteText(QStringLiteral("Last Opened Files"), QStringLiteral("2"), path);
    prompts.ExpectMessage();
    Start({});
    EXPECT_FALSE(window->mDB()->IsOpen());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("Tarn Index tried to automatically load the file: '") + gone +
                  QStringLiteral("', but it does not exist. You may have renamed or deleted "
                                 "this file since the last time you opened Tarn Index."));
    EXPECT_EQ(TarnIndex::TheRecentFileList().RecentFile(1), path);
}

TEST_F(MainWindowFixture, UnreadablePreferencesEndStartUp) {
    TarnIndex::WriteText(QStringLiteral("Toolbars"), QStringLiteral("Preview Size"),
                         QStringLiteral("wide"));
    prompts.ExpectMessage(); // the preferences' own warning
    prompts.ExpectMessage();
    window = std::make_unique<frmMain>(QStringList{path});
    EXPECT_TRUE(window->LoadFailed());
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[1].title, QStringLiteral("Error"));
    EXPECT_EQ(prompts.Messages()[1].prompt,
              QStringLiteral("Could not read program initialization values.\r\n"
                             "Tarn Index will close."));
    window->Form_Activate();
    EXPECT_FALSE(window->mDB()->IsOpen());
}

TEST_F(MainWindowFixture, CopiesTheOutputFormatPresetsOnce) {
    // The home's own shared data, in place of the data installed with the program.
    QDir().mkpath(home.File(QStringLiteral("shared")));
    const QString shared = TarnIndex::Application::GetCommonDataFolder();
    ASSERT_TRUE(shared.startsWith(home.Path()));
    QFile preset(shared + QStringLiteral("Output Formats.ini"));
    ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
    preset.write("[Presets]\r\n");
    preset.close();
    Start({});
    const QString copy =
        TarnIndex::Application::GetUserDataFolder() + QStringLiteral("Output Formats.ini");
    ASSERT_TRUE(QFile::exists(copy));
    window.reset();

    QFile mine(copy);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("[Mine]\r\n");
    mine.close();
    Start({});
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("[Mine]\r\n"));
}

// Shut-down stops every timer before the index closes, and closes the open index.
TEST_F(MainWindowFixture, ClosingStopsTheTimersThenClosesTheIndex) {
    Start({path});
    for (QTimer* timer : {window->timCMD(), window->timElapsedTime(), window->timUpdatePreview()})
        timer->start(60000);
    bool timersStopped = false;
    bool paneShown = true;
    TheMainCommands().CloseFile = [&] {
        timersStopped = !window->timCMD()->isActive() && !window->timElapsedTime()->isActive() &&
                        !window->timUpdatePreview()->isActive();
        paneShown = window->Preview()->isVisible() || window->BrowsePane()->isVisible();
        window->mDB()->CloseDB();
    };
    window->Quit();
    EXPECT_TRUE(timersStopped);
    EXPECT_FALSE(paneShown);
    EXPECT_FALSE(window->mDB()->IsOpen());
}

// A long operation holds the index: closing the window then is refused.
TEST_F(MainWindowFixture, ClosingIsRefusedWhileBusy) {
    Start({path});
    {
        TarnIndex::Application::BusyScope busy;
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->mDB()->IsOpen());
    }
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->mDB()->IsOpen());
}

TEST_F(MainWindowFixture, StoresTheWindowPlacementUnlessMinimised) {
    Start({});
    window->setGeometry(40, 60, 600, 400); // inside the 800 x 600 offscreen screen
    QApplication::processEvents();
    const QRect placed = window->geometry();
    window->close();
    EXPECT_EQ(ProgramPreferences().WindowState, 0);
    EXPECT_EQ(ProgramPreferences().WindowLeft, placed.left() * 15);
    EXPECT_EQ(ProgramPreferences().WindowWidth, placed.width() * 15);
    window.reset();

    window = std::make_unique<frmMain>();
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->geometry().size(), placed.size());
    window->showMinimized();
    QApplication::processEvents();
    ProgramPreferences().WindowWidth = 12345;
    window->close();
    EXPECT_EQ(ProgramPreferences().WindowWidth, 12345);
}

TEST_F(MainWindowFixture, SplitterReleaseStoresTheSplitWithinItsRange) {
    Start({path});
    QWidget* bar = window->pnlDragBar();
    const int width = window->pnlGridPreviewContainer()->width();
    // Side by side: dragged to about 10 % of the width, released: 20 % is kept.
    window->pnlDragBar_MouseMove(Qt::LeftButton, width / 10 - bar->x(), 0);
    EXPECT_NEAR(bar->x() + 4, width / 10, 1);
    window->pnlDragBar_MouseUp(Qt::LeftButton);
    EXPECT_EQ(ProgramPreferences().PreviewSize2, 20);
    EXPECT_EQ(window->Preview()->geometry().right(), qRound(width * 0.2) - 4);
    // Without the left button the bar does not move.
    const QPoint before = bar->pos();
    window->pnlDragBar_MouseMove(Qt::NoButton, 200, 0);
    EXPECT_EQ(bar->pos(), before);

    // Stacked: 95 % of the height keeps 85 %.
    ProgramPreferences().PreviewOnLeft = false;
    window->pnlGridPreviewContainer_Resize();
    const int height = window->pnlGridPreviewContainer()->height();
    window->pnlDragBar_MouseMove(Qt::LeftButton, 0, height * 95 / 100 - bar->y());
    window->pnlDragBar_MouseUp(Qt::LeftButton);
    EXPECT_EQ(ProgramPreferences().PreviewSize, 85);
    EXPECT_EQ(bar->cursor().shape(), Qt::SizeVerCursor);
}

TEST_F(MainWindowFixture, SplitterPaintsItsFrameAndGrip) {
    Start({path});
    QWidget* bar = window->pnlDragBar();
    const QImage image = bar->grab().toImage();
    // The frame's first edge is light grey, its second dark grey.
    EXPECT_EQ(image.pixelColor(0, bar->height() / 2), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(bar->width() - 1, bar->height() / 2), QColor(112, 112, 112));
}

TEST_F(MainWindowFixture, FoundTextAndRevealCodesTakeTheirBands) {
    Start({path});
    const int paneBottom = window->Preview()->geometry().bottom();
    window->Flags().SearchState = 1;
    window->Flags().RevealCodes = true;
    window->ResizeToobarHolder();
    EXPECT_TRUE(window->picReplace()->isVisible());
    EXPECT_TRUE(window->RevealCodesControl()->isVisible());
    EXPECT_LT(window->Preview()->geometry().bottom(), paneBottom);
    EXPECT_EQ(window->picReplace()->geometry().bottom(),
              window->picTopToolbarHolder()->contentsRect().height() - 1);

    // The bar's close button clears reveal codes and lays the window out without it.
    emit window->RevealCodesControl()->CloseClicked();
    EXPECT_FALSE(window->Flags().RevealCodes);
    EXPECT_FALSE(window->RevealCodesControl()->isVisible());
}

TEST_F(MainWindowFixture, GridAndPanePanelShowsTheSplitterOnlyWithTheGrid) {
    Start({path});
    window->HideShowGridAndGalley(false);
    EXPECT_FALSE(window->pnlGridPreviewContainer()->isVisible());
    EXPECT_FALSE(window->pnlDragBar()->isVisibleTo(window->pnlGridPreviewContainer()));
    window->HideShowGridAndGalley(true);
    EXPECT_TRUE(window->pnlDragBar()->isVisible());

    // Edit view: the grid is hidden, and the splitter keeps its state.
    window->Preview()->SetMode(Galley::vmMaster);
    window->pnlGridPreviewContainer_Resize();
    EXPECT_FALSE(window->Grid()->isVisible());
    EXPECT_FALSE(window->pnlDragBar()->isVisible());
    window->HideShowGridAndGalley(true);
    EXPECT_FALSE(window->pnlDragBar()->isVisible());
}

TEST_F(MainWindowFixture, RenderersAreMadeOnce) {
    Start({});
    EXPECT_EQ(window->TXT(), window->TXT());
    EXPECT_EQ(window->PRT(), window->PRT());
    EXPECT_NE(window->TXT(), window->PRT());
}

TEST_F(MainWindowFixture, ExpandsPageRangesOfALocatorField) {
    Start({});
    const struct {
        const char* text;
        const char* expected;
        bool invalid;
    } cases[] = {
        {"see also birds 3-4", "see also birds 3-4", false},
        {"12, 14", "12, 14", false},
        {"112-15", "112-115", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bool invalid = true;
        EXPECT_EQ(window->ExpandLocatorPageRanges(QString::fromUtf8(c.text), invalid),
                  QString::fromUtf8(c.expected));
        EXPECT_EQ(invalid, c.invalid);
    }
}

TEST_F(MainWindowFixture, KeysGoToTheKeyboardHandler) {
    Start({});
    QList<int> seen;
    TheMainCommands().KeyDown = [&](int& code, int) { seen << code; };
    int code = 'A';
    window->KeyDown(code, 2);
    int f1 = 112;
    window->KeyDown(f1, 1); // with Shift: passed on unchanged, no help
    EXPECT_EQ(seen, (QList<int>{'A', 112}));
}

// The data layer reaches the window's views through the window while it lives.
TEST_F(MainWindowFixture, AnswersTheDataLayerForItsViews) {
    Start({path});
    TarnIndex::DataViewHost& host = TarnIndex::App::ViewHost();
    EXPECT_EQ(host.PaneMode(), TarnIndex::vmSlave);
    window->Preview()->SetMode(Galley::vmMaster);
    EXPECT_EQ(host.PaneMode(), TarnIndex::vmMaster);
    host.SetFoundText(QStringLiteral("birds"));
    EXPECT_EQ(window->picReplace()->FoundText(), QStringLiteral("birds"));
    window->Flags().SearchState = 1;
    host.LayoutPanes();
    EXPECT_TRUE(window->picReplace()->isVisible());
    window.reset();
    EXPECT_EQ(TarnIndex::App::ViewHost().PaneMode(), TarnIndex::vmMaster);
}

// The pane beside the grid shows the index it opened, read through its record source.
TEST_F(MainWindowFixture, PaneShowsTheOpenedIndex) {
    AddRecords({{"Cats", "12"}, {"Bears|grizzly", "4"}});
    Start({path});
    const QString lines = PaneLines().join(u'/');
    EXPECT_TRUE(lines.startsWith(QStringLiteral("Bears/"))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("grizzly, 4"))) << lines.toStdString();
    EXPECT_TRUE(lines.endsWith(QStringLiteral("Cats, 12"))) << lines.toStdString();
}

TEST_F(MainWindowFixture, StatusBarHostsTheGaugeAndLabelDisplay) {
    Start({path});
    platform::CommandBars& bars = *window->Toolbars();
    EXPECT_EQ(bars.ToolByName(QStringLiteral("ctrGauge")).Control(),
              static_cast<QWidget*>(window->Gauge()));
    const platform::Tool& label = bars.ToolByName(QStringLiteral("ctrLabelStatus"));
    EXPECT_EQ(label.Control(), static_cast<QWidget*>(window->LabelStatus()));
    EXPECT_TRUE(label.Visible());
    EXPECT_TRUE(label.Caption().startsWith(QStringLiteral("Active Label: ")));
}

TEST_F(MainWindowFixture, BrowsePaneSharesThePaneWhileABrowseFlagIsSet) {
    Start({path});
    TarnIndex::Application::Browse().ShowBrowsePane = true;
    window->pnlGridPreviewContainer_Resize();
    ASSERT_TRUE(window->BrowsePane()->isVisible());
    const QRect pane = window->Preview()->geometry();
    EXPECT_EQ(window->BrowsePane()->geometry().left(), qRound(pane.right() / 2.0));
    EXPECT_EQ(window->BrowsePane()->geometry().right(), pane.right());
    // Closing the window closes the browse pane first.
    window->close();
    EXPECT_FALSE(TarnIndex::Application::Browse().ShowBrowsePane);
    EXPECT_FALSE(window->BrowsePane()->isVisible());
}

// The right button on the client area brings the toolbar menu's check marks in line.
TEST_F(MainWindowFixture, RightClickOnTheClientAreaSyncsTheToolbarChecks) {
    Start({});
    const TarnIndex::ToolbarVisibility& row = TarnIndex::ToolbarVisibilities().front();
    ProgramPreferences().*row.Preference = true;
    platform::Tool& item = window->Toolbars()->ToolByName(QString::fromLatin1(row.CheckItem));
    item.SetChecked(false);
    QTest::mouseClick(window->picTopToolbarHolder(), Qt::LeftButton);
    EXPECT_FALSE(item.Checked());
    QTest::mouseClick(window->picTopToolbarHolder(), Qt::RightButton);
    EXPECT_TRUE(item.Checked());
}

// The window's tool clicks run their commands through the dispatch table, which refuses to
// close the index while a long operation runs.
TEST_F(MainWindowFixture, ToolClicksRunTheirCommands) {
    int closes = 0;
    TarnIndex::TheDispatchTable().SetCommand(QStringLiteral("FileMenu"),
                                             QStringLiteral("CloseFile"),
                                             [&](const TarnIndex::CommandArguments&) { ++closes; });
    Start({path});
    platform::CommandBars& bars = *window->Toolbars();
    {
        TarnIndex::Application::BusyScope busy;
        prompts.ExpectMessage();
        bars.Click(bars.ToolByName(QStringLiteral("miClose")));
        EXPECT_EQ(closes, 0);
    }
    EXPECT_TRUE(bars.Click(bars.ToolByName(QStringLiteral("miClose"))));
    EXPECT_EQ(closes, 1);
    TarnIndex::TheDispatchTable().SetCommand(QStringLiteral("FileMenu"),
                                             QStringLiteral("CloseFile"), {});
}

// An indexer starts the program on an index, types a record into the grid and leaves the row:
// the record is in the index file, and the pane, refreshed, shows it.
TEST_F(MainWindowFixture, TypedRecordReachesTheIndexAndThePane) {
    Start({path});
    TypeCats12();
    QTest::keyClick(&window->Grid()->EditBox()->CurrentRichTextBox(), Qt::Key_Down);
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n");
    window->Preview()->RedisplayRecord(1, Galley::hlMainLevel);
    EXPECT_EQ(PaneLines(), QStringList{QStringLiteral("Cats, 12")});
}

// The child half of the kill test below: run in a process of its own, it types a record into the
// index it is given, leaves the row, says so and waits, with no event loop running, to be killed.
TEST_F(MainWindowFixture, LeaveRowChild) {
    const QString index = qEnvironmentVariable("TARN_ROW_CHILD_INDEX");
    if (index.isEmpty()) GTEST_SKIP() << "run by ARowLeftSurvivesAKill";
    Start({index});
    TypeCats12();
    QTest::keyClick(&window->Grid()->EditBox()->CurrentRichTextBox(), Qt::Key_Down);
    std::printf("left\n");
    std::fflush(stdout);
    QThread::sleep(300);
}

// A row's writes go to the disk together, and all of them are there once the row is left: a
// process killed right after leaving the row keeps the record whole.
TEST_F(MainWindowFixture, ARowLeftSurvivesAKill) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARN_ROW_CHILD_INDEX"), path);
    const QByteArray output = tests::KillWhenOutputHolds(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=MainWindowFixture.LeaveRowChild")}, "left\n", environment);
    ASSERT_TRUE(output.contains("left\n")) << output.toStdString();
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n");
}

// Closing the window while a row is being typed saves the row before the index closes.
TEST_F(MainWindowFixture, ClosingSavesTheRowBeingTyped) {
    Start({path});
    TypeCats12();
    window->close();
    EXPECT_FALSE(window->mDB()->IsOpen());
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n");
}

// The character-attribute buttons show the attributes of the grid editor's selection.
TEST_F(MainWindowFixture, AttributeButtonsFollowTheGridSelection) {
    Start({path});
    TypeCats12();
    Ledger::Ledger* grid = window->Grid();
    grid->SetSelBold(Ledger::ssOn);
    window->CheckAttributeStatus();
    platform::CommandBars& bars = *window->Toolbars();
    EXPECT_TRUE(bars.ToolByName(QStringLiteral("miBold")).Checked());
    EXPECT_FALSE(bars.ToolByName(QStringLiteral("miItalic")).Checked());
    grid->SetSelBold(Ledger::ssOff);
    window->CheckAttributeStatus();
    EXPECT_FALSE(bars.ToolByName(QStringLiteral("miBold")).Checked());
}

// A failure the open command lets escape at the first activation is reported; the window stays.
TEST_F(MainWindowFixture, FailingOpenAtActivationIsReported) {
    TheMainCommands().OpenFile = [](const QString&) {
        throw platform::Error(3049, QStringLiteral("FileMenu"), QStringLiteral("Not an index"));
    };
    prompts.ExpectMessage();
    Start({path});
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(QStringLiteral("Not an index")));
    EXPECT_TRUE(window->isVisible());
}

// An indexer cuts two records and pastes them back: the cut and the paste are one undo step
// each, no transaction stays open, and undoing the paste removes the pasted records alone.
TEST_F(MainWindowFixture, CutAndPastedRecordsAreOneUndoStepEach) {
    AddRecords({{"Ants", "1"}, {"Bees", "2"}, {"Cats", "3"}});
    Start({path});
    Ledger::Ledger* grid = window->Grid();
    TarnIndex::Undo& undo = TarnIndex::App::UndoObject();
    grid->SelectedRecs_Add(1);
    grid->SelectedRecs_Add(2);
    grid->SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
    grid->CutSelectedRecords();
    EXPECT_EQ(StoredRecords(), "3|Cats/|3\n");
    EXPECT_EQ(undo.NextUndoActionDescription(), QStringLiteral("Undo Cut Records"));

    grid->PasteRecords();
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    EXPECT_EQ(StoredRecords(), "3|Cats/|3\n4|Ants/|1\n5|Bees/|2\n");
    EXPECT_EQ(undo.NextUndoActionDescription(), QStringLiteral("Undo Paste Record(s)"));
    undo.Undo_();
    EXPECT_EQ(StoredRecords(), "3|Cats/|3\n");
    undo.Undo_();
    // The restored records are stored anew, after the one that stayed.
    EXPECT_EQ(StoredRecords(), "3|Cats/|3\n2|Bees/|2\n1|Ants/|1\n");
}

// A refresh of the grid brings the status bar's record count up to date.
TEST_F(MainWindowFixture, GridRefreshUpdatesTheRecordCount) {
    AddRecords({{"Ants", "1"}});
    Start({path});
    TarnIndex::App::GridRS()->AddEntry(QStringLiteral("Bees"), QStringLiteral("2"));
    TarnIndex::App::GridRS()->Requery();
    window->Grid()->Refresh(false);
    EXPECT_EQ(window->Toolbars()
                  ->BandByName(QStringLiteral("miStatus"))
                  .FindTool(QStringLiteral("lblRecords"))
                  ->Caption(),
              QStringLiteral("    2 "));
}

// The indexer rearranges the grid (column order, a hidden column, widths, row height), closes
// the program and starts it again: the index opens with the grid as it was left, and closing
// and reopening the index in the same window keeps it too.
TEST_F(MainWindowFixture, GridLayoutTravelsWithTheIndex) {
    AddRecords({{"Bears|Black", "4"}});
    Start({path});
    Ledger::Ledger* grid = window->Grid();
    grid->SetColumnOrder(
        QStringLiteral("12;2;3;4;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
    grid->SetVisibleColumns(QStringLiteral("0;-1;-1;-1;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"));
    grid->GetFields().Item(2)->SetWidth(2400);
    grid->SetRowHeight(grid->RowHeight() * 2);
    const QString order = grid->GetColumnOrder();
    const QString visible = grid->GetVisibleColumns();
    const QString widths = grid->GetColumnWidths();
    const qint32 height = grid->RowHeight();
    window->close();
    window.reset();

    Start({path});
    grid = window->Grid();
    EXPECT_EQ(grid->GetColumnOrder(), order);
    EXPECT_EQ(grid->GetVisibleColumns(), visible);
    EXPECT_EQ(grid->GetFields().Item(2)->Width(), 2400);
    EXPECT_EQ(grid->RowHeight(), height);

    window->CloseIndex();
    window->OpenIndex(path);
    EXPECT_EQ(grid->GetColumnOrder(), order);
    EXPECT_EQ(grid->GetColumnWidths(), widths);
    EXPECT_EQ(grid->RowHeight(), height);
}

// Views requeried by the data layer put the grid, which leads in the data-entry view, on the
// record they name.
TEST_F(MainWindowFixture, RequeriedViewsShowTheRecordInTheGrid) {
    AddRecords({{"Bears", "4"}, {"Cats", "5"}, {"Dogs", "6"}});
    Start({path});
    ASSERT_EQ(window->Preview()->Mode(), Galley::vmSlave);
    for (const qint32 record : {3, 2}) {
        qint32 level = Galley::hlMainLevel;
        window->mDB()->RequeryRecordsets(true, record, Galley::hlMainLevel, level);
        EXPECT_EQ(window->Grid()->RowBookmark(), record);
    }
}

// With the index keeping its columns at equal widths, resizing the window evens out the grid's
// columns again; without it, the widths stay as the indexer left them.
TEST_F(MainWindowFixture, ResizedGridEvensOutItsColumnsWhenTheIndexKeepsThemEqual) {
    Start({path});
    Ledger::Ledger* grid = window->Grid();
    for (const bool keepEqual : {false, true}) {
        window->IndexConfig().KeepEqualWidthCols = keepEqual;
        grid->GetFields().Item(2)->SetWidth(grid->GetFields().Item(2)->Width() + 600);
        window->resize(window->width() + 40, window->height());
        QApplication::processEvents();
        EXPECT_EQ(grid->ColumnsAreEqualInWidth() != 0, keepEqual) << keepEqual;
    }
}
