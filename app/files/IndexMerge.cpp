#include "app/files/IndexMerge.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/files/Files.h"

#include "platform/db/DbErrors.h"

#include <QFileInfo>

namespace TarnIndex {

namespace {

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

    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsAdded,
                   QStringLiteral("Merge '") + QFileInfo(Path).fileName() + u'\'', -1, -3, false);
    qint64 n = 0;
    for (records->MoveFirst(); !records->EOF_(); records->MoveNext()) {
        if (Progress) Progress(++n, total);
        const qint32 added = Main.AddEntry(records->Entry(), records->Page());
        if (added == 0 || !Main.FindRecord(added))
            platform::db::RaiseDb(platform::db::dbErrNoCurrentRecord,
                                  QStringLiteral("MergeIndexFile"));
        // The source's initials, dates and label, written without a new stamp.
        Main.WriteWholeRecord(false, added, Main.Entry(), Main.Page(), false, records->LabelID(),
                              records->Creator(), records->Editor(), DateValue(records->Created()),
                              DateValue(records->Edited()));
        undo.AddUndoRecord(added, 0, false);
    }
    step.End();
    return MergeOutcome::Merged;
}

} // namespace TarnIndex
