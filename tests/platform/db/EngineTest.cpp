#include "platform/db/Bookmark.h"
#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateSerial.h"
#include "tests/platform/db/DbTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace platform::db;
using tests::DbFixture;
using tests::ErrorOf;

namespace {

QStringList Column(const std::shared_ptr<Database>& db, const QString& sql, const QString& field) {
    QStringList values;
    auto rs = db->OpenRecordset(sql, dbOpenDynaset);
    while (!rs->EOF_()) {
        values << rs->Fields(field).Value().toString();
        rs->MoveNext();
    }
    return values;
}

using EngineTest = DbFixture;

// A source for the read-only tests: the closed index file with one record, and its bytes.
class ReadOnlySource : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        MakeRecordTable();
        AddRecord(1, QStringLiteral("apple\t"));
        db->Close();
        path = Path(QStringLiteral("index.tr7"));
        before = Bytes();
    }
    QByteArray Bytes() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString path;
    QByteArray before;
};

TEST_F(EngineTest, CreateRefusesAnExistingFileAndOpenNeedsADatabase) {
    EXPECT_EQ(ErrorOf([&] { DBEngine::CreateDatabase(Path(QStringLiteral("index.tr7"))); }),
              dbErrDatabaseExists);
    EXPECT_EQ(ErrorOf([&] { DBEngine::OpenDatabase(Path(QStringLiteral("none.tr7"))); }),
              dbErrFileNotFound);
    QFile text(Path(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    EXPECT_EQ(ErrorOf([&] { DBEngine::OpenDatabase(text.fileName()); }), dbErrNotADatabase);
    EXPECT_EQ(ErrorOf([&] { DBEngine::CreateDatabase(Path(QStringLiteral("no/such/dir.tr7"))); }),
              dbErrInvalidPath);
}

TEST_F(EngineTest, ANewDatabaseIsOneFileThatOpensAgain) {
    MakeRecordTable();
    AddRecord(1, QStringLiteral("apple\t"));
    db->Close();
    EXPECT_EQ(QDir(Path(QString())).entryList(QDir::Files),
              QStringList{QStringLiteral("index.tr7")});
    db = DBEngine::OpenDatabase(Path(QStringLiteral("index.tr7")));
    EXPECT_EQ(Column(db, QStringLiteral("SELECT * FROM Index_70"), QStringLiteral("Entry")),
              QStringList{QStringLiteral("apple\t")});
}

TEST_F(EngineTest, OneConnectionPerFileSoDropMeetsNoLock) {
    MakeRecordTable();
    db->Execute(QStringLiteral("CREATE TABLE [Scratch] (A text(10))"));
    auto second = DBEngine::OpenDatabase(Path(QStringLiteral("index.tr7")));
    auto open = second->OpenRecordset(QStringLiteral("SELECT * FROM Scratch"), dbOpenDynaset);
    open->AddNew();
    open->Fields(0).SetValue(QStringLiteral("x"));
    open->Update();
    // The row added through the second object is there for the first at once.
    EXPECT_EQ(Column(db, QStringLiteral("SELECT * FROM Scratch"), QStringLiteral("A")),
              QStringList{QStringLiteral("x")});
    db->Execute(QStringLiteral("DROP TABLE [Scratch]"));
    EXPECT_EQ(ErrorOf([&] { db->OpenRecordset(QStringLiteral("Scratch")); }), dbErrTableMissing);
}

// A source opened for reading: it reads what the file holds, refuses every write, stays out of
// workspace transactions and leaves the file byte for byte as it was.
TEST_F(ReadOnlySource, AReadOnlySourceReadsAndNeverWrites) {
    DBEngine::BeginTrans();
    auto source = DBEngine::OpenDatabaseReadOnly(path);
    EXPECT_TRUE(source->ReadOnly());
    EXPECT_EQ(Column(source, QStringLiteral("SELECT * FROM Index_70"), QStringLiteral("Entry")),
              QStringList{QStringLiteral("apple\t")});
    EXPECT_EQ(ErrorOf([&] { source->Execute(QStringLiteral("DELETE FROM Index_70")); }),
              dbErrReadOnly);
    EXPECT_EQ(ErrorOf([&] { source->Execute(QStringLiteral("CREATE TABLE [X] (A text(10))")); }),
              dbErrReadOnly);
    DBEngine::CommitTrans();
    // A writable open of the same file is a connection of its own, not the source's.
    auto writable = DBEngine::OpenDatabase(path);
    EXPECT_FALSE(writable->ReadOnly());
    writable->Close();
    source->Close();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(ErrorOf([&] { DBEngine::OpenDatabaseReadOnly(Path(QStringLiteral("none.tr7"))); }),
              dbErrFileNotFound);
}

// A snapshot of a source: taken inside a workspace transaction, where a compaction is refused,
// with the source's committed rows only, and the source left byte for byte as it was.
TEST_F(ReadOnlySource, AReadOnlyCopySnapshotsASourceAndNeverWritesIt) {
    DBEngine::BeginTrans();
    const QString copy = Path(QStringLiteral("copy.tr7"));
    DBEngine::CopyDatabaseReadOnly(path, copy);
    EXPECT_EQ(ErrorOf([&] { DBEngine::CopyDatabaseReadOnly(path, copy); }), dbErrDatabaseExists);
    DBEngine::CommitTrans();
    auto snapshot = DBEngine::OpenDatabase(copy);
    EXPECT_EQ(Column(snapshot, QStringLiteral("SELECT * FROM Index_70"), QStringLiteral("Entry")),
              QStringList{QStringLiteral("apple\t")});
    snapshot->Close();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(ErrorOf([&] {
                  DBEngine::CopyDatabaseReadOnly(Path(QStringLiteral("none.tr7")),
                                                 Path(QStringLiteral("none-copy.tr7")));
              }),
              dbErrFileNotFound);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("none-copy.tr7"))));
}

TEST_F(EngineTest, AWorkingTableLivesWithTheConnectionAndLeavesTheFileUnchanged) {
    db->Execute(QStringLiteral("CREATE TABLE [Slots] (A text(10))"));
    db->Close();
    QFile file(Path(QStringLiteral("index.tr7")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    db = DBEngine::OpenDatabase(Path(QStringLiteral("index.tr7")));

    // It stands in for the file's table of the same name, with its own indexes and rows.
    db->Execute(QStringLiteral(
        "CREATE TEMP TABLE [Slots] (ID counter CONSTRAINT [Primary] PRIMARY KEY, [Index] "
        "smallint, Name text(30))"));
    db->Execute(QStringLiteral("CREATE INDEX Sorted ON [Slots] ([Index])"));
    EXPECT_EQ(ErrorOf([&] { db->Execute(QStringLiteral("CREATE TEMPORARY TABLE Slots (B bit)")); }),
              dbErrTableExists);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [Slots] ORDER BY [Index]"));
    for (int i : {2, 1}) {
        rs->AddNew();
        rs->Fields(QStringLiteral("Index")).SetValue(i);
        rs->Fields(QStringLiteral("Name")).SetValue(QStringLiteral("n%1").arg(i));
        rs->Update();
    }
    rs->MoveFirst();
    EXPECT_EQ(ErrorOf([&] {
                  rs->Edit();
                  rs->Fields(QStringLiteral("Name")).SetValue(QString(31, u'x'));
                  rs->Update();
              }),
              dbErrFieldTooSmall);
    rs->CancelUpdate();
    rs->Close();
    EXPECT_EQ(Column(db, QStringLiteral("SELECT * FROM [Slots] ORDER BY [Index]"),
                     QStringLiteral("Name")),
              (QStringList{QStringLiteral("n1"), QStringLiteral("n2")}));
    EXPECT_EQ(db->TableDefs().Item(QStringLiteral("Slots")).Fields().size(), 3u);
    EXPECT_EQ(ErrorOf([&] { db->Execute(QStringLiteral("CREATE TEMP INDEX X ON Slots (A)")); }),
              dbErrSyntaxInCreateTable);

    // Dropping it uncovers the file's table again.
    db->Execute(QStringLiteral("DROP TABLE [Slots]"));
    EXPECT_EQ(db->TableDefs().Item(QStringLiteral("Slots")).Fields().size(), 1u);
    db->Execute(QStringLiteral("CREATE TEMP TABLE [Slots] (Name text(30))"));
    db->Close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    db = DBEngine::OpenDatabase(Path(QStringLiteral("index.tr7")));
    EXPECT_EQ(db->TableDefs().Item(QStringLiteral("Slots")).Fields().size(), 1u);
}

TEST_F(EngineTest, ExecuteErrorsCarryTheEngineNumbers) {
    MakeRecordTable();
    struct Case {
        const char* sql;
        int number;
    };
    const Case cases[] = {
        {"CREATE TABLE [Index_70] (a text)", dbErrTableExists},
        {"CREATE INDEX [As Entered] ON [Index_70] (Entry)", dbErrIndexExists},
        {"DROP TABLE [Nothing]", dbErrTableDoesNotExist},
        {"DROP INDEX [Nothing] ON [Index_70]", dbErrNotAnIndex},
        {"DROP INDEX [ID] ON [Index_70]", dbErrNotAnIndex},
        {"DELETE * FROM [Nothing]", dbErrTableMissing},
        {"UPDATE [Index_70] SET [Nothing] = 1", dbErrTooFewParameters},
        {"UPDATE [Index_70] SET Entry = Nowhere(1)", dbErrUndefinedFunction},
        {"UPDATE [Index_70] SET Page = Page WHERE Entry LIKE '[z-a]'", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { db->Execute(QString::fromUtf8(c.sql)); }), c.number) << c.sql;
    AddRecord(1, QStringLiteral("a"));
    EXPECT_EQ(ErrorOf([&] {
                  db->Execute(
                      QStringLiteral("UPDATE [Index_70] SET Page = Page WHERE Entry LIKE '[z-a]'"));
              }),
              platform::errInvalidPattern);
}

TEST_F(EngineTest, AStatementTakesEffectWholeOrNotAtAll) {
    MakeRecordTable();
    AddRecord(1, QStringLiteral("a"));
    AddRecord(2, QStringLiteral("b"));
    AddRecord(3, QStringLiteral("c"));
    // Record 3 would collide with the unique index: no row changes.
    EXPECT_EQ(
        ErrorOf([&] { db->Execute(QStringLiteral("UPDATE [Index_70] SET Record = Record + 1")); }),
        dbErrDuplicateKey);
    EXPECT_EQ(Column(db, QStringLiteral("SELECT * FROM Index_70 ORDER BY Record"),
                     QStringLiteral("Record")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Too long for text(3): refused, nothing stored.
    EXPECT_EQ(
        ErrorOf([&] { db->Execute(QStringLiteral("UPDATE [Index_70] SET Creator = 'ABCD'")); }),
        dbErrFieldTooSmall);
    EXPECT_EQ(Column(db, QStringLiteral("SELECT * FROM Index_70 WHERE Creator IS NULL"),
                     QStringLiteral("Record"))
                  .size(),
              3);
}

TEST_F(EngineTest, TextComparisonIgnoresCaseAndLikeUsesTheEnginesWildcards) {
    MakeRecordTable();
    const char* entries[] = {"Apple", "apricot", "banana", "[note]", "a1b", "Ärger", "cab"};
    int n = 0;
    for (const char* e : entries)
        AddRecord(++n, QString::fromUtf8(e));
    struct Case {
        const char* condition;
        QStringList expected;
    };
    const Case cases[] = {
        {"Entry = 'APPLE'", {"Apple"}},
        {"Entry LIKE 'a*'", {"Apple", "apricot", "a1b"}},
        {"Entry LIKE 'A?R*'", {"apricot"}},
        {"Entry LIKE 'a#b'", {"a1b"}},
        {"Entry LIKE '[a-b]a*'", {"banana"}},
        {"Entry LIKE '[!a-b]*'", {"[note]", "Ärger", "cab"}},
        {"Entry LIKE '[[]*'", {"[note]"}},
        {"Entry LIKE '*B'", {"a1b", "cab"}},
        {"Entry NOT LIKE '*a*'", {"[note]", "Ärger"}},
        {"Entry LIKE 'ä*'", {"Ärger"}},
        // A pattern that changes from row to row: each row is matched against its own.
        {"Entry LIKE Entry", {"Apple", "apricot", "banana", "a1b", "Ärger", "cab"}},
    };
    for (const Case& c : cases) {
        const QString sql = QStringLiteral("SELECT * FROM Index_70 WHERE ") +
                            QString::fromUtf8(c.condition) + QStringLiteral(" ORDER BY Record");
        EXPECT_EQ(Column(db, sql, QStringLiteral("Entry")), c.expected) << c.condition;
    }
}

TEST_F(EngineTest, KeyColumnsUseTheRegisteredKeyCollation) {
    MakeRecordTable();
    int n = 0;
    for (const char* key : {"eta", "Zeta", "\xc3\xa9tude", "Etat", "alpha"})
        AddRecord(++n, QStringLiteral("e"), QString::fromUtf8(key));
    const QString sorted = QStringLiteral("SELECT * FROM Index_70 ORDER BY [Sort Key]");
    // The placeholder: accents with their base letters, case ignored.
    EXPECT_EQ(Column(db, sorted, QStringLiteral("Sort Key")),
              (QStringList{"alpha", "eta", "Etat", "\xc3\xa9tude", "Zeta"}));
    // A caller swaps in its own comparison; existing connections use it at once.
    DBEngine::RegisterCollation(KeyCollationName.toString(), [](QStringView a, QStringView b) {
        return -CompareTextNoCase(a, b);
    });
    EXPECT_EQ(Column(db, sorted, QStringLiteral("Sort Key")),
              (QStringList{"\xc3\xa9tude", "Zeta", "Etat", "eta", "alpha"}));
    DBEngine::RegisterCollation(KeyCollationName.toString(), PlaceholderKeyCompare);
    EXPECT_EQ(Column(db, sorted, QStringLiteral("Sort Key")).first(), QStringLiteral("alpha"));
}

TEST(CollationTest, PlaceholderOrdersAccentsWithBaseLettersAndIgnoresCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"abc", "ABC", 0},
        {"\xc3\xa9", "e", 1},
        {"\xc3\xa9z", "f", -1},
        {"\xc3\xa9"
         "a",
         "eb", -1},
        {"ab", "abc", -1},
        {"\xc3\x85ngstr\xc3\xb6m", "angstrom", 1},
        {"zebra", "\xc3\x89l\xc3\xa8ve", 1},
    };
    for (const Case& c : cases) {
        const int result = PlaceholderKeyCompare(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST_F(EngineTest, IndexNamesArePerTable) {
    MakeRecordTable();
    db->Execute(QStringLiteral(
        "CREATE TABLE [CombineTable] (Record integer, Entry longtext, Page longtext, ID counter "
        "CONSTRAINT [ID] PRIMARY KEY, [Temp Key] text(255))"));
    db->Execute(QStringLiteral("CREATE INDEX [As Entered] ON [CombineTable] (Record)"));
    auto combine = db->OpenRecordset(QStringLiteral("CombineTable"), dbOpenTable);
    combine->SetIndex(QStringLiteral("As Entered"));
    auto records = db->OpenRecordset(QStringLiteral("Index_70"), dbOpenTable);
    records->SetIndex(QStringLiteral("As Entered"));
    db->Execute(QStringLiteral("DROP INDEX [As Entered] ON [CombineTable]"));
    const TableDefCollection tables = db->TableDefs();
    EXPECT_EQ(tables.Item(QStringLiteral("CombineTable")).Indexes().size(), 1u); // the key "ID"
    ASSERT_EQ(tables.Item(QStringLiteral("Index_70")).Indexes().size(), 2u);
}

TEST_F(EngineTest, TableDefsDescribeCreateAndDeleteTables) {
    MakeRecordTable();
    const TableDefCollection tables = db->TableDefs();
    ASSERT_EQ(tables.Count(), 1);
    const TableDef& records = tables.Item(0);
    EXPECT_EQ(records.Name(), QStringLiteral("Index_70"));
    struct Expected {
        const char* name;
        int type;
        int size;
    };
    const Expected fields[] = {
        {"Record", dbLong, 4},     {"Entry", dbMemo, 0},      {"Page", dbText, 255},
        {"Sort Key", dbText, 255}, {"Page Key", dbText, 255}, {"Selected", dbBoolean, 1},
        {"Label", dbInteger, 2},   {"Created", dbDate, 8},    {"Edited", dbDate, 8},
        {"Creator", dbText, 3},    {"Editor", dbText, 3},     {"ID", dbLong, 4},
        {"Find ID", dbLong, 4},
    };
    ASSERT_EQ(records.Fields().size(), std::size(fields));
    for (size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_EQ(records.Fields()[i].Name, QString::fromUtf8(fields[i].name));
        EXPECT_EQ(records.Fields()[i].Type, fields[i].type) << fields[i].name;
        EXPECT_EQ(records.Fields()[i].Size, fields[i].size) << fields[i].name;
    }
    EXPECT_EQ(records.FindField(QStringLiteral("ID"))->Attributes, int(dbAutoIncrField));
    const IndexDef& key = records.Indexes()[0];
    EXPECT_EQ(key.Name, QStringLiteral("ID"));
    EXPECT_TRUE(key.Primary);

    // Appending a field to an existing table: old rows hold Null in it.
    AddRecord(1, QStringLiteral("a"));
    db->Execute(QStringLiteral("CREATE TABLE [Old] (Record integer)"));
    TableDefCollection again = db->TableDefs();
    TableDef old = again.Item(QStringLiteral("old"));
    old.AppendField(old.CreateField(QStringLiteral("Find ID"), dbLong));
    EXPECT_EQ(ErrorOf([&] { old.AppendField(old.CreateField(QStringLiteral("find id"), dbLong)); }),
              dbErrFieldDefinedTwice);
    EXPECT_EQ(db->TableDefs().Item(QStringLiteral("Old")).Fields().size(), 2u);

    // A new definition with a counter, then deleting it.
    TableDef fresh = db->CreateTableDef(QStringLiteral("Acronyms"));
    FieldDef id = fresh.CreateField(QStringLiteral("ID"), dbLong);
    id.Attributes = dbAutoIncrField;
    fresh.AppendField(id);
    fresh.AppendField(fresh.CreateField(QStringLiteral("Acronym"), dbText, 20));
    again.Append(fresh);
    EXPECT_EQ(again.Count(), 3);
    EXPECT_EQ(ErrorOf([&] { again.Append(fresh); }), dbErrTableExists);
    EXPECT_EQ(ErrorOf([&] { again.Append(db->CreateTableDef(QStringLiteral("Empty"))); }),
              dbErrNoFieldDefined);
    EXPECT_EQ(ErrorOf([&] { fresh.CreateField(QStringLiteral("x"), 22); }), dbErrInvalidFieldType);
    auto rs = db->OpenRecordset(QStringLiteral("Acronyms"));
    rs->AddNew();
    rs->Fields(1).SetValue(QStringLiteral("TLA"));
    rs->Update();
    rs->MoveFirst();
    EXPECT_EQ(rs->Fields(0).Value().toInt(), 1);
    rs->Close();
    again.Delete(QStringLiteral("acronyms"));
    EXPECT_EQ(again.Count(), 2);
    EXPECT_EQ(ErrorOf([&] { again.Delete(QStringLiteral("Acronyms")); }), dbErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { again.Item(5); }), dbErrItemNotFound);
}

TEST_F(EngineTest, CountersGrowAndAreNeverReused) {
    MakeRecordTable();
    AddRecord(1, QStringLiteral("a"));
    AddRecord(2, QStringLiteral("b"));
    db->Execute(QStringLiteral("DELETE * FROM Index_70 WHERE Record = 2"));
    AddRecord(3, QStringLiteral("c"));
    EXPECT_EQ(
        Column(db, QStringLiteral("SELECT * FROM Index_70 ORDER BY ID"), QStringLiteral("ID")),
        (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
}

TEST_F(EngineTest, TransactionsCoverEveryDatabaseAndNestAsSavepoints) {
    MakeRecordTable();
    auto other = DBEngine::CreateDatabase(Path(QStringLiteral("journal.undo")));
    other->Execute(QStringLiteral("CREATE TABLE [Undo] (ID counter CONSTRAINT [IDKey] PRIMARY KEY, "
                                  "Description text(40))"));
    auto count = [](const std::shared_ptr<Database>& d, const QString& table) {
        return d->OpenRecordset(table)->RecordCount();
    };
    DBEngine::BeginTrans();
    AddRecord(1, QStringLiteral("kept"));
    other->Execute(QStringLiteral("INSERT INTO [Undo] (Description) VALUES ('kept')"));
    DBEngine::BeginTrans();
    AddRecord(2, QStringLiteral("dropped"));
    other->Execute(QStringLiteral("INSERT INTO [Undo] (Description) VALUES ('dropped')"));
    DBEngine::Rollback();
    EXPECT_EQ(DBEngine::TransactionLevel(), 1);
    DBEngine::CommitTrans();
    EXPECT_EQ(count(db, QStringLiteral("Index_70")), 1);
    EXPECT_EQ(count(other, QStringLiteral("Undo")), 1);
    EXPECT_EQ(ErrorOf([] { DBEngine::CommitTrans(); }), dbErrNoTransaction);

    // A database opened inside a transaction joins it.
    other->Close();
    DBEngine::BeginTrans();
    auto late = DBEngine::OpenDatabase(Path(QStringLiteral("journal.undo")));
    late->Execute(QStringLiteral("DELETE * FROM [Undo]"));
    DBEngine::Rollback();
    EXPECT_EQ(count(late, QStringLiteral("Undo")), 1);
}

TEST_F(EngineTest, TheScopeGuardRollsBackWhatWasNotCommitted) {
    MakeRecordTable();
    try {
        Transaction transaction;
        AddRecord(1, QStringLiteral("lost"));
        throw std::runtime_error("command failed");
    } catch (const std::runtime_error&) {
    }
    {
        Transaction transaction;
        AddRecord(2, QStringLiteral("kept"));
        transaction.Commit();
    }
    EXPECT_EQ(DBEngine::TransactionLevel(), 0);
    EXPECT_EQ(Column(db, QStringLiteral("SELECT * FROM Index_70"), QStringLiteral("Entry")),
              QStringList{QStringLiteral("kept")});
}

TEST_F(EngineTest, CompactCopiesIntoANewFileOnly) {
    MakeRecordTable();
    for (int i = 1; i <= 50; ++i)
        AddRecord(i, QStringLiteral("entry %1").arg(i));
    db->Execute(QStringLiteral("DELETE * FROM Index_70 WHERE Record > 10"));
    const QString copy = Path(QStringLiteral("copy.tr7"));
    DBEngine::CompactDatabase(Path(QStringLiteral("index.tr7")), copy);
    EXPECT_EQ(ErrorOf([&] { DBEngine::CompactDatabase(Path(QStringLiteral("index.tr7")), copy); }),
              dbErrDatabaseExists);
    auto compacted = DBEngine::OpenDatabase(copy);
    EXPECT_EQ(compacted->OpenRecordset(QStringLiteral("Index_70"))->RecordCount(), 10);
    auto rs = compacted->OpenRecordset(QStringLiteral("Index_70"));
    rs->SetIndex(QStringLiteral("As Entered"));
    rs->Seek(QStringLiteral("="), {7});
    EXPECT_FALSE(rs->NoMatch());
    DBEngine::BeginTrans();
    EXPECT_EQ(ErrorOf([&] {
                  DBEngine::CompactDatabase(Path(QStringLiteral("index.tr7")),
                                            Path(QStringLiteral("copy2.tr7")));
              }),
              dbErrInvalidOperation);
    DBEngine::Rollback();
}

} // namespace

// SQLite keeps no creation date of a table: the engine records it when it creates one, and a
// table made otherwise (an older file) has none.
TEST_F(EngineTest, TableDefsKnowWhenTheEngineCreatedATable) {
    const QDateTime when(QDate(2024, 3, 5), QTime(10, 30, 0));
    platform::SetClock([&] { return when; });
    TableDefCollection tables = db->TableDefs();
    TableDef fresh = db->CreateTableDef(QStringLiteral("Made"));
    fresh.AppendField(fresh.CreateField(QStringLiteral("Name"), dbText, 20));
    tables.Append(fresh);
    db->Execute(QStringLiteral("CREATE TABLE [Typed] (Record integer)"));
    platform::SetClock({});
    db->Link().Exec(QStringLiteral("CREATE TABLE Older (Record integer)"));
    const TableDefCollection again = db->TableDefs();
    EXPECT_EQ(again.Item(QStringLiteral("Made")).DateCreated(), when);
    EXPECT_EQ(again.Item(QStringLiteral("Typed")).DateCreated(), when);
    EXPECT_FALSE(again.Item(QStringLiteral("Older")).DateCreated().isValid());
    EXPECT_EQ(again.Item(QStringLiteral("Made")).Fields().size(), 1u);
}
