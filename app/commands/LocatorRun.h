#pragma once

#include "app/commands/CommandServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

namespace Galley {
class cLocators;
}

namespace TarnIndex {

class TNP7Recordset;

// The open index's locator parser, set up from the index's locator settings (not a pane's);
// raises errObjectNotSet while no index is open.
Galley::cLocators& IndexLocators();

// A rule that rewrites one record's Page field: the new text, or nothing to leave it alone.
using LocatorRule = std::function<std::optional<QString>(const QString& Page)>;

struct LocatorRunResult {
    qint64 Visited = 0;
    qint64 Changed = 0;
    bool Cancelled = false;
};

// How a run over the records is journalled and shown.
struct LocatorRunOptions {
    QString Description; // of the undo step
    qint32 RestoreRecNo = -1;
    QString ProgressText; // of the status bar
    // Escape (the cancel flag) stops the run after the record in hand; the window's messages
    // run between records.
    bool Cancellable = false;
    // Records per savepoint inside the action's transaction; 0 for none.
    qint32 RecordsPerSavepoint = 0;
};

// Walks the records of the main view (its filter and group) through a private view of its
// own, so the grid's cursor is never moved under it. The view closes with the object.
class LocatorRun {
public:
    LocatorRun(const QString& ViewName, qint32 SortMethod);
    ~LocatorRun();
    LocatorRun(const LocatorRun&) = delete;
    LocatorRun& operator=(const LocatorRun&) = delete;

    bool IsOpen() const { return bool(m_cursor); }
    // The private view; none when it could not be opened.
    TNP7Recordset* View() const { return m_cursor.get(); }
    // Calls Visit with the Page of each record, in the view's order.
    void ForEachPage(const std::function<void(const QString& Page)>& Visit);
    // One undo step of records edited: each record the rule changes is snapshotted and its new
    // Page written (with its page key and edit stamp); unchanged records are not touched. Runs
    // with the busy guard held and the progress shown in the status bar.
    LocatorRunResult Rewrite(const LocatorRunOptions& Options, const LocatorRule& Rule);

private:
    ToolCursor m_cursor;
};

} // namespace TarnIndex
