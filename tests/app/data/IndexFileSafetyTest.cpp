// Index files that cannot be written, that are damaged or not indexes at all, and indexes opened
// only as a source: none of them is written to, and the caller learns why.
#include "IndexFixture.h"
#include "OtherNames.h"
#include "Unwritable.h"

#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace TarnIndex;

namespace {

class IndexFileSafety : public tests::IndexFixture {
protected:
    void TearDown() override {
        IndexFixture::TearDown();
        App::DB().reset();
    }

    QString Journal() const { return home.File(QStringLiteral("Birds.undo")); }

    // The index with `records` records, closed.
    void MakeIndex(int records) {
        CreateAndOpen();
        platform::db::Transaction transaction;
        for (int i = 0; i < records; ++i)
            Grid().AddEntry(QStringLiteral("Heading %1\tsub %2").arg(i % 97).arg(i),
                            QString::number(1 + i % 300));
        transaction.Commit();
        db->CloseDB();
    }
};

// A read-only file, or a file in a read-only folder (where a commit cannot keep its rollback
// journal), opens for reading with error 3027. A write fails with 3027 left pending, the view
// shows the stored value, no undo step is recorded, and the file stays as it was.
TEST_F(IndexFileSafety, AnIndexThatCannotBeWrittenOpensForReadingOnly) {
    App::DB() = db;
    MakeIndex(3);
    const QByteArray before = tests::FileBytes(path);
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        tests::Unwritable unwritable(folder ? home.Path() : path);
        qint32 error = -1;
        ASSERT_TRUE(db->OpenDB(path, nullptr, error));
        EXPECT_EQ(error, platform::db::dbErrReadOnly);
        EXPECT_TRUE(db->ReadOnly());
        EXPECT_FALSE(QFileInfo::exists(Journal()));

        Grid().MoveFirst();
        const QString stored = Grid().Main();
        {
            UndoScope step(App::UndoObject(), uaRecordsEdited, QStringLiteral("Edit Record"));
            App::UndoObject().AddUndoRecord(Grid().Record(), 0, false);
            Grid().SetMain(QStringLiteral("Changed"));
            EXPECT_EQ(PendingError().Number, platform::db::dbErrReadOnly);
            step.End();
        }
        EXPECT_EQ(Grid().Main(), stored);
        EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
        db->CloseDB();
    }
    EXPECT_EQ(tests::FileBytes(path), before);

    // Writable again, it opens as before.
    qint32 error = -1;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(db->ReadOnly());
    EXPECT_TRUE(QFileInfo::exists(Journal()));
}

// Whatever deletes or replaces an index holds its journal lock: an index that another opener
// works in (here the program's own undo journal holds the lock) is not replaced.
TEST_F(IndexFileSafety, CreateIndexDatabaseLeavesAnIndexOpenElsewhereAlone) {
    CreateAndOpen();
    Add({{"Birds", "12"}});
    const QByteArray before = tests::FileBytes(path);

    TNP7DB other;
    qint32 error = -1;
    EXPECT_FALSE(other.CreateIndexDatabase(path, error));
    EXPECT_EQ(error, 6);
    EXPECT_EQ(tests::FileBytes(path), before);
    EXPECT_EQ(Grid().RecordCount(), 1);

    const Undo::IndexLock held = Undo::LockIndex(path);
    EXPECT_TRUE(held.inUse);
    EXPECT_FALSE(held.file);

    db->CloseDB();
    EXPECT_TRUE(other.CreateIndexDatabase(path, error));
    EXPECT_EQ(error, 0);
}

// Whether another process, python3's sqlite3 module (an independent engine), can begin writing
// the file at once.
bool OtherProcessCanWrite(const QString& file) {
    QProcess python;
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sqlite3, sys\n"
                        "c = sqlite3.connect(sys.argv[1], timeout=0, isolation_level=None)\n"
                        "c.execute('BEGIN IMMEDIATE')\n"
                        "c.execute('ROLLBACK')\n"),
         file});
    EXPECT_TRUE(python.waitForFinished(60000));
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// The open index reached by another of its names (a hard link, a symbolic link from another
// folder) is told as in use by the lock, probed and opened through the connection that holds it:
// nothing opens and closes a descriptor of its own on the file, which would drop the engine's
// locks and let another process write in the middle of a change.
TEST_F(IndexFileSafety, AnotherNameOfTheOpenIndexLeavesTheEngineLocksInPlace) {
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    App::DB() = db;
    CreateAndOpen();
    const tests::OtherNames names(path);

    platform::db::Transaction change;
    Add({{"Birds", "12"}});
    for (const QString& name : {names.hardLink, names.symLink}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(Undo::LockIndex(name).inUse);
        auto other = platform::db::DBEngine::OpenDatabase(name);
        EXPECT_EQ(&other->Link(), &db->Database()->Link());
        platform::db::DBEngine::OpenDatabaseReadOnly(name)->Close();
        EXPECT_FALSE(OtherProcessCanWrite(path));
    }
    change.Commit();
    // Once the change is committed the file is free to another process again.
    EXPECT_TRUE(OtherProcessCanWrite(path));
    EXPECT_EQ(Grid().RecordCount(), 1);
}

// A copy killed between making its journal lock and writing who holds it leaves the lock empty:
// nobody holds such a lock, so it never keeps the index from opening.
TEST_F(IndexFileSafety, ALockLeftEmptyByAKilledCopyIsTakenOver) {
    CreateAndOpen();
    Add({{"Birds", "12"}});
    db->CloseDB();
    const QString lockPath = Undo::JournalPathFor(path) + QStringLiteral(".lock");
    QFile lock(lockPath);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.close();
    {
        const Undo::IndexLock taken = Undo::LockIndex(path);
        EXPECT_TRUE(taken.file);
        EXPECT_FALSE(taken.inUse);
    }
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.close();
    qint32 error = -1;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Grid().RecordCount(), 1);
}

// A journal lock that cannot be made in a read-only folder is a permission failure, not another
// copy of the program.
TEST_F(IndexFileSafety, ALockThatCannotBeMadeIsNotTakenForAnotherCopy) {
    tests::Unwritable folder(home.Path());
    const Undo::IndexLock lock = Undo::LockIndex(path);
    EXPECT_FALSE(lock.file);
    EXPECT_FALSE(lock.inUse);
    EXPECT_TRUE(lock.denied);

    prompts.ExpectMessage();
    Undo undo;
    EXPECT_FALSE(undo.CreateUndoDatabase(path));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    const QString& message = prompts.Messages()[0].prompt;
    EXPECT_TRUE(message.contains(QStringLiteral("cannot be written"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("another copy"))) << message.toStdString();
}

// An empty or one-byte file is no index, and a damaged one is not opened: the open fails with
// 3049, writes nothing and makes no journal.
TEST_F(IndexFileSafety, AFileThatIsNotASoundIndexIsNotOpenedOrWritten) {
    MakeIndex(600);
    QByteArray damaged = tests::FileBytes(path);
    ASSERT_GT(damaged.size(), 8 * 4096);
    const qsizetype page = (damaged.size() / 4096 / 2) * 4096;
    damaged.replace(page, 4096, QByteArray(4096, '\x5a'));

    const struct {
        const char* name;
        QByteArray contents;
    } cases[] = {{"empty", QByteArray()}, {"one byte", QByteArray("S")}, {"damaged", damaged}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.contents);
        file.close();

        qint32 error = -1;
        EXPECT_FALSE(db->OpenDB(path, nullptr, error));
        EXPECT_EQ(error, platform::db::dbErrNotADatabase);
        EXPECT_FALSE(db->IsOpen());
        EXPECT_FALSE(App::GridRS());
        EXPECT_EQ(tests::FileBytes(path), c.contents);
        EXPECT_FALSE(QFileInfo::exists(Journal()));
    }
}

// Opening an index as a source writes nothing to it, not even the key-order index that a main
// open adds to an older file.
TEST_F(IndexFileSafety, ASecondaryOpenWritesNothing) {
    CreateAndOpen();
    Add({{"Birds|nests", "12"}, {"Apples", "3"}});
    db->Database()->Execute(QStringLiteral("DROP INDEX [Key Order] ON [Index_70]"));
    db->CloseDB();
    const QByteArray before = tests::FileBytes(path);

    qint32 error = -1;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error, true));
    const auto source = db->OpenTNP7Recordset(QStringLiteral("Merge"), rtSortedView);
    ASSERT_TRUE(source);
    source->MoveFirst();
    EXPECT_EQ(source->Main(), QStringLiteral("Apples"));
    db->CloseDB();
    EXPECT_EQ(tests::FileBytes(path), before);

    // A main open adds it.
    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    EXPECT_TRUE(db->Database()->Link().Schema(kIndexTable).FindIndex(QStringLiteral("Key Order")));
}

} // namespace
