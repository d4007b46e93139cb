#pragma once

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

class FindReplace;
class iSearchData;

// The program's one search engine and its two search definitions, each created on first use:
// the search that the find dialog edits and the commands run, and the working copy used to
// save a search and by the saved-search manager.
FindReplace& FindReplaceObject();
iSearchData& CurrentSearch();
iSearchData& SavedSearchScratch();

// The find dialog's mode as the engine and the commands read it: 0 no dialog mode (closed, or
// control handed back to the main window after a search), 1 find, 2 replace.
qint32 FindDialogMode();
void SetFindDialogMode(qint32 value);

} // namespace TarnIndex
