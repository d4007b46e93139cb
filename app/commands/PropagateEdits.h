#pragma once

#include "app/data/HeadingPaths.h"

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// Gives NewText to heading field FieldNo (Main 2 to Sub6 8) of every record of the main view
// whose levels down to that field's level equal Levels, as one undo step "Propagate Edits"
// returning to RestoreRecNo. Any other field number does nothing: the levels stop at Sub6.
// The number of records changed.
qint64 PropagateLevelText(const LevelArray& Levels, const QString& NewText, qint16 FieldNo,
                          qint32 RestoreRecNo = -1);

// The stored heading levels 0 to 6 of a record; empty when it is not found.
LevelArray StoredLevels(qint32 RecordNumber);

} // namespace TarnIndex
