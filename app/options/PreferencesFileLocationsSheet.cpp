#include "app/options/PreferencesFileLocationsSheet.h"

#include "app/options/PreferencesCopy.h"

namespace TarnIndex {

// Placeholder bodies: the sheet is being built.
PreferencesFileLocationsSheet::PreferencesFileLocationsSheet(PreferencesCopy& copy, QWidget* parent)
    : QWidget(parent), m_copy(copy) {}
PreferencesFileLocationsSheet::~PreferencesFileLocationsSheet() = default;
void PreferencesFileLocationsSheet::FillListsFromSystem() {
    m_copy.ListsFilled = true;
}
void PreferencesFileLocationsSheet::Get_FileLocationPrefs() {}
void PreferencesFileLocationsSheet::Load_FileLocationSettings() {}
void PreferencesFileLocationsSheet::Save_FileLocationSettings() {}

} // namespace TarnIndex
