// The Tools menu's record-wide tools: rebuilding the auto-completion list and removing duplicate
// records.
#include "app/commands/ui/AutoCompleteRebuild.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/commands/CommandServices.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <vector>

namespace TarnIndex {

void UpdateAutoCompleteList(bool Quiet, const IndexSettings& Settings) {
    if (!Quiet &&
        platform::MsgBox(QStringLiteral("This function will erase the current AutoComplete list "
                                        "and will then rebuild it using all entries in the "
                                        "currently open index. Continue?"),
                         platform::vbOKCancel | platform::vbExclamation,
                         QStringLiteral("Notice")) != platform::vbOK)
        return;
    ToolCursor cursor(QStringLiteral("AutoComplete"));
    if (!cursor) return;
    platform::WaitCursor wait;
    DataViewHost& host = App::ViewHost();
    host.ReportProgress(QStringLiteral("Updating AutoComplete List..."), 0, 0,
                        qint32(cursor->RecordCount()));
    const int levels = IndexSubheadingLevels();
    std::vector<AutoComplete::Use> uses;
    qint32 count = 1;
    for (cursor->MoveFirst(); !cursor->EOF_(); cursor->MoveNext(), ++count) {
        host.UpdateProgress(count);
        const LevelArray entry = SplitEntry(cursor->Entry(), smTenLevels, 0, 0);
        for (int level = 0; level <= 6 && level <= levels; ++level)
            if (Settings.AutoCompleteEnable[size_t(level)])
                uses.push_back({entry.at(level), false});
        if (Settings.AutoCompleteXrefs) uses.push_back({cursor->Page(), true});
    }
    App::AutoCompleteObj().Rebuild(uses);
    host.ClearStatus();
}

qint32 RemoveDuplicateRecords(IndexSettings& Settings) {
    DataViewHost& host = App::ViewHost();
    host.GridCommitAll();
    TNP7DB& db = *App::DB();
    if (db.Grouped())
        platform::MsgBox(QStringLiteral("Your index is currently grouped. Only duplicates in this "
                                        "group will be removed. Click OK to continue."),
                         platform::vbInformation, QStringLiteral("Notice"));
    // The records of the pane's order, fixed before anything is removed.
    struct Row {
        qint32 Record;
        QString Entry, Page;
    };
    std::vector<Row> rows;
    TNP7Recordset& view = *App::PreviewRS();
    for (view.MoveFirst(); !view.EOF_(); view.MoveNext())
        rows.push_back({view.Record(), view.Entry(), view.Page()});
    if (rows.size() < 2) return 0;

    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsDeleted, QStringLiteral("Remove Duplicates"));
    host.ReportProgress(QStringLiteral("Removing duplicates..."), 0, 0, qint32(rows.size()));
    ToolCursor cursor(QStringLiteral("RemoveDuplicates"));
    qint32 removed = 0;
    bool lost = false;
    for (size_t i = 1; i < rows.size(); ++i) {
        host.UpdateProgress(qint32(i));
        const Row& row = rows[i];
        if (row.Entry != rows[i - 1].Entry || row.Page != rows[i - 1].Page) continue;
        if (!cursor.Find(row.Record)) {
            lost = true;
            break;
        }
        ++removed;
        undo.AddUndoRecord(row.Record, 0, false);
        cursor->DeleteCurrentRecord();
    }
    if (lost)
        platform::MsgBox(QStringLiteral("An error seeking a record has occurred. The remove "
                                        "duplicates process has been halted to preserve integrity "
                                        "of the index. This error may be caused by a corrupt index "
                                        "database. Try using the Repair function and try this "
                                        "function again."));
    step.End();
    host.ClearStatus();
    qint32 level = hlUnknownLevel;
    db.RequeryRecordsets(true, rows.front().Record, 0, level);
    Settings.IndexHasChanged = true;
    platform::MsgBox(QString::number(removed) +
                         QStringLiteral(" duplicates were found and removed."),
                     platform::vbOKOnly, QStringLiteral("Notice"));
    return removed;
}

} // namespace TarnIndex
