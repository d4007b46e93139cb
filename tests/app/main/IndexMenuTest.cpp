// The Index menu, the grid layout and its field-entry helpers, the configuration push to the
// views and the view positioning, over a real index file with the main window's grid host.
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/commands/ui/ConfigPush.h"
#include "app/commands/ui/GridLayout.h"
#include "app/config/IndexSettings.h"
#include "app/config/IndexV7Config.h"
#include "app/config/IndexViewHost.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/DocumentApplications.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/CommandDispatch.h"
#include "app/main/GridSource.h"
#include "app/main/MainBands.h"
#include "app/main/PaneSource.h"
#include "controls/galley/GalleyEngine.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "core/format/Sorting.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iSortingInfo.h"
#include "core/format/iStartStopCodes.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "tests/app/data/IndexFixture.h"
#include "tests/support/ArgumentRecorder.h"
#include "tests/support/RawSql.h"
#include "tests/support/Utf8Text.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTest>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace {

using namespace TarnIndex;

using tests::RawSql;

// An open index in the program's slots, with the main window's grid over it and the grid and
// the index's settings registered as the main window's views.
class IndexMenuTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        App::DB() = db;
        CreateAndOpen();
        grid = std::make_unique<Ledger::Ledger>();
        host = std::make_unique<MainGridHost>(*grid, settings);
        grid->SetHost(host.get());
        Application::Views() = {};
        Application::Views().Grid = grid.get();
        Application::Views().Settings = &settings;
        MainBands::Build(bars);
        Application::SetToolbars(&bars);
    }
    void TearDown() override {
        if (preview) preview->SetHost(nullptr);
        preview.reset();
        Application::UnsetToolbars(&bars);
        Application::Views() = {};
        host.reset();
        grid.reset();
        IndexFixture::TearDown();
        App::DB().reset();
    }

    void ShowRecords(std::initializer_list<std::pair<const char*, const char*>> list) {
        Add(list);
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
        grid->InitFromUserDB();
    }

    // The visibility of fields 1 to 11, as "1" shown and "0" hidden.
    QString Shown() const {
        QString shown;
        for (int field = 1; field <= 11; ++field)
            shown += grid->GetFields().Item(field)->Visible() ? u'1' : u'0';
        return shown;
    }

    // The formatted-index pane over the open index, registered as the main window's, with the
    // settings pushed and RTF as the output format.
    void ShowPreviewWithRtfOutput() {
        preview = std::make_unique<Galley::GalleyPane>();
        preview->SetHost(&previewSource);
        Application::Views().Preview = preview.get();
        Initializers::ApplyConfigToViews();
        preview->SetDataReady(true);
        settings.DocumentInfo().StartStopCodes()->FileExt = Q("rtf");
    }

    // Sets the sort key of the records `where` picks to "zzz" and reopens the index with the
    // records that `locked` picks refusing to be written.
    bool ReopenWithKeysOutdated(const char* where, const char* locked) {
        db->DatabaseObject()->Execute(Q("UPDATE Index_70 SET [Sort Key] = 'zzz'") + Q(where));
        db->CloseDB();
        const std::string trigger =
            std::string("CREATE TRIGGER lock BEFORE UPDATE ON Index_70 WHEN ") + locked +
            " BEGIN SELECT RAISE(ABORT, 'locked'); END;";
        RawSql(path, trigger.c_str());
        qint32 error = 0;
        return db->OpenDB(path, nullptr, error);
    }
    // A record's sort key, read straight from the file.
    QString SortKeyOf(qint32 record) {
        sqlite3* file = nullptr;
        sqlite3_open(path.toUtf8().constData(), &file);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(file, "SELECT [Sort Key] FROM Index_70 WHERE Record = ?", -1, &statement,
                           nullptr);
        sqlite3_bind_int(statement, 1, record);
        QString key = Q("<none>");
        if (sqlite3_step(statement) == SQLITE_ROW)
            key =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        sqlite3_close(file);
        return key;
    }

    IndexSettings settings;
    QMainWindow window;
    platform::CommandBars bars{&window};
    std::unique_ptr<Ledger::Ledger> grid;
    std::unique_ptr<MainGridHost> host;
    MainPaneHost previewSource{PaneRole::Preview};
    std::unique_ptr<Galley::GalleyPane> preview;
};

// ---- Grid layout

// A layout read from the grid and applied to a fresh grid over the same index brings back the
// column order, visibility, widths and row height; the record-number, creator and editor
// columns keep their measured widths and cannot be resized.
TEST_F(IndexMenuTest, SavedGridLayoutComesBackOnAFreshGrid) {
    ShowRecords({{"Bears", "4"}});
    grid->SetColumnOrder(Q("12;2;3;4;1;19;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
    grid->SetVisibleColumns(Q("-1;-1;-1;-1;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;-1;0"));
    grid->GetFields().Item(2)->SetWidth(3000);
    grid->GetFields().Item(1)->SetWidth(5000); // measured again when applied
    const qint32 defaultHeight = grid->RowHeight();
    grid->SetRowHeight(defaultHeight * 2);
    Application::SaveGridLayout(*grid, settings);
    EXPECT_FALSE(settings.ColOrder70.isEmpty());
    EXPECT_EQ(settings.RowHeight, grid->RowHeight());
    EXPECT_GT(settings.RowHeight, defaultHeight);

    Ledger::Ledger fresh;
    MainGridHost freshHost(fresh, settings);
    fresh.SetHost(&freshHost);
    fresh.InitFromUserDB();
    Application::ApplyGridLayout(fresh, settings);
    EXPECT_EQ(fresh.GetColumnOrder(), settings.ColOrder70);
    EXPECT_EQ(fresh.GetVisibleColumns(), settings.ColVisible70);
    EXPECT_EQ(fresh.RowHeight(), settings.RowHeight);
    EXPECT_EQ(fresh.GetFields().Item(2)->Width(), 3000);
    const struct {
        int field;
        const char* text;
        bool sizable;
    } fixed[] = {{1, "Record  ", false},
                 {19, "Creator  ", false},
                 {20, "Editor  ", false},
                 {17, "00/00/0000  ", true},
                 {18, "00/00/0000  ", true}};
    fresh.GetFields().Item(17)->SetAllowSizing(true);
    fresh.GetFields().Item(18)->SetAllowSizing(true);
    Application::ApplyGridLayout(fresh, settings);
    for (const auto& column : fixed) {
        SCOPED_TRACE(column.field);
        const Ledger::Field& field = *fresh.GetFields().Item(column.field);
        EXPECT_EQ(field.Width(), fresh.TextWidth(Q(column.text)));
        EXPECT_EQ(field.AllowSizing(), column.sizable);
    }
    fresh.SetHost(nullptr);
}

// An index opened for the first time has no saved layout: the columns are equalised and the
// fixed widths are not measured.
TEST_F(IndexMenuTest, IndexWithoutSavedLayoutGetsEqualColumns) {
    ShowRecords({{"Bears", "4"}});
    grid->GetFields().Item(2)->SetWidth(4000);
    grid->GetFields().Item(1)->SetWidth(4444);
    Application::ApplyGridLayout(*grid, settings);
    EXPECT_NE(grid->ColumnsAreEqualInWidth(), 0);
    EXPECT_EQ(grid->GetFields().Item(1)->Width(), 4444);
    EXPECT_TRUE(settings.ColOrder70.isEmpty());
}

// Levels 0, 3 and 6 show exactly that many subheading columns; subheadings 7 to 9 keep their
// state, and the main heading comes back when it was hidden.
TEST_F(IndexMenuTest, SubheadingColumnsFollowTheLevels) {
    ShowRecords({{"Bears", "4"}});
    grid->HideColumn(2);
    grid->HideColumn(10);
    const struct {
        int levels;
        const char* shown; // fields 1 to 11
    } cases[] = {{0, "01000000101"}, {3, "01111000101"}, {6, "01111111101"}, {1, "01100000101"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        Application::ShowSubheadingColumns(*grid, settings, c.levels);
        EXPECT_EQ(Shown(), Q(c.shown));
    }
}

// Columns changed: equal widths are kept without a question; otherwise the indexer is asked when
// Ask allows it, and only Yes equalises.
TEST_F(IndexMenuTest, ColumnWidthsAdjustAsTheIndexAndIndexerSay) {
    ShowRecords({{"Bears", "4"}});
    const auto unequal = [&] { grid->GetFields().Item(2)->SetWidth(5000); };
    const struct {
        bool keepEqual, ask;
        int answer; // 0: no question
        bool equalised;
    } cases[] = {{true, true, 0, true},
                 {true, false, 0, true},
                 {false, false, 0, false},
                 {false, true, platform::vbNo, false},
                 {false, true, platform::vbYes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keepEqual << c.ask << c.answer);
        unequal();
        settings.KeepEqualWidthCols = c.keepEqual;
        if (c.answer) prompts.ExpectMessage(c.answer);
        const size_t before = prompts.Messages().size();
        Application::AdjustColumnWidths(*grid, settings, c.ask);
        EXPECT_EQ(grid->ColumnsAreEqualInWidth() != 0, c.equalised);
        ASSERT_EQ(prompts.Messages().size(), before + (c.answer ? 1 : 0));
        if (c.answer) {
            EXPECT_EQ(prompts.Messages().back().title, Q("Column change"));
        }
    }
}

TEST(GridFieldHelpers, FieldNumbersMapToHeadingLevels) {
    const std::pair<int, qint32> cases[] = {{1, Galley::hlUnknownLevel},
                                            {2, 0},
                                            {3, 1},
                                            {11, 9},
                                            {12, Galley::hlPageLevel},
                                            {13, Galley::hlUnknownLevel},
                                            {20, Galley::hlUnknownLevel},
                                            {0, Galley::hlUnknownLevel}};
    for (const auto& [field, level] : cases)
        EXPECT_EQ(Application::FieldToHeadingLevel(field), level) << field;
}

// Automatic capitals per heading level: at the start of the text always, after a word
// delimiter unless first word only; never after a letter, never in fields past subheading 6.
TEST(GridFieldHelpers, AutoCapitalsFollowTheLevelSettings) {
    IndexSettings settings;
    settings.AutoCapsEnable = {true, true, true, true, true, true, true};
    settings.AutoCapsFirstWordOnly[1] = true;
    settings.AutoCapsEnable[2] = false;
    const struct {
        const char* text;
        int caret;
        char typed;
        int field;
        char expected;
    } cases[] = {
        {"", 0, 'b', 2, 'B'}, {"big ", 4, 'b', 2, 'B'}, {"big ", 4, 'b', 3, 'b'},
        {"", 0, 'b', 3, 'B'}, {"big", 3, 'b', 2, 'b'},  {"(", 1, 'b', 2, 'B'},
        {"", 0, 'b', 4, 'b'}, {"", 0, 'b', 9, 'b'},     {"", 0, 'b', 12, 'b'},
        {"", 0, '7', 2, '7'}, {"a-", 2, 'b', 2, 'b'},   {"a.", 2, 'b', 2, 'B'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << "|" << c.typed << " field " << c.field);
        qint16 key = c.typed;
        Application::AutoCapsKeyPress(settings, Q(c.text), c.caret, key, c.field);
        EXPECT_EQ(key, c.expected);
    }
    qint16 key = 'b';
    Application::AutoCapsKeyPress(settings, QString(QChar(0x201C)), 1, key, 2);
    EXPECT_EQ(key, 'B');
}

// ---- Index menu: resort

// Resorting rebuilds every record's keys; a record whose keys cannot be saved is passed over
// and the others are still resorted, and the indexer is told how many failed instead of the
// failure passing silently.
TEST_F(IndexMenuTest, ResortRebuildsKeysAndReportsRecordsThatFailed) {
    Add({{"Bears", "4"}, {"Cats", "5"}, {"Dogs", "6"}});
    const QString goodKey = SortKeyOf(3);
    ASSERT_TRUE(ReopenWithKeysOutdated("", "OLD.Record = 2"));

    prompts.ExpectMessage();
    EXPECT_EQ(TheIndexMenu().ResortIndex(false), 1);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, Q("Warning"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(Q("1 of 3 records could not be resorted")));
    EXPECT_EQ(SortKeyOf(3), goodKey);
    EXPECT_NE(SortKeyOf(1), Q("zzz"));
    EXPECT_EQ(SortKeyOf(2), Q("zzz"));
}

// A resort writes back only the records whose keys it changes: here every other record refuses
// to be written, and the resort still passes over none of them.
TEST_F(IndexMenuTest, ResortWritesOnlyTheRecordsWhoseKeysChange) {
    Add({{"Bears", "4"}, {"Cats", "5"}, {"Dogs", "6"}});
    const QString goodKey = SortKeyOf(1);
    ASSERT_TRUE(ReopenWithKeysOutdated(" WHERE Record = 1", "OLD.Record <> 1"));

    EXPECT_EQ(TheIndexMenu().ResortIndex(false), 0);
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(SortKeyOf(1), goodKey);
}

// A resort that succeeds says nothing; an empty index still resorts without a word; the notice
// comes first when asked for.
TEST_F(IndexMenuTest, ResortNoticeAndSilentSuccess) {
    EXPECT_EQ(TheIndexMenu().ResortIndex(false), 0);
    EXPECT_TRUE(prompts.Messages().empty());
    Add({{"Bears", "4"}});
    prompts.ExpectMessage();
    EXPECT_EQ(TheIndexMenu().ResortIndex(true), 0);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, Q("Notice"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.endsWith(Q("\r\n\r\nClick on OK to continue.")));
}

// More than one batch of 2000 records: every record is resorted across the commits.
TEST_F(IndexMenuTest, ResortCommitsInBatchesAndReachesEveryRecord) {
    TNP7Recordset& cursor = Grid();
    cursor.StartTransaction();
    for (int i = 0; i < 2001; ++i)
        cursor.AddEntry(QStringLiteral("Heading %1").arg(i), QString::number(i + 1));
    cursor.EndTransaction();
    db->DatabaseObject()->Execute(Q("UPDATE Index_70 SET [Sort Key] = 'zzz'"));
    EXPECT_EQ(TheIndexMenu().ResortIndex(false), 0);
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    EXPECT_NE(SortKeyOf(1), Q("zzz"));
    EXPECT_NE(SortKeyOf(2001), Q("zzz"));
    // Every key of the first batch moved: the rest were rewritten without the key-order index,
    // which is there again, sound and in the new order, once the resort is done.
    platform::db::Connection& link = db->Database()->Link();
    EXPECT_TRUE(link.Schema(Q("Index_70")).FindIndex(Q("Key Order")));
    auto check = link.Prepare(Q("PRAGMA integrity_check"));
    ASSERT_TRUE(check.Step());
    EXPECT_EQ(check.Column(0).toString(), Q("ok"));
    auto first = link.Prepare(
        Q("SELECT [Entry] FROM [Index_70] INDEXED BY [Index_70|Key Order] ORDER BY [Sort Key], [Page Key] "
          "LIMIT 1"));
    ASSERT_TRUE(first.Step());
    EXPECT_EQ(first.Column(0).toString(), Q("Heading 0\t"));
}

// ---- Index menu: subheading levels, sort method, generate

// Changing the subheading levels sets the index's levels, shows the grid's columns to match,
// and always resorts with the notice, even when the number did not change.
TEST_F(IndexMenuTest, SubheadingLevelsShowColumnsAndResortWithNotice) {
    ShowRecords({{"Bears|Black", "4"}});
    for (int levels : {2, 2}) {
        prompts.ExpectMessage();
        TheIndexMenu().SubheadingLevels(qint16(levels));
        EXPECT_EQ(settings.IndexInfo().SubheadingLevels(), levels);
        EXPECT_EQ(Shown(), Q("01110000111"));
        EXPECT_EQ(prompts.Messages().back().title, Q("Notice"));
    }
    EXPECT_EQ(prompts.Messages().size(), 2u);
}

// The sort-method tools change the method and its default classes, keep a given class, save the
// configuration into the index and resort without the notice.
TEST_F(IndexMenuTest, SortMethodChangeIsSavedAndResorted) {
    Add({{"Bears", "4"}});
    ShowPreviewWithRtfOutput();
    Grid().SetMaxKeySize(-1);
    settings.AutoCompleteIgnoreCase = true;
    Application::ChangeSortMethod(4, QString(), QString(), QString(), Q("#"));
    EXPECT_EQ(Grid().MaxKeySize(), preview->Engine().SortingObj().MaxKeySize());
    EXPECT_TRUE(App::AutoCompleteObj().IgnoreCase());
    App::AutoCompleteObj().SetIgnoreCase(false);
    const Galley::iSortingInfo& sorting = settings.SortingInfo();
    EXPECT_EQ(sorting.SortMethod(), 4);
    EXPECT_EQ(sorting.SpaceChars(), Q("-/\\") + QChar(0x2013) + QChar(0x2014));
    EXPECT_EQ(sorting.FullStopChars(), Q("#"));
    EXPECT_TRUE(prompts.Messages().empty());

    IndexSettings reloaded;
    IndexViewHost none;
    IndexV7Config(none, db.get()).GetIndexConfiguration(*db->DatabaseObject(), reloaded);
    EXPECT_EQ(reloaded.SortingInfo().SortMethod(), 4);
    EXPECT_EQ(reloaded.SortingInfo().FullStopChars(), Q("#"));
}

// The dispatch table runs the Index menu's tools: "Import Word Index" does nothing at all.
TEST_F(IndexMenuTest, IndexToolsReachTheirCommands) {
    DispatchTable& table = TheDispatchTable();
    for (const char* id : {"miResort", "mi0", "mi6", "miGenerate", "miEdit/Print",
                           "mImportWordIndex", "miASCII", "miWordISO"}) {
        const DispatchEntry* entry = table.Find(Q(id));
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_TRUE(bool(entry->Slot)) << id;
    }
    table.Find(Q("mImportWordIndex"))->Slot(table.Find(Q("mImportWordIndex"))->Arguments);
    EXPECT_TRUE(prompts.Messages().empty());
    table.Find(Q("miResort"))->Slot({});
    EXPECT_TRUE(prompts.Messages().empty());
}

// Generate writes the finished index beside the index file only when the index changed, and
// clears the change; Edit/Print without a word processor says so and writes nothing.
TEST_F(IndexMenuTest, GenerateWritesOnlyAChangedIndex) {
    Add({{"Bears", "4"}});
    ShowPreviewWithRtfOutput();
    const QString output = home.File(Q("Birds.rtf"));
    EXPECT_EQ(IndexMenu::OutputFilePath(), output);

    settings.IndexHasChanged = false;
    TheIndexMenu().GenerateIndex(false);
    EXPECT_FALSE(QFile::exists(output));

    settings.IndexHasChanged = true;
    TheIndexMenu().GenerateIndex(false);
    EXPECT_TRUE(QFile::exists(output));
    EXPECT_FALSE(settings.IndexHasChanged);
    EXPECT_TRUE(prompts.Messages().empty());

    ProgramPreferences().WordProcessorOpenString.clear();
    prompts.ExpectMessage();
    TheIndexMenu().EditPrint();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              Q("No word processor has been specified. Select 'Preferences' from the 'Options' "
                "menu and choose your word processor under 'Word Processor:' on the 'File "
                "Locations' tab (its command goes in 'Open Path:')."));
    EXPECT_EQ(prompts.Beeps(), 1);
}

// Edit/Print generates a changed index and opens the finished file in the word processor,
// passing its path as one argument.
TEST_F(IndexMenuTest, EditPrintOpensTheFinishedIndexInTheWordProcessor) {
    Add({{"Bears", "4"}});
    ShowPreviewWithRtfOutput();
    const QString script = home.File(Q("writer.sh"));
    const QString received = home.File(Q("received.txt"));
    tests::WriteArgumentRecorder(script, received);
    ProgramPreferences().WordProcessorOpenString = script + Q(" --view \"%1\"");
    settings.IndexHasChanged = true;
    TheIndexMenu().EditPrint();
    EXPECT_FALSE(settings.IndexHasChanged);
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(tests::ReceivedArguments(received), Q("--view|") + home.File(Q("Birds.rtf")) + u'|');
    ProgramPreferences().WordProcessorOpenString.clear();
}

// A failed generation explains itself, keeps the index marked as changed so the next Generate
// tries again, and still puts the pane back.
TEST_F(IndexMenuTest, FailedGenerationKeepsTheChangeAndExplains) {
    Add({{"Bears", "4"}});
    ShowPreviewWithRtfOutput();
    ASSERT_TRUE(QDir(home.File(Q(""))).mkpath(Q("Birds.rtf"))); // cannot be written as a file
    settings.IndexHasChanged = true;
    prompts.ExpectMessage();
    TheIndexMenu().GenerateIndex(false);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    const platform::MessageRequest& box = prompts.Messages()[0];
    EXPECT_EQ(box.title, Q("Notice"));
    const QString start = Q("The following error occurred during index generation:\r\n\r\n");
    ASSERT_TRUE(box.prompt.startsWith(start)) << box.prompt.toStdString();
    const bool permission = box.prompt.mid(start.size()).startsWith(Q("70 "));
    EXPECT_TRUE(box.prompt.endsWith(
        permission ? Q("Please close your word processor and try again.")
                   : Q("\r\n\r\nThe index may be flawed or may not have been generated at all.")));
    EXPECT_TRUE(settings.IndexHasChanged);
}

// The word processor's command gets the output file as one argument: in place of a quoted or
// bare placeholder, or appended when it has none.
TEST(IndexMenuCommands, WordProcessorGetsTheFileAsOneArgument) {
    const QString file = Q("/tmp/My Index.rtf");
    const struct {
        const char* openString;
        QStringList arguments;
    } cases[] = {
        {"writer \"%1\"", {Q("writer"), file}},
        {"writer %1", {Q("writer"), file}},
        {"writer --view", {Q("writer"), Q("--view"), file}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentCommandArguments(IndexMenu::WordProcessorCommand(Q(c.openString)), file),
                  c.arguments)
            << c.openString;
}

// Switched off, the Index menu's tools and its title are disabled; switched on, they come back
// as they were.
TEST_F(IndexMenuTest, DisableAndEnableKeepTheMenuState) {
    platform::Band& band = bars.BandByName(Q("IndexBand"));
    ASSERT_GT(band.Count(), 1);
    band.ToolAt(0).SetEnabled(false);
    band.ToolAt(1).SetEnabled(true);
    TheIndexMenu().Disable();
    for (int i = 0; i < band.Count(); ++i)
        EXPECT_FALSE(band.ToolAt(i).Enabled()) << i;
    EXPECT_FALSE(bars.BandByName(Q("MainMenu")).FindTool(Q("miIndex"))->Enabled());
    TheIndexMenu().Enable();
    EXPECT_FALSE(band.ToolAt(0).Enabled());
    EXPECT_TRUE(band.ToolAt(1).Enabled());
    EXPECT_TRUE(bars.BandByName(Q("MainMenu")).FindTool(Q("miIndex"))->Enabled());
}

// Ctrl+Enter's copy: the field of the record before the current row comes into the current
// cell; on the first row nothing is copied but the move still happens.
TEST_F(IndexMenuTest, FieldIsCopiedFromThePreviousRecord) {
    ShowRecords({{"Bears|Black", "4"}, {"Cats", "5"}});
    grid->resize(800, 300);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    grid->SetRowBookmark(2);
    Application::CopyFieldFromPreviousRecord(*grid, 3, false);
    EXPECT_EQ(grid->ColValue(3).toString(), Q("Black"));
    grid->SetRowBookmark(1);
    grid->FirstCell();
    const int before = grid->CellField();
    Application::CopyFieldFromPreviousRecord(*grid, 2, true);
    EXPECT_EQ(grid->ColValue(2).toString(), Q("Bears"));
    EXPECT_NE(grid->CellField(), before);
}

// ---- Configuration push and view positioning

// The push joins the ignored words without spaces, never expands page ranges, and gives the
// editing preferences to the formatted-index pane alone.
TEST_F(IndexMenuTest, ConfigurationPushReachesEveryView) {
    Galley::GalleyPane editPane;
    Galley::GalleyPane browse;
    Application::Views().Preview = &editPane;
    Application::Views().BrowsePane = &browse;
    ProgramSettings& program = ProgramPreferences();
    program.MustPressF2 = true;
    program.PasteTextOnly = true;
    const struct {
        QStringList words;
        const char* joined;
    } cases[] = {{{Q("the")}, "the"}, {{Q("a"), Q("an"), Q("the")}, "a,an,the"}, {{Q("")}, ""}};
    for (const auto& c : cases) {
        settings.IgnoreWordsList = c.words;
        editPane.SetExpandPageRanges(true);
        Initializers::ApplyConfigToViews();
        for (Galley::GalleyPane* pane : {&editPane, &browse}) {
            EXPECT_EQ(pane->IgnoredWordList(), Q(c.joined));
            EXPECT_FALSE(pane->ExpandPageRanges());
        }
    }
    EXPECT_TRUE(editPane.PasteTextOnly());
    EXPECT_FALSE(browse.PasteTextOnly());
    program.MustPressF2 = false;
    program.PasteTextOnly = false;
    Application::Views().Preview = nullptr;
    Application::Views().BrowsePane = nullptr;
}

// In the data-entry view a record is shown in the grid's row, on the locator column for the
// page level; with no index open the focus is left alone.
TEST_F(IndexMenuTest, RecordsAreShownInTheLeadingView) {
    ShowRecords({{"Bears", "4"}, {"Cats", "5"}});
    Galley::GalleyPane pane;
    pane.SetMode(Galley::vmSlave);
    Application::Views().Preview = &pane;
    Application::GotoRecordInViews(2, 0, Galley::hlPageLevel, false);
    EXPECT_EQ(grid->RowBookmark(), 2);
    EXPECT_EQ(grid->CellField(), 12);
    Application::GotoRecordInViews(1, 0, Galley::hlUnknownLevel, false);
    EXPECT_EQ(grid->RowBookmark(), 1);
    EXPECT_EQ(grid->CellField(), 12);
    Application::RememberCurrentRecord();
    EXPECT_EQ(Application::LastEditedRecord(), 1);
    Application::Views().Preview = nullptr;
}

TEST(ViewPositioning, DeferredMacroWaitsForItsKeys) {
    EXPECT_EQ(Application::TakePendingMacro(), 0);
    Application::DeferMacro(3);
    Application::DeferMacro(1); // a second deferral replaces the first
    EXPECT_TRUE(Application::MacroPending());
    EXPECT_EQ(Application::TakePendingMacro(), 1);
    EXPECT_FALSE(Application::MacroPending());
}

} // namespace
