#pragma once

#include <QtGlobal>

namespace TarnIndex {

struct IndexSettings;

// Erases the open index's auto-completion list and rebuilds it from the headings of every record
// at the levels the index's settings switch on (levels the index has), and from cross-reference
// targets of locator fields when they ask for it. Without Quiet it asks first; anything but OK
// leaves the list as it was.
void UpdateAutoCompleteList(bool Quiet, const IndexSettings& Settings);

// Removes every record of the pane's view (the group, when grouped) whose heading path and
// locator field equal those of the record before it, in one undo step "Remove Duplicates", and
// reports how many it removed. The index is marked changed.
qint32 RemoveDuplicateRecords(IndexSettings& Settings);

} // namespace TarnIndex
