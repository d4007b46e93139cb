#pragma once

#include <QString>
#include <QStringList>

namespace TarnIndex {

class IndexWindowHost;

// The Merge command of the File Management menu: asks for index files (several may be chosen)
// and merges each into the open index in the order chosen, one undo step per file, with the
// window busy; then requeries and redraws the views. The open index among them stops the merge
// there; a file that is no index or has no records is skipped with a notice; one whose records
// cannot all be added keeps none of them and is reported.
void MergeIndexFiles(IndexWindowHost& Host);

// The names of a multiple choice of the file dialog (names joined by "; "), told apart where a
// name holds "; " itself: the split into exactly Count names that all exist in Folder, else the
// plain split.
QStringList SplitChosenNames(const QString& Folder, const QString& Joined, int Count);

} // namespace TarnIndex
