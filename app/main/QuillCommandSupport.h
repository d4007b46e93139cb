#pragma once

#include <QtGlobal>
#include <functional>

namespace Ledger {
class Ledger;
}

namespace TarnIndex {

class TNP7DB;
class TNP7Recordset;

// What the command interface's handlers share: the open index, the main window's grid and the
// grid's cursor. Each raises error 91 when the thing is not there, which the server answers with
// the empty reply.
namespace QuillSupport {

TNP7DB& OpenIndex();
Ledger::Ledger& Grid();
TNP7Recordset& GridCursor();
// The open index after the grid's and the pane's pending edits are committed, so that a client
// never writes over the indexer's typing.
TNP7DB& IndexWithEditsCommitted();
// Puts the "Grid" cursor back on the grid's current row after a command moved it.
void CursorBackToGridRow();
// Runs a record write and raises the error it left pending, so that the command's undo scope
// abandons the whole command instead of keeping half of it.
void CheckedWrite(const std::function<void()>& Write);

} // namespace QuillSupport
} // namespace TarnIndex
