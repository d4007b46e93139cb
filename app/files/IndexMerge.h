#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace TarnIndex {

class TNP7DB;
class TNP7Recordset;

// What merging one index file into the open index came to.
enum class MergeOutcome {
    Merged,     // every record of the file was added
    SameFile,   // the file is the open index itself (by any path to it)
    NotAnIndex, // not a sound index file: nothing read, nothing written to it
    Empty,      // an index without records
};

// Appends the records of the index file at Path to the open index through its view Main, in the
// order of the source's record numbers. Each new record takes a new number of the open index and
// the source's heading path, locator, initials, dates and label, with keys from the open index's
// sorting; its Selected flag is not carried over. The records of the file are one undo step
// "Merge '<file name>'", made all or nothing: when an add fails, the step is abandoned and the
// error reaches the caller with nothing of the file kept. The source is opened for reading only
// and stays byte for byte as it was. Progress is told the running number and the total.
MergeOutcome MergeIndexFile(TNP7DB& Target, TNP7Recordset& Main, const QString& Path,
                            const std::function<void(qint64, qint64)>& Progress = {});

} // namespace TarnIndex
