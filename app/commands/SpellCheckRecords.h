#pragma once

#include <functional>

namespace TarnIndex {

// Spell-checks the heading path of every record of the grid's view, and the Page of each
// cross-reference, through the services table's checker. Each corrected text is written back as
// its own undo step inside one group "Spell Check". The checker's window, the grid's line-break
// setting and the group are put back whether the run ends, is stopped or fails; while it runs
// the index cannot be closed (the busy guard). Reports "Spell check is complete." or "Spell
// check has been cancelled."; a checker that is not installed is reported as missing. In edit
// view the indexer is asked to change to data-entry view, which EnterDataEntryView does; false
// from it ends the command.
void SpellCheckRecords(const std::function<bool()>& EnterDataEntryView);

} // namespace TarnIndex
