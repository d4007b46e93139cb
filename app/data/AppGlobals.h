#pragma once

#include "platform/runtime/Error.h"

#include <QString>
#include <memory>

namespace TarnIndex {

class DataViewHost;
class TNP7DB;
class TNP7Recordset;
class Undo;

// The program's single instances that every subsystem reaches: the database object of the open
// index, its standing record cursors and the undo journal object.
namespace App {

// Held from start-up; the main window creates it.
std::shared_ptr<TNP7DB>& DB();
// The database object while an index is open; none otherwise.
std::shared_ptr<TNP7DB> OpenDB();
// Filled when an index opens, emptied when the cursor or the index closes.
std::shared_ptr<TNP7Recordset>& GridRS();
std::shared_ptr<TNP7Recordset>& PreviewRS();
std::shared_ptr<TNP7Recordset>& UndoRS();
// The slot of a standing cursor by its exact name ("Grid", "Preview", "Undo"), or none.
std::shared_ptr<TNP7Recordset>* CursorSlot(const QString& name);

// Created on first use.
Undo& UndoObject();

// The main window's grid, formatted-index pane and status bar as the data layer sees them; a
// host that does nothing until the main window installs its own. An empty pointer restores it.
DataViewHost& ViewHost();
void SetViewHost(std::shared_ptr<DataViewHost> host);

// The templates folder, ending with a separator (added when the path given lacks one); set at
// start-up before any index is open and when the preferences change it.
const QString& TemplatesFolder();
void SetTemplatesFolder(const QString& path);

// The editing preference "RemoveDoubleSpaces" (on unless the user turns it off); the
// preferences loader sets it.
bool RemoveDoubleSpaces();
void SetRemoveDoubleSpaces(bool value);

// ---- Error scan
// True while the error scan's results window is open: the grid's row change then skips its
// cross-reference verification, since the indexer is working through the scan's findings.
bool ErrorScanResultsOpen();
void SetErrorScanResultsOpen(bool value);

} // namespace App

// The program-wide pending error that operations running on past failing steps leave behind
// for their callers to test; number 0 means none.
struct PendingErrorInfo {
    int Number = 0;
    QString Source;
    QString Description;
};

const PendingErrorInfo& PendingError();
void ClearPendingError();
void SetPendingError(int number, const QString& source, const QString& description);

} // namespace TarnIndex
