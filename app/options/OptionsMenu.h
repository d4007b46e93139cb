#pragma once

namespace TarnIndex {

class DispatchTable;

// The commands of the Options menu. Each shows its dialog modally over the main window and,
// once it has closed, brings the open index and the views up to what the dialog changed.
namespace OptionsMenu {

// Shows the index options dialog over the open index; afterwards, whichever button closed it,
// applies the index's configuration to the views and resorts the index when the dialog asked
// for it. A changed number of subheading levels shows or hides the grid's Sub columns, and a
// subheading sorted by page closes the edit view with a notice.
void IndexOptions();
// Shows the document options dialog; the configuration is applied only when its OK reported a
// change during this showing.
void DocumentOptions();
// Shows the data-entry options dialog, then applies the configuration, drops the empty
// acronyms, rebuilds the acronym and macro toolbars and resorts when the dialog asked for it.
void DataEntryOptions();
// Shows a fresh preferences dialog, then saves the preferences and applies them to the main
// window, whichever button closed it.
void Preferences();

// The managers of the data-entry aids; each applies the configuration afterwards, the
// translation manager resorts when the translations changed, and the macro manager saves the
// macros into the preferences instead.
void AutoEntryManager();
void AutoCompleteManager();
// Offers the current cell, heading or edit box text as the new acronym.
void AcronymManager();
void TranslationManager();
void MacroManager();

// Loads the options of a template (both chosen in the reader's dialogs) into the open index,
// keeping the index's working time unless ResetWorkingTime, which sets it to zero; then shows
// the grid's Sub columns for the loaded levels and resorts with the notice. A cancelled load
// changes nothing.
void LoadIndexOptions(bool ResetWorkingTime);

// The Options menu switched off as a whole and on again: every tool of its band comes back as it
// was.
void Disable();
void Enable();
// Nothing of the Options band depends on the index or the view: the file commands switch the
// index-dependent entries.
void UpdateMenus();

// Gives the Options menu's tools their commands and registers the menu's refresh. Saving as a
// template is given by the main window, which holds the template writer's host.
void FillCommands(DispatchTable& table);

} // namespace OptionsMenu
} // namespace TarnIndex
