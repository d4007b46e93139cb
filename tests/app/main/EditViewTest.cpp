// The main window's answers to the formatted-index pane in edit view, over a real index file
// with its undo journal: the edit commands and record changes with their undo steps, the check
// of the locators before a commit, the commit's undo group and the edit boxes' notifications.
#include "app/main/PaneSource.h"
#include "app/main/PaneWindow.h"
#include "tests/app/commands/CommandFixture.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/Translations.h"
#include "app/config/IndexSettings.h"
#include "app/data/TNP7DB.h"
#include "app/main/GridSource.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"

#include <QMap>
#include <QTest>

namespace tests {
namespace {

using namespace TarnIndex;
using Galley::gleHeadingLevel;

// The main window as the pane's answers see it: its range expansion is a table, and it notes
// the texts given to the reveal-codes bar.
class FakePaneWindow : public PaneWindow {
public:
    Galley::GalleyPane* PreviewPane() override { return pane; }
    Ledger::Ledger* Grid() override { return grid; }
    IndexSettings* Settings() override { return nullptr; }
    bool RevealCodesShown() override { return revealCodes; }
    void SetRevealCodesText(const QString& Text) override { revealed << Text; }
    QString ExpandLocatorPageRanges(const QString& Text, bool& Invalid) override {
        Invalid = invalid.contains(Text);
        return Invalid ? Text : expanded.value(Text, Text);
    }
    void CheckAttributeStatus() override {}
    void SetCaption(const QString& Caption) override { caption = Caption; }
    void HideBrowsePane() override {}

    Galley::GalleyPane* pane = nullptr;
    Ledger::Ledger* grid = nullptr;
    bool revealCodes = false;
    QStringList revealed;
    QMap<QString, QString> expanded{{"123-5", "123-125"}, {"12-15", "12-15"}};
    QStringList invalid{"15-12", "3-1"};
    QString caption;
};

// Counts the focus given back to the view in use.
class FocusViewHost : public CommandViewHost {
public:
    void SetFocusToActiveView() override { ++focused; }
    int focused = 0;
};

class EditView : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        focusHost = std::make_shared<FocusViewHost>();
        App::SetViewHost(focusHost);
        preview.SetWindow(&window);
    }

    Undo& undo() { return App::UndoObject(); }

    FakePaneWindow window;
    std::shared_ptr<FocusViewHost> focusHost;
    MainPaneHost preview{PaneRole::Preview};
    MainPaneHost browse{PaneRole::BrowsePane};
};

// Each action runs its heading command as one undoable action and gives the focus back; the
// answer's record is the command's, except where the action keeps the pane's.
TEST_F(EditView, EditActionsAreOneUndoableActionEach) {
    const auto r = Records({"cats | 12", "cats / diseases | 15", "dogs | see also cats"});
    Services().AutoCompleteAdd = [](const QString&, const QString&) {};
    struct Case {
        Galley::gleEditCommands action;
        int record;
        qint32 level;
        const char* text;
        bool changes;
        bool keepsNewRecNo;
        const char* undo; // what Undo then offers, for a change
    } cases[] = {
        {Galley::gecRename, 1, 1, "illnesses", true, false, "Undo Rename Heading"},
        {Galley::gecToggleSeeSeeAlso, 2, 0, "", true, false, "Undo Toggle See/See Also"},
        {Galley::gecDuplicate, 2, 0, "", true, false, "Undo Duplicate Heading"},
        {Galley::gecCopyHeading, 1, 1, "", false, true, nullptr},
        // A main heading cannot be promoted: a beep and nothing else.
        {Galley::gecPromote, 0, 0, "", false, true, nullptr},
        // The index's deepest level has no subheadings to remove.
        {Galley::gecRemoveSubsKeepLocators, 1, 3, "", false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.action));
        gleHeadingLevel level = gleHeadingLevel(c.level);
        qint32 newRecNo = -7;
        bool duplicate = false, group = false;
        const int focusBefore = focusHost->focused;
        CheckUndo(
            *db, QStringLiteral("action %1").arg(c.action),
            [&] {
                preview.CMDDoEdit(c.action, r[size_t(c.record)], level, newRecNo, -1, 0,
                                  QString::fromUtf8(c.text), duplicate, group);
            },
            c.changes);
        EXPECT_EQ(newRecNo == -7, c.keepsNewRecNo);
        EXPECT_EQ(focusHost->focused, focusBefore + 1);
        if (c.undo) EXPECT_EQ(undo().NextUndoActionDescription(), QString::fromUtf8(c.undo));
    }
}

// A new heading is "<Edit Me>" without a locator, at the main level, at the current heading's
// level or one below it, under the current record's upper levels, whatever label and locators
// the pane passes; any other action adds nothing.
TEST_F(EditView, NewHeadingsAreEditMePlaceholders) {
    const auto r = Records({"Whales / anatomy / fins | 12"});
    struct Case {
        Galley::gleAddNewAction action;
        const char* added;
    } cases[] = {
        {Galley::ganNewMain, "<Edit Me>"},
        {Galley::ganNewSameLevel, "Whales / anatomy / <Edit Me>"},
        {Galley::ganNewChild, "Whales / anatomy / fins / <Edit Me>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.action));
        gleHeadingLevel level = gleHeadingLevel(2);
        qint32 newRecNo = 0;
        auto action = c.action;
        CheckUndo(*db, "new", [&] {
            preview.CMDAddNew(r[0], newRecNo, action, level, QStringLiteral("label"),
                              QStringLiteral("99"));
        });
        EXPECT_EQ(Text(newRecNo), QString::fromUtf8(c.added));
    }

    gleHeadingLevel level = gleHeadingLevel(2);
    auto other = Galley::gleAddNewAction(7);
    qint32 newRecNo = -1;
    CheckUndo(
        *db, "other", [&] { preview.CMDAddNew(r[0], newRecNo, other, level, {}, {}); }, false);
    EXPECT_EQ(newRecNo, -1);
}

// The heading's records, its label and its locators are answered through the heading commands.
TEST_F(EditView, SelectionLabelAndLocatorAnswers) {
    const auto r = Records({"cats | 12", "cats / diseases | 15", "dogs | 3"});
    std::vector<qint32> selected;
    preview.CMDSelectHeading(r[0], Galley::hlMainLevel, selected);
    EXPECT_EQ(selected, (std::vector<qint32>{r[0], r[1]}));

    qint32 newRecNo = 0;
    qint16 label = 2;
    CheckUndo(*db, "label",
              [&] { preview.CMDToggleLabel(r[2], Galley::hlMainLevel, newRecNo, label); });
    EXPECT_EQ(newRecNo, r[2]);
    ASSERT_TRUE(Grid().FindRecord(r[2]));
    EXPECT_EQ(Grid().LabelID(), 2);

    newRecNo = 0;
    CheckUndo(*db, "locators",
              [&] { preview.CMDRemoveAllLocators(r[0], Galley::hlMainLevel, newRecNo); });
    EXPECT_NE(newRecNo, 0);
    // The records of the heading that carry locators go; its subheading stays.
    EXPECT_EQ(All(), (QStringList{"cats / diseases | 15", "dogs | 3"}));
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Remove all locators"));
}

// Both panes translate heading and locator texts through the index's translation table.
TEST_F(EditView, BothPanesTranslateHeadingsAndLocators) {
    Translations& table = App::TranslationsObj();
    ASSERT_TRUE(table.Initialize(path));
    table.AddNew(QStringLiteral("~e"), QStringLiteral("é"), true, false, false);
    table.AddNew(QStringLiteral("[p]"), QStringLiteral("pp."), false, true, false);
    for (MainPaneHost* host : {&preview, &browse}) {
        QString heading = QStringLiteral("caf~e [p]"), locator = heading;
        host->CMDApplyEntryTranslations(heading, false);
        host->CMDApplyLocatorTranslations(locator, false);
        EXPECT_EQ(heading, QStringLiteral("café [p]"));
        EXPECT_EQ(locator, QStringLiteral("caf~e pp."));
    }
    table.CloseDataSource();
}

// The three record changes of a commit are one undo step each on the "Preview" view.
TEST_F(EditView, RecordChangesAreUndoSteps) {
    const auto r = Records({"cats | 12", "dogs | 3"});
    focusHost->paneRecord = r[0];
    QString entry = QStringLiteral("cats\t"), page = QStringLiteral("14");
    qint32 added = 0;
    CheckUndo(*db, "add", [&] { preview.DBAddEntry(entry, page, added); });
    EXPECT_EQ(Text(added), QStringLiteral("cats | 14"));
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Add Entry (Edit View)"));

    qint32 record = r[1];
    QString value = QStringLiteral("4");
    CheckUndo(*db, "edit", [&] { preview.DBEditPageField(record, value); });
    EXPECT_EQ(Text(r[1]), QStringLiteral("dogs | 4"));
    CheckUndo(*db, "delete", [&] { preview.DBDeleteRecord(record); });
    EXPECT_EQ(Text(r[1]), QString());

    // A record that is gone: the deletion writes no step; the page edit a step that changes
    // nothing, after the journal's notice that the record is not there.
    const QStringList before = All();
    const qint32 stepBefore = undo().CurrentStep();
    preview.DBDeleteRecord(record);
    EXPECT_EQ(undo().CurrentStep(), stepBefore);
    prompts.ExpectMessage();
    preview.DBEditPageField(record, value);
    EXPECT_NE(undo().CurrentStep(), stepBefore);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Edit Page Field"));
    EXPECT_EQ(All(), before);

    // The browse pane changes no record.
    qint32 none = 0;
    browse.DBAddEntry(entry, page, none);
    EXPECT_EQ(none, 0);
}

// The heading's own locator-less records go when it has subheadings, in one step that Undo
// takes back whole, labels included. They are found by their exact heading: a heading that
// differs only in letter case (which SQL does not tell apart) keeps its records and its label.
TEST_F(EditView, LocatorlessRecordsOfAHeadingWithSubheadingsGoInOneStep) {
    const auto r = Records({"O'BRIEN", "O'Brien", "O'Brien", "O'Brien | 12",
                            "O'Brien / letters | 4", "Jones | 3", "Jones / diaries | 8", "Ames"});
    for (qint32 record : {r[0], r[1]}) {
        ASSERT_TRUE(Grid().FindRecord(record));
        Grid().SetLabelID(3);
    }
    struct Case {
        const char* name;
        int record;
        bool deletes;
    } cases[] = {
        {"locators", 5, false},
        {"no subheadings", 7, false},
        {"subheadings", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qint32 recNo = r[size_t(c.record)];
        gleHeadingLevel level = Galley::hlMainLevel;
        qint32 newRecNo = 0;
        const QStringList before = All();
        CheckUndo(
            *db, QString::fromUtf8(c.name),
            [&] {
                preview.CMDDeleteHeadingWithNoLocatorsIfItHasChildHeadings(recNo, level, newRecNo);
            },
            c.deletes);
        if (!c.deletes) {
            EXPECT_EQ(newRecNo, recNo);
            EXPECT_EQ(All(), before);
        }
    }
    // CheckUndo ends on Redo: the deletion stands.
    EXPECT_EQ(All(), (QStringList{"Ames", "Jones | 3", "Jones / diaries | 8", "O'BRIEN",
                                  "O'Brien | 12", "O'Brien / letters | 4"}));
    ASSERT_TRUE(Grid().FindRecord(r[0]));
    EXPECT_EQ(Grid().LabelID(), 3);
    undo().Undo_();
    ASSERT_TRUE(Grid().FindRecord(r[1]));
    EXPECT_EQ(Grid().LabelID(), 3);
    EXPECT_EQ(Text(r[2]), QStringLiteral("O'Brien"));
}

// The locators are checked item by item before a commit.
TEST_F(EditView, ReversedPageRangesStopTheCommit) {
    struct Case {
        const char* name;
        const char* locators;
        const char* answer;
        const char* quoted; // the item the warning quotes; none when the commit goes on
    } cases[] = {
        {"reformed", "123-5, 20", "123-125, 20", nullptr},
        {"unchanged", "12-15,20", "12-15,20", nullptr},
        {"spaces kept", "5 , 6", "5 , 6", nullptr},
        {"empty", "", "", nullptr},
        {"reversed", "15-12", "15-12", "15-12"},
        {"after a cross-reference", "see Smith, 3-1", "see Smith, 3-1", "3-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.quoted) prompts.ExpectMessage();
        const size_t shown = prompts.Messages().size();
        QString heading, locators = QString::fromUtf8(c.locators), xrefs;
        bool cancel = false;
        preview.CheckForErrors(heading, locators, xrefs, cancel);
        EXPECT_EQ(locators, QString::fromUtf8(c.answer));
        EXPECT_EQ(cancel, c.quoted != nullptr);
        if (!c.quoted) continue;
        ASSERT_EQ(prompts.Messages().size(), shown + 1);
        const platform::MessageRequest& box = prompts.Messages().back();
        EXPECT_EQ(box.prompt, QStringLiteral("In the page number '%1', the second page in the "
                                             "page range is less than the first page. You must "
                                             "correct this error before continuing.")
                                  .arg(QString::fromUtf8(c.quoted)));
        EXPECT_EQ(box.title, QStringLiteral("Warning"));
        EXPECT_EQ(box.buttons, int(platform::vbExclamation));
        EXPECT_EQ(focusHost->focused, 1);
        focusHost->focused = 0;
    }
}

// The commit's record changes are one undoable action "Edit Entry"; a commit that changed no
// record leaves none.
TEST_F(EditView, ACommitIsOneUndoableAction) {
    const auto r = Records({"cats | 12", "dogs | 3"});
    const QStringList before = All();
    const qint32 stepBefore = undo().CurrentStep();
    preview.BeforeCommitEdits();
    preview.AfterCommitEdits();
    EXPECT_EQ(undo().CurrentStep(), stepBefore);
    EXPECT_EQ(undo().GroupDepth(), 0);

    preview.BeforeCommitEdits();
    qint32 record = r[0];
    QString value = QStringLiteral("13");
    preview.DBEditPageField(record, value);
    QString entry = QStringLiteral("cats\t"), page = QStringLiteral("20");
    qint32 added = 0;
    preview.DBAddEntry(entry, page, added);
    preview.AfterCommitEdits();
    EXPECT_EQ(undo().GroupDepth(), 0);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Edit Entry"));
    undo().Undo_();
    EXPECT_EQ(All(), before);
}

// The edit boxes: the reveal-codes bar follows the box entered while it is shown and the heading
// as it changes; leaving a box expands a trailing acronym when the service is there.
TEST_F(EditView, EditBoxNotifications) {
    QString text = QStringLiteral("cats NASA");
    preview.EnterHeadingTextbox(text);
    EXPECT_TRUE(window.revealed.isEmpty());
    preview.HeadingTextChanged(text);
    window.revealCodes = true;
    preview.EnterPageTextbox(text);
    EXPECT_EQ(window.revealed, QStringList({text, text}));

    preview.ExitHeadingTextbox(text);
    EXPECT_EQ(text, QStringLiteral("cats NASA"));
    Services().ExpandTrailingAcronym = [](const QString& t) {
        return t.endsWith(QLatin1String("NASA"))
                   ? t.chopped(4) + QStringLiteral("National Aeronautics and Space Administration")
                   : t;
    };
    for (auto exit : {&MainPaneHost::ExitHeadingTextbox, &MainPaneHost::ExitPageTextbox,
                      &MainPaneHost::ExitXrefTextbox}) {
        QString typed = QStringLiteral("see NASA");
        (preview.*exit)(typed);
        EXPECT_EQ(typed, QStringLiteral("see National Aeronautics and Space Administration"));
    }
}

// The pane beside the grid, in data-entry view, with the grid of the main window over the index.
class PaneFollowing : public EditView {
protected:
    void SetUp() override {
        EditView::SetUp();
        grid = std::make_unique<Ledger::Ledger>();
        gridHost = std::make_unique<MainGridHost>(*grid, settings);
        grid->SetHost(gridHost.get());
        grid->resize(800, 300);
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        pane.SetMode(Galley::vmSlave);
        window.pane = &pane;
        window.grid = grid.get();
        FollowFlags() = {};
        App::AutoCompleteObj().Disable();
    }
    void TearDown() override {
        FollowFlags() = {};
        App::AutoCompleteObj().Disable();
        gridHost.reset();
        grid.reset();
        EditView::TearDown();
    }

    IndexSettings settings;
    Galley::GalleyPane pane;
    std::unique_ptr<Ledger::Ledger> grid;
    std::unique_ptr<MainGridHost> gridHost;
};

// The grid follows the pane's current line to its record and the field of its level, unless the
// move is the echo of the grid's own or the grid is moving quickly.
TEST_F(PaneFollowing, GridFollowsThePanesCurrentRecord) {
    const auto r = Records({"Whales / anatomy / fins | 12", "Apes | 3"});
    grid->InitFromUserDB();
    struct Case {
        const char* name;
        qint32 recNo;
        qint32 level;
        qint32 dbLevel;
        PaneFollowFlags flags;
        bool completion; // auto-completion is switched on
        int field;       // the grid's field afterwards; 0: the grid stays where it was
    } cases[] = {
        {"no record", -1, 0, Galley::hlUnknownLevel, {}, false, 0},
        {"quick move", r[0], 0, Galley::hlUnknownLevel, {false, false, true}, true, 0},
        {"echo of the grid", r[0], 0, Galley::hlUnknownLevel, {true, false, false}, true, 0},
        {"heading level", r[0], 2, Galley::hlUnknownLevel, {}, true, 4},
        {"locator line", r[0], 2, Galley::hlPageLevel, {}, true, 12},
        {"line level", r[0], 0, 1, {}, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetRowBookmark(r[1]);
        grid->MoveMarqueeToField(2);
        App::AutoCompleteObj().Disable();
        FollowFlags() = c.flags;
        qint32 recNo = c.recNo;
        auto level = gleHeadingLevel(c.level);
        auto dbLevel = gleHeadingLevel(c.dbLevel);
        preview.NewCurrentRec(recNo, level, dbLevel);
        EXPECT_EQ(App::AutoCompleteObj().Active(), c.completion);
        EXPECT_EQ(grid->RowBookmark(), c.field ? r[0] : r[1]);
        EXPECT_EQ(grid->FieldNo(), c.field ? c.field : 2);
        EXPECT_FALSE(FollowFlags().PaneMovedByGrid);
        EXPECT_EQ(FollowFlags().GridMovedByPane, c.field != 0);
    }
}

// The main window hears the pane's current line through the pane's signal.
TEST_F(PaneFollowing, ThePanesSignalsReachTheAnswers) {
    const auto r = Records({"Whales / anatomy / fins | 12", "Apes | 3"});
    grid->InitFromUserDB();
    grid->SetRowBookmark(r[1]);
    preview.ConnectSignals(pane);
    emit pane.NewCurrentRec(r[0], Galley::hlPageLevel, Galley::hlUnknownLevel);
    EXPECT_EQ(grid->RowBookmark(), r[0]);
    EXPECT_EQ(grid->FieldNo(), 12);
}

// With absolute positioning the caption shows the heading under the dragged scroll box, and the
// drag's end moves the view there; without it neither happens.
TEST_F(PaneFollowing, DraggingTheScrollBoxWithAbsolutePositioning) {
    Records({"Apes | 3", "Smith / letters | 4", "Zebras | 9"});
    auto& prefs = ProgramPreferences();
    for (bool absolute : {false, true}) {
        SCOPED_TRACE(absolute);
        prefs.AbsolutePositioning = absolute;
        window.caption = QStringLiteral("before");
        preview.Scrolling(1, QStringLiteral("Smith\tletters\t"));
        EXPECT_EQ(window.caption,
                  absolute ? QStringLiteral("Smith, letters") : QStringLiteral("before"));
        db->PreviewRS()->MoveFirst();
        preview.NewScrollValue(2);
        EXPECT_EQ(db->PreviewRS()->AbsolutePosition(), absolute ? 2 : 0);
    }
    prefs.AbsolutePositioning = false;
}

} // namespace
} // namespace tests
