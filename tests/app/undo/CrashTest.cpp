#include "UndoFixture.h"

#include "app/data/Undo.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QFileInfo>
#include <QProcess>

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

class UndoCrash : public tests::UndoFixture {};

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

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(UNDO_CRASH_CHILD), {path});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    while (!output.contains("2500\n") && child.waitForReadyRead(60000))
        output += child.readAllStandardOutput();
    child.kill();
    child.waitForFinished();
    ASSERT_TRUE(output.contains("2500\n")) << output.toStdString();
    ASSERT_FALSE(output.contains("done"));

    qint32 error = 0;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(IntegrityCheck(*db->Database()), QStringLiteral("ok"));
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
}

} // namespace
