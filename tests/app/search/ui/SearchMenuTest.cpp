// The Search menu's commands, the busy state of a running search, the saved-search manager and
// the choice of a previous search, through the real main window over an index file.
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/RecordingPrompts.h"

#include "app/aids/SavedSearches.h"
#include "app/config/Folders.h"
#include "app/config/iSearchData.h"
#include "app/controls/FoundTextCtrl.h"
#include "app/data/AppGlobals.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/MainTimers.h"
#include "app/search/FindReplace.h"
#include "app/search/ui/SearchMenu.h"
#include "app/search/SearchObjects.h"
#include "app/search/ui/frmChooseSavedSearch.h"
#include "app/search/ui/frmFind.h"
#include "app/search/ui/frmPages.h"
#include "app/search/ui/frmSavedSearchManager.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/model/iFindData.h"
#include "controls/grid/Ledger.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/Connection.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <sqlite3.h>

namespace {

const QString kBusyNotice =
    QStringLiteral("Tarn Index is busy with a long operation. Wait until it has finished, or "
                   "press Esc to stop it, and then try again.");

// Runs `act` on the next modal dialog that opens over `over` (none: any), as soon as it does.
void WhenModal(std::function<void(QWidget&)> act, QWidget* over = nullptr) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, over, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == over || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(*modal);
    });
    poll->start();
}

class SearchWindow : public MainWindowFixture {
protected:
    // Adds `count` records "Heading n" / "sub n mod 7" with page n, in one statement through the
    // index's own connection: what is needed is an index large enough for a search to yield,
    // and adding 100,000 records one by one takes most of a minute under the sanitizers.
    void AddNumberedRecords(int count) {
        WriteIndex([](TarnIndex::TNP7Recordset&) {}); // the program's first open makes the table
        const auto database = platform::db::DBEngine::OpenDatabase(path);
        database->Link().Exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < %1) INSERT INTO [Index_70] (Record, Entry, Page, [Sort Key], "
                           "[Page Key], Selected, Label) SELECT i, 'Heading ' || i || char(9) || "
                           "'sub ' || (i % 7), i, printf('heading %06d sub %d', i, i % 7), "
                           "printf('%06d', i), 0, 0 FROM n")
                .arg(count));
        database->Close();
    }

    std::string StoredDigest() {
        return tests::SqliteDump(path, QStringLiteral("SELECT count(*), sum(length(Entry)), "
                                                      "sum(length(Page)), max(Record) FROM "
                                                      "Index_70"));
    }
};

// The Search menu's commands on cats, dogs and birds: "cat" is in records 1, 3 and 5.
class SearchCommands : public SearchWindow {
protected:
    void StartOnAnimals() {
        AddAnimals();
        Start({path});
        ASSERT_TRUE(window->mDB()->IsOpen());
        ASSERT_TRUE(TarnIndex::SavedSearchesObject().Initialize(path));
    }
    void TearDown() override {
        TarnIndex::SavedSearchesObject().CloseDataSource();
        SearchWindow::TearDown();
    }
    bool Click(const char* tool) {
        platform::CommandBars& bars = *window->Toolbars();
        return bars.Click(bars.ToolByName(QString::fromLatin1(tool)));
    }
    qint32 GridRecord() { return qint32(window->Grid()->RowBookmark()); }
};

// Before any search, Find Next and Find Previous only say that none is defined. Find opens the
// dialog on its Find tab, Replace on its Replace tab; after a search the menu's Find Next and
// Find Previous move through the hits from the grid's row, and past the last hit the end of the
// index is noticed.
TEST_F(SearchCommands, FindNextAndPreviousFromTheMenu) {
    StartOnAnimals();
    ASSERT_FALSE(TarnIndex::FindReplaceObject().SearchDefined()) << "runs first in its program";
    for (const char* tool : {"miFindNext", "miFindPrevious"}) {
        prompts.ExpectMessage();
        ASSERT_TRUE(Click(tool));
        EXPECT_EQ(prompts.Messages().back().prompt,
                  QStringLiteral("No search has been defined yet. Please define a search by "
                                 "choosing Search>Find."));
        EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
    }
    EXPECT_EQ(GridRecord(), 1);

    ASSERT_TRUE(Click("miReplace"));
    TarnIndex::frmFind& dialog = window->FindDialog();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Mode(), 1);
    EXPECT_EQ(dialog.tabsFind()->StartupTab(), 2);
    QTest::mouseClick(dialog.cmdClose(), Qt::LeftButton);
    ASSERT_TRUE(Click("miFind"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Mode(), 0);
    EXPECT_EQ(dialog.tabsFind()->StartupTab(), 1);
    QLineEdit* box = dialog.FindCtrl()->Line(0)->TextBox();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("cat"));
    QTest::mouseClick(dialog.cmdFind(), Qt::LeftButton);
    EXPECT_EQ(GridRecord(), 1);

    ASSERT_TRUE(Click("miFindNext"));
    EXPECT_EQ(GridRecord(), 3);
    EXPECT_TRUE(window->picReplace()->ShowCloseButton());
    EXPECT_TRUE(window->picReplace()->FoundText().contains(QStringLiteral("cat")));
    ASSERT_TRUE(Click("miFindNext"));
    EXPECT_EQ(GridRecord(), 5);
    ASSERT_TRUE(Click("miFindPrevious"));
    EXPECT_EQ(GridRecord(), 3);
    ASSERT_TRUE(Click("miFindNext"));
    EXPECT_EQ(GridRecord(), 5);
    prompts.ExpectMessage();
    ASSERT_TRUE(Click("miFindNext"));
    EXPECT_TRUE(prompts.Messages().back().prompt.startsWith(
        QStringLiteral("The end of the index has been reached")))
        << prompts.Messages().back().prompt.toStdString();
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
}

// The found-text band never stays at the bottom of the window without a way to close it: after
// the find dialog closes and Find Next shows a hit, the band shows its close button, uncovered,
// and pressing that button hides the band.
TEST_F(SearchCommands, TheFoundTextBandThatStaysCanBeClosed) {
    StartOnAnimals();
    TarnIndex::FoundTextCtrl& band = *window->picReplace();
    ASSERT_TRUE(Click("miFind"));
    TarnIndex::frmFind& dialog = window->FindDialog();
    QLineEdit* box = dialog.FindCtrl()->Line(0)->TextBox();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("cat"));
    QTest::mouseClick(dialog.cmdFind(), Qt::LeftButton);
    QTest::mouseClick(dialog.cmdClose(), Qt::LeftButton);
    ASSERT_TRUE(Click("miFindNext"));
    QApplication::processEvents();
    ASSERT_TRUE(band.isVisible());
    QPushButton* close = band.cmdClose();
    ASSERT_TRUE(close->isVisible());
    const QPoint centre = close->mapTo(&band, close->rect().center());
    EXPECT_TRUE(band.rect().contains(centre));
    EXPECT_EQ(band.childAt(centre), close) << "the close button is covered";
    QTest::mouseClick(close, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(band.isVisible());
}

// A saved search's entry runs it: a search marked to run at once shows its first hit, one that
// is not only loads into the dialog; an empty slot does nothing. The Search band shows saved
// searches 1 to 9 by name and hides the empty ones; Disable and Enable give each Search-band
// tool back its earlier state.
TEST_F(SearchCommands, SavedSearchEntriesAndTheSearchBand) {
    StartOnAnimals();
    TarnIndex::iSearchData bobcat;
    bobcat.SetName(QStringLiteral("Bobcats"));
    bobcat.SetFindDataCount(1);
    bobcat.FindData(1)->SetFindWhat(QStringLiteral("bobcat"));
    TarnIndex::SavedSearches& table = TarnIndex::SavedSearchesObject();
    table.EditSearch(2, bobcat.Name(), 0, true, bobcat.All());
    table.EditSearch(3, QStringLiteral("Loaded only"), 0, false, bobcat.All());
    TarnIndex::SearchMenu& menu = TarnIndex::TheSearchMenu();
    menu.UpdateSavedSearchesToolbar(true);
    platform::Band& band = window->Toolbars()->BandByName(QStringLiteral("SearchBand"));
    platform::Tool& second = *band.FindTool(QStringLiteral("stSearch2"));
    EXPECT_EQ(second.Caption(), QStringLiteral("&2 Bobcats"));
    EXPECT_TRUE(second.Visible() && second.Enabled());
    EXPECT_FALSE(band.FindTool(QStringLiteral("stSearch1"))->Visible());
    EXPECT_FALSE(band.FindTool(QStringLiteral("stSearch1"))->Enabled());
    // The saved-searches toolbar is rebuilt with them.
    platform::Band& bar = window->Toolbars()->BandByName(QStringLiteral("tbSavedSearches"));
    EXPECT_EQ(bar.FindTool(QStringLiteral("stSearch2"))->Caption(), QStringLiteral("2. Bobcats"));

    ASSERT_TRUE(Click("stSearch2"));
    EXPECT_EQ(GridRecord(), 3);
    EXPECT_TRUE(window->FindDialog().isVisible());
    EXPECT_EQ(TarnIndex::FindDialogMode(), 0);
    window->Grid()->SetRowBookmark(1);
    menu.RunSavedSearch(3);
    EXPECT_EQ(GridRecord(), 1);
    EXPECT_EQ(window->FindDialog().FindCtrl()->Line(0)->TextBox()->text(),
              QStringLiteral("bobcat"));
    menu.RunSavedSearch(7);
    EXPECT_EQ(GridRecord(), 1);

    platform::Tool& find = *band.FindTool(QStringLiteral("miFind"));
    platform::Tool& next = *band.FindTool(QStringLiteral("miFindNext"));
    next.SetEnabled(false);
    menu.Disable();
    EXPECT_FALSE(find.Enabled());
    EXPECT_FALSE(window->Toolbars()
                     ->BandByName(QStringLiteral("MainMenu"))
                     .FindTool(QStringLiteral("miSearch"))
                     ->Enabled());
    menu.Enable();
    EXPECT_TRUE(find.Enabled());
    EXPECT_FALSE(next.Enabled());
    EXPECT_TRUE(second.Enabled());
    menu.UpdateSavedSearchesToolbar(false);
    EXPECT_FALSE(second.Enabled());
}

// Through the menu: the manager's New defines a search in the find dialog and stores it in the
// first free slot; OK stores the list string, and the Search band's entry then loads it.
TEST_F(SearchCommands, ManagerNewDefinesASearchInTheFindDialog) {
    StartOnAnimals();
    bool defined = false;
    WhenModal([&](QWidget& managerWindow) {
        auto* manager = qobject_cast<TarnIndex::frmSavedSearchManager*>(&managerWindow);
        ASSERT_NE(manager, nullptr);
        WhenModal(
            [&](QWidget& findWindow) {
                auto* dialog = qobject_cast<TarnIndex::frmFind*>(&findWindow);
                ASSERT_NE(dialog, nullptr);
                EXPECT_TRUE(dialog->CreateMode());
                QLineEdit* box = dialog->FindCtrl()->Line(0)->TextBox();
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("dogs"));
                QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
                defined = true;
            },
            manager);
        manager->cmdNew()->click();
        manager->cmdOK()->click();
    });
    ASSERT_TRUE(Click("miManageSavedSearches"));
    ASSERT_TRUE(defined);
    EXPECT_FALSE(window->FindDialog().CreateMode());
    // Defining a search starts none: the found-text band is not left at the bottom of the
    // window, and were it to stay, its close button would show and close it.
    QApplication::processEvents();
    TarnIndex::FoundTextCtrl& band = *window->picReplace();
    EXPECT_FALSE(band.isVisible());
    if (band.isVisible()) {
        ASSERT_TRUE(band.cmdClose()->isVisible());
        QTest::mouseClick(band.cmdClose(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(band.isVisible());
    }
    const QString name = TarnIndex::SavedSearchScratch().Name();
    ASSERT_FALSE(name.isEmpty());
    TarnIndex::SavedSearches& table = TarnIndex::SavedSearchesObject();
    ASSERT_TRUE(table.LocateByIndex(1));
    EXPECT_EQ(table.Name(), name);
    EXPECT_TRUE(TarnIndex::ProgramPreferences().SavedSearches.startsWith(
        QStringLiteral("1<::>") + name + QStringLiteral("<::>")));
    platform::Tool& first = window->Toolbars()->ToolByName(QStringLiteral("stSearch1"));
    EXPECT_TRUE(first.Visible());
    ASSERT_TRUE(Click("stSearch1"));
    EXPECT_EQ(window->FindDialog().FindCtrl()->Line(0)->TextBox()->text(), QStringLiteral("dogs"));
}

// Find Current with the caret in a cell being edited commits the edit, searches every field for
// the word at the caret (not the whole cell) and goes on to its next hit after the current record.
TEST_F(SearchCommands, FindCurrentSearchesForTheWordAtTheCaret) {
    StartOnAnimals();
    Ledger::Ledger& grid = *window->Grid();
    grid.SetRowBookmark(1);
    bool cancel = false;
    grid.OpenEditBox(cancel, -1, TarnIndex::gfMain);
    ASSERT_TRUE(grid.Editing());
    grid.EditBox()->SetText(QStringLiteral("big Cats"));
    grid.EditBox()->SetSelStart(5);
    ASSERT_TRUE(Click("miFindCurrent"));
    const TarnIndex::iSearchData& search = TarnIndex::CurrentSearch();
    ASSERT_EQ(search.FindDataCount(), 1);
    EXPECT_EQ(search.FindData(1)->FindWhat(), QStringLiteral("Cats"));
    EXPECT_EQ(search.FindData(1)->Field(), TarnFindReplace::ffcAny);
    EXPECT_EQ(GridRecord(), 3) << "Bobcats, the next record holding it";
    EXPECT_TRUE(window->picReplace()->ShowCloseButton());
    EXPECT_TRUE(TarnIndex::FindReplaceObject().SearchDefined());
    TarnIndex::TNP7Recordset& records = *window->mDB()->GridRS();
    ASSERT_TRUE(records.FindRecord(1));
    EXPECT_TRUE(records.Entry().startsWith(QStringLiteral("big Cats\twild")))
        << records.Entry().toStdString();
}

// In the edit view Find Current takes the text of the pane's current heading line and searches
// every field for it.
TEST_F(SearchCommands, FindCurrentInTheEditViewTakesTheCurrentHeading) {
    StartOnAnimals();
    Galley::GalleyPane& pane = *window->Preview();
    pane.SetMode(Galley::vmMaster);
    pane.RedisplayRecord(1, Galley::hlMainLevel);
    // Its hits lie before Cats in the pane's order, so going on past it reaches the end.
    prompts.ExpectMessage();
    ASSERT_TRUE(Click("miFindCurrent"));
    const TarnIndex::iSearchData& search = TarnIndex::CurrentSearch();
    ASSERT_EQ(search.FindDataCount(), 1);
    EXPECT_EQ(search.FindData(1)->FindWhat(), QStringLiteral("Cats"));
    EXPECT_EQ(search.FindData(1)->Field(), TarnFindReplace::ffcAny);
    EXPECT_TRUE(TarnIndex::FindReplaceObject().SearchDefined());
    pane.SetMode(Galley::vmSlave);
}

// Return to last edited moves the grid back to the remembered record while it is in the view.
TEST_F(SearchCommands, ReturnToTheLastEditedRecord) {
    StartOnAnimals();
    window->Grid()->SetRowBookmark(3);
    TarnIndex::Application::RememberCurrentRecord();
    window->Grid()->SetRowBookmark(1);
    ASSERT_TRUE(Click("miReturnToLast"));
    EXPECT_EQ(GridRecord(), 3);
}

// The pages of the current heading, as the pages window would list them: only the records of
// exactly that heading, in view order, after "<Cancel>", an empty page as "<empty>", shown in
// the pages window. Outside the data-entry view the command beeps.
TEST_F(SearchCommands, AllPagesOfTheCurrentEntry) {
    AddRecords(
        {{"Birds", "4"}, {"Birds", ""}, {"Birds", "2"}, {"Birds|nests", "8"}, {"Bees", "1"}});
    Start({path});
    Galley::GalleyPane& pane = *window->Preview();
    window->Grid()->SetRowBookmark(3);
    pane.RedisplayRecord(3, Galley::hlMainLevel);
    TarnIndex::PagesForEntry pages;
    ASSERT_TRUE(TarnIndex::TheSearchMenu().CollectPagesForEntry(pages));
    EXPECT_EQ(pages.Current, QStringLiteral("2"));
    EXPECT_EQ(pages.Items.first(), QStringLiteral("<Cancel>"));
    QStringList listed = pages.Items.mid(1);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"2", "4", "<empty>"}));
    EXPECT_EQ(pages.Records.size(), pages.Items.size());
    EXPECT_FALSE(pages.Records.mid(1).contains(4)) << "Birds, nests is another heading";

    // The window shows that list.
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([&pages](QDialog& d) {
        auto& window = dynamic_cast<TarnIndex::frmPages&>(d);
        QStringList items;
        for (int i = 0; i < window.lstPages()->count(); ++i)
            items << window.lstPages()->item(i)->text();
        EXPECT_EQ(items, pages.Items);
        QTest::keyClick(window.lstPages(), Qt::Key_Escape);
    });
    ASSERT_TRUE(Click("miFindAllPages"));
    EXPECT_EQ(dialogs.Shown(), 1);
    pane.SetMode(Galley::vmMaster);
    const int beeps = prompts.Beeps();
    TarnIndex::TheSearchMenu().FindAllPagesForEntry();
    EXPECT_EQ(prompts.Beeps(), beeps + 1);
    pane.SetMode(Galley::vmSlave);
}

// While a search of 100,000 records runs, nothing the user or a client does reaches the index:
// every tool (each refused with the busy notice), Undo's key, typing into the grid, closing the
// main window and the command-interface poll. A click on the search's cancel control stops the
// search, and the index is unchanged.
TEST_F(SearchWindow, EverythingWaitsWhileASearchRunsAndCancelStopsIt) {
    AddNumberedRecords(100000);
    Start({path});
    const std::string before = StoredDigest();
    platform::CommandBars& bars = *window->Toolbars();

    QDialog findWindow;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &findWindow);
    cancel->setGeometry(0, 0, 80, 24);
    findWindow.show();
    TarnIndex::Application::SetSearchCancelControl(cancel);

    QStringList clicked;
    QObject::connect(&bars, &platform::CommandBars::ToolClick,
                     [&](const QString& tool) { clicked << tool; });
    const QString exchange = TarnIndex::Application::UserDataFolder;
    QDir().mkpath(exchange);
    const QString connect = QDir(exchange).filePath(QStringLiteral("ConnectRequest.Quill"));

    struct Outcome {
        bool ran = false;
        bool busy = false;
        bool closed = true;
        bool editing = true;
        bool pollWaited = false;
        bool stopped = false;
        int notices = 0;
        int toolsClicked = 0;
    } outcome;
    auto recorder = std::make_shared<tests::RecordingPrompts>();
    // The progress display lets events run as it opens, before it lowers the Escape flag: the
    // attempts are made at the search's first yield after that.
    const auto attempts = [&] {
        outcome.ran = true;
        outcome.busy = TarnIndex::Application::SearchRunning();
        const auto previous = platform::SetPromptHandler(recorder);
        for (int i = 0; i < bars.ToolCount(); ++i) {
            platform::Tool& tool = bars.ToolAt(i);
            tool.SetEnabled(true);
            tool.SetVisible(true);
            bars.Click(tool);
        }
        platform::SetPromptHandler(previous);
        outcome.toolsClicked = int(clicked.size());
        outcome.notices = int(recorder->messages.count(kBusyNotice));

        QTest::keyClick(window->Grid()->picGrid(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClicks(window->Grid()->picGrid(), QStringLiteral("X"));
        outcome.editing = window->Grid()->Editing();
        outcome.closed = window->close();

        QFile request(connect);
        if (request.open(QIODevice::WriteOnly)) request.write("1.0\r\n");
        request.close();
        window->Timers().timCMD_Timer();
        outcome.pollWaited = QFile::exists(connect);

        QTest::mouseClick(cancel, Qt::LeftButton);
        outcome.stopped = TarnIndex::Application::EscapePressed();
    };
    QTimer::singleShot(0, [&] { QTimer::singleShot(0, attempts); });

    TarnIndex::iSearchData search;
    search.SetFindDataCount(1);
    search.FindData(1)->SetFindWhat(QStringLiteral("zyzzyva"));
    TarnIndex::FindReplace engine;
    EXPECT_FALSE(engine.Find(search, false, true));
    TarnIndex::Application::SetSearchCancelControl(nullptr);

    ASSERT_TRUE(outcome.ran) << "the search never yielded";
    EXPECT_TRUE(outcome.busy);
    EXPECT_GT(outcome.toolsClicked, 100);
    EXPECT_EQ(outcome.notices, outcome.toolsClicked);
    EXPECT_EQ(recorder->messages.size(), outcome.notices);
    EXPECT_FALSE(outcome.editing);
    EXPECT_FALSE(outcome.closed);
    EXPECT_TRUE(outcome.pollWaited);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_TRUE(engine.Cancelled());
    EXPECT_FALSE(TarnIndex::Application::SearchRunning());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(StoredDigest(), before);

    // Once the search has ended, the poll takes the client's request again.
    window->Timers().timCMD_Timer();
    EXPECT_FALSE(QFile::exists(connect));
}

// While a search runs, in the window of its cancel control only Escape and the control act:
// both raise the Escape flag, the dialog stays, and its other buttons are refused. Once the
// search ends the dialog's buttons act again.
TEST_F(SearchWindow, OnlyTheCancelControlAndEscapeActInTheSearchWindow) {
    Start({});
    QDialog findWindow;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &findWindow);
    auto* other = new QPushButton(QStringLiteral("Find"), &findWindow);
    cancel->setGeometry(0, 0, 80, 24);
    other->setGeometry(0, 40, 80, 24);
    int clicks = 0;
    for (QPushButton* button : {cancel, other})
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    findWindow.show();
    TarnIndex::Application::SetSearchCancelControl(cancel);
    {
        const TarnIndex::Application::SearchScope running;
        TarnIndex::Application::ClearEscapePressed();
        QTest::mouseClick(other, Qt::LeftButton);
        EXPECT_FALSE(TarnIndex::Application::EscapePressed());
        QTest::keyClick(other, Qt::Key_Escape);
        EXPECT_TRUE(TarnIndex::Application::EscapePressed());
        EXPECT_TRUE(findWindow.isVisible());
        TarnIndex::Application::ClearEscapePressed();
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_TRUE(TarnIndex::Application::EscapePressed());
        EXPECT_EQ(clicks, 0);
    }
    TarnIndex::Application::ClearEscapePressed();
    QTest::mouseClick(other, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(TarnIndex::Application::EscapePressed());
    TarnIndex::Application::SetSearchCancelControl(nullptr);
}

std::shared_ptr<TarnIndex::iSearchData> Search(const QString& name, qint32 type = 0,
                                               bool group = false) {
    auto search = std::make_shared<TarnIndex::iSearchData>();
    search->SetName(name);
    search->SetSearchType(type);
    search->SetGroupResults(group);
    search->SetFindDataCount(1);
    search->FindData(1)->SetFindWhat(name.toLower());
    return search;
}

// The choice of a previous search: each list newest first after "  Choose...", picking in one
// list puts the other back on it, OK gives the picked name and Cancel or no pick empty text.
TEST(ChoosePreviousSearch, ListsNewestFirstAndTheLastPickWins) {
    using TarnIndex::frmChooseSavedSearch;
    {
        frmChooseSavedSearch none({}, {});
        EXPECT_EQ(none.cboSavedSearches()->count(), 1);
        EXPECT_EQ(none.cboSavedSearches()->itemText(0), QStringLiteral("  Choose..."));
        EXPECT_EQ(none.cboSavedReplaces()->count(), 1);
        none.cmdOK()->click();
        EXPECT_EQ(none.Tag(), QString());
    }
    const QStringList searches = {"A", "B", "C"};
    const QStringList replaces = {"R1", "R2"};
    frmChooseSavedSearch choice(searches, replaces);
    QStringList shown;
    for (int i = 0; i < choice.cboSavedSearches()->count(); ++i)
        shown << choice.cboSavedSearches()->itemText(i);
    EXPECT_EQ(shown, (QStringList{"  Choose...", "C", "B", "A"}));
    EXPECT_EQ(choice.cboSavedReplaces()->itemText(1), QStringLiteral("R2"));

    const struct {
        const char* first;  // "s" or "r" and the position picked
        const char* second; // "" for no second pick
        const char* result;
        bool cancel;
    } cases[] = {
        {"s2", "", "B", false},  {"s1", "r2", "R1", false}, {"r1", "s3", "A", false},
        {"r1", "r0", "", false}, {"s1", "", "", true},
    };
    for (const auto& c : cases) {
        frmChooseSavedSearch dialog(searches, replaces);
        for (const char* pick : {c.first, c.second}) {
            if (!*pick) continue;
            QComboBox* list =
                pick[0] == 's' ? dialog.cboSavedSearches() : dialog.cboSavedReplaces();
            list->setCurrentIndex(pick[1] - '0');
        }
        // The rule: after a pick other than "  Choose..." the other list shows it.
        if (dialog.cboSavedSearches()->currentIndex() > 0) {
            EXPECT_EQ(dialog.cboSavedReplaces()->currentIndex(), 0) << c.first << c.second;
        }
        (c.cancel ? dialog.cmdCancel() : dialog.cmdOK())->click();
        EXPECT_EQ(dialog.Tag(), QString::fromLatin1(c.result)) << c.first << c.second;
        EXPECT_FALSE(dialog.isVisible());
    }
}

// The manager over the saved-search table of an open index.
class SavedSearchManager : public SearchWindow {
protected:
    void SetUp() override {
        SearchWindow::SetUp();
        Start({path});
        ASSERT_TRUE(TarnIndex::SavedSearchesObject().Initialize(path));
    }
    void TearDown() override {
        manager.reset();
        TarnIndex::SavedSearchesObject().CloseDataSource();
        SearchWindow::TearDown();
    }

    // Names slots with searches of the same name.
    void Fill(std::initializer_list<std::pair<int, const char*>> named) {
        for (const auto& [slot, name] : named) {
            const auto search = Search(QString::fromLatin1(name));
            TarnIndex::SavedSearchesObject().EditSearch(qint16(slot), search->Name(), 0, false,
                                                        search->All());
        }
    }
    // The slots' names in slot order, "-" for an empty one, each with its type when not 0.
    QString Names() {
        TarnIndex::SavedSearches& table = TarnIndex::SavedSearchesObject();
        QStringList names;
        for (qint16 slot = 1; slot <= TarnIndex::SavedSearchSlots; ++slot) {
            if (!table.LocateByIndex(slot)) return QStringLiteral("slot %1 missing").arg(slot);
            QString name = table.Name().isEmpty() ? QStringLiteral("-") : table.Name();
            if (table.SearchType() != 0)
                name += QLatin1Char('/') + QString::number(table.SearchType());
            names << name;
        }
        while (names.size() > 1 && names.last() == QLatin1String("-"))
            names.removeLast();
        return names.join(QLatin1Char(' '));
    }
    // Runs SQL on the table's own connection, for what the engine's SQL cannot say.
    static void Sql(const char* sql) {
        sqlite3* db = TarnIndex::SavedSearchesObject().DataSrc().DatabaseObj()->Link().Handle();
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    qint16 CurrentRowSlot() {
        const Ledger::Bookmark row = manager->Grid()->RowBookmark();
        TarnIndex::SavedSearches& table = TarnIndex::SavedSearchesObject();
        for (bool end = table.MoveFirst(); !end; end = table.MoveNext())
            if (table.DataSrc().Fields(QStringLiteral("ID")).toLongLong() == row)
                return table.Index();
        return 0;
    }
    void SelectSlot(int slot) {
        TarnIndex::SavedSearchesObject().LocateByIndex(qint16(slot));
        manager->Grid()->SetRowBookmark(
            TarnIndex::SavedSearchesObject().DataSrc().Fields(QStringLiteral("ID")).toLongLong());
        ASSERT_EQ(CurrentRowSlot(), slot);
    }
    void Open() {
        manager = std::make_unique<TarnIndex::frmSavedSearchManager>(services);
        manager->show();
        QApplication::processEvents();
    }

    TarnIndex::SavedSearchManagerServices services;
    std::unique_ptr<TarnIndex::frmSavedSearchManager> manager;
    int changes = 0;
};

// New takes the first empty slot and keeps the grid's row; a grouping search is stored as
// Group, a replacement as Replace; closing the find dialog without saving writes nothing.
TEST_F(SavedSearchManager, NewFillsTheFirstEmptySlot) {
    Fill({{2, "Birds"}, {4, "Fish"}});
    std::shared_ptr<TarnIndex::iSearchData> defined;
    services.DefineNewSearch = [&] { return defined.get(); };
    services.SavedSearchesChanged = [&] { ++changes; };
    Open();
    SelectSlot(2);
    defined = Search(QStringLiteral("Cats"), 0, true);
    manager->cmdNew()->click();
    defined = Search(QStringLiteral("Dogs"), 1);
    manager->cmdNew()->click();
    defined = nullptr;
    manager->cmdNew()->click();
    EXPECT_EQ(Names(), QStringLiteral("Cats/2 Birds Dogs/1 Fish"));
    EXPECT_EQ(CurrentRowSlot(), 2);
    EXPECT_EQ(changes, 3);
}

// With every slot named, New asks to replace the search of the grid's row: No keeps the table,
// Yes replaces that search. A write the table refuses is reported and keeps the slot whole.
TEST_F(SavedSearchManager, NewIntoAFullTableAsksAndARefusedWriteKeepsTheSlot) {
    for (int slot = 1; slot <= 20; ++slot)
        Fill({{slot, QStringLiteral("S%1").arg(slot).toLatin1().constData()}});
    const auto cats = Search(QStringLiteral("Cats"));
    services.DefineNewSearch = [&] { return cats.get(); };
    Open();
    SelectSlot(3);
    const QString full = Names();
    prompts.ExpectMessage(platform::vbNo);
    manager->cmdNew()->click();
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("Replace the current search 'S3' with your new search?"));
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Please Confirm"));
    EXPECT_EQ(Names(), full);

    // The table refuses the search record: the name written before it is taken back.
    Sql("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF Data ON SavedSearches WHEN NEW.Data <> '' "
        "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage();
    manager->cmdNew()->click();
    EXPECT_TRUE(prompts.Messages().back().prompt.startsWith(
        QStringLiteral("The search could not be saved: ")));
    EXPECT_EQ(Names(), full);
    Sql("DROP TRIGGER refuse");

    prompts.ExpectMessage(platform::vbYes);
    manager->cmdNew()->click();
    EXPECT_EQ(Names(), QString(full).replace(QStringLiteral(" S3 "), QStringLiteral(" Cats ")));
    EXPECT_EQ(CurrentRowSlot(), 3);
}

// Delete empties a slot in place; a move swaps a search with its neighbour and the grid's row
// follows it; the first slot does not move up nor the last down. Revert brings back every slot
// as the dialog opened with it.
TEST_F(SavedSearchManager, DeleteMovesAndRevert) {
    Fill({{1, "A"}, {2, "B"}, {4, "D"}, {5, "E"}, {20, "T"}});
    Open();
    const QString opened = Names();
    SelectSlot(5);
    manager->cmdMoveUp()->click();
    EXPECT_EQ(Names().left(9), QStringLiteral("A B - E D"));
    EXPECT_EQ(CurrentRowSlot(), 4);
    SelectSlot(1);
    manager->cmdMoveUp()->click();
    EXPECT_EQ(CurrentRowSlot(), 1);
    SelectSlot(20);
    manager->cmdMoveDown()->click();
    EXPECT_EQ(CurrentRowSlot(), 20);
    SelectSlot(2);
    manager->cmdDelete()->click();
    EXPECT_EQ(Names().left(9), QStringLiteral("A - - E D"));
    EXPECT_EQ(CurrentRowSlot(), 2);
    manager->cmdRevert()->click();
    EXPECT_EQ(Names(), opened);
}

// Cancel, Escape and the close box give up every change since the dialog opened and store
// nothing; OK stores the table in the saved-search list string and the settings file.
TEST_F(SavedSearchManager, CancelGivesUpEveryChangeAndOKStoresThem) {
    Fill({{1, "A"}, {2, "B"}});
    TarnIndex::ProgramPreferences().SavedSearches.clear();
    const QString opened = Names();
    const std::function<void(TarnIndex::frmSavedSearchManager&)> closings[] = {
        [](auto& dialog) { dialog.cmdCancel()->click(); },
        [](auto& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [](auto& dialog) { dialog.close(); },
    };
    for (const auto& close : closings) {
        Open();
        SelectSlot(1);
        manager->cmdDelete()->click();
        SelectSlot(2);
        manager->cmdMoveDown()->click();
        ASSERT_NE(Names(), opened);
        close(*manager);
        EXPECT_FALSE(manager->isVisible());
        EXPECT_EQ(Names(), opened);
        EXPECT_TRUE(TarnIndex::ProgramPreferences().SavedSearches.isEmpty());
    }

    Open();
    SelectSlot(1);
    manager->cmdMoveDown()->click();
    manager->cmdOK()->click();
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(Names(), QStringLiteral("B A"));
    const QString stored = TarnIndex::ProgramPreferences().SavedSearches;
    EXPECT_EQ(stored, TarnIndex::SavedSearchesObject().ConvertTableToString());
    const QStringList lines = stored.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 20);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1<::>B<::>0<::>False<::>b")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2<::>A<::>0<::>False<::>a")));
    EXPECT_EQ(lines[2], QStringLiteral("3<::><::>0<::>False<::>"));
    TarnIndex::PreferenceReader reader;
    EXPECT_EQ(
        reader.Text(QStringLiteral("Editing Options"), QStringLiteral("SavedSearches"), QString()),
        stored);
}

// A name typed over in the grid is saved with its row and sets the edit flag, so Cancel puts it
// back; a name typed into a slot that holds no search is taken back as the cell is left.
TEST_F(SavedSearchManager, GridEditsOfNames) {
    Fill({{1, "A"}, {2, "B"}});
    Open();
    SelectSlot(2);
    manager->cmdDelete()->click(); // slot 2: name and search record empty
    Ledger::Ledger& grid = *manager->Grid();
    const auto type = [&](int slot, const QString& text) {
        SelectSlot(slot);
        grid.FirstCell();
        QTest::keyClicks(grid.picGrid(), text.left(1));
        QTest::keyClicks(&grid.EditBox()->CurrentRichTextBox(), text.mid(1));
        QTest::keyClick(&grid.EditBox()->CurrentRichTextBox(), Qt::Key_Down);
    };
    type(1, QStringLiteral("Zed"));
    EXPECT_TRUE(manager->EditFlag());
    type(2, QStringLiteral("Nothing"));
    // Leaving a row whose name is empty empties the slot and marks it with type -1.
    EXPECT_EQ(Names(), QStringLiteral("Zed -/-1"));
    manager->cmdCancel()->click();
    EXPECT_EQ(Names(), QStringLiteral("A B"));
}

// Choose stores a recent search in the first empty slot; with none empty it asks to replace the
// search of the grid's row. A name in both recent lists is stored as the replacement.
TEST_F(SavedSearchManager, ChooseStoresARecentSearch) {
    Fill({{1, "A"}});
    const auto cats = Search(QStringLiteral("Cats"));
    const auto catsReplace = Search(QStringLiteral("Cats"), 1);
    const auto dogs = Search(QStringLiteral("Dogs"));
    services.RecentSearches = [&] {
        return std::vector<const TarnIndex::iSearchData*>{dogs.get(), cats.get()};
    };
    services.RecentReplaces = [&] {
        return std::vector<const TarnIndex::iSearchData*>{catsReplace.get()};
    };
    Open();
    const auto pick = [](int list, int index) {
        WhenModal([list, index](QWidget& modal) {
            auto* choice = qobject_cast<TarnIndex::frmChooseSavedSearch*>(&modal);
            ASSERT_NE(choice, nullptr);
            (list == 0 ? choice->cboSavedSearches() : choice->cboSavedReplaces())
                ->setCurrentIndex(index);
            choice->cmdOK()->click();
        });
    };
    pick(0, 2); // Dogs
    manager->cmdChoose()->click();
    pick(0, 1); // Cats: the replacement of that name is stored
    manager->cmdChoose()->click();
    EXPECT_EQ(Names(), QStringLiteral("A Dogs Cats/1"));
    pick(0, 0); // no choice
    manager->cmdChoose()->click();
    EXPECT_EQ(Names(), QStringLiteral("A Dogs Cats/1"));

    for (int slot = 4; slot <= 20; ++slot)
        Fill({{slot, "Full"}});
    SelectSlot(2);
    pick(0, 1);
    prompts.ExpectMessage(platform::vbYes);
    manager->cmdChoose()->click();
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("There are no empty searches. Do you want to replace the current "
                             "search 'Dogs' with your new search?"));
    EXPECT_TRUE(Names().startsWith(QStringLiteral("A Cats/1 Cats/1 Full")));
}

} // namespace
