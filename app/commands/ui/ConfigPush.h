#pragma once

namespace Galley {
class GalleyPane;
class iIndexInfo;
class iLocatorInfo;
class iSortingInfo;
} // namespace Galley

namespace TarnIndex {

namespace Initializers {

// Pushes the open index's settings, the program's fonts and colours, the ignored words and the
// editing preferences into the formatted-index pane, then into the browse pane and the grid;
// with an index open the "Grid" cursor takes the pane's longest sort-key piece. The views are
// the main window's (Application::Views).
void ApplyConfigToViews();
// The same push into the browse pane, without the editing preferences.
void ApplyConfigToBrowsePane();
// Gives a pane the given index, sorting and locator settings with the open index's document
// settings, the program's fonts and colours, the index's ignored words and the editing
// preferences up to the strike-through rule; page ranges are not expanded.
void PushSettingsToPane(Galley::GalleyPane& pane, const Galley::iIndexInfo& Index,
                        const Galley::iSortingInfo& Sorting, const Galley::iLocatorInfo& Locators);
// Gives the grid the ignored-word list.
void ApplyIgnoredWordsToGrid();

} // namespace Initializers

namespace Application {

// After an option change: saves the configuration into the open index, pushes it to the views
// and gives auto-completion its options.
void ApplyIndexOptionChanges();

} // namespace Application
} // namespace TarnIndex
