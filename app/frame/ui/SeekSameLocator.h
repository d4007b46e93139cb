#pragma once

namespace Ledger {
class Ledger;
}

namespace TarnIndex::Application {

// Moves the grid from its current record to the next record of the view (backward with
// `Backward`, wrapping at the ends) whose heading path, to the index's subheading levels, is the
// current record's; with none it beeps and shows "No locator found.". The walk reads the view's
// records through the "Preview" cursor and visits each at most once.
void SeekSameLocator(Ledger::Ledger& Grid, bool Backward);

} // namespace TarnIndex::Application
