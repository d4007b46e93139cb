#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace TarnTabCtrl {
class Tarn_TabStrip;
}

namespace TarnIndex {

class HelpButton;
struct IndexSettings;

// "Data Entry Options": the data-entry aids of the open index on six pages (AutoCaps,
// AutoComplete, AutoEntry, AutoRepeat, Ignored Words, SmartSwap). The controls edit a working
// copy taken from the index's settings; OK stores it back, Cancel and the close box drop it after
// asking when something changed. Changes to the ignore list ask for a resort.
class frmOptionsDataEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmOptionsDataEntry(IndexSettings& Settings, QWidget* parent = nullptr);
    ~frmOptionsDataEntry() override;

    static constexpr int Fields = 7;
    static constexpr int MaxWords = 50;
    using FieldBoxes = std::array<QCheckBox*, Fields>;

    TarnTabCtrl::Tarn_TabStrip* tabsOptions;
    // The framed container of the six pages, under the strip.
    QWidget* PicTabs;
    std::array<QWidget*, 6> Pages{};
    FieldBoxes chkField{};
    FieldBoxes chkFirstWordOnly{};
    QCheckBox* chkAdjustCaps;
    FieldBoxes chkAutoComplete{};
    QCheckBox* chkAutoCompleteXrefs;
    QCheckBox* chkIgnoreCase;
    QCheckBox* chkControlledVocabulary;
    QCheckBox* chkSaveAutoComplete;
    QCheckBox* chkAutoCorrectAutoCompleteList;
    QCheckBox* chkRemoveTextInParens;
    QCheckBox* chkUseAutoEntry;
    QCheckBox* chkIgnoreFormatting;
    QCheckBox* chkIgnoreAutoEntryCase;
    QPushButton* cmdAutoCompleteManager;
    QPushButton* cmdUpdateAutoCompleteList;
    QPushButton* cmdAutoEntryManager;
    QPushButton* cmdCreateFromIndex;
    FieldBoxes chkRepeatFields{};
    QCheckBox* chkRepeatPage;
    QComboBox* cboIgnoredWords;
    QPushButton* cmdAdd;
    QPushButton* cmdDelete;
    QCheckBox* chkUseIgnoreList;
    QCheckBox* chkNotInMain;
    QComboBox* cboSmartSwap;
    QPushButton* cmdAutoSwapAdd;
    QPushButton* cmdAutoSwapDelete;
    QCheckBox* chkUseSmartSwap;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdRevert;
    HelpButton* HelpButton1;

    // Whether the open index must be resorted after OK.
    bool ResortNeeded() const;
    int CurrentTab() const { return m_currentTab; }
    // The working copy differs from the index's settings.
    bool HasChanges() const;

    void tabsOptions_LoadSettings(int TabNum);
    void tabsOptions_TabClick(int TabNum);
    void cmdRevert_Click();
    void cmdOK_Click();
    // Rebuilds the automatic entries from the open index or from another index file.
    void cmdCreateFromIndex_Click();

protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding;
    struct Working;
    void Bind(int Tab, QCheckBox* Box, bool Working::*Field, bool Resorts = false);
    void Bind(int Tab, const FieldBoxes& Boxes, std::array<bool, Fields> Working::*Field);
    void LoadPage(int TabNum);
    void FillList(QComboBox& List, const QStringList& Words);
    void AddWord(QComboBox& List, bool IgnoreList);
    void DeleteWord(QComboBox& List, bool IgnoreList);
    Working Current() const;
    void SetResort(bool value);

    IndexSettings& m_settings;
    std::unique_ptr<Working> m_working;
    std::vector<Binding> m_bindings;
    int m_currentTab = 1;
    QString m_tag;
};

} // namespace TarnIndex
