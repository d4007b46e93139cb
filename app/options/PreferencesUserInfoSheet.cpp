#include "app/options/PreferencesUserInfoSheet.h"

#include "app/options/PreferencesCopy.h"

namespace TarnIndex {

// Placeholder bodies: the sheet is being built.
PreferencesUserInfoSheet::PreferencesUserInfoSheet(PreferencesCopy& copy, QWidget* parent)
    : QWidget(parent), m_copy(copy) {}
PreferencesUserInfoSheet::~PreferencesUserInfoSheet() = default;
void PreferencesUserInfoSheet::Get_UserInfoPrefs() {}
void PreferencesUserInfoSheet::Load_UserInfoSettings() {}
void PreferencesUserInfoSheet::Save_UserInfoSettings() {}

} // namespace TarnIndex
