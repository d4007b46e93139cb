#pragma once

namespace TarnIndex {

// Fills the services table's maiden-name and automatic-entry checks of data entry, which read
// and write the main window's grid row (Application::Views()).
void FillDataEntryServices();

} // namespace TarnIndex
