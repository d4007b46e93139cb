#include "app/files/IndexMerge.h"

#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/files/Files.h"

#include "platform/db/DbErrors.h"
#include "platform/db/Transaction.h"

#include <QFileInfo>

namespace TarnIndex {

namespace {

// The number a merged record holds until its row's ID is known: no record is numbered below 1.
constexpr qint32 kUnnumbered = -1;

// A date the source holds, or none.
QVariant DateValue(const QDateTime& value) {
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
    qint64 n = 0;
    for (records->MoveFirst(); !records->EOF_(); records->MoveNext()) {
        if (Progress) Progress(++n, total);
        // The source's record whole, its initials, dates and label without a new stamp, in one
        // write; then the new row's ID becomes its number, as for a record added by hand.
        Main.WriteWholeRecord(
            true, kUnnumbered,
            TrimEntry(JoinEntry(Main.SplitEntry(records->Entry(), smDropTrailingEmpty))),
            records->Page(), false, records->LabelID(), records->Creator(), records->Editor(),
            DateValue(records->Created()), DateValue(records->Edited()));
        ClearPendingError();
        const qint32 added = Main.ID();
        Main.SetRecord(added);
        if (PendingError().Number != 0)
            throw platform::Error(PendingError().Number, PendingError().Source,
                                  PendingError().Description);
        undo.AddUndoRecord(added, 0, false);
    }
    step.End();
    transaction.Commit();
    return MergeOutcome::Merged;
}

} // namespace TarnIndex
