#pragma once

#include <QString>
#include <span>

namespace TarnIndex {

struct ProgramSettings;

// A toolbar whose visibility the user chooses: its band, its check item in the View menu's
// "Tool&bars" sub-menu and the preference (section "Toolbars") that remembers it. The label
// selector floats and has no band.
struct ToolbarVisibility {
    const char* Band; // null for the label selector
    const char* CheckItem;
    bool ProgramSettings::*Preference;
};

// The seven rows, in the order the check items are brought in line with the preferences.
std::span<const ToolbarVisibility> ToolbarVisibilities();
// The row of a band; null for a band that is none of the toolbars (a menu or a pop-up).
const ToolbarVisibility* ToolbarVisibilityOfBand(const QString& bandName);
// Checks or unchecks the row's item and sets its preference to the same.
void SetToolbarShownState(const ToolbarVisibility& row, bool shown);

namespace Initializers {

// Shows or hides the standard toolbar, and the quick-access (seek) bar, from its preference
// ("Show Toolbar", "Show Sortbar"), checking or unchecking its item to match, after
// refreshing the control's layout.
void BuildStandardToolbar();
void BuildQuickAccessToolbar();

} // namespace Initializers

namespace Application {

// Enables (Disable False) or disables every tool of the band, then refreshes the layout.
// Error 5 for a band the control lacks.
void EnableToolbarBand(const QString& BandName, bool Disable);
// Sets each check item of the toolbar-visibility menu from its preference, then refreshes the
// control's layout.
void SyncToolbarMenuItems();

} // namespace Application
} // namespace TarnIndex
