#include "UndoFixture.h"

#include "app/data/TNP7DB.h"

#include "app/data/Undo.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "tests/support/ChildProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

using namespace TarnIndex;

namespace {

// Through the engine's connection, which knows the collation the key index is ordered by.
QString IntegrityCheck(platform::db::Database& database) {
    auto check = database.Link().Prepare(QStringLiteral("PRAGMA integrity_check"));
    QString result;
    while (check.Step())
        result += check.Column(0).toString();
    return result;
}

class UndoCrash : public tests::UndoFixture {
protected:
    QString Journal() const { return home.File(QStringLiteral("Birds.undo")); }

    // Adds `records` records in one transaction.
    void Fill(int records) {
        platform::db::Transaction transaction;
        for (int i = 0; i < records; ++i)
            Grid().AddEntry(QStringLiteral("Heading %1\tsub %2").arg(i % 613).arg(i),
                            QString::number(1 + i % 400));
        transaction.Commit();
    }

    // Starts the helper on the index in `mode` and waits for its first line.
    void Start(QProcess& child, const char* mode) {
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(UNDO_CRASH_CHILD), {path, QString::fromLatin1(mode)});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(child.waitForReadyRead(60000)) << mode;
    }
};

// A batch edit of 5,000 records is one undoable action: a process killed in its middle leaves
// the index as it was before the batch, and a sound file.
TEST_F(UndoCrash, ABatchEditKilledPartWayLeavesTheIndexAsBefore) {
    {
        platform::db::Transaction transaction;
        for (int i = 0; i < 5000; ++i)
            Grid().AddEntry(QStringLiteral("Heading %1\tsub %2").arg(i % 613).arg(i),
                            QString::number(1 + i % 400));
        transaction.Commit();
    }
    const QStringList before = State();
    ASSERT_EQ(before.size(), 5000);
    db->CloseDB();

    const QByteArray output =
        tests::KillWhenOutputHolds(QStringLiteral(UNDO_CRASH_CHILD), {path}, "2500\n");
    ASSERT_TRUE(output.contains("2500\n")) << output.toStdString();
    ASSERT_FALSE(output.contains("done"));

    qint32 error = 0;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(IntegrityCheck(*db->Database()), QStringLiteral("ok"));
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
}

} // namespace

namespace {

class ProcessTest : public UndoCrash {};

// Kills the helper at random moments while it opens the index (and makes its journal), while it
// commits one edit after another, and while it undoes and redoes an action, at two sizes. After
// every kill the index opens again with its journal, is sound and has all its records.
TEST_F(ProcessTest, RandomKillsNeverLockTheIndexOrDamageIt) {
    QRandomGenerator random(20);
    const struct {
        int records;
        int trials;
    } sizes[] = {{2000, 4}, {15000, 2}};
    for (const auto& size : sizes) {
        db->CloseDB();
        QFile::remove(path);
        qint32 error = -1;
        ASSERT_TRUE(db->CreateIndexDatabase(path, error));
        ASSERT_TRUE(db->OpenDB(path, nullptr, error));
        Fill(size.records);
        db->CloseDB();
        for (const char* mode : {"open", "edit", "undo"}) {
            for (int trial = 0; trial < size.trials; ++trial) {
                SCOPED_TRACE(QStringLiteral("%1 records, %2, trial %3")
                                 .arg(size.records)
                                 .arg(QLatin1String(mode))
                                 .arg(trial)
                                 .toStdString());
                QProcess child;
                Start(child, mode);
                QThread::msleep(random.bounded(250));
                child.kill();
                child.waitForFinished();

                ASSERT_TRUE(db->OpenDB(path, nullptr, error)) << error;
                EXPECT_EQ(error, 0);
                EXPECT_EQ(IntegrityCheck(*db->Database()), QStringLiteral("ok"));
                EXPECT_EQ(Grid().RecordCount(), size.records);
                EXPECT_TRUE(undo().StepCursor());
                db->CloseDB();
            }
        }
    }
}

// An index that another running copy of the program works in is not replaced by a new one.
TEST_F(ProcessTest, AnIndexOpenInAnotherCopyIsNotReplaced) {
    Add({{"Birds", "12"}, {"Fish", "3"}});
    db->CloseDB();
    QProcess child;
    Start(child, "hold");

    TNP7DB other;
    qint32 error = -1;
    EXPECT_FALSE(other.CreateIndexDatabase(path, error));
    EXPECT_EQ(error, 6);
    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0);

    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    EXPECT_EQ(Grid().RecordCount(), 2);
}

// A program that ends with an index still open closes it on the way out: it exits cleanly (the
// sanitizers report nothing) and its undo journal and lock are gone.
TEST_F(ProcessTest, ExitingWithAnIndexOpenClosesIt) {
    Add({{"Birds", "12"}});
    db->CloseDB();
    QProcess child;
    Start(child, "exit");
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(Journal()));
    EXPECT_FALSE(QFileInfo::exists(Journal() + QStringLiteral(".lock")));
}

} // namespace
