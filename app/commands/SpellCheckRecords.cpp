#include "app/commands/SpellCheckRecords.h"

#include "app/commands/CommandServices.h"
#include "app/commands/LocatorRun.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/BusyState.h"
#include "platform/system/Prompts.h"

#include <optional>

namespace TarnIndex {

namespace {

// The run's window and settings, put back however the run ends.
class Session {
public:
    explicit Session(const std::function<void(bool)>& session) : m_session(session) {
        m_session(true);
    }
    ~Session() { m_session(false); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    const std::function<void(bool)>& m_session;
};

bool IsCrossReference(const QString& page) {
    return page.left(4).toLower() == QLatin1String("see ");
}

} // namespace

void SpellCheckRecords(const std::function<bool()>& EnterDataEntryView) {
    const CommandServices& services = Services();
    if (!services.SpellCheckSession || !services.SpellCheckText) {
        ReportMissingService(QStringLiteral("the spell checker"));
        return;
    }
    const auto& grid = App::GridRS();
    if (!grid) return;
    DataViewHost& host = App::ViewHost();
    if (host.PaneMode() == vmMaster) {
        if (platform::MsgBox(QStringLiteral("You must be in Data Entry Mode to perform the spell "
                                            "check. Clicking Yes will change Tarn Index to Data "
                                            "Entry Mode. Continue?"),
                             platform::vbYesNo, QStringLiteral("Notice")) != platform::vbYes)
            return;
        if (!EnterDataEntryView()) return;
    }
    host.GridCommitAll();
    bool stopped = false;
    {
        Application::BusyScope busy;
        // A private view in the grid's order, so the grid's own cursor is never moved.
        LocatorRun run(QStringLiteral("SpellCheck"), grid->SortMethod());
        TNP7Recordset* cursor = run.View();
        if (!cursor) return;
        Session session(services.SpellCheckSession);
        Undo& undo = App::UndoObject();
        UndoScope group(undo, QStringLiteral("Spell Check"));
        // The records are listed first, so a correction that moves a record in the view's order
        // neither skips nor repeats one.
        std::vector<qint32> records;
        for (cursor->MoveFirst(); !cursor->EOF_(); cursor->MoveNext())
            records.push_back(cursor->Record());
        // Checks one field; writes a correction back as its own step.
        const auto check = [&](qint32 record, const QString& locator, const QString& text,
                               bool isPage) {
            const SpellCheckOutcome outcome = services.SpellCheckText(locator, text, isPage);
            if (outcome.Changed && cursor->FindRecord(record)) {
                host.GridSetRowBookmark(record);
                UndoScope step(undo, uaRecordsEdited, QStringLiteral("Spell Check"), record,
                               hlUnknownLevel);
                undo.AddUndoRecord(record, hlUnknownLevel, false);
                if (isPage)
                    cursor->SetPage(outcome.Text);
                else
                    cursor->SetEntry(outcome.Text);
                step.End();
            }
            stopped = outcome.Stopped;
            return !stopped;
        };
        for (qint32 record : records) {
            if (!cursor->FindRecord(record)) continue;
            host.GridSetRowBookmark(record);
            const QString page = cursor->Page();
            if (!check(record, page, cursor->Entry(), false)) break;
            if (IsCrossReference(page) && !check(record, page, page, true)) break;
            host.YieldToEvents();
        }
        group.End();
    }
    host.SetFocusToActiveView();
    platform::MsgBox(stopped ? QStringLiteral("Spell check has been cancelled.")
                             : QStringLiteral("Spell check is complete."));
    host.SetFocusToActiveView();
}

} // namespace TarnIndex
