#pragma once

namespace platform {
class CommandBars;
}

namespace TarnIndex::MainBands {

// Creates the main window's bands and tools on an empty control: the menu bar and its
// sub-menus, the toolbars, the status bar and the pop-up menus, each tool with its identifier,
// caption, description and category, and the commands that stand in no band. Shortcuts are not
// part of the layout: the preferences assign them at start-up.
void Build(platform::CommandBars& toolbars);

} // namespace TarnIndex::MainBands
