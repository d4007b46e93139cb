// Propagated edits: a heading level typed in one record given to every record of the view that
// shares the heading path down to it.
#include "app/commands/PropagateEdits.h"

#include "app/commands/LocatorRun.h"
#include "app/data/AppGlobals.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/BusyState.h"

#include <vector>

namespace TarnIndex {

qint64 PropagateLevelText(const LevelArray& Levels, const QString& NewText, qint16 FieldNo,
                          qint32 RestoreRecNo) {
    if (FieldNo < gfMain || FieldNo > gfSub6) return 0;
    const int level = FieldNo - gfMain;
    const auto& grid = App::GridRS();
    if (!grid) return 0;
    Application::BusyScope busy;
    LocatorRun run(QStringLiteral("PropagateEdits"), grid->SortMethod());
    TNP7Recordset* view = run.View();
    if (!view) return 0;
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, QStringLiteral("Propagate Edits"), RestoreRecNo, level);
    qint64 changed = 0;
    for (view->MoveFirst(); !view->EOF_(); view->MoveNext()) {
        if (!EntriesMatch(Levels, view->EntryAsArray(smGivenSize, 6), level)) continue;
        undo.AddUndoRecord(view->Record(), level, false);
        view->SetFields(FieldNo, NewText);
        ++changed;
    }
    step.End();
    return changed;
}

LevelArray StoredLevels(qint32 RecordNumber) {
    LocatorRun run(QStringLiteral("PropagateEdits"), smAsEntered);
    TNP7Recordset* view = run.View();
    if (!view || !view->FindRecord(RecordNumber)) return {};
    return view->EntryAsArray(smGivenSize, 6);
}

} // namespace TarnIndex
