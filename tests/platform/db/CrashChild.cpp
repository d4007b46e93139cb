// Adds records to the index file named on the command line, one per update, and reports each
// record number on standard output once its update has returned, until it is killed. In the mode
// "unfinished" it rewrites every record in one transaction with a cache too small to hold the
// changes, so that changed pages reach the file before the commit, reports "written" and waits,
// the transaction still open, to be killed.
#include "platform/db/Connection.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"

#include <QString>
#include <cstdio>
#include <unistd.h>

using namespace platform::db;

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    auto db = DBEngine::OpenDatabase(QString::fromLocal8Bit(argv[1]));
    if (QString::fromLatin1(argv[2]) == QLatin1String("unfinished")) {
        Connection& link = db->Link();
        link.Exec(QStringLiteral("PRAGMA cache_size = 16"));
        DBEngine::BeginTrans();
        link.Exec(QStringLiteral("UPDATE [Index_70] SET [Entry] = [Entry] || ' rewritten by a "
                                 "transaction that is never committed'"));
        std::printf("written\n");
        std::fflush(stdout);
        for (;;)
            pause();
    }
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [Index_70] ORDER BY [Record]"),
                                dbOpenDynaset);
    const bool transactions = QString::fromLatin1(argv[2]) == QLatin1String("transactions");
    for (int record = std::atoi(argc > 3 ? argv[3] : "1");; ++record) {
        if (transactions) DBEngine::BeginTrans();
        rs->AddNew();
        rs->Fields(QStringLiteral("Record")).SetValue(record);
        rs->Fields(QStringLiteral("Entry")).SetValue(QStringLiteral("heading %1\t").arg(record));
        rs->Fields(QStringLiteral("Page")).SetValue(QString::number(record % 997));
        rs->Update();
        if (transactions) DBEngine::CommitTrans();
        std::printf("%d\n", record);
        std::fflush(stdout);
    }
}
