#pragma once

#include <QWidget>

namespace TarnIndex {

struct PreferencesCopy;

// The "User Info" sheet of the preferences dialog: the indexer's name and initials and the
// resetting of the records' creator and editor initials. Its focus proxy is the name box.
class PreferencesUserInfoSheet : public QWidget {
    Q_OBJECT
public:
    PreferencesUserInfoSheet(PreferencesCopy& copy, QWidget* parent);
    ~PreferencesUserInfoSheet() override;

    // Program preference values -> working copy.
    void Get_UserInfoPrefs();
    // Working copy -> controls.
    void Load_UserInfoSettings();
    // Working copy -> user name and initials, handed to the database object too (OK).
    void Save_UserInfoSettings();

private:
    PreferencesCopy& m_copy;
};

} // namespace TarnIndex
