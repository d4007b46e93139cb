#pragma once

namespace platform {
class Error;
}

namespace TarnIndex {

// The writes of one row typed into the grid, made durable together: the record, its undo step,
// the auto-completion additions and the counters reach the disk in one commit instead of one
// each. JoinWriteGroup opens the group before a write unless a transaction is open already (its
// writes are grouped by it); EndWriteGroup commits it, and the index commits it before it
// closes. False when a transaction opened inside the group is still open: the group ends later.
void JoinWriteGroup();
bool EndWriteGroup();

// Tells the indexer that a commit failed and what it rolled back.
void ReportUnsavedChange(const platform::Error& error);

} // namespace TarnIndex
