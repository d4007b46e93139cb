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

LocatorRun::LocatorRun(const QString& ViewName, qint32 SortMethod) {
    const auto& db = App::DB();
    if (!db || !db->IsOpen()) return;
    m_view = db->OpenTNP7Recordset(ViewName, rtQueryView);
    if (m_view && SortMethod != m_view->SortMethod()) m_view->SetSortMethod(SortMethod);
}

LocatorRun::~LocatorRun() {
    if (!m_view) return;
    try {
        if (const auto& db = App::DB()) db->CloseRecordset(m_view);
    } catch (const platform::Error&) {
        // The view was closed with its index.
    }
}

void LocatorRun::ForEachPage(const std::function<void(const QString& Page)>& Visit) {
    if (!m_view) return;
    for (m_view->MoveFirst(); !m_view->EOF_(); m_view->MoveNext())
        Visit(m_view->Page());
}

LocatorRunResult LocatorRun::Rewrite(const LocatorRunOptions& Options, const LocatorRule& Rule) {
    LocatorRunResult result;
    if (!m_view) return result;
    Application::BusyScope busy;
    DataViewHost& host = App::ViewHost();
    TNP7Recordset& view = *m_view;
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
