#pragma once

namespace TarnIndex::Application {

// Which grid has the focus: 0 the main window's, 1 to 4 the manager dialogs' grids.
int& ActiveGrid();
// Set while the formatted-index pane is moved from the grid's keyboard, so that its new
// record does not move the grid back; the keyboard handler clears it when the keys are released.
bool& GridQuickMove();

} // namespace TarnIndex::Application
