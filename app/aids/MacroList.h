#pragma once

namespace TarnIndex::Initializers {

// Fills the open index's macro table from the program setting "Macros" (the macro list string):
// 26 shortcuts, each macro and hint written even when empty; failing writes are passed over.
void LoadMacroList();
// Writes the macro table's rows into the program setting "Macros" (saved with the
// preferences).
void SaveMacroList();

} // namespace TarnIndex::Initializers
