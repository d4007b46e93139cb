#include "app/frame/ui/ToolbarBands.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/frame/ui/Toolbars.h"
#include "platform/commandbars/CommandBars.h"

namespace TarnIndex {

namespace {

constexpr ToolbarVisibility kRows[] = {
    {"tbAcronyms", "miShowAcronyms", &ProgramSettings::ShowAcronyms},
    {"tbMacros", "miShowMacros", &ProgramSettings::ShowMacros},
    {"tbQuickAccess", "miShowSortbar", &ProgramSettings::ShowSortbar},
    {"tbStandard", "miShowToolbar", &ProgramSettings::ShowToolbar},
    {"tbEdit", "miShowEditToolbar", &ProgramSettings::ShowEditToolbar},
    {"tbSavedSearches", "miShowSavedSearches", &ProgramSettings::ShowSearches},
    {nullptr, "miLabelSelector", &ProgramSettings::ShowLabelSelector},
};

// Shows or hides a fixed toolbar from its preference.
void buildToolbarBand(const char* bandName) {
    platform::CommandBars& toolbars = Application::GetToolbars();
    const ToolbarVisibility& row = *ToolbarVisibilityOfBand(QString::fromLatin1(bandName));
    platform::Band& band = toolbars.BandByName(QString::fromLatin1(bandName));
    toolbars.RecalcLayout();
    const bool shown = ProgramPreferences().*row.Preference;
    band.SetVisible(shown);
    SetToolbarShownState(row, shown);
}

} // namespace

std::span<const ToolbarVisibility> ToolbarVisibilities() {
    return kRows;
}

const ToolbarVisibility* ToolbarVisibilityOfBand(const QString& bandName) {
    for (const ToolbarVisibility& row : kRows)
        if (row.Band && bandName == QLatin1String(row.Band)) return &row;
    return nullptr;
}

void SetToolbarShownState(const ToolbarVisibility& row, bool shown) {
    Application::GetToolbars().ToolByName(QString::fromLatin1(row.CheckItem)).SetChecked(shown);
    ProgramPreferences().*row.Preference = shown;
}

void Initializers::BuildStandardToolbar() {
    buildToolbarBand("tbStandard");
}

void Initializers::BuildQuickAccessToolbar() {
    buildToolbarBand("tbQuickAccess");
}

void Application::EnableToolbarBand(const QString& BandName, bool Disable) {
    platform::CommandBars& toolbars = GetToolbars();
    platform::Band& band = toolbars.BandByName(BandName);
    for (int i = 0; i < band.Count(); ++i)
        band.ToolAt(i).SetEnabled(!Disable);
    toolbars.RecalcLayout();
}

void Application::SyncToolbarMenuItems() {
    platform::CommandBars& toolbars = GetToolbars();
    for (const ToolbarVisibility& row : kRows)
        SetToolbarShownState(row, ProgramPreferences().*row.Preference);
    toolbars.RecalcLayout();
}

} // namespace TarnIndex
