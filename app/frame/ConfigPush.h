#pragma once

#include "app/config/IndexViewHost.h"

namespace Galley {
class GalleyEngine;
class GalleyPane;
class iIndexInfo;
class iLocatorInfo;
class iSortingInfo;
} // namespace Galley

namespace TarnIndex {

// The index configuration's view of a formatted-index pane: its section groups.
class PaneSectionGroups : public IndexViewHost {
public:
    explicit PaneSectionGroups(Galley::GalleyEngine& engine) : m_engine(engine) {}
    int SecGroupCount() const override;
    Galley::SectionGroup SecGroupGet(int index) const override;
    void SecGroupsClear() override;
    void SecGroupAdd(const QString& section, const QString& members, bool suppress,
                     bool isProtected) override;
    void SecGroupCreateDefaultSections() override;

private:
    Galley::GalleyEngine& m_engine;
};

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
// Saves the open index's configuration (the formatted-index pane's section groups and the
// index's settings) into the open index.
void SaveOpenIndexConfiguration();
// Switches the open index to another sort method with its default character classes (a
// non-empty text replaces its class), applies the change and resorts without the notice.
void ChangeSortMethod(qint32 SortMethod, const QString& IgnoredChars, const QString& SpaceChars,
                      const QString& SymbolChars, const QString& FullStopChars);

} // namespace Application
} // namespace TarnIndex
