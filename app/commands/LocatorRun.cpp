// The walk that the locator tools share: a private view over the main view's records, one undo
// step, savepoints, progress, and Escape for the runs that may be stopped.
#include "app/commands/LocatorRun.h"

#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "core/format/cLocators.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"

namespace TarnIndex {

Galley::cLocators& IndexLocators() {
    const auto& db = App::DB();
    if (!db || !db->IsOpen() || !db->LocatorsObj())
        platform::Raise(platform::errObjectNotSet, QStringLiteral("IndexLocators"));
    return *db->LocatorsObj();
}

LocatorRun::LocatorRun(const QString& ViewName, qint32 SortMethod)
    : m_cursor(ViewName, rtQueryView) {
    if (m_cursor && SortMethod != m_cursor->SortMethod()) m_cursor->SetSortMethod(SortMethod);
}

LocatorRun::~LocatorRun() = default;

void LocatorRun::ForEachPage(const std::function<void(const QString& Page)>& Visit) {
    if (!m_cursor) return;
    for (m_cursor->MoveFirst(); !m_cursor->EOF_(); m_cursor->MoveNext())
        Visit(m_cursor->Page());
}

LocatorRunResult LocatorRun::Rewrite(const LocatorRunOptions& Options, const LocatorRule& Rule) {
    LocatorRunResult result;
    if (!m_cursor) return result;
    Application::BusyScope busy;
    DataViewHost& host = App::ViewHost();
    TNP7Recordset& view = *m_cursor;
    const qint64 count = view.RecordCount();
    host.ReportProgress(Options.ProgressText, 0, -1, qint32(qMin<qint64>(count, INT_MAX)));
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, Options.Description, Options.RestoreRecNo);
    // Inside the action's transaction these are savepoints: each holds its records whole.
    auto savepoint = std::make_unique<platform::db::Transaction>();
    qint32 inSavepoint = 0;
    for (view.MoveFirst(); !view.EOF_(); view.MoveNext()) {
        ++result.Visited;
        host.UpdateProgress(qint32(qMin<qint64>(result.Visited, INT_MAX)));
        if (const std::optional<QString> page = Rule(view.Page())) {
            undo.AddUndoRecord(view.Record(), hlPageLevel, false);
            view.SetPage(*page);
            ++result.Changed;
        }
        if (Options.RecordsPerSavepoint > 0 && ++inSavepoint >= Options.RecordsPerSavepoint) {
            savepoint->Commit();
            savepoint = std::make_unique<platform::db::Transaction>();
            inSavepoint = 0;
        }
        if (Options.Cancellable) {
            host.YieldToEvents();
            if (Application::EscapePressed()) {
                result.Cancelled = true;
                break;
            }
        }
    }
    savepoint->Commit();
    step.End();
    host.ClearStatus();
    return result;
}

} // namespace TarnIndex
