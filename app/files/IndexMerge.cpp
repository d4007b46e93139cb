#include "app/files/IndexMerge.h"

#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/files/Files.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Transaction.h"

#include <QFileInfo>
#include <algorithm>

namespace TarnIndex {

namespace {

// The last ID the record table gave (its rows' IDs are never given again), 0 for none.
qint64 LastIdGiven(platform::db::Connection& link) {
    qint64 last = 0;
    for (const QString& query :
         {QStringLiteral("SELECT max([ID]) FROM [%1]").arg(kIndexTable),
          QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = '%1'").arg(kIndexTable)}) {
        try {
            auto statement = link.Prepare(query);
            if (statement.Step() && !statement.IsNull(0)) last = std::max(last, statement.Int64(0));
        } catch (const platform::Error&) {
            // No table of given IDs yet.
        }
    }
    return last;
}

// A date the source holds, or none.
QVariant IndexMergeDateValue(const QDateTime& value) {
    return value.isValid() ? QVariant(value) : QVariant();
}

} // namespace

MergeOutcome MergeIndexFile(TNP7DB& Target, TNP7Recordset& Main, const QString& Path,
                            const std::function<void(qint64, qint64)>& Progress) {
    if (Files::SameFile(Path, Target.FullPath())) return MergeOutcome::SameFile;

    TNP7DB source;
    source.SetSortingObj(Target.SortingObj(), Target.LocatorsObj());
    qint32 error = 0;
    if (!source.OpenDB(Path, nullptr, error, true)) return MergeOutcome::NotAnIndex;
    // The source closes whatever way this ends.
    struct Closer {
        TNP7DB& db;
        ~Closer() { db.CloseDB(); }
    } closer{source};
    const auto records = source.OpenTNP7Recordset(QStringLiteral("Merge"), rtTable);
    if (!records) return MergeOutcome::NotAnIndex;
    const qint64 total = records->RecordCount();
    if (total == 0) return MergeOutcome::Empty;

    // One commit for the whole file: the records and their journal entries reach the disk
    // together, and a failure rolls back what was added.
    platform::db::Transaction transaction;
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsAdded,
                   QStringLiteral("Merge '") + QFileInfo(Path).fileName() + u'\'', -1, -3, false);
    // A record added by hand takes its row's ID as its number; inside this transaction the IDs
    // follow on from the last one the table gave, so each record is written once with it.
    platform::db::Connection& link = Target.Database()->Link();
    qint64 next = LastIdGiven(link);
    qint64 n = 0;
    for (records->MoveFirst(); !records->EOF_(); records->MoveNext()) {
        if (Progress) Progress(++n, total);
        // The source's record whole, its initials, dates and label without a new stamp; its
        // codes paired, as the source may be a file that holds them unpaired.
        Main.WriteWholeRecord(true, qint32(++next),
                              TrimEntry(JoinEntry(Main.SplitEntry(Main.PairCodes(records->Entry()),
                                                                  smDropTrailingEmpty))),
                              Main.PairCodes(records->Page()), false, records->LabelID(),
                              records->Creator(), records->Editor(), IndexMergeDateValue(records->Created()),
                              IndexMergeDateValue(records->Edited()));
        if (link.LastInsertRowid() != next) {
            // Another numbering than foreseen: the record takes its row's ID after all.
            next = link.LastInsertRowid();
            ClearPendingError();
            Main.SetRecord(qint32(next));
            if (PendingError().Number != 0)
                throw platform::Error(PendingError().Number, PendingError().Source,
                                      PendingError().Description);
        }
        undo.AddUndoRecord(qint32(next), 0, false);
    }
    step.End();
    transaction.Commit();
    return MergeOutcome::Merged;
}

} // namespace TarnIndex
