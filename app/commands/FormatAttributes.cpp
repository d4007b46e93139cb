// The Format commands' work on a field of many records.
#include "app/commands/FormatAttributes.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "core/text/TarnText.h"

namespace TarnIndex {

bool IsFormatAttribute(qint32 Attr) {
    using namespace TarnTextbox;
    return (Attr >= taPlain && Attr <= taSmallCaps) || Attr == taIgnore || Attr == taHide ||
           Attr == taNote || (Attr >= taUppercase && Attr <= taFirstToLower);
}

bool StartsWithAttr(const QString& Text, const QString& Code) {
    constexpr int kCodeLength = 3;
    for (qsizetype at = 0; Text.size() - at >= kCodeLength; at += kCodeLength) {
        const QString code = Text.mid(at, kCodeLength);
        if (!TarnTextbox::TarnText::IsTarnCode(code, TarnTextbox::sfFormatting)) return false;
        if (code == Code) return true;
    }
    return false;
}

RecordList GridViewRecords() {
    RecordList records;
    const auto& grid = App::GridRS();
    if (!grid) return records;
    const QVariant current = grid->Bookmark();
    for (grid->MoveFirst(); !grid->EOF_(); grid->MoveNext())
        records.push_back(grid->Record());
    if (current.toInt() != 0) grid->GotoBookmark(current);
    return records;
}

void ToggleAttributeInRecords(const RecordList& Records, qint32 Attr, qint32 FieldNo) {
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, QStringLiteral("Toggle text attribute"));
    ToolCursor cursor(QStringLiteral("FormatRecords"));
    TarnTextbox::TarnText text;
    for (qint32 record : Records) {
        if (!cursor.Find(record)) continue;
        text.SetTarnText(cursor->Fields(qint16(FieldNo)).toString());
        text.ToggleTextAttribute(TarnTextbox::TextAttributes(Attr), 1, 0);
        undo.AddUndoRecord(record, 0, false);
        cursor->SetFields(qint16(FieldNo), text.GetTarnText());
    }
    step.End();
}

} // namespace TarnIndex
