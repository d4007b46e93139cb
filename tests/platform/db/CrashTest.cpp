#include "platform/db/Field.h"
#include "tests/platform/db/DbTestSupport.h"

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

// A child adds records and is killed with SIGKILL in the middle of its work; every record whose
// add had returned is in the file, and the file is sound.
TEST(CrashTest, EveryAddThatReturnedSurvivesAKill) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crash.tr7"));
    {
        auto db = DBEngine::CreateDatabase(path);
        db->Execute(tests::kRecordTable);
        db->Execute(tests::kRecordIndex);
    }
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

} // namespace
