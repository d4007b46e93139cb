#pragma once

namespace TarnIndex::Initializers {

// Opens the aid tables of the open index (each aid creates its table when it is missing) in the
// order acronyms, translations, auto-completion, automatic entries, macros, saved searches, and
// fills the macros and the saved searches from the program settings. An aid that does not open
// is reported in an "Error" box with its prefix and the pending error's description, and the
// later ones are not opened: false. AutoCompleteUpgraded tells whether the auto-completion
// list must be rebuilt.
bool InitIndexTables(bool& AutoCompleteUpgraded);

// Fills the open index's macro table from the program setting "Macros" (the macro list string):
// 26 shortcuts, each macro and hint written even when empty; failing writes are passed over.
void LoadMacroList();
// Writes the macro table's rows into the program setting "Macros" (saved with the
// preferences).
void SaveMacroList();

} // namespace TarnIndex::Initializers
