#pragma once

#include "app/files/ui/IndexFileKind.h"
#include "app/files/IndexMerge.h"

#include <QString>
#include <QStringList>

namespace TarnIndex {

class IndexWindowHost;

// The Merge command of the File Management menu: asks for index files (several may be chosen)
// and merges each into the open index in the order chosen, one undo step per file, with the
// window busy; then requeries and redraws the views. The open index among them stops the merge
// there; a file that is no index or has no records is skipped with a notice; one whose records
// cannot all be added keeps none of them and is reported.
// Older Jet-format indexes among them are read through `Jet` (the real reader when empty).
void MergeIndexFiles(IndexWindowHost& Host, const JetOpener& Jet = {});

// MergeIndexFile for any index file: an index in the older Jet format is converted into a
// temporary file of the same name first, which is merged and removed (the undo step names the
// file chosen); a failed conversion is raised with its reason.
MergeOutcome MergeAnyIndexFile(TNP7DB& Target, TNP7Recordset& Main, const QString& Path,
                               const std::function<void(qint64, qint64)>& Progress,
                               const JetOpener& Jet = {});

// The names of a multiple choice of the file dialog (names joined by "; "), told apart where a
// name holds "; " itself: the split into exactly Count names that all exist in Folder, else the
// plain split.
QStringList SplitChosenNames(const QString& Folder, const QString& Joined, int Count);

} // namespace TarnIndex
