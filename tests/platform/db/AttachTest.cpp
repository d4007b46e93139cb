#include "platform/db/DbErrors.h"
#include "platform/db/Field.h"
#include "tests/platform/db/DbTestSupport.h"

#include <QFileInfo>

using namespace platform::db;

namespace {

// A database with a second file attached under a schema name: its tables open through the first
// one, and one transaction covers both files.
class Attached : public tests::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // Closed and opened again before its first table, as a new index file is.
        db->Close();
        db = DBEngine::OpenDatabase(Path(QStringLiteral("index.tr7")));
        MakeRecordTable();
        auto journal = db->CreateAttachable(Path(QStringLiteral("index.undo")));
        journal->Execute(QStringLiteral("CREATE TABLE [Undo] (ID counter CONSTRAINT [IDKey] "
                                        "PRIMARY KEY, Description text(40))"));
        journal->Execute(QStringLiteral("CREATE TABLE [Index_70] (Record integer)"));
        journal->Close();
        db->AttachDatabase(Path(QStringLiteral("index.undo")), QStringLiteral("journal"));
    }
    void AddStep(const QString& description) {
        auto steps = db->OpenRecordset(QStringLiteral("Undo"), dbOpenTable);
        steps->AddNew();
        steps->Fields(QStringLiteral("Description")).SetValue(description);
        steps->Update();
    }
    qint64 Count(const QString& table) {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [") + table + u']');
        return rs->EOF_() ? 0 : rs->RecordCount();
    }
};

TEST_F(Attached, TablesOpenByTheirPlainNamesTheMainFileFirst) {
    auto steps = db->OpenRecordset(QStringLiteral("Undo"), dbOpenTable);
    steps->SetIndex(QStringLiteral("IDKey"));
    AddStep(QStringLiteral("New Entry"));
    AddStep(QStringLiteral("Edit Record"));
    steps->Seek(QStringLiteral("="), {2});
    ASSERT_FALSE(steps->NoMatch());
    EXPECT_EQ(steps->Fields(QStringLiteral("Description")).Value().toString(),
              QStringLiteral("Edit Record"));
    db->Execute(QStringLiteral("DELETE FROM [Undo] WHERE [ID] > 1"));
    EXPECT_EQ(Count(QStringLiteral("Undo")), 1);
    // The main file's record table, not the attached file's table of the same name.
    AddRecord(1, QStringLiteral("Birds\t"));
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("Index_70"))->FieldCount(), 13);
    // The main file's own table list leaves the attached file out.
    for (const auto& table : db->TableDefs())
        EXPECT_NE(table.Name(), QStringLiteral("Undo"));
}

TEST_F(Attached, OneTransactionCoversBothFiles) {
    for (const bool commit : {false, true}) {
        DBEngine::BeginTrans();
        AddRecord(commit ? 2 : 1, QStringLiteral("Birds\t"));
        AddStep(QStringLiteral("New Entry"));
        if (commit)
            DBEngine::CommitTrans();
        else
            DBEngine::Rollback();
        EXPECT_EQ(Count(QStringLiteral("Index_70")), commit ? 1 : 0);
        EXPECT_EQ(Count(QStringLiteral("Undo")), commit ? 1 : 0);
    }
    // Both files hold the commit when opened on their own.
    db->DetachDatabase(QStringLiteral("journal"));
    auto journal = DBEngine::OpenDatabase(Path(QStringLiteral("index.undo")));
    EXPECT_EQ(journal->OpenRecordset(QStringLiteral("Undo"))->RecordCount(), 1);
}

// A scratch file rolls back with the main file, a whole transaction or a nested one, though it
// keeps no journal file beside it; what is committed is in the file.
TEST_F(Attached, AScratchFileRollsBackWithTheMainFileWithoutAJournalFile) {
    const QString file = Path(QStringLiteral("index.undo"));
    db->DetachDatabase(QStringLiteral("journal"));
    db->AttachDatabase(file, QStringLiteral("journal"), true);
    DBEngine::BeginTrans();
    AddStep(QStringLiteral("Kept"));
    DBEngine::BeginTrans();
    AddRecord(1, QStringLiteral("Birds\t"));
    AddStep(QStringLiteral("Dropped"));
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
    DBEngine::Rollback();
    AddRecord(2, QStringLiteral("Fish\t"));
    DBEngine::CommitTrans();
    EXPECT_EQ(Count(QStringLiteral("Index_70")), 1);
    EXPECT_EQ(Count(QStringLiteral("Undo")), 1);

    DBEngine::BeginTrans();
    AddRecord(3, QStringLiteral("Gulls\t"));
    AddStep(QStringLiteral("Gone"));
    DBEngine::Rollback();
    EXPECT_EQ(Count(QStringLiteral("Index_70")), 1);
    EXPECT_EQ(Count(QStringLiteral("Undo")), 1);

    db->DetachDatabase(QStringLiteral("journal"));
    auto journal = DBEngine::OpenDatabase(file);
    auto steps = journal->OpenRecordset(QStringLiteral("Undo"));
    ASSERT_EQ(steps->RecordCount(), 1);
    EXPECT_EQ(steps->Fields(QStringLiteral("Description")).Value().toString(),
              QStringLiteral("Kept"));
}

// What another program committed to the index before a file was attached reaches the record
// sets opened before the attach at their requery.
TEST_F(Attached, ChangesAnotherProgramCommittedBeforeAnAttachReachTheSets) {
    db->DetachDatabase(QStringLiteral("journal"));
    AddRecord(1, QStringLiteral("Birds\t"));
    AddRecord(2, QStringLiteral("Cats\t"));
    auto labelled = db->OpenRecordset(
        QStringLiteral("SELECT * FROM [Index_70] WHERE [Label] = 7 ORDER BY [Record]"));
    EXPECT_EQ(labelled->RecordCount(), 0);
    CommitFromAnotherProgram(QStringLiteral("index.tr7"),
                             "UPDATE Index_70 SET Label = 7 WHERE Record = 2");
    db->AttachDatabase(Path(QStringLiteral("index.undo")), QStringLiteral("journal"), true);
    labelled->Requery();
    ASSERT_EQ(labelled->RecordCount(), 1);
    EXPECT_EQ(labelled->Fields(QStringLiteral("Record")).Value().toInt(), 2);
}

TEST_F(Attached, AttachingAndDetachingAreRefusedInATransactionAndDetachingHidesTheTables) {
    DBEngine::BeginTrans();
    EXPECT_EQ(tests::ErrorOf([&] { db->DetachDatabase(QStringLiteral("journal")); }),
              dbErrInvalidOperation);
    DBEngine::Rollback();
    db->DetachDatabase(QStringLiteral("journal"));
    EXPECT_EQ(tests::ErrorOf([&] { db->OpenRecordset(QStringLiteral("Undo")); }),
              dbErrTableMissing);
    DBEngine::BeginTrans();
    EXPECT_EQ(tests::ErrorOf([&] {
                  db->AttachDatabase(Path(QStringLiteral("index.undo")), QStringLiteral("journal"));
              }),
              dbErrInvalidOperation);
    DBEngine::Rollback();
    EXPECT_EQ(tests::ErrorOf([&] {
                  db->AttachDatabase(Path(QStringLiteral("none.undo")), QStringLiteral("other"));
              }),
              dbErrFileNotFound);
}

} // namespace
