#pragma once

#include <QtGlobal>
#include <functional>

namespace Ledger {
class Ledger;
}

namespace TarnIndex {

struct IndexSettings;

namespace Application {

// The menu command classes whose items follow the open index, in the order their items are
// brought up to date.
enum class MenuClass {
    FileMenu,
    EditMenu,
    UtilitiesMenu,
    FormatMenu,
    GroupMenu,
    HelpMenu,
    OptionsMenu,
    SearchMenu,
    ToolsMenu,
    ViewMenu,
    IndexMenu,
    LabelsMenu,
};
inline constexpr int MenuClassCount = 12;

// Each class's UpdateMenus, which the class registers when it is made available; an entry
// left empty refreshes nothing. An empty function clears the entry.
void SetMenuRefresh(MenuClass menu, std::function<void()> updateMenus);

// Whether the main window's browse pane is shown: opened for browsing, or to show a
// cross-reference's target. The main window sets them as it opens and closes the pane.
struct BrowseFlags {
    bool ShowBrowsePane = false;
    bool ShowCrossReferenceTarget = false;
};
BrowseFlags& Browse();

// Asks every menu class, in order, to refresh its items; nothing while the browse pane is
// shown, when those menus are switched off.
void UpdateAllMenus();
// Refreshes the Edit menu alone, browse pane or not.
void UpdateEditMenu();
// Refreshes the Group menu alone.
void UpdateGroupMenu();
// UpdateAllMenus, then the status bar's view-mode panel.
void UpdateMenusAndViewMode();

} // namespace Application

namespace Initializers {

// Checks the View menu's column items of the columns the grid shows, making each shown column
// one the cell cursor skips and whose whole column cannot be selected (a hidden column keeps
// its settings), and checks the subheading-level item of the deepest heading column shown.
void UpdateGridColumnMenu(Ledger::Ledger& grid);
// Checks the view-order item of the index's view order (none for any other value) and the
// equal-width item from the index's setting, which the grid takes too.
void UpdateViewModeMenu(Ledger::Ledger& grid, const IndexSettings& settings);

} // namespace Initializers
} // namespace TarnIndex
