#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace TarnIndex {

struct PreferencesCopy;

// The "File Locations" sheet of the preferences dialog: the index, backup and template folders,
// the user and main dictionaries and the word processor. Its focus proxy is the index folder.
class PreferencesFileLocationsSheet : public QWidget {
    Q_OBJECT
public:
    PreferencesFileLocationsSheet(PreferencesCopy& copy, QWidget* parent);
    ~PreferencesFileLocationsSheet() override;

    // The size the sheet's controls are placed in.
    QSize sizeHint() const override { return {440, 336}; }

    // Fills the word-processor and main-dictionary lists once, at load; sets ListsFilled.
    void FillListsFromSystem();
    // Program preference values -> working copy.
    void Get_FileLocationPrefs();
    // Working copy -> controls.
    void Load_FileLocationSettings();
    // Working copy -> program preference values (OK).
    void Save_FileLocationSettings();

    // The folder whose Hunspell dictionaries (a ".dic" with its ".aff") the main-dictionary list
    // offers, ending in "/"; the system's Hunspell folder unless set.
    static QString MainDictionaryFolder();
    static void SetMainDictionaryFolder(const QString& folder);

    // A path up to and including its last "/"; empty when it has none.
    static QString FolderOfPath(const QString& path);
    // Each folder box that is not empty ends in "/" (the user-dictionary box is a file).
    void EnsureTrailingBackslash();

    // The user's actions.
    void cboMainDictionary_Click();
    void cboWP_Click();
    // Elements 0 to 2 pick the index, backup or template folder; 3 the user dictionary.
    void cmdBrowse_Click(int Index);
    void cmdNewUserDictionary_Click();
    void cmdWP_Browse_Click();

    QLineEdit* txtIndexPath;
    QLineEdit* txtBackupPath;
    QLineEdit* txtTemplatePath;
    QLineEdit* txtDictionaryPath;
    QLineEdit* txtWP_Path;
    std::array<QPushButton*, 4> cmdBrowse{};
    QPushButton* cmdNewUserDictionary;
    QPushButton* cmdWP_Browse;
    QComboBox* cboMainDictionary;
    QComboBox* cboWP;

protected:
    // Entering a box selects its text; leaving a folder box ends the folders in "/".
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BrowseUserDictionary();

    PreferencesCopy& m_copy;
    // The installed word processors: names, open and print commands, entry 0 empty.
    QStringList m_wpNames;
    QStringList m_wpOpen;
    QStringList m_wpPrint;
    // While the lists are set from the working copy, their handlers stay out.
    bool m_loading = false;
};

} // namespace TarnIndex
