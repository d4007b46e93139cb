#pragma once

#include "app/options/PreferencesCopy.h"

#include <QDialog>
#include <array>

class QPushButton;

namespace TarnTabCtrl {
class Tarn_TabStrip;
}

namespace TarnIndex {

class HelpButton;
class PreferencesFileLocationsSheet;
class PreferencesFontSheet;
class PreferencesGeneralSheet;
class PreferencesUserInfoSheet;

// The "Preferences" dialog: the program preferences on four sheets (General, Program Font,
// File Locations, User Info), edited on a working copy that OK writes back.
class frmPreferences : public QDialog {
    Q_OBJECT
public:
    explicit frmPreferences(QWidget* parent = nullptr);
    ~frmPreferences() override;

    static constexpr int TabCount = 4;

    TarnTabCtrl::Tarn_TabStrip* tabsOptions;
    // The framed container of the sheets, under the strip.
    QWidget* picOptions;
    PreferencesGeneralSheet* General;
    PreferencesFontSheet* ProgramFont;
    PreferencesFileLocationsSheet* FileLocations;
    PreferencesUserInfoSheet* UserInfo;
    // The four sheets in the order of the tabs.
    std::array<QWidget*, TabCount> picTabSheets{};
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdRevert;
    HelpButton* HelpButton1;

    const PreferencesCopy& WorkingCopy() const { return m_copy; }
    int CurrentTab() const { return m_currentTab; }

    void tabsOptions_LoadSettings(int TabNum);
    void tabsOptions_TabClick(int TabNum);
    void cmdOK_Click();
    void cmdRevert_Click();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PreferencesCopy m_copy;
    QWidget* m_currentSheet = nullptr;
    int m_currentTab = 1;
};

} // namespace TarnIndex
