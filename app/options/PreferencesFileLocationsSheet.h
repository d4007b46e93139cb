#pragma once

#include <QWidget>

namespace TarnIndex {

struct PreferencesCopy;

// The "File Locations" sheet of the preferences dialog: the index, backup and template folders,
// the user and main dictionaries and the word processor. Its focus proxy is the index folder.
class PreferencesFileLocationsSheet : public QWidget {
    Q_OBJECT
public:
    PreferencesFileLocationsSheet(PreferencesCopy& copy, QWidget* parent);
    ~PreferencesFileLocationsSheet() override;

    // Fills the word-processor and main-dictionary lists once, at load; sets ListsFilled.
    void FillListsFromSystem();
    // Program preference values -> working copy.
    void Get_FileLocationPrefs();
    // Working copy -> controls.
    void Load_FileLocationSettings();
    // Working copy -> program preference values (OK).
    void Save_FileLocationSettings();

private:
    PreferencesCopy& m_copy;
};

} // namespace TarnIndex
