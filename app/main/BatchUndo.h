#pragma once

#include <QtGlobal>

namespace TarnIndex::BatchUndo {

// The undo step of one batch edit of the grid (a column formatted or emptied). The grid's
// per-record and end events of a batch record into the step only while the batch opened one:
// a batch of a type that has no step leaves the undo history alone.

// Opens the step of a batch edit type (its description says what the batch does); false, and
// nothing opened, for a type that has none.
bool Begin(int BatchEditType);
bool IsOpen();
// Adds the snapshot of a record before the batch changes it; nothing when no step is open.
void AddRecord(qint32 RecordNumber, qint32 RestoreLevel);
// Closes the step; nothing when none is open.
void End();

} // namespace TarnIndex::BatchUndo
