#include "app/data/RecordColumns.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "platform/db/Recordset.h"

namespace TarnIndex {

void TNP7Recordset::WriteWholeRecord(bool NewRecord, qint32 RecordNumber, const QString& Entry,
                                     const QString& Page, bool Selected, qint16 Label,
                                     const QString& Creator, const QString& Editor,
                                     const QVariant& Created, const QVariant& Edited) {
    const QString sortKey = MakeSortKey(Entry, Page);
    const QString pageKey = MakePageKey(Page);
    SaveEdit(
        [&] {
            auto& rs = RS();
            // A stored record is written only where it differs, so that restoring a record of
            // which one field changed leaves its keys, and their indexes, alone.
            const auto put = [&](int column, const QVariant& value) {
                if (NewRecord || rs.FieldValue(column) != value) rs.Fields(column).SetValue(value);
            };
            if (NewRecord) rs.Fields(colRecord).SetValue(RecordNumber);
            put(colEntry, Entry);
            put(colPage, Page);
            put(colSortKey, sortKey);
            put(colPageKey, pageKey);
            put(colSelected, Selected);
            put(colLabel, Label);
            put(colCreated, Created);
            put(colEdited, Edited);
            put(colCreator, Creator);
            put(colEditor, Editor);
        },
        NewRecord);
    if (NewRecord) MakeLastModifiedCurrent();
    Owner().RaiseIndexChangedEvent();
}

} // namespace TarnIndex
