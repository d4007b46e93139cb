#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace TarnIndex {

// The heading level the Edit menu's tools follow: the pane's level in edit view (Mode 0),
// otherwise the grid's current field less 2; -1 outside the levels 0 to 6.
int CurrentMenuLevel(int Mode, int PaneLevel, int GridField);

// What the Edit menu's level tools become for the view, the level, whether grid rows are marked
// and the index's subheading levels: each tool with its enabled state, or none where it keeps
// the state it has.
using ToolStates = std::vector<std::pair<QString, std::optional<bool>>>;
ToolStates LevelCommandStates(int Mode, int Level, bool Marked, int SubheadingLevels);

// The default keys of the Edit and Utilities menus' tools in a view (Mode 0 edit view), with the
// two key preferences: each tool with its one key; a tool not listed keeps its keys.
using ToolKeys = std::vector<std::pair<QString, QString>>;
ToolKeys EditShortcuts(int Mode, bool AssignCtrlAToAddNew, bool AssignCtrlPToDupSwap);

// Registers the four command menus' refreshes with the menu refresh of the program.
void RegisterCommandMenus();

} // namespace TarnIndex
