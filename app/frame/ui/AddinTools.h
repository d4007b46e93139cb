#pragma once

namespace platform {
class CommandBars;
}

namespace TarnIndex {

class Addins;

// Reads the add-ins and gives each one with a caption a tool "addin_" + name, placed last in
// the menu band its descriptor names, with its caption, description, program (as the tag),
// category "Add-ins", its icon, and its shortcut: the user's stored one first, else the
// descriptor's when no tool holds that key yet. An add-in whose menu is no menu band of the
// control, or whose shortcut or icon is bad, is skipped; the others are still installed.
void InstallAddins(Addins& addins, platform::CommandBars& toolbars);

} // namespace TarnIndex
