#pragma once

namespace TarnIndex {

class DispatchTable;

namespace OptionsMenu {

// Shows the index options dialog over the open index; afterwards, whichever button closed it,
// applies the index's configuration to the views and resorts the index when the dialog asked
// for it.
void IndexOptions();

// Gives the Options menu's index options tool its command.
void FillCommands(DispatchTable& table);

} // namespace OptionsMenu
} // namespace TarnIndex
