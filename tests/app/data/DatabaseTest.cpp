#include "IndexFixture.h"
#include "Unwritable.h"

#include "app/data/Undo.h"
#include "core/format/CompareKeys.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/ErrorNumberOf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

using namespace TarnIndex;

namespace {

QStringList TableNames(const std::shared_ptr<platform::db::Database>& database) {
    QStringList names;
    for (const auto& table : database->TableDefs())
        names << table.Name();
    return names;
}

} // namespace

class Database : public tests::IndexFixture {};

TEST_F(Database, CreateIndexDatabaseReplacesAnOldFileOnlyOnceTheNewOneExists) {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    qint32 error = -1;
    ASSERT_TRUE(db->CreateIndexDatabase(path, error));
    EXPECT_EQ(error, 0);
    auto database = platform::db::DBEngine::OpenDatabase(path);
    EXPECT_TRUE(TableNames(database).isEmpty());
    database->Close();
    // Nothing is left over from building it.
    EXPECT_EQ(QDir(home.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A folder that does not exist: error 6, nothing made.
    error = -1;
    EXPECT_FALSE(db->CreateIndexDatabase(home.File(QStringLiteral("none/Birds.tr7")), error));
    EXPECT_EQ(error, 6);
    EXPECT_FALSE(db->CreateIndexDatabase(QString(), error));
    EXPECT_EQ(error, 6);
    // A folder in the place of the file is not replaced.
    QDir(home.Path()).mkdir(QStringLiteral("Folder.tr7"));
    EXPECT_FALSE(db->CreateIndexDatabase(home.File(QStringLiteral("Folder.tr7")), error));
    EXPECT_EQ(error, 6);
    EXPECT_TRUE(QFileInfo(home.File(QStringLiteral("Folder.tr7"))).isDir());
}

TEST_F(Database, CreateIndexDatabaseLeavesAReadOnlyFileUntouched) {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    const tests::Unwritable unwritable(path);

    qint32 error = -1;
    EXPECT_FALSE(db->CreateIndexDatabase(path, error));
    EXPECT_EQ(error, 6);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("keep me"));
}

TEST_F(Database, CreateV7TableMakesTheTableOnceAndReportsAFailure) {
    CreateAndOpen();
    qint32 error = -1;
    EXPECT_FALSE(db->CreateV7Table(error));
    EXPECT_EQ(error, 3);
    EXPECT_FALSE(db->CreateV7TableWithDB(db->Database(), error));
    EXPECT_EQ(error, 4);

    auto copy = platform::db::DBEngine::CreateDatabase(home.File(QStringLiteral("Copy.tr7")));
    EXPECT_TRUE(db->CreateV7TableWithDB(copy, error));
    EXPECT_EQ(error, 0);
    auto rs = copy->OpenRecordset(QStringLiteral("Index_70"), platform::db::dbOpenTable);
    QStringList columns;
    for (int i = 0; i < rs->FieldCount(); ++i)
        columns << rs->Fields(i).Name();
    EXPECT_EQ(columns.join(u','), QStringLiteral("Record,Entry,Page,Sort Key,Page Key,Selected,"
                                                 "Label,Created,Edited,Creator,Editor,ID,Find ID"));
    // The unique index refuses a second record with the same number.
    for (int i = 0; i < 2; ++i) {
        rs->AddNew();
        rs->Fields(QStringLiteral("Record")).SetValue(7);
        if (i == 0)
            rs->Update();
        else
            EXPECT_EQ(tests::ErrorNumberOf([&] { rs->Update(); }), 3022);
    }
    rs->Close();
    copy->Close();
}

TEST_F(Database, OpenMakesTheTableTheThreeViewsAndTheJournal) {
    CreateAndOpen();
    EXPECT_TRUE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), path);
    EXPECT_EQ(db->NameOnly(), QStringLiteral("Birds.tr7"));
    EXPECT_TRUE(TableNames(db->Database()).contains(QStringLiteral("Index_70")));

    ASSERT_EQ(db->Views().Count(), 3);
    EXPECT_EQ(db->GridRS()->Name(), QStringLiteral("Grid"));
    EXPECT_EQ(db->PreviewRS()->Name(), QStringLiteral("Preview"));
    EXPECT_EQ(db->UndoRS()->Name(), QStringLiteral("Undo"));
    EXPECT_EQ(App::GridRS(), db->GridRS());
    EXPECT_EQ(App::PreviewRS(), db->PreviewRS());
    EXPECT_EQ(App::UndoRS(), db->UndoRS());
    EXPECT_EQ(db->GridRS()->RecordSource(),
              QStringLiteral("SELECT * FROM [Index_70] ORDER BY [Record]"));
    EXPECT_EQ(db->PreviewRS()->SortMethod(), smSorted);
    EXPECT_EQ(db->PreviewRS()->RecordSource(), QString());
    EXPECT_EQ(db->UndoRS()->Index(), QStringLiteral("As Entered"));
    EXPECT_EQ(db->GridRS()->UserInitials(), QStringLiteral("ABC"));

    const QString journal = home.File(QStringLiteral("Birds.undo"));
    EXPECT_TRUE(QFileInfo::exists(journal));
    EXPECT_EQ(App::UndoObject().JournalPath(), journal);

    db->CloseDB();
    EXPECT_FALSE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), QString());
    EXPECT_EQ(db->Views().Count(), 0);
    EXPECT_FALSE(App::GridRS());
    EXPECT_FALSE(App::PreviewRS());
    EXPECT_FALSE(App::UndoRS());
    EXPECT_FALSE(QFileInfo::exists(journal));
}

TEST_F(Database, OpenAddsAMissingFindIdColumnAndKeepsTheRecords) {
    {
        auto database = platform::db::DBEngine::CreateDatabase(path);
        database->Execute(QStringLiteral(
            "CREATE TABLE [Index_70] (Record integer, Entry longtext, Page text(255), [Sort Key] "
            "text(255), [Page Key] text(255), Selected bit, Label smallint, Created datetime, "
            "Edited datetime, Creator text(3), Editor text(3), ID counter CONSTRAINT [ID] PRIMARY "
            "KEY)"));
        database->Execute(
            QStringLiteral("CREATE UNIQUE INDEX [As Entered] ON [Index_70] (Record)"));
        database->Execute(QStringLiteral("INSERT INTO [Index_70] (Record, Entry) VALUES (1, 'a')"));
        database->Close();
    }
    qint32 error = -1;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error))
        << error << " " << PendingError().Number << " " << PendingError().Description.toStdString();
    auto rs = db->Database()->OpenRecordset(QStringLiteral("Index_70"));
    ASSERT_EQ(rs->FieldCount(), 13);
    EXPECT_EQ(rs->Fields(12).Name(), QStringLiteral("Find ID"));
    EXPECT_TRUE(rs->Fields(12).Value().isNull());
    EXPECT_EQ(rs->Fields(1).Value().toString(), QStringLiteral("a"));
    rs->Close();
}

TEST_F(Database, OpenOnAnOpenObjectChangesNothing) {
    CreateAndOpen();
    const auto grid = db->GridRS();
    qint32 error = -1;
    const QString other = home.File(QStringLiteral("Other.tr7"));
    EXPECT_FALSE(db->OpenDB(other, nullptr, error, true));
    EXPECT_EQ(error, 1);
    EXPECT_TRUE(db->IsOpen());
    EXPECT_FALSE(db->Secondary());
    EXPECT_EQ(db->FullPath(), path);
    EXPECT_EQ(db->GridRS(), grid);
    EXPECT_EQ(App::GridRS(), grid);
}

TEST_F(Database, AFileTheEngineCannotOpenKeepsThePathAndStaysClosed) {
    const QString missing = home.File(QStringLiteral("Gone.tr7"));
    qint32 error = 77;
    EXPECT_FALSE(db->OpenDB(missing, nullptr, error));
    EXPECT_EQ(error, 77);
    EXPECT_FALSE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), missing);
    EXPECT_EQ(db->NameOnly(), QStringLiteral("Gone.tr7"));
    EXPECT_FALSE(db->OpenDB(QString(), nullptr, error));
    EXPECT_EQ(error, 77);
}

TEST_F(Database, ASecondaryObjectLeavesTheProgramWideStateAlone) {
    CreateAndOpen();
    const auto grid = App::GridRS();
    db->Database()->Execute(QStringLiteral("CREATE TABLE [Macros] (Name text(50))"));

    const QString otherPath = home.File(QStringLiteral("Source.tr7"));
    TNP7DB other;
    qint32 error = -1;
    ASSERT_TRUE(other.CreateIndexDatabase(otherPath, error));
    {
        const auto writable = platform::db::DBEngine::OpenDatabase(otherPath);
        ASSERT_TRUE(other.CreateV7TableWithDB(writable, error));
        writable->Execute(QStringLiteral("CREATE TABLE [Macros] (Name text(50))"));
    }
    ASSERT_TRUE(other.OpenDB(otherPath, nullptr, error, true));
    // A source is read only.
    EXPECT_THROW(other.Database()->Execute(QStringLiteral("CREATE TABLE [Extra] (Name text(50))")),
                 platform::Error);
    EXPECT_EQ(other.Views().Count(), 0);
    EXPECT_FALSE(other.GridRS());
    EXPECT_FALSE(QFileInfo::exists(home.File(QStringLiteral("Source.undo"))));

    const auto merge = other.OpenTNP7Recordset(QStringLiteral("Merge"), rtTable);
    ASSERT_TRUE(merge);
    EXPECT_EQ(other.GridRS(), merge);
    other.CloseDB();

    EXPECT_EQ(App::GridRS(), grid);
    EXPECT_TRUE(QFileInfo::exists(home.File(QStringLiteral("Birds.undo"))));
    auto source = platform::db::DBEngine::OpenDatabase(otherPath);
    EXPECT_TRUE(TableNames(source).contains(QStringLiteral("Macros")));
    source->Close();

    // The main index drops its working tables when it closes.
    db->CloseDB();
    auto main = platform::db::DBEngine::OpenDatabase(path);
    EXPECT_FALSE(TableNames(main).contains(QStringLiteral("Macros")));
    main->Close();
}

TEST_F(Database, NamedViewsAreReusedAndClosingOneEmptiesItsSlot) {
    CreateAndOpen();
    const auto repaginate = db->OpenTNP7Recordset(QStringLiteral("Repaginate"), rtQueryView);
    ASSERT_TRUE(repaginate);
    EXPECT_EQ(db->OpenTNP7Recordset(QStringLiteral("Repaginate"), rtTable), repaginate);
    EXPECT_EQ(repaginate->RecordsetType(), rtQueryView);
    EXPECT_EQ(db->Views().Count(), 4);

    db->CloseRecordset(db->GridRS());
    EXPECT_FALSE(App::GridRS());
    EXPECT_EQ(db->Views().Count(), 3);
    EXPECT_EQ(db->GridRS()->Name(), QStringLiteral("Preview"));
}

TEST_F(Database, SettingsPassToEveryViewAndIndexChangedIsRaised) {
    CreateAndOpen();
    QSignalSpy changed(db.get(), &TNP7DB::IndexChanged);
    db->SetSubheadingLevels(3);
    db->SetUserInitials(QStringLiteral("WXYZ"));
    for (const auto& view : db->Views()) {
        EXPECT_EQ(view->SubheadingLevels(), 3);
        EXPECT_EQ(view->UserInitials(), QStringLiteral("WXY"));
    }
    Add({{"apple", "1"}});
    EXPECT_GE(changed.count(), 1);
}

TEST_F(Database, ClearFilterKeepsTheCriteria) {
    TNP7Filter& filter = db->Filter();
    filter.SetFilterOnLabeled(true);
    filter.SetLabeled(4, true);
    filter.SetFilterOnCreator(true);
    db->ClearFilter();
    EXPECT_FALSE(filter.Filtered());
    filter.SetFilterOnLabeled(true);
    EXPECT_EQ(filter.SQL(), QStringLiteral("([Label] = 4)"));
}

TEST_F(Database, TheSortedViewFollowsTheKeyComparison) {
    CreateAndOpen();
    Add({{"Zebra", "1"},
         {"éclair", "2"},
         {"Eagle", "3"},
         {"ecru", "4"},
         {"10 Downing", "5"},
         {"eagle|chicks", "6"},
         {"Æsop", "7"}});
    auto& preview = *db->PreviewRS();
    preview.RecreateRecordset();
    preview.MoveFirst();
    QString previous = preview.SortKey();
    int seen = 1;
    for (preview.MoveNext(); !preview.EOF_(); preview.MoveNext(), ++seen) {
        EXPECT_LE(Galley::CompareKeys(previous, preview.SortKey()), 0)
            << previous.toStdString() << " / " << preview.SortKey().toStdString();
        previous = preview.SortKey();
    }
    EXPECT_EQ(seen, 7);
}

TEST(RecordSource, QueriesForEveryGroupAndFilterState) {
    struct Case {
        bool grouped;
        const char* filter;
        qint32 sortMethod;
        const char* query;
    } cases[] = {
        {false, "", 0, "SELECT * FROM [Index_70] ORDER BY [Record]"},
        {true, "", 1,
         "SELECT * FROM [Index_70] WHERE  [Selected] = -1  OR ([ID] > 120) ORDER BY [Sort "
         "Key],[Page Key]"},
        {false, "([Label] = 2)", 2,
         "SELECT * FROM [Index_70] WHERE([Label] = 2) OR ([ID] > 120) ORDER BY [Page "
         "Key],[Record]"},
        {true, "([Label] = 2)", 3,
         "SELECT * FROM [Index_70] WHERE([Label] = 2) AND  [Selected] = -1 OR ([ID] > 120)"},
        // A filter that is on without a condition filters nothing.
        {false, "", 1, "SELECT * FROM [Index_70] ORDER BY [Sort Key],[Page Key]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TNP7Recordset::BuildRecordSource(c.grouped, QString::fromUtf8(c.filter), 120,
                                                   c.sortMethod),
                  QString::fromUtf8(c.query));
}

TEST_F(Database, AFilteredViewKeepsNewRecordsUntilItIsRebuilt) {
    CreateAndOpen();
    const auto numbers = Add({{"apple", "1"}, {"pear", "2"}, {"plum", "3"}});
    db->GridRS()->MoveFirst();
    db->GridRS()->SetLabelID(2);

    db->Filter().SetFilterOnLabeled(true);
    db->Filter().SetLabeled(2, true);
    Grid().RecreateRecordset();
    EXPECT_EQ(PendingError().Number, 0) << PendingError().Description.toStdString();
    EXPECT_EQ(Grid().RecordCount(), 1);
    EXPECT_EQ(Grid().RecordSource(),
              QStringLiteral("SELECT * FROM [Index_70] WHERE([Label] = 2) OR ([ID] > %1) ORDER "
                             "BY [Record]")
                  .arg(numbers.back()));

    Add({{"quince", "4"}});
    Grid().Requery();
    EXPECT_EQ(Grid().RecordCount(), 2);
    Grid().RecreateRecordset();
    EXPECT_EQ(Grid().RecordCount(), 1);

    // The label switch without a chosen label shows every record instead of breaking the view.
    db->Filter().SetLabeled(2, false);
    Grid().RecreateRecordset();
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(Grid().RecordCount(), 4);

    // So does a filter on an empty table.
    Grid().MoveFirst();
    while (!Grid().EOF_())
        Grid().DeleteCurrentRecord();
    db->Filter().SetLabeled(2, true);
    Grid().RecreateRecordset();
    EXPECT_EQ(PendingError().Number, 0);
    EXPECT_EQ(Grid().RecordSource(),
              QStringLiteral("SELECT * FROM [Index_70] WHERE([Label] = 2) OR ([ID] > 0) ORDER BY "
                             "[Record]"));
}

TEST_F(Database, SortMethodRebuildsQueryViewsButNotPreviewOrUndo) {
    CreateAndOpen();
    Add({{"pear", "2"}, {"apple", "1"}});
    Grid().SetSortMethod(smSorted);
    EXPECT_EQ(Grid().RecordSource(),
              QStringLiteral("SELECT * FROM [Index_70] ORDER BY [Sort Key],[Page Key]"));
    Grid().MoveFirst();
    EXPECT_EQ(Grid().Main(), QStringLiteral("apple"));

    const auto repaginate = db->OpenTNP7Recordset(QStringLiteral("Repaginate"), rtQueryView);
    EXPECT_EQ(repaginate->SortMethod(), smAsEntered);
    EXPECT_EQ(Grid().SortMethod(), smSorted);

    db->PreviewRS()->SetSortMethod(smAsEntered);
    EXPECT_EQ(db->PreviewRS()->SortMethod(), smSorted);
    db->UndoRS()->SetSortMethod(smPageOrdered);
    EXPECT_EQ(db->UndoRS()->SortMethod(), smAsEntered);

    repaginate->SetSortMethod(3);
    EXPECT_EQ(repaginate->RecordSource(), QStringLiteral("SELECT * FROM [Index_70]"));
    EXPECT_EQ(repaginate->SnapshotPath(), home.File(QStringLiteral("Birds.snp")));
}
