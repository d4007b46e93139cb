#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "tests/platform/db/DbTestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform::db;

namespace {

QString IntegrityCheck(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    QString result;
    while (sqlite3_step(statement) == SQLITE_ROW)
        result +=
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// A new index file of the record table and its record-number index, with `records` records.
std::shared_ptr<Database> CrashTestIndex(const QString& path, int records = 0) {
    auto db = DBEngine::CreateDatabase(path);
    db->Execute(tests::kRecordTable);
    db->Execute(tests::kRecordIndex);
    if (records > 0)
        db->Link().Exec(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                "INSERT INTO [Index_70] (Record, Entry, Page) SELECT i, 'heading ' || i || "
                "' of a record long enough to fill the pages', i % 997 FROM n"),
            {records});
    return db;
}

// A child adds records and is killed with SIGKILL in the middle of its work; every record whose
// add had returned is in the file, and the file is sound.
TEST(CrashTest, EveryAddThatReturnedSurvivesAKill) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crash.tr7"));
    CrashTestIndex(path);
    int reported = 0;
    int round = 0;
    for (const char* mode : {"plain", "transactions", "plain"}) {
        QProcess child;
        child.start(QStringLiteral(CRASH_CHILD),
                    {path, QString::fromLatin1(mode), QString::number(reported + 1)});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        const int target = 60 + 37 * round++; // kill at a different moment each round
        while (output.count('\n') < target && child.waitForReadyRead(20000))
            output += child.readAllStandardOutput();
        child.kill();
        child.waitForFinished();
        output += child.readAllStandardOutput();
        const QList<QByteArray> lines = output.trimmed().split('\n');
        ASSERT_GE(lines.size(), target) << child.readAllStandardError().toStdString();
        reported = lines.last().toInt();

        auto db = DBEngine::OpenDatabase(path);
        auto rs = db->OpenRecordset(QStringLiteral("Index_70"));
        rs->SetIndex(QStringLiteral("As Entered"));
        for (int record = 1; record <= reported; ++record) {
            rs->Seek(QStringLiteral("="), {record});
            ASSERT_FALSE(rs->NoMatch()) << "record " << record << " of " << reported << " lost";
        }
        // At most the one add that was under way when the kill came is there beyond them.
        EXPECT_LE(rs->RecordCount(), reported + 1);
        db->Close();
        EXPECT_EQ(IntegrityCheck(path), QStringLiteral("ok"));
        // The next round goes on after whatever the last add left.
        auto check = DBEngine::OpenDatabase(path);
        check->Execute(QStringLiteral("DELETE * FROM Index_70 WHERE Record > %1").arg(reported));
    }
}

QByteArray CrashTestFileDigest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// A child rewrites every record in a transaction too large for its cache, so the rewritten pages
// reach the file before any commit, and is killed with the transaction open: the journal it
// leaves puts every page back when the file is next opened, and the records read as before.
TEST(CrashTest, AnUnfinishedTransactionIsUndoneAfterAKill) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unfinished.tr7"));
    CrashTestIndex(path, 3000);
    const QByteArray before = CrashTestFileDigest(path);
    QProcess child;
    child.start(QStringLiteral(CRASH_CHILD), {path, QStringLiteral("unfinished")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    while (!output.contains("written") && child.waitForReadyRead(60000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("written")) << child.readAllStandardError().toStdString();
    child.kill();
    child.waitForFinished();
    // Without pages changed in the file, the journal would have nothing to undo.
    ASSERT_NE(CrashTestFileDigest(path), before);

    auto db = DBEngine::OpenDatabase(path);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [Index_70] WHERE [Entry] LIKE "
                                               "'*rewritten*'"),
                                dbOpenDynaset);
    EXPECT_EQ(rs->RecordCount(), 0);
    auto all = db->OpenRecordset(QStringLiteral("Index_70"));
    EXPECT_EQ(all->RecordCount(), 3000);
    db->Close();
    EXPECT_EQ(IntegrityCheck(path), QStringLiteral("ok"));
}

} // namespace
