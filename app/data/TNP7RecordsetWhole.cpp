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
            if (NewRecord) rs.Fields(colRecord).SetValue(RecordNumber);
            rs.Fields(colEntry).SetValue(Entry);
            rs.Fields(colPage).SetValue(Page);
            rs.Fields(colSortKey).SetValue(sortKey);
            rs.Fields(colPageKey).SetValue(pageKey);
            rs.Fields(colSelected).SetValue(Selected);
            rs.Fields(colLabel).SetValue(Label);
            rs.Fields(colCreated).SetValue(Created);
            rs.Fields(colEdited).SetValue(Edited);
            rs.Fields(colCreator).SetValue(Creator);
            rs.Fields(colEditor).SetValue(Editor);
        },
        NewRecord);
    if (NewRecord) MakeLastModifiedCurrent();
    Owner().RaiseIndexChangedEvent();
}

} // namespace TarnIndex
