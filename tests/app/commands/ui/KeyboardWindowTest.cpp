// The keyboard handler, the typing aids and the command menus' state through the real main
// window over an index file, with keys typed as an indexer types them.
#include "app/commands/CommandServices.h"
#include "app/commands/ui/EditMenu.h"
#include "app/commands/ui/EditMenuState.h"
#include "app/commands/ui/FormatMenu.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/commands/ui/UtilitiesMenu.h"
#include "app/main/BrowsePane.h"
#include "app/main/CommandDispatch.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"

#include <QSignalSpy>

namespace {

using TarnIndex::LevelCommandStates;
using TarnIndex::ToolStates;

class KeyboardWindow : public MainWindowFixture {
protected:
    void TearDown() override {
        TarnIndex::ProgramPreferences().AssignCtrlAToAddNew = false;
        TarnIndex::ProgramPreferences().AssignCtrlPToDupSwap = false;
        MainWindowFixture::TearDown();
    }
    // Starts the window on an index of the records with the grid focused on record 1.
    void StartOn(std::initializer_list<std::pair<const char*, const char*>> records) {
        AddRecords(records);
        Start({path});
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid().SetRowBookmark(1);
        grid().picGrid()->setFocus();
        QApplication::processEvents();
    }
    Ledger::Ledger& grid() { return *window->Grid(); }
    platform::CommandBars& bars() { return *window->Toolbars(); }
    QStringList Keys(const char* tool) {
        return bars().ToolByName(QString::fromLatin1(tool)).Shortcuts();
    }
};

// The page keys of data-entry view step the current row's page.
TEST_F(KeyboardWindow, PageKeysStepTheCurrentRowsLocator) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* stored;
    };
    const Case cases[] = {
        {Qt::Key_Period, Qt::ControlModifier, "1|Cats/|13\n"},
        {Qt::Key_Comma, Qt::ControlModifier, "1|Cats/|12\n"},
        {Qt::Key_Period, Qt::AltModifier, "1|Cats/|12-13\n"},
        {Qt::Key_Comma, Qt::AltModifier, "1|Cats/|12\n"},
    };
    StartOn({{"Cats", "12"}});
    for (const Case& c : cases) {
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        grid().CommitAll();
        QTest::qWait(20); // the key's writes reach the disk once the event loop runs
        EXPECT_EQ(StoredRecords(), c.stored)
            << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

// In edit view the pane takes Ctrl+"." and no page is stepped.
TEST_F(KeyboardWindow, CtrlFullStopInEditViewStepsNoPage) {
    StartOn({{"Cats", "12"}});
    window->Preview()->SetMode(Galley::vmMaster);
    window->Preview()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n");
}

// The backslash key ends the cell's edit keeping the typed formatting, and moves down a row.
TEST_F(KeyboardWindow, BackslashKeepsTheCellsFormattingAndMovesDown) {
    StartOn({{"Cats", "12"}, {"Dogs", "9"}});
    grid().SetColumnOrder(
        QStringLiteral("2;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
    grid().SetVisibleColumns(QStringLiteral("0;-1;0;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"));
    grid().SetRowBookmark(1);
    grid().FirstCell();
    QTest::keyClicks(grid().picGrid(), QStringLiteral("B"));
    TarnTextbox::TarnTextbox* box = grid().EditBox();
    ASSERT_TRUE(grid().Editing());
    QTest::keyClicks(&box->CurrentRichTextBox(), QStringLiteral("ird"));
    box->SetSelStart(0);
    box->SetSelLength(4);
    box->SetSelItalic(true);
    box->SetSelLength(0);
    QTest::keyClick(&box->CurrentRichTextBox(), Qt::Key_Backslash);
    EXPECT_FALSE(grid().Editing());
    EXPECT_EQ(grid().RowBookmark(), 2);
    EXPECT_EQ(StoredRecords(), "1|/i1Bird/i0/|12\n2|Dogs/|9\n");
}

// The default keys of the view go to the Edit menu's tools; the preference moves Ctrl+A and
// Ctrl+Insert between Select All and Append New, and each key then runs its one tool.
TEST_F(KeyboardWindow, ShortcutsFollowTheViewAndTheKeyPreferences) {
    StartOn({{"Cats", "12"}});
    bars().ToolByName(QStringLiteral("miPromote")).SetShortcuts({QStringLiteral("Control+J")});
    TarnIndex::Application::UpdateEditMenu();
    EXPECT_EQ(Keys("miPromote"), QStringList{"F5"}); // a user's key is replaced
    EXPECT_EQ(Keys("miSelectHeading"), QStringList{"F8"});
    EXPECT_EQ(Keys("miDuplicateAndSwap"), QStringList{"Ctrl+F4"});
    EXPECT_EQ(Keys("miSelectAll"), QStringList{"Ctrl+A"});
    EXPECT_EQ(Keys("miAppendNew"), QStringList{"Ctrl+Ins"});
    EXPECT_FALSE(bars().ToolByName(QStringLiteral("miNewHeading")).Visible());
    EXPECT_TRUE(bars().ToolByName(QStringLiteral("miSelectAll")).Visible());

    TarnIndex::ProgramPreferences().AssignCtrlAToAddNew = true;
    TarnIndex::ProgramPreferences().AssignCtrlPToDupSwap = true;
    TarnIndex::Application::UpdateEditMenu();
    EXPECT_EQ(Keys("miSelectAll"), QStringList{"Ctrl+Ins"});
    EXPECT_EQ(Keys("miAppendNew"), QStringList{"Ctrl+A"});
    EXPECT_EQ(Keys("miDuplicateAndSwap"), QStringList{"Ctrl+P"});

    // Each key reaches one tool: the control's click, before any control sees the key.
    QSignalSpy clicks(&bars(), &platform::CommandBars::ToolClick);
    TarnIndex::DispatchTable& table = TarnIndex::TheDispatchTable();
    const TarnIndex::CommandSlot selectAll = table.Find(QStringLiteral("miSelectAll"))->Slot;
    const TarnIndex::CommandSlot appendNew = table.Find(QStringLiteral("miAppendNew"))->Slot;
    QStringList ran;
    table.SetCommand(QStringLiteral("EditMenu"), QStringLiteral("SelectAll"),
                     [&](const TarnIndex::CommandArguments&) { ran << "SelectAll"; });
    table.SetCommand(QStringLiteral("EditMenu"), QStringLiteral("AppendNew"),
                     [&](const TarnIndex::CommandArguments&) { ran << "AppendNew"; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ControlModifier);
    table.SetCommand(QStringLiteral("EditMenu"), QStringLiteral("SelectAll"), selectAll);
    table.SetCommand(QStringLiteral("EditMenu"), QStringLiteral("AppendNew"), appendNew);
    EXPECT_EQ(ran, QStringList({"AppendNew", "SelectAll"}));
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks.at(0).at(0).toString(), QStringLiteral("miAppendNew"));

    // Edit view: the new-heading keys, the Select tools hidden, their keys kept.
    window->Preview()->SetMode(Galley::vmMaster);
    TarnIndex::Application::UpdateEditMenu();
    EXPECT_EQ(Keys("miNewHeading"), QStringList{"Ctrl+N"});
    EXPECT_EQ(Keys("miNewSubheading"), QStringList{"Ctrl+Shift+N"});
    EXPECT_EQ(Keys("miSelectHeading"), QStringList{"F8"});
    EXPECT_FALSE(bars().ToolByName(QStringLiteral("miSelectAll")).Visible());
    EXPECT_TRUE(bars().ToolByName(QStringLiteral("miNewHeading")).Visible());
    EXPECT_TRUE(bars().ToolByName(QStringLiteral("miDuplicateAndSwap")).Visible());
}

TEST(EditMenuShortcutsTest, EachViewGivesItsColumnAndTheOtherToolsKeepTheirKeys) {
    const auto keyOf = [](const TarnIndex::ToolKeys& keys, const char* tool) {
        for (const auto& [name, key] : keys)
            if (name == QLatin1String(tool)) return key;
        return QStringLiteral("keeps");
    };
    const TarnIndex::ToolKeys edit = TarnIndex::EditShortcuts(0, false, false);
    const TarnIndex::ToolKeys entry = TarnIndex::EditShortcuts(1, false, true);
    EXPECT_EQ(keyOf(edit, "miNewHeading"), QStringLiteral("Control+N"));
    EXPECT_EQ(keyOf(entry, "miNewHeading"), QStringLiteral("keeps"));
    EXPECT_EQ(keyOf(edit, "miSelectEntry"), QStringLiteral("keeps"));
    EXPECT_EQ(keyOf(entry, "miSelectEntry"), QStringLiteral("F9"));
    EXPECT_EQ(keyOf(edit, "miDuplicateAndSwap"), QStringLiteral("keeps"));
    EXPECT_EQ(keyOf(entry, "miDuplicateAndSwap"), QStringLiteral("Control+P"));
    EXPECT_EQ(keyOf(edit, "miNewChildTakeLocator"), QStringLiteral("Alt+Control+H"));
    EXPECT_EQ(keyOf(entry, "miShiftRight"), QStringLiteral("F12"));
    EXPECT_EQ(keyOf(entry, "miDuplicateHeading"), QStringLiteral("Control+F8"));
    // Every key is given to one tool only.
    for (const TarnIndex::ToolKeys& keys : {edit, entry}) {
        QStringList seen;
        for (const auto& pair : keys) {
            EXPECT_FALSE(seen.contains(pair.second)) << pair.second.toStdString();
            seen << pair.second;
        }
    }
}

// The level tools over view, level, marks and the index's subheading levels (here 2).
TEST(LevelCommandsTest, FollowTheViewTheLevelAndTheMarks) {
    struct Case {
        const char* name;
        int mode;
        int level;
        bool marked;
        const char* enabled;  // tools set enabled
        const char* disabled; // tools set disabled; every other tool keeps its state
    };
    const Case cases[] = {
        {"EditMain", 0, 0, false, "Swap Demote ShiftRight NewSubheading",
         "Promote Combine ShiftLeft ShiftLeftToMain"},
        {"EditDeepest", 0, 2, false, "Swap Promote Combine ShiftLeft ShiftLeftToMain",
         "Demote ShiftRight NewSubheading"},
        {"EditPageLine", 0, -1, false,
         "Swap Promote Demote Combine ShiftRight ShiftLeft ShiftLeftToMain NewSubheading", ""},
        {"EntryPageColumn", 1, -1, false, "",
         "Swap Promote Demote Combine ShiftRight ShiftLeft ShiftLeftToMain"},
        {"EntryPageColumnMarked", 1, -1, true,
         "Swap Promote Demote Combine ShiftRight ShiftLeft ShiftLeftToMain", ""},
        {"EntryMain", 1, 0, false, "Swap Promote Demote Combine ShiftRight",
         "ShiftLeft ShiftLeftToMain"},
        {"EntryDeepest", 1, 2, false, "Swap Promote Combine ShiftLeft ShiftLeftToMain",
         "Demote ShiftRight"},
        {"EntrySub1", 1, 1, false,
         "Swap Promote Demote Combine ShiftRight ShiftLeft ShiftLeftToMain", ""},
        {"BrowseMarked", 2, 1, true, "", ""},
        {"BrowseNoLevel", 2, -1, false, "",
         "Swap Promote Demote Combine ShiftRight ShiftLeft ShiftLeftToMain"},
    };
    for (const Case& c : cases) {
        QStringList enabled, disabled;
        for (const auto& [tool, state] : LevelCommandStates(c.mode, c.level, c.marked, 2)) {
            if (state) (*state ? enabled : disabled) << tool.mid(2);
        }
        enabled.sort();
        disabled.sort();
        QStringList wantEnabled = QString::fromLatin1(c.enabled).split(u' ', Qt::SkipEmptyParts);
        QStringList wantDisabled = QString::fromLatin1(c.disabled).split(u' ', Qt::SkipEmptyParts);
        wantEnabled.sort();
        wantDisabled.sort();
        EXPECT_EQ(enabled, wantEnabled) << c.name;
        EXPECT_EQ(disabled, wantDisabled) << c.name;
    }
    // The Sub7 column and the record-number column count as no level.
    EXPECT_EQ(TarnIndex::CurrentMenuLevel(1, 0, 9), -1);
    EXPECT_EQ(TarnIndex::CurrentMenuLevel(1, 0, 1), -1);
    EXPECT_EQ(TarnIndex::CurrentMenuLevel(1, 0, 8), 6);
    EXPECT_EQ(TarnIndex::CurrentMenuLevel(0, 3, 12), 3);
}

// Disable and Enable nest: two of each leave every tool of each band as it was, and the menu's
// title comes back with the last Enable only.
TEST_F(KeyboardWindow, DisableAndEnableNest) {
    StartOn({{"Cats", "12"}});
    struct Menu {
        const char* band;
        const char* title;
        std::function<void()> disable, enable;
    };
    const Menu menus[] = {
        {"EditBand", "miEdit", [] { TarnIndex::EditMenuObj().Disable(); },
         [] { TarnIndex::EditMenuObj().Enable(); }},
        {"UtilitiesBand", "miUtilities", [] { TarnIndex::UtilitiesMenuObj().Disable(); },
         [] { TarnIndex::UtilitiesMenuObj().Enable(); }},
        {"FormatBand", "miFormat", [] { TarnIndex::FormatMenuObj().Disable(); },
         [] { TarnIndex::FormatMenuObj().Enable(); }},
        {"ToolsBand", "miTools", [] { TarnIndex::ToolsMenuObj().Disable(); },
         [] { TarnIndex::ToolsMenuObj().Enable(); }},
    };
    for (const Menu& menu : menus) {
        platform::Band& band = bars().BandByName(QString::fromLatin1(menu.band));
        platform::Tool& title = *bars()
                                     .BandByName(QStringLiteral("MainMenu"))
                                     .FindTool(QString::fromLatin1(menu.title));
        band.ToolAt(0).SetEnabled(false);
        std::vector<bool> before;
        for (int i = 0; i < band.Count(); ++i)
            before.push_back(band.ToolAt(i).Enabled());
        menu.enable(); // an Enable without a Disable changes nothing
        EXPECT_FALSE(band.ToolAt(0).Enabled()) << menu.band;
        menu.disable();
        menu.disable();
        menu.enable();
        EXPECT_FALSE(title.Enabled()) << menu.band;
        EXPECT_FALSE(band.ToolAt(1).Enabled()) << menu.band;
        menu.enable();
        EXPECT_TRUE(title.Enabled()) << menu.band;
        for (int i = 0; i < band.Count(); ++i)
            EXPECT_EQ(band.ToolAt(i).Enabled(), before[size_t(i)]) << menu.band << " " << i;
    }
}

TEST_F(KeyboardWindow, UtilitiesFormatAndToolsMenusFollowTheirState) {
    StartOn({{"Cats", "12"}, {"Dogs", "9"}});
    platform::Tool& consume = *bars()
                                   .BandByName(QStringLiteral("UtilitiesBand"))
                                   .FindTool(QStringLiteral("miConsumeSubs"));
    platform::Tool& takeLocator = *bars()
                                       .BandByName(QStringLiteral("UtilitiesBand"))
                                       .FindTool(QStringLiteral("miNewChildTakeLocator"));
    TarnIndex::UtilitiesMenuObj().UpdateMenus();
    EXPECT_TRUE(consume.Enabled());
    grid().SelectedRecs_Add(1);
    bars()
        .BandByName(QStringLiteral("ViewBand"))
        .FindTool(QStringLiteral("miPageOrdered"))
        ->SetChecked(true);
    TarnIndex::UtilitiesMenuObj().UpdateMenus();
    EXPECT_FALSE(consume.Enabled());
    EXPECT_FALSE(takeLocator.Enabled());

    TarnIndex::ProgramPreferences().GenerateStrikethruAsSmallCaps = true;
    TarnIndex::FormatMenuObj().UpdateMenus();
    TarnIndex::ProgramPreferences().GenerateStrikethruAsSmallCaps = false;
    EXPECT_EQ(bars()
                  .BandByName(QStringLiteral("FormatBand"))
                  .FindTool(QStringLiteral("miStrikethru"))
                  ->Caption(),
              QStringLiteral("Stri&keout (Prints as Small Caps)"));
    EXPECT_TRUE(bars()
                    .BandByName(QStringLiteral("FormatBand"))
                    .FindTool(QStringLiteral("miAltFont1"))
                    ->Caption()
                    .startsWith(QStringLiteral("Alt Font&1 (")));

    TarnIndex::ToolsMenuObj().SetSpellChecking(true);
    TarnIndex::ToolsMenuObj().UpdateMenus();
    EXPECT_FALSE(bars()
                     .BandByName(QStringLiteral("ToolsBand"))
                     .FindTool(QStringLiteral("miSpellCheck"))
                     ->Enabled());
    TarnIndex::ToolsMenuObj().SetSpellChecking(false);
}

// Seek-as-you-type over the sorted records in edit view: each character moves the browse pane to
// the first heading at or after the seek text, ";" seeks a subheading, and a character that
// leads nowhere is taken back with a beep.
TEST_F(KeyboardWindow, IncrementalSeekFollowsTheTypedHeading) {
    StartOn({{"Apes", "1"},
             {"Smith|Jones", "2"},
             {"Smith|Adams", "3"},
             {"Smythe", "4"},
             {"Zebra", "5"}});
    window->Preview()->SetMode(Galley::vmMaster);
    TarnIndex::MainBrowse& browse = window->BrowseRoutines();
    const QString caption = window->windowTitle();
    struct Step {
        const char* typed;
        const char* seek; // the seek text afterwards
        qint32 record;    // the browse pane's current record afterwards (0: not checked)
        int takenBack;    // 1 when the character led nowhere and was taken back
    };
    const Step steps[] = {
        {"s", "s", 3, 0},     {"m", "sm", 3, 0},     {"i", "smi", 3, 0},     {"t", "smit", 3, 0},
        {"h", "smith", 3, 0}, {";", "smith;", 3, 0}, {"j", "smith;j", 0, 0}, {"\b", "smith;", 3, 0},
        {"clear", "", 3, 0},  {"z", "z", 5, 0},      {"z", "z", 5, 1},
    };
    for (const Step& step : steps) {
        const QString typed = QString::fromLatin1(step.typed);
        browse.IncrementalSeek(typed, false);
        EXPECT_EQ(TarnIndex::Application::SeekText(), QString::fromLatin1(step.seek)) << step.typed;
        if (step.record) EXPECT_EQ(window->BrowsePane()->CurBookmark(), step.record) << step.typed;
        if (QString::fromLatin1(step.typed) != QLatin1String("clear") && !step.takenBack)
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Seeking: ") + step.seek);
    }
    // "clear" left the caption; Escape restores it. Backspace on an empty seek stays empty.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Seeking: z"));
    browse.IncrementalSeek(QString(QChar(27)), false);
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_TRUE(TarnIndex::Application::SeekText().isEmpty());
    browse.IncrementalSeek(QString(QChar(8)), false);
    EXPECT_TRUE(TarnIndex::Application::SeekText().isEmpty());
    browse.HideBrowsePane();
}

// A page range is written in full for a new row; a range that runs backwards is written all the
// same and warned about; cross-references and single pages come back as they are.
TEST_F(KeyboardWindow, CheckPageRangeWritesRangesInFullAndWarnsOfBackwardRanges) {
    StartOn({{"Cats", "12"}});
    const auto& check = TarnIndex::Services().CheckPageRange;
    ASSERT_TRUE(check);
    EXPECT_EQ(check(QStringLiteral("123-25")), QStringLiteral("123-125"));
    EXPECT_EQ(check(QStringLiteral("see cats-dogs")), QStringLiteral("see cats-dogs"));
    EXPECT_EQ(check(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_TRUE(prompts.Messages().empty());
    prompts.ExpectMessage();
    EXPECT_EQ(check(QStringLiteral("25-12")), QStringLiteral("25-12"));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Warning"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
        QStringLiteral("In the page number '25-12', the second page (12) in the page range is "
                       "less than the first page (25).\r\n\r\nNOTE: If you are entering")));
}

} // namespace
