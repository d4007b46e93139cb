#include "app/main/CommandDispatch.h"
#include "app/main/EntryFields.h"
#include "app/main/GridSource.h"
#include "app/main/ToolbarEvents.h"

#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "controls/grid/Ledger.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Transaction.h"
#include "tests/app/undo/UndoFixture.h"
#include "tests/support/ChildProcess.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QThread>
#include <cstdio>
#include <memory>
#include <numeric>

// Texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Ledger::Bookmark;
using TarnIndex::MainGridHost;

const char* const kChildIndex = "TARN_PASTE_CHILD_INDEX";

// A host whose saves fail once a number of records were made, or whose appends announce
// themselves on standard output so that a parent process knows how far a paste has gone.
class ObservedHost : public MainGridHost {
public:
    using MainGridHost::MainGridHost;
    void DBAppendBlank() override {
        ++appends;
        MainGridHost::DBAppendBlank();
        if (announceAt > 0 && appends >= announceAt) {
            std::printf("%d\n", appends);
            std::fflush(stdout);
            // Slow enough that the parent's kill arrives before the paste ends.
            QThread::msleep(20);
        }
    }
    void DBSaveField(int FieldNo, QVariant& Value) override {
        if (failAfter >= 0 && appends > failAfter)
            platform::Raise(platform::errDeviceIO, QStringLiteral("test"));
        MainGridHost::DBSaveField(FieldNo, Value);
    }
    int appends = 0;
    int failAfter = -1;
    int announceAt = 0;
};

// An open index with its undo journal and a grid on the main window's host over it.
class RecordTransferTest : public tests::UndoFixture {
protected:
    void SetUp() override {
        UndoFixture::SetUp();
        TarnIndex::ProgramPreferences().EmbedSortInfo = false;
    }
    void TearDown() override {
        host.reset();
        grid.reset();
        TarnIndex::ProgramPreferences().EmbedSortInfo = false;
        UndoFixture::TearDown();
    }

    // Puts the grid on the open index's records.
    void ShowGrid() {
        qint32 level = 0;
        db->RequeryRecordsets(false, 0, -1, level);
        host.reset();
        grid = std::make_unique<Ledger::Ledger>();
        host = std::make_unique<ObservedHost>(*grid, settings);
        grid->SetHost(host.get());
        grid->resize(600, 300);
        grid->InitFromUserDB();
    }

    // Adds `count` records "Heading n" / "sub n" with a locator each, in one transaction.
    void Fill(int count) {
        platform::db::Transaction transaction;
        for (int i = 1; i <= count; ++i)
            Grid().AddEntry(QStringLiteral("Heading %1\tsub %2").arg(i % 613).arg(i),
                            QString::number(i));
        transaction.Commit();
    }

    void Mark(const std::vector<qint32>& records) {
        grid->SelectedRecs_Clear();
        for (const qint32 record : records)
            grid->SelectedRecs_Add(record);
        grid->SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
    }

    // The records of the index by number.
    std::vector<qint32> Numbers() {
        std::vector<qint32> numbers;
        auto rs = db->Database()->OpenRecordset(
            QStringLiteral("SELECT [Record] FROM [Index_70] ORDER BY [Record]"));
        for (; !rs->EOF_(); rs->MoveNext())
            numbers.push_back(rs->FieldValue(0).toInt());
        return numbers;
    }

    qint64 JournalItems() { return undo().ItemCursor()->RecordCount(); }
    qint32 LastRestoreRecord() {
        auto rs = undo().JournalDatabase()->OpenRecordset(
            QStringLiteral("SELECT [RestoreRecNo] FROM [Undo] ORDER BY [ID] DESC"));
        return rs->EOF_() ? 0 : rs->FieldValue(0).toInt();
    }
    qint64 JournalSteps() { return undo().StepCursor()->RecordCount(); }

    TarnIndex::IndexSettings settings;
    std::unique_ptr<Ledger::Ledger> grid;
    std::unique_ptr<ObservedHost> host;
};

// A cut is one step restored to the last cut record, with no delete step after it; a delete
// is one step restored to the first; undoing either brings the records back (marked).
TEST_F(RecordTransferTest, CutAndDeleteAreOneUndoStepEach) {
    const auto n = Add({{"Ants", "1"}, {"Bees", "2"}, {"Cats", "3"}, {"Dogs", "4"}, {"Eels", "5"}});
    ShowGrid();

    Mark({n[1], n[2], n[3]});
    grid->CutSelectedRecords();
    EXPECT_EQ(Numbers(), (std::vector<qint32>{n[0], n[4]}));
    EXPECT_EQ(JournalSteps(), 1);
    EXPECT_EQ(JournalItems(), 3);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Cut Records"));
    EXPECT_EQ(LastRestoreRecord(), n[3]);
    undo().Undo_();
    EXPECT_EQ(Numbers(), n);

    ShowGrid();
    Mark({n[4], n[0]});
    bool currentRow = false;
    grid->DeleteSelectedRecords(currentRow);
    EXPECT_EQ(Numbers(), (std::vector<qint32>{n[1], n[2], n[3]}));
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Delete Records"));
    EXPECT_EQ(LastRestoreRecord(), n[4]);
    undo().Undo_();
    EXPECT_EQ(Numbers(), n);
}

// A cut whose copy is refused deletes nothing and journals nothing; the delete that follows is
// journalled as a delete of its own.
TEST_F(RecordTransferTest, ACutThatStopsLeavesNoStepAndNoFlag) {
    const auto n = Add({{"Ants", "1"}, {"Bees", "2"}, {"Cats", "3"}});
    ShowGrid();
    grid->SetHandleCopyRec(false);
    Mark({n[0], n[1]});
    grid->CutSelectedRecords();
    EXPECT_EQ(Numbers(), n);
    EXPECT_EQ(JournalSteps(), 0);
    QCoreApplication::processEvents();

    bool currentRow = false;
    grid->DeleteSelectedRecords(currentRow);
    EXPECT_EQ(Numbers(), (std::vector<qint32>{n[2]}));
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Delete Records"));
    EXPECT_EQ(JournalItems(), 2);
}

// A paste is committed in one transaction and journalled as one step; undoing it removes
// exactly the pasted records.
TEST_F(RecordTransferTest, APasteIsOneTransactionAndOneStep) {
    const auto n = Add({{"Ants", "1"}, {"Bees", "2"}, {"Cats", "3"}});
    ShowGrid();
    bool changed = false;
    host->SetTransferTargets(nullptr, nullptr, [&] { changed = true; });
    const QStringList before = State();
    Mark({n[0], n[2]});
    ASSERT_TRUE(grid->CopySelectedRecords());

    grid->PasteRecords();
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    EXPECT_FALSE(host->Pasting());
    EXPECT_TRUE(changed);
    ASSERT_EQ(Numbers().size(), 5u);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Paste Record(s)"));
    EXPECT_EQ(JournalItems(), 2);

    undo().Undo_();
    EXPECT_EQ(State(), before);
}

// Whatever ends a paste, its transaction is closed and the paste flag cleared: a paste with
// nothing to paste, and one whose fourth record cannot be filled (the four made stay, in one
// undoable step).
TEST_F(RecordTransferTest, EveryEndOfAPasteClosesItsTransaction) {
    const auto n = Add({{"Ants", "1"}, {"Bees", "2"}, {"Cats", "3"}, {"Dogs", "4"}, {"Eels", "5"}});
    ShowGrid();
    QApplication::clipboard()->setText(QStringLiteral("plain text"));
    grid->PasteRecords();
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    EXPECT_FALSE(host->Pasting());
    EXPECT_EQ(JournalSteps(), 0);

    Mark(n);
    ASSERT_TRUE(grid->CopySelectedRecords());
    host->failAfter = 3;
    EXPECT_THROW(grid->PasteRecords(), platform::Error);
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    EXPECT_FALSE(host->Pasting());
    EXPECT_EQ(Numbers().size(), 9u);
    EXPECT_EQ(JournalItems(), 4);
    undo().Undo_();
    EXPECT_EQ(Numbers(), n);
}

// The child half of the kill test: run by the test below in a process of its own, it pastes
// 5,000 records into the index it is given and reports its appends from the 1,000th on.
TEST_F(RecordTransferTest, PasteChild) {
    const QString index = qEnvironmentVariable(kChildIndex);
    if (index.isEmpty()) GTEST_SKIP() << "run by KillDuringAPasteLeavesTheIndexAsBefore";
    db->CloseDB();
    qint32 error = 0;
    ASSERT_TRUE(db->OpenDB(index, nullptr, error)) << error;
    ShowGrid();
    std::vector<qint32> all(5000);
    std::iota(all.begin(), all.end(), 1);
    Mark(all);
    ASSERT_TRUE(grid->CopySelectedRecords());
    host->announceAt = 1000;
    grid->PasteRecords();
    std::printf("done\n");
    std::fflush(stdout);
}

// A process killed in the middle of pasting 5,000 records leaves the index as before the paste.
TEST_F(RecordTransferTest, KillDuringAPasteLeavesTheIndexAsBefore) {
    Fill(5000);
    const QStringList before = State();
    ASSERT_EQ(before.size(), 5000);
    db->CloseDB();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildIndex), path);
    const QByteArray output = tests::KillWhenOutputHolds(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=RecordTransferTest.PasteChild")}, "1000\n", environment);
    ASSERT_TRUE(output.contains("1000\n")) << output.toStdString();
    ASSERT_FALSE(output.contains("done"));

    qint32 error = 0;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error)) << error;
    EXPECT_EQ(State(), before);
}

// A batch edit journals its rows into the step that its start opened, and one with no step open
// records nothing and closes nothing.
TEST_F(RecordTransferTest, BatchEditsJournalOnlyIntoAnOpenStep) {
    Fill(5);
    ShowGrid();
    Bookmark record = 1;
    int field = 3;
    host->BeforeBatchEdit(record, field);
    host->Grid_EndBatchEdit();
    EXPECT_EQ(JournalSteps(), 0);
    EXPECT_FALSE(undo().Undoing());

    // The grid's start of a bold batch opens its step.
    int type = 0;
    bool cancel = false;
    host->StartBatchEdit(type, cancel);
    for (Bookmark row = 1; row <= 5; ++row) {
        field = 3;
        host->BeforeBatchEdit(row, field);
    }
    host->Grid_EndBatchEdit();
    EXPECT_FALSE(undo().Undoing());
    EXPECT_EQ(JournalSteps(), 1);
    EXPECT_EQ(JournalItems(), 5);
}

// The refresh-skip counter cancels that many refreshes of the grid; column widths are evened
// out only outside a refresh.
TEST_F(RecordTransferTest, RefreshesAreSkippedAsCountedAndColumnsEvenedOutsideThem) {
    Fill(3);
    ShowGrid();
    platform::CommandBars toolbars;
    TarnIndex::ToolbarEvents events(toolbars);
    host->SetTransferTargets(nullptr, &events, {});
    events.SetRefreshSkipCount(2);
    for (const bool expected : {true, true, false}) {
        bool cancel = false;
        host->BeforeRefresh(cancel);
        EXPECT_EQ(cancel, expected);
        EXPECT_TRUE(host->GridRefreshing());
    }
    EXPECT_EQ(events.RefreshSkipCount(), 0);

    settings.KeepEqualWidthCols = true;
    QStringList widths = grid->GetColumnWidths().split(u';');
    widths[1] = QStringLiteral("200");
    grid->SetColumnWidths(widths.join(u';'));
    const QString uneven = grid->GetColumnWidths();
    host->Grid_AfterColumnResize();
    EXPECT_EQ(grid->GetColumnWidths(), uneven) << "during a refresh";
    ShowGrid();
    grid->SetColumnWidths(uneven);
    host->Grid_AfterColumnResize();
    EXPECT_NE(grid->GetColumnWidths(), uneven);
}

// The grid's request to select the whole entry runs the Edit menu's Select Entry command once
// its command class has filled it, with the grid's arguments; before that it does nothing.
TEST_F(RecordTransferTest, SelectEntryRunsTheEditMenuCommand) {
    ShowGrid();
    emit grid->SelectEntry();
    TarnIndex::CommandArguments given;
    TarnIndex::TheDispatchTable().SetCommand(
        QStringLiteral("EditMenu"), QStringLiteral("SelectEntry"),
        [&](const TarnIndex::CommandArguments& arguments) { given = arguments; });
    emit grid->SelectEntry();
    TarnIndex::TheDispatchTable().SetCommand(QStringLiteral("EditMenu"),
                                             QStringLiteral("SelectEntry"), {});
    EXPECT_EQ(given, (TarnIndex::CommandArguments{0, false, true}));
}

// Dragged records are hidden RTF index-entry fields, offered for copying only; a heading level
// holding a line break is dragged without it.
TEST_F(RecordTransferTest, DraggedRecordsAreIndexEntryFields) {
    const auto n = Add({{"Cats|Siamese", "12"}, {"Dogs\r\nand wolves", "see Canines"}});
    ShowGrid();
    Mark({n[0], n[1]});
    auto data = std::make_unique<QMimeData>();
    QMimeData* given = data.get();
    qint32 effects = 3;
    host->OLEStartDrag(given, effects);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(QString::fromLatin1(data->data(QStringLiteral("text/rtf"))),
              QStringLiteral("{\\rtf {\\v {\\xe Cats\\:Siamese}"
                             "{\\xe Dogsand wolves{\\txe {\\Idx See }{Canines}}}}}"));
}

// One record as an index-entry field, by its levels, sort texts and locator field.
TEST(CreateIndexEntry, WritesTheLevelsAndTheLocatorSwitch) {
    struct Case {
        const char* name;
        QStringList levels;
        QStringList sortTexts;
        const char* page;
        bool embedSortInfo;
        const char* field;
    };
    const QStringList catsSiamese{QStringLiteral("Cats"), QStringLiteral("Siamese")};
    const QStringList sorts{QStringLiteral("cats"), QStringLiteral("siamese")};
    const Case cases[] = {
        {"plain page", catsSiamese, sorts, "12", false, "{\\xe Cats\\:Siamese}"},
        {"sort info", catsSiamese, sorts, "12", true, "{\\xe Cats;cats\\:Siamese;siamese}"},
        {"range", catsSiamese, sorts, "12-15", false, "{\\xe Cats\\:Siamese{\\rxe {Tarn0001}}}"},
        {"see also",
         {QStringLiteral("Cats")},
         {},
         "see also Felines",
         false,
         "{\\xe Cats{\\txe {\\Idx See also }{Felines}}}"},
        {"capital See",
         {QStringLiteral("Cats")},
         {},
         "See Felines",
         false,
         "{\\xe Cats{\\txe {\\Idx See }{Felines}}}"},
        {"cross-reference with a dash",
         {QStringLiteral("Cats")},
         {},
         "see Cats-eyes",
         false,
         "{\\xe Cats{\\txe {\\Idx See }{Cats-eyes}}}"},
        {"escaped target",
         {QStringLiteral("Cats")},
         {},
         "see {Felines}\\x",
         false,
         "{\\xe Cats{\\txe {\\Idx See }{\\{Felines\\}\\\\x}}}"},
        {"escaped sort text",
         {QStringLiteral("Cats")},
         {QStringLiteral("c{a}t\\s")},
         "1",
         true,
         "{\\xe Cats;c\\{a\\}t\\\\s}"},
        {"bold and italic",
         {QStringLiteral("Cats")},
         {},
         "/b1/i112/i0/b0",
         false,
         "{\\xe Cats\\bxe \\ixe }"},
        {"stops at an empty level",
         {QStringLiteral("Cats"), QString(), QStringLiteral("Siamese")},
         {},
         "3",
         false,
         "{\\xe Cats}"},
        {"no main heading", {QString(), QStringLiteral("Siamese")}, {}, "3", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TarnIndex::ProgramPreferences().EmbedSortInfo = c.embedSortInfo;
        EXPECT_EQ(TarnIndex::CreateIndexEntry(c.levels, c.sortTexts, QString::fromUtf8(c.page)),
                  QString::fromUtf8(c.field));
    }
    TarnIndex::ProgramPreferences().EmbedSortInfo = false;
}

} // namespace
