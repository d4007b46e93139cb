#include "app/data/KeyFormat.h"

#include "app/data/TNP7DB.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <vector>

namespace TarnIndex {

namespace {

qint32 StoredKeyFormat(platform::db::Connection& link) {
    auto query = link.Prepare(QStringLiteral("PRAGMA user_version"));
    return query.Step() ? qint32(query.Int64(0)) : 0;
}

struct KeyedRecord {
    qint64 id;
    QString entry;
    QString page;
};

} // namespace

bool RekeyOutdatedIndex(TNP7DB& db) {
    const auto& sorting = db.SortingObj();
    const auto& locators = db.LocatorsObj();
    if (!db.IsOpen() || db.Secondary() || !sorting || !locators) return false;
    try {
        platform::db::Connection& link = db.Database()->Link();
        if (StoredKeyFormat(link) >= kKeyFormat) return false;
        std::vector<KeyedRecord> records;
        {
            auto query = link.Prepare(QStringLiteral("SELECT [ID], [Entry], [Page] FROM [") +
                                      kIndexTable + QStringLiteral("]"));
            while (query.Step())
                records.push_back(
                    {query.Int64(0), query.Column(1).toString(), query.Column(2).toString()});
        }
        // A record whose keys are already right is left as it is.
        const QString update = QStringLiteral("UPDATE [") + kIndexTable +
                               QStringLiteral("] SET [Sort Key] = ?1, [Page Key] = ?2 WHERE "
                                              "[ID] = ?3 AND ([Sort Key] IS NOT ?1 OR "
                                              "[Page Key] IS NOT ?2)");
        platform::db::Transaction transaction;
        bool seekSort = false;
        for (const KeyedRecord& record : records) {
            QString sortKey, pageKey;
            try {
                sortKey = sorting->MakeSortKey(record.entry, record.page, *locators);
                pageKey = sorting->MakePageKey(record.page, *locators, seekSort);
            } catch (const platform::Error&) {
                continue;
            }
            link.Exec(update, {sortKey, pageKey, record.id});
        }
        link.Exec(QStringLiteral("PRAGMA user_version = %1").arg(kKeyFormat));
        transaction.Commit();
        link.Touch(kIndexTable);
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace TarnIndex
