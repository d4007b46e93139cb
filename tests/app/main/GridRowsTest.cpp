#include "app/commands/CommandServices.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/Undo.h"
#include "app/frame/ui/frmDataEntryTip.h"
#include "app/main/GridSource.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/settings/Settings.h"
#include "tests/app/aids/AidFixture.h"
#include "tests/app/data/IndexFixture.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/app/main/TipCloser.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using TarnIndex::frmDataEntryTip;
using TarnIndex::MainGridHost;
using tests::TipCloser;

inline QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// An open index with the main window's grid host over a shown grid laid out as Main, Sub1 and
// Page, and a formatted-index pane as the locator parser.
class GridRowsTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        TarnIndex::App::DB() = db;
        db->SetSortingObj(pane.Engine().State().mSorting, pane.Engine().State().mLocators);
        CreateAndOpen();
        saved = TarnIndex::ProgramPreferences();
        auto& prefs = TarnIndex::ProgramPreferences();
        prefs.VerifyCrossRefs = false;
        prefs.NextPageReminder = false;
        prefs.MaidenNames = false;
        settings.RepeatFieldsEnable.fill(false);
        settings.RepeatFieldsEnablePage = false;
        grid = std::make_unique<Ledger::Ledger>();
        host = std::make_unique<MainGridHost>(*grid, settings);
        TarnIndex::GridWindowHooks hooks;
        hooks.Pane = &pane;
        host->SetWindowHooks(hooks);
        grid->SetHost(host.get());
    }
    void TearDown() override {
        host.reset();
        grid.reset();
        TarnIndex::ProgramPreferences() = saved;
        IndexFixture::TearDown();
        TarnIndex::App::DB().reset();
    }

    std::vector<qint32> Records(std::initializer_list<std::pair<const char*, const char*>> list) {
        std::vector<qint32> numbers = Add(list);
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
        return numbers;
    }

    // Shows the grid with the columns Main, Sub1 and Page, on its new row.
    void ShowGrid() {
        grid->SetAllowEdit(true);
        grid->resize(800, 300);
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        grid->InitFromUserDB();
        grid->SetColumnOrder(Q("2;3;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
        grid->SetVisibleColumns(Q("0;-1;-1;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"));
    }
    QWidget* Editor() { return &grid->EditBox()->CurrentRichTextBox(); }
    // Types text into the current cell, opening its editor with the first character.
    void Type(const QString& text) {
        QTest::keyClicks(grid->picGrid(), text.left(1));
        if (text.size() > 1) QTest::keyClicks(Editor(), text.mid(1));
    }
    // Types a row of the new-row position cell by cell: Main, Sub1, Page.
    void TypeRow(const char* main, const char* sub, const char* page) {
        grid->FirstCell();
        for (const char* text : {main, sub, page}) {
            if (*text) Type(Q(text));
            QTest::keyClick(grid->EditBox() && Editor()->isVisible() ? Editor() : grid->picGrid(),
                            Qt::Key_Tab);
        }
    }
    // Drops the cell edit and the row's changes.
    void Reset() {
        if (grid->Editing()) QTest::keyClick(Editor(), Qt::Key_Escape);
        QTest::keyClick(grid->picGrid(), Qt::Key_Escape);
        QTest::keyClick(grid->picGrid(), Qt::Key_Escape);
    }
    std::string Dump(const char* select) { return tests::SqliteDump(path, Q(select)); }

    // No tip ever blocks a test; each test reads the captions it expects.
    TipCloser tips;
    Galley::GalleyPane pane;
    TarnIndex::IndexSettings settings;
    TarnIndex::ProgramSettings saved;
    std::unique_ptr<Ledger::Ledger> grid;
    std::unique_ptr<MainGridHost> host;
};

TEST(DataEntryTip, ShownUntilSwitchedOffAndClosingStoresTheChoice) {
    tests::TempHome home;
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "OK");
        const QString key = escape ? Q("tip by escape") : Q("tip by OK");
        bool shown = false;
        {
            TipCloser closer(false, escape);
            frmDataEntryTip::ShowTip(Q("/iText/i0"), Q("Caption"), key, shown);
            EXPECT_TRUE(shown);
            EXPECT_EQ(closer.Captions, QStringList{Q("Caption")});
        }
        EXPECT_EQ(platform::GetSetting(TarnIndex::kPreferencesAppName, Q("Tips"), key), Q("0"));
        {
            TipCloser closer(true, escape);
            frmDataEntryTip::ShowTip(Q("Text"), Q("Caption"), key, shown);
            EXPECT_TRUE(shown);
        }
        EXPECT_EQ(platform::GetSetting(TarnIndex::kPreferencesAppName, Q("Tips"), key), Q("-1"));
        TipCloser closer;
        frmDataEntryTip::ShowTip(Q("Text"), Q("Caption"), key, shown);
        EXPECT_FALSE(shown);
        EXPECT_TRUE(closer.Captions.isEmpty());
    }
}

TEST(CollapseDoubleSpaces, MakesEachPairOneSpaceInOnePass) {
    const std::pair<const char*, const char*> cases[] = {
        {"a b", "a b"}, {"a  b", "a b"}, {"a   b", "a  b"}, {"a    b", "a  b"}, {"", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TarnIndex::CollapseDoubleSpaces(Q(in)), Q(out));
}

// Leaving the Page cell with a range whose second page stays at or before the first shows the
// "Warning" box and keeps the cell cursor in Page with its editor open. A second page written
// short ("12-9") is first written out in full by the cell editor, which the tip reports once the
// row is left; valid ranges and cross-references with a hyphen pass as typed.
TEST_F(GridRowsTest, LeavingPageWithAReversedRangeWarnsAndStays) {
    ShowGrid();
    struct Case {
        const char* page;
        bool refused;
        const char* stored; // the record's page once the row is left
        QStringList tips;
    };
    const Case cases[] = {
        {"12-11", true, "12-13", {}},
        {"12-12", true, "12-13", {}},
        {"12-9", false, "12-19", {Q("Expanded Page Range")}},
        {"12-15", false, "12-15", {}},
        {"see also Smith-Jones", false, "see also Smith-Jones", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        tests::ScriptedPrompts local;
        if (c.refused) local.ExpectMessage();
        tips.Captions.clear();
        EXPECT_TRUE(grid->Appending());
        TypeRow("Cats", "", c.page);
        if (c.refused) {
            ASSERT_EQ(local.Messages().size(), 1u);
            EXPECT_EQ(local.Messages()[0].title, Q("Warning"));
            EXPECT_EQ(local.Messages()[0].buttons, platform::vbExclamation);
            EXPECT_EQ(local.Messages()[0].prompt,
                      Q("In the page number '") + Q(c.page) +
                          Q("', the second page in the page range is less than or equal to the "
                            "first page. You must fix this to continue."));
            EXPECT_EQ(grid->CellField(), 12);
            ASSERT_TRUE(grid->Editing());
            // The indexer fixes the range and goes on.
            QTest::keyClick(Editor(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(Editor(), Q("12-13"));
            QTest::keyClick(Editor(), Qt::Key_Tab);
            EXPECT_TRUE(grid->Appending());
        } else {
            EXPECT_TRUE(local.Messages().empty());
            EXPECT_TRUE(grid->Appending());
        }
        EXPECT_EQ(tips.Captions, c.tips);
        EXPECT_EQ(Dump("SELECT Page FROM Index_70 ORDER BY Record DESC LIMIT 1"),
                  c.stored + std::string("\n"));
    }
}

// "See " typed into a subheading shows the tip on leaving the cell and keeps the cursor there;
// in Main it passes; with the tip switched off it passes in the subheading too.
TEST_F(GridRowsTest, CrossReferenceInASubheadingShowsTheTip) {
    ShowGrid();
    struct Case {
        int field;
        const char* text;
        bool switchedOff;
        bool stays;
    };
    const Case cases[] = {{3, "See Dogs", false, true},
                          {3, "sEE Dogs", false, true},
                          {2, "See Dogs", false, false},
                          {3, "Seed", false, false},
                          {3, "See Dogs", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::number(c.field) + Q(c.text) + (c.switchedOff ? Q(" off") : Q("")))
                         .toStdString());
        platform::SaveSetting(TarnIndex::kPreferencesAppName, Q("Tips"), Q("xref not in page"),
                              c.switchedOff ? Q("-1") : Q("0"));
        grid->FirstCell();
        if (c.field == 3) QTest::keyClick(grid->picGrid(), Qt::Key_Tab);
        tips.Captions.clear();
        Type(Q(c.text));
        QTest::keyClick(Editor(), Qt::Key_Tab);
        EXPECT_EQ(tips.Captions,
                  c.stays ? QStringList{Q("Cross-reference not in Page field")} : QStringList{});
        EXPECT_EQ(grid->CellField() == c.field, c.stays);
        Reset();
    }
}

// A "see" reference typed for a heading that has locators is flagged with the tip when the row
// is left; "see also" there is accepted.
TEST_F(GridRowsTest, SeeOnAHeadingWithLocatorsShowsTheTip) {
    Records({{"Cats", "12"}});
    ShowGrid();
    struct Case {
        const char* page;
        QStringList tips;
    };
    const Case cases[] = {{"see Felines", {Q("Invalid Cross-reference")}},
                          {"see also Felines", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        grid->LastRow();
        int count = 1;
        grid->NextRow(count);
        tips.Captions.clear();
        TypeRow("Cats", "", c.page);
        QTest::keyClick(grid->picGrid(), Qt::Key_Down);
        EXPECT_EQ(tips.Captions, c.tips);
    }
    EXPECT_EQ(Dump("SELECT replace(Entry, char(9), '/'), Page FROM Index_70 ORDER BY Record"),
              "Cats/|12\nCats/|see Felines\nCats/|see also Felines\n");
}

// Editing an existing row journals one "Edit Record" step holding the record as it was; a new
// row journals nothing here.
TEST_F(GridRowsTest, LeavingAnEditedRowJournalsItForUndo) {
    const auto n = Records({{"Cats", "12"}});
    ShowGrid();
    grid->SetRowBookmark(n[0]);
    grid->FirstCell();
    Type(Q("Dogs"));
    QTest::keyClick(Editor(), Qt::Key_Down);
    auto& undo = TarnIndex::App::UndoObject();
    EXPECT_EQ(undo.NextUndoActionDescription(), Q("Undo Edit Record"));
    EXPECT_EQ(Dump("SELECT replace(Entry, char(9), '/'), Page, Editor FROM Index_70"),
              "Dogs/|12|ABC\n");
    undo.Undo_();
    EXPECT_EQ(Dump("SELECT replace(Entry, char(9), '/'), Page FROM Index_70"), "Cats/|12\n");
}

// A new row repeats the main heading of the last record of the view (not of the row the
// indexer came from) when only the main heading repeats, and its page when the page repeats.
TEST_F(GridRowsTest, NewRowRepeatsTheLastRecordsHeading) {
    const auto n = Records({{"Birds|Owls", "4"}, {"Cats|Tabby", "7"}});
    settings.RepeatFieldsEnable[0] = true;
    settings.RepeatFieldsEnablePage = true;
    ShowGrid();
    grid->SetRowBookmark(n[0]);
    grid->LastRow();
    int count = 1;
    grid->NextRow(count);
    ASSERT_TRUE(grid->Appending());
    EXPECT_EQ(grid->ColValue(2).toString(), Q("Cats"));
    EXPECT_EQ(grid->ColValue(3).toString(), Q(""));
    EXPECT_EQ(grid->ColValue(12).toString(), Q("7"));
    EXPECT_EQ(grid->ColValue(1).toInt(), n[1] + 1);
    EXPECT_EQ(grid->ColValue(19).toString(), Q("ABC"));

    // In an empty view nothing is repeated.
    settings.RepeatFieldsEnable[0] = true;
    db->Database()->Execute(Q("DELETE FROM Index_70"));
    qint32 level = 0;
    db->RequeryRecordsets(false, 0, -1, level);
    grid->InitFromUserDB();
    ASSERT_TRUE(grid->Appending());
    EXPECT_EQ(grid->ColValue(2).toString(), Q(""));
    EXPECT_EQ(grid->ColValue(12).toString(), Q(""));
}

// The page reminder counts the rows typed on one page: with two entries per page on average the
// fourth row on a page brings the notice, the next three do not, the fourth after it does. The
// counters go on past the 16-bit range.
TEST_F(GridRowsTest, NextPageReminderCountsRowsOnAPage) {
    TarnIndex::ProgramPreferences().NextPageReminder = true;
    settings.CurrentPage = Q("5");
    settings.EntriesPerPage = 2;
    settings.AveragePageCount = 3;
    settings.EntriesThisPage = 1;
    ShowGrid();
    std::vector<int> noticeRows;
    for (int row = 2; row <= 9; ++row) {
        tests::ScriptedPrompts local;
        if (row == 4 || row == 8) local.ExpectMessage();
        TypeRow("Cats", "", "5");
        QTest::keyClick(grid->picGrid(), Qt::Key_Down);
        if (!local.Messages().empty()) {
            noticeRows.push_back(row);
            EXPECT_EQ(local.Messages()[0].title, Q("Notice"));
            EXPECT_EQ(local.Messages()[0].prompt,
                      Q("Have you forgotten to change the page number?"));
        }
        EXPECT_EQ(settings.EntriesThisPage, row);
    }
    EXPECT_EQ(noticeRows, (std::vector<int>{4, 8}));

    // A new page folds the count into the average.
    TypeRow("Cats", "", "6");
    QTest::keyClick(grid->picGrid(), Qt::Key_Down);
    EXPECT_FLOAT_EQ(settings.EntriesPerPage, (3 * 2 + 9) / 4.0f);
    EXPECT_EQ(settings.AveragePageCount, 4);
    EXPECT_EQ(settings.EntriesThisPage, 1);
    EXPECT_EQ(settings.CurrentPage, Q("6"));

    settings.EntriesPerPage = 1e9f;
    settings.EntriesThisPage = 32767;
    TypeRow("Cats", "", "6");
    QTest::keyClick(grid->picGrid(), Qt::Key_Down);
    EXPECT_EQ(settings.EntriesThisPage, 32768);
}

// A blank page brings the warning when the new row is reached, and the grid goes back to the
// last cell of the row whose page was blank.
TEST_F(GridRowsTest, BlankPageWarnsAndReturnsToTheRow) {
    TarnIndex::ProgramPreferences().NextPageReminder = true;
    const auto n = Records({{"Birds", "4"}});
    ShowGrid();
    grid->LastRow();
    int count = 1;
    grid->NextRow(count);
    prompts.ExpectMessage();
    const qint32 pagesBefore = settings.AveragePageCount;
    TypeRow("Cats", "", "");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, Q("Warning"));
    EXPECT_EQ(prompts.Messages()[0].prompt,
              Q("You have left the page field blank.\r\n\r\nTo turn this warning off, disable "
                "the Next Page Reminder function."));
    EXPECT_FALSE(grid->Appending());
    EXPECT_EQ(grid->RowBookmark(), n[0] + 1);
    EXPECT_EQ(grid->CellField(), 12);
    EXPECT_EQ(settings.AveragePageCount, pagesBefore);
}

// A cross-reference whose target is missing, checked when the row is left: Fix takes the
// indexer back into the page cell of that row with its editor open, Add makes the target a new
// record, Ignore goes on to the new row. The rows a reaction moves through are not checked again.
TEST_F(GridRowsTest, AMissingCrossReferenceTargetIsFixedAddedOrIgnored) {
    TarnIndex::ProgramPreferences().VerifyCrossRefs = true;
    const TarnIndex::CommandServices services = TarnIndex::Services();
    // The last record was deleted: new records are numbered past it, not after the last row.
    const auto n = Records({{"Cats", "12"}, {"Gone", "1"}});
    db->Database()->Execute(Q("DELETE FROM Index_70 WHERE Record = %1").arg(n[1]));
    qint32 level = 0;
    db->RequeryRecordsets(false, 0, -1, level);
    ShowGrid();
    struct Case {
        const char* answer;
        const char* heading;
        const char* added; // the records the row and the reaction leave
    };
    // Add comes last: the target it makes exists for any later row.
    const Case cases[] = {
        {"Ignore", "Dogs", "Dogs/|see Felines\n"},
        {"Fix", "Mice", "Mice/|5\n"},
        // The target alone: a record "Felines - see Felines" would refer to itself.
        {"Add", "Rats", "Rats/|see Felines\nFelines/|\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        int asked = 0;
        TarnIndex::Services().AskBadCrossReference = [&](const QString& message) {
            ++asked;
            EXPECT_TRUE(message.contains(Q("/b1Main:/b0 Felines")));
            return Q(c.answer);
        };
        grid->LastRow();
        int count = 1;
        grid->NextRow(count);
        TypeRow(c.heading, "", "see Felines");
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(TarnIndex::EntryChecks().XrefCheckBusy);
        const qint32 row = std::stoi(Dump(QStringLiteral("SELECT Record FROM Index_70 WHERE "
                                                         "Entry LIKE '%1%'")
                                              .arg(Q(c.heading))
                                              .toUtf8()
                                              .constData()));
        if (Q(c.answer) == Q("Fix")) {
            // Back in the page cell of the row just left, where the indexer puts it right.
            EXPECT_EQ(grid->RowBookmark(), row);
            EXPECT_EQ(grid->CellField(), 12);
            ASSERT_TRUE(grid->Editing());
            QTest::keyClick(Editor(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(Editor(), Q("5"));
            QTest::keyClick(Editor(), Qt::Key_Tab);
            EXPECT_EQ(asked, 1);
            EXPECT_TRUE(grid->Appending());
        } else if (Q(c.answer) == Q("Add")) {
            EXPECT_EQ(grid->RowBookmark(), row + 1);
            EXPECT_EQ(grid->CellField(), 12);
        } else {
            EXPECT_TRUE(grid->Appending());
        }
        EXPECT_EQ(Dump(QStringLiteral("SELECT replace(Entry, char(9), '/'), Page FROM Index_70 "
                                      "WHERE Record >= %1 ORDER BY Record")
                           .arg(row)
                           .toUtf8()
                           .constData()),
                  c.added);
    }
    TarnIndex::Services() = services;
}

// A record that asks for a second entry (a maiden-name marker, an automatic entry) gets it as a
// committed record as soon as the new row is reached; the grid ends on a further new row, and the
// second entry's own appending asks for none.
TEST_F(GridRowsTest, ASecondEntryIsCommittedOnceWhenTheNewRowIsReached) {
    const TarnIndex::CommandServices services = TarnIndex::Services();
    Records({{"Birds", "4"}});
    ShowGrid();
    // The services answer for the record just finished, the last of the view, as the aids do:
    // a maiden name stands between two "@"; "Nelson" asks for an automatic entry, except while
    // one is being added.
    const auto lastEntry = [this] {
        TarnIndex::TNP7Recordset& cursor = *db->GridRS();
        cursor.MoveLast();
        return cursor.Entry();
    };
    TarnIndex::Services().ParseMaidenNameEntry = [&](QStringList& fields) {
        if (!lastEntry().contains(u'@')) return false;
        fields = {Q("Smith, Mary"), Q("letters"), Q(""), Q("12")};
        return true;
    };
    QList<bool> autoCalls;
    TarnIndex::Services().CheckAutoEntry = [&](bool adding, QStringList& fields) {
        autoCalls << adding;
        if (adding || !lastEntry().startsWith(Q("Nelson"))) return false;
        fields = {Q("Ships"), Q("Victory"), Q(""), Q(""), Q(""), Q(""), Q(""), Q("30")};
        return true;
    };
    struct Case {
        const char* name;
        bool maiden;
        const char* typed;
        const char* added; // the two records the row leaves
    };
    const Case cases[] = {
        {"maiden name", true, "Jones @Smith@", "Jones @Smith@/|12\nSmith, Mary/letters/|12\n"},
        {"automatic entry", false, "Nelson", "Nelson/|12\nShips/Victory/|30\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        autoCalls.clear();
        TarnIndex::ProgramPreferences().MaidenNames = c.maiden;
        settings.AutoEntryTopic = !c.maiden;
        grid->LastRow();
        int count = 1;
        grid->NextRow(count);
        const std::string before = Dump("SELECT max(Record) FROM Index_70");
        TypeRow(c.typed, "", "12");
        EXPECT_EQ(Dump(QStringLiteral("SELECT replace(Entry, char(9), '/'), Page FROM Index_70 "
                                      "WHERE Record > %1 ORDER BY Record")
                           .arg(QString::fromStdString(before).trimmed())
                           .toUtf8()
                           .constData()),
                  c.added);
        EXPECT_TRUE(grid->Appending());
        // The automatic entry's own append is marked as being added, and asks for none.
        if (!c.maiden) EXPECT_TRUE(autoCalls.contains(true));
    }
    settings.AutoEntryTopic = false;
    TarnIndex::Services() = services;
}

// Through the main window over an index file, as an indexer types.
class GridRowsWindowTest : public MainWindowFixture {
protected:
    QWidget* Editor() { return &window->Grid()->EditBox()->CurrentRichTextBox(); }
    TipCloser tips;
};

// "Cats", Tab, "12-11", Tab: the "Warning" box, and the cursor stays in Page with its editor
// open until the range is fixed. A second page written short ("12-9") is written out in full
// ("12-19") by the cell editor and reported by the tip when the row is left.
TEST_F(GridRowsWindowTest, ReversedRangeWarnsAndKeepsTheCursor) {
    Start({path});
    Ledger::Ledger& grid = *window->Grid();
    prompts.ExpectMessage();
    TypeCats12();
    QTest::keyClicks(Editor(), Q("-11"));
    QTest::keyClick(Editor(), Qt::Key_Tab);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, Q("Warning"));
    EXPECT_EQ(grid.CellField(), 12);
    EXPECT_TRUE(grid.Editing());

    QTest::keyClick(Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Editor(), Q("12-9"));
    QTest::keyClick(Editor(), Qt::Key_Tab);
    EXPECT_EQ(StoredRecords(), "1|Cats/|12-19\n");
    EXPECT_EQ(tips.Captions, QStringList{Q("Expanded Page Range")});
}

// A "see" reference typed for a heading that already has locators shows the tip.
TEST_F(GridRowsWindowTest, SeeOnAHeadingWithLocatorsShowsTheTip) {
    Start({path});
    TypeCats12();
    QTest::keyClick(Editor(), Qt::Key_Down);
    TypeCats12();
    QTest::keyClick(Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Editor(), Q("see Felines"));
    QTest::keyClick(Editor(), Qt::Key_Down);
    EXPECT_EQ(tips.Captions, QStringList{Q("Invalid Cross-reference")});
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n2|Cats/|see Felines\n");
}

// A "see" reference in any letter case is no locator of its own heading. Typed as Main, Tab, Sub1,
// Tab, the reference, Down: a heading alone, or with only a "see" reference besides, takes it
// without the tip, and the row typed next is stored whole; a heading with a locator or a
// subheading gets the tip. A "see" reference typed over the locator of a heading's only record
// passes too.
TEST_F(GridRowsWindowTest, SeeInAnyCaseIsNoLocatorOfItsOwnHeading) {
    Start({path});
    FocusGrid();
    // Types a new row at the end of the grid and leaves it with Down.
    const auto typeRow = [](const char* main, const char* sub, const char* page) {
        tests::PressKey(Qt::Key_End, Qt::ControlModifier);
        tests::PressKey(Qt::Key_Down);
        tests::PressKey(Qt::Key_Home);
        tests::TypeKeys(Q(main));
        tests::PressKey(Qt::Key_Tab);
        tests::TypeKeys(Q(sub));
        tests::PressKey(Qt::Key_Tab);
        tests::TypeKeys(Q(page));
        tests::PressKey(Qt::Key_Down);
    };
    for (const auto& [main, sub, page] : {std::tuple{"Bass", "", "12"},
                                          {"Perch", "fillets", "3"},
                                          {"Saithe", "", "See Pollock"},
                                          {"Wrasse", "", "14"}})
        typeRow(main, sub, page);
    ASSERT_EQ(StoredRecords(),
              "1|Bass/|12\n2|Perch/fillets/|3\n3|Saithe/|See Pollock\n4|Wrasse/|14\n");

    struct Case {
        const char* main;
        const char* page;
        bool tip;
    };
    const Case cases[] = {{"Pollock", "See Cod", false}, {"Ling", "see Cod", false},
                          {"Tusk", "SEE Cod", false},    {"Saithe", "See Cod", false},
                          {"Perch", "See Cod", true},    {"Bass", "See Cod", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.main) + " " + c.page);
        tips.Captions.clear();
        typeRow(c.main, "", c.page);
        EXPECT_EQ(tips.Captions, c.tip ? QStringList{Q("Invalid Cross-reference")} : QStringList{});
        // The indexer goes on typing: after the tip, back in the grid.
        if (c.tip) FocusGrid();
        typeRow("Hake", "", "4");
    }
    tips.Captions.clear();
    window->Grid()->SetRowBookmark(4);
    tests::PressKey(Qt::Key_End);
    tests::TypeKeys(Q("See Perch"));
    tests::PressKey(Qt::Key_Down);
    EXPECT_EQ(tips.Captions, QStringList{});
    EXPECT_EQ(StoredRecords(), "1|Bass/|12\n2|Perch/fillets/|3\n3|Saithe/|See Pollock\n"
                               "4|Wrasse/|See Perch\n5|Pollock/|See Cod\n6|Hake/|4\n"
                               "7|Ling/|see Cod\n8|Hake/|4\n9|Tusk/|SEE Cod\n10|Hake/|4\n"
                               "11|Saithe/|See Cod\n12|Hake/|4\n13|Perch/|See Cod\n14|Hake/|4\n"
                               "15|Bass/|See Cod\n16|Hake/|4\n");
}

// With the main heading and the page repeating, the row after "Cats 12" starts with "Cats" and
// "12".
TEST_F(GridRowsWindowTest, NewRowRepeatsTheHeadingAndPage) {
    Start({path});
    window->IndexConfig().RepeatFieldsEnable[0] = true;
    window->IndexConfig().RepeatFieldsEnablePage = true;
    TypeCats12();
    QTest::keyClick(Editor(), Qt::Key_Down);
    Ledger::Ledger& grid = *window->Grid();
    ASSERT_TRUE(grid.Appending());
    EXPECT_EQ(grid.ColValue(2).toString(), Q("Cats"));
    EXPECT_EQ(grid.ColValue(12).toString(), Q("12"));
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n");
}

} // namespace
