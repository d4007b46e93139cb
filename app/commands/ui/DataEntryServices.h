#pragma once

namespace TarnIndex {

// Fills the services table's maiden-name and automatic-entry checks of data entry, which read
// and write the main window's grid row (Application::Views()).
void FillDataEntryServices();

// Gives the heading text being typed in the grid's cell to every record of the view that
// shares the row's heading path down to that level (Main to Sub6; nothing while no heading
// cell is edited), then moves on to the next cell.
void PropagateEdit();

} // namespace TarnIndex
