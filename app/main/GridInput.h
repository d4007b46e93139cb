#pragma once

namespace TarnIndex::Application {

// Which grid has the focus: 0 the main window's, 1 to 4 the manager dialogs' grids.
int& ActiveGrid();

} // namespace TarnIndex::Application
