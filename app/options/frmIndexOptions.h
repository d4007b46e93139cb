#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace Galley {
class GalleyPane;
class SectionGroups;
class iCrossRefInfo;
class iHeadingStyleInfo;
class iIndexInfo;
class iLocatorInfo;
class iSortingInfo;
} // namespace Galley
namespace TarnTabCtrl {
class Tarn_TabStrip;
}

namespace TarnIndex {

class HelpButton;
class OptionsPreviewHost;
class SpinTextboxHost;
class SpinTextbox;
class TNP7Recordset;
struct IndexSettings;

// The index options dialog: edits working copies of the open index's sorting, index, locator
// and section-group settings tab by tab, shows them in a live preview of the index's records,
// and on OK writes back only the settings records that differ. It reports to its caller through
// the open index's ResortRequired and IndexHasChanged flags.
class frmIndexOptions : public QDialog {
    Q_OBJECT
public:
    // The main tabs, numbered as the strip numbers them.
    enum Tab : int {
        tabSorting = 1,
        tabIndexStyle = 2,
        tabHeadingStyle = 3,
        tabLocators = 4,
        tabCrossReferences = 5,
    };
    static constexpr int TabCount = 5;

    // Needs an open index (its settings in the main window's views).
    explicit frmIndexOptions(QWidget* parent = nullptr);
    ~frmIndexOptions() override;

    // The working copies that other dialogs edit in place.
    Galley::iLocatorInfo& LocatorConfig();
    Galley::SectionGroups& SecGroups();
    // Hands the working copies and the index's switches to the preview.
    void InitPreviewConfig();

    // The preview's refresh delay in milliseconds (750); tests shorten it.
    void SetPreviewDelay(int milliseconds);
    // How many times the preview has been rebuilt since the dialog was made.
    int PreviewRebuilds() const { return m_previewRebuilds; }

    // Sets a spin box's decimal places and step for a scale system (1 inches to 6 ens, 0 for
    // none); any other scale system leaves them.
    static void SetSpinScale(SpinTextbox& Spin, qint32 ScaleSystem);

    // ---- Frame (frmIndexOptions.cpp)
    TarnTabCtrl::Tarn_TabStrip* tabOptions = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdRevert = nullptr;
    HelpButton* HelpButton1 = nullptr;
    // The tab pages, 1 to 5 at 0 to 4; each is built by its tab's builder (an empty page until
    // the tab is built).
    QWidget* picSorting = nullptr;
    QWidget* picStyle = nullptr;
    QWidget* picFonts = nullptr;
    QWidget* picLocators = nullptr;
    QWidget* picCrossReferences = nullptr;
    // The right bound of the page area, under the preview.
    QWidget* picPreview = nullptr;
    // The framed page area under the main tab strip.
    QWidget* picOptions = nullptr;
    QLabel* lblPreview = nullptr;
    // The live preview (live preview: frmIndexOptionsPreview.cpp).
    Galley::GalleyPane* Galley = nullptr;
    QTimer* timUpdatePreview = nullptr;

    // ---- Sorting tab (frmIndexOptionsSorting.cpp)
    QComboBox* cboSorting = nullptr;
    QLineEdit* txtIgnoredChars = nullptr;
    QLineEdit* txtFullStopChars = nullptr;
    QLineEdit* txtSpaceChars = nullptr;
    QLineEdit* txtSymbols = nullptr;
    QCheckBox* chkSortByPage = nullptr;
    QComboBox* cboPageSortLevel = nullptr;
    QCheckBox* chkCombineLocators = nullptr;
    QCheckBox* chkArabicNumbers = nullptr;
    QCheckBox* chkRomanNumerals = nullptr;
    QCheckBox* chkDates = nullptr;
    QPushButton* cmdDateOptions = nullptr;
    QCheckBox* chkNameIndex = nullptr;
    QCheckBox* chkSortLeadingSymbols = nullptr;
    QCheckBox* chkSortCharStyles = nullptr;

    // ---- Index Style tab (frmIndexOptionsIndexStyle.cpp, rule editor
    // frmIndexOptionsStyleRules.cpp)
    QComboBox* cboIndexStyle = nullptr;
    QComboBox* cboVariants = nullptr;
    QComboBox* cboSubtopicLevels = nullptr;
    QCheckBox* chkSectionSeparators = nullptr;
    QLineEdit* txtLinesBefore = nullptr;
    QLineEdit* txtLinesAfter = nullptr;
    QPushButton* cmdDefineGroups = nullptr;
    QCheckBox* chkDoubleSpaced = nullptr;
    QPushButton* cmdIntroductoryNote = nullptr;
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* cmdDeleteIndexFormat = nullptr;
    // The rule editor: the level strip (Main to Sub6) and six rows, prefixes 1 to 4 and
    // suffixes 1 and 2, of the level shown; only the prefix rows have a locator list.
    QWidget* picStyleSetup = nullptr;
    TarnTabCtrl::Tarn_TabStrip* tabsConditions = nullptr;
    static constexpr int RuleRows = 6;
    static constexpr int PrefixRows = 4;
    std::array<QLabel*, RuleRows> lblPrefixSuffix{};
    std::array<QLineEdit*, RuleRows> txtText{};
    std::array<QComboBox*, RuleRows> cboCondition{};
    std::array<QComboBox*, PrefixRows> cboLocatorPrecedes{};

    // Refills the style list: the built-in styles, then the user-defined ones.
    void FillIndexStyleList();
    // Shows the working settings in the tab's controls.
    void Load_IndexStyleSettings();
    // Shows the rules of the level the rule editor's strip names.
    void UpdateIndexStyle();
    // The user-defined styles' names, as the style list shows them after the built-in ones.
    void GetUserDefinedStyles(QStringList& Styles) const;
    // Saves the working index-style settings as Name and shows it in the style list. A stored
    // style of that name (in any case) sets Exists and is overwritten only with Overwrite; the
    // name that marks a free slot is refused with a notice. False when nothing was written.
    bool SaveIndexStyleAs(const QString& Name, bool& Exists, bool Overwrite);
    // Reads the style Name into the working settings; the controls are not refilled.
    void LoadIndexStyle(const QString& Name);
    // Frees the slot of Name after the indexer confirms.
    void DeleteIndexStyle(const QString& Name);

    // ---- Heading Style tab (frmIndexOptionsHeadingStyle.cpp)
    QWidget* picHeadingStyle = nullptr;
    TarnTabCtrl::Tarn_TabStrip* tabsHeadingStyle = nullptr;
    QLineEdit* txtStyleName = nullptr;
    QComboBox* cboTopicFont = nullptr;
    QComboBox* cboTopicFontSize = nullptr;
    SpinTextbox* spnSpaceBefore = nullptr;
    SpinTextbox* spnSpaceAfter = nullptr;
    QPushButton* cmdAll = nullptr;
    QRadioButton* optFixed = nullptr;
    QRadioButton* optIncremental = nullptr;
    SpinTextbox* spnIndent = nullptr;
    SpinTextbox* spnTurnover = nullptr;
    QPushButton* cmdMoreOptions = nullptr;
    QPushButton* cmdAlternateFonts = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkUnderline = nullptr;
    QCheckBox* chkSmallCaps = nullptr;
    QCheckBox* chkStrikeThrough = nullptr;
    // Index = the capitalization (none, initial capital, upper, lower, title case).
    std::array<QRadioButton*, 5> optCapitalization{};
    QCheckBox* chkDontApplyToIgnoredWords = nullptr;
    QCheckBox* chkMergeOrphans = nullptr;

    // Incremental indents: spreads Sub1's indent over the levels and locks the Turnover box;
    // fixed indents: unlocks it.
    void AdjustIndents();
    // Stores the Indent box (and with fixed indents the Turnover box) into the current style.
    void UpdateIndentTurnover();

    // ---- Locators tab (frmIndexOptionsLocators.cpp)
    QLineEdit* txtPageSeparator = nullptr;
    QLineEdit* txtPagePrefix = nullptr;
    QLineEdit* txtPageSuffix = nullptr;
    QLineEdit* txtPageLeader = nullptr;
    QCheckBox* chkRightAligned = nullptr;
    QCheckBox* chkRemoveDuplicates = nullptr;
    QCheckBox* chkSeparatorTakesOnLocFormatting = nullptr;
    QCheckBox* chkHandleNotes = nullptr;
    QCheckBox* chkCombineRuns = nullptr;
    QCheckBox* chkConsumeLocatorsWithARange = nullptr;
    QComboBox* cboRunSeparator = nullptr;
    QComboBox* cboCombineOptions = nullptr;
    QPushButton* cmdFormattingPriority = nullptr;
    QWidget* fraLocators = nullptr;
    QWidget* picLocatorOptions = nullptr;
    TarnTabCtrl::Tarn_TabStrip* tabsLocatorOptions = nullptr;
    // The Volumes and Chapters sheets (sections 1 and 2) carry their controls' names: each
    // sheet's controls are found by name (txtVolumeSeparator, chkChpBold, optVolCapitalization0
    // to 4, ...).
    // Sections sheet (the section chosen on its strip).
    QWidget* picSectionOptions = nullptr;
    TarnTabCtrl::Tarn_TabStrip* tabsSectionChooser = nullptr;
    QLineEdit* txtSecName = nullptr;
    QLineEdit* txtSecInputDelimiter = nullptr;
    QLineEdit* txtSecOutputDelimiter = nullptr;
    QLineEdit* txtSecSeparator = nullptr;
    QLineEdit* txtSecPrefix = nullptr;
    QLineEdit* txtSecSuffix = nullptr;
    QComboBox* cboSecDataType = nullptr;
    QCheckBox* chkSecEnabled = nullptr;
    QCheckBox* chkSecHideRepeated = nullptr;
    QCheckBox* chkSecInPageRunsOnly = nullptr;
    QPushButton* cmdSecFormat = nullptr;

    // ---- Cross-references tab (frmIndexOptionsCrossReferences.cpp)
    // The level strip: "From Main Headings", "From Subheadings", "Other Settings".
    TarnTabCtrl::Tarn_TabStrip* tabsXrefs = nullptr;
    QWidget* picXrefs = nullptr;
    // The "Other Settings" sheet over the level controls.
    QWidget* picTargetXrefs = nullptr;
    QComboBox* cboXrefSeeStyle = nullptr;
    QComboBox* cboXrefSeeAlsoStyle = nullptr;
    QComboBox* cboSeeFormat = nullptr;
    QComboBox* cboSeeAlsoFormat = nullptr;
    QComboBox* cboSeePlacement = nullptr;
    QComboBox* cboSeeAlsoPlacement = nullptr;
    QLineEdit* txtSeeText = nullptr;
    QLineEdit* txtSeeAlsoText = nullptr;
    QLineEdit* txtSeePrefix = nullptr;
    QLineEdit* txtSeeAlsoPrefix = nullptr;
    QLineEdit* txtSeeSuffix = nullptr;
    QLineEdit* txtSeeAlsoSuffix = nullptr;
    QCheckBox* chkSmallCaps_See = nullptr;
    QCheckBox* chkSmallCaps_Also = nullptr;
    QComboBox* cboMergeXrefOrphans = nullptr;
    QLineEdit* txtOrphanPrefix = nullptr;
    QLineEdit* txtOrphanSuffix = nullptr;
    QComboBox* cboSeeTargetFormat = nullptr;
    QComboBox* cboSeeTargetCaps = nullptr;
    QComboBox* cboSeeAlsoTargetFormat = nullptr;
    QComboBox* cboSeeAlsoTargetCaps = nullptr;
    QCheckBox* chkXrefForceTargetFormatting = nullptr;
    QCheckBox* chkRemoveTextInParens = nullptr;
    QCheckBox* chkRemoveXreftFormattingIfTargetFormatted = nullptr;
    QLineEdit* txtXrefSeparator = nullptr;
    QLineEdit* txtIgnoredXrefText = nullptr;
    QLineEdit* txtGeneralXrefText = nullptr;
    QCheckBox* chkSortAsLastXRef = nullptr;

protected:
    // Esc: Cancel.
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the frame needs of each main tab. A tab's builder makes its page and controls and
    // fills in its entry; a tab not built yet keeps an empty page and no operations.
    struct TabPage {
        QWidget* Page = nullptr;
        // Receives the focus when the tab is shown.
        QWidget* Focus = nullptr;
        // The sub tab strips enabled only while the page is shown.
        std::vector<TarnTabCtrl::Tarn_TabStrip*> Strips;
        qint32 HelpContext = 0;
        QString TopicSuffix;
        // Fills the lists once at load.
        std::function<void()> FillLists;
        // Fills the controls from the working copies.
        std::function<void()> Load;
        // Copies the tab's settings from the index's settings into the working copies.
        std::function<void()> Revert;
        // Runs before the focus goes to the tab's control.
        std::function<void()> BeforeFocus;
        // Stores what the tab keeps only on leaving.
        std::function<void()> Save;
    };
    TabPage& Page(int TabNum) { return m_pages[size_t(TabNum - 1)]; }

    // ---- Frame
    void CreateFrame();
    void LayOutFrame();
    void Form_Load();
    void tabOptions_Initialized();
    void tabOptions_LoadSettings(qint16 TabNum);
    void tabOptions_SaveSettings(qint16 TabNum);
    void tabOptions_TabClick(qint16 TabNum);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdRevert_Click();
    // Compares the working section groups with the main pane's; when they differ, gives the
    // pane the working groups and answers True.
    bool ApplySectionGroupChanges();
    IndexSettings& Settings() const;

    // ---- Live preview (frmIndexOptionsPreview.cpp)
    void SetUpPreview();
    void LoadPreviewSectionGroups(const QString& Text);
    void RequestPreviewRefresh();
    void timUpdatePreview_Timer();

    // ---- Sorting tab (frmIndexOptionsSorting.cpp)
    void BuildSortingTab();
    void FillSortingLists();
    void LoadSortingControls();
    void RevertSortingSettings();
    void cboSorting_Click();
    void chkSortByPage_Click();
    void cmdDateOptions_Click();

    // ---- Index Style tab
    void BuildIndexStyleTab();
    QWidget* BuildRuleEditor(QWidget* Parent);
    void FillIndexStyleTabLists();
    void FillRuleLists();
    void FillCrossRefPlacementList(bool Reset);
    void RevertIndexStyleSettings();
    // Selects the index's style in the style list; a user-defined style no longer stored is
    // saved again from the working settings under a new name, and the index points at it.
    void SelectIndexStyleInList();
    void EnableConditionTabs();
    void cboIndexStyle_Click(int Position);
    void cboVariants_Click(int Position);
    void cboSubtopicLevels_Click(int Position);
    void tabsConditions_TabClick(qint16 TabNum);
    void cmdDefineGroups_Click();
    void cmdIntroductoryNote_Click();
    void cmdSaveAs_Click();
    void cmdDeleteIndexFormat_Click();
    // The style of the level the rule editor shows.
    Galley::iHeadingStyleInfo& ConditionStyle() const;
    // True while index-style settings are shown or applied: the style and variant lists'
    // choices then apply nothing.
    bool LoadingIndexStyle = false;
    bool m_fillingVariants = false;
    // Set while a missing user-defined style is saved again, which is tried once.
    bool m_recoveringStyle = false;
    QStringList UserStyleNames;

    // ---- Heading Style tab (frmIndexOptionsHeadingStyle.cpp)
    void BuildHeadingStyleTab();
    void ConfigureSpinBoxes();
    void FillFontLists();
    void LoadHeadingStyleControls();
    void LoadHeadingLevel(int Tab);
    void RevertHeadingStyleSettings();
    // The style the level strip's tab edits: 1 the separators, 2 to 8 Main to Sub6; else none.
    Galley::iHeadingStyleInfo* HeadingStyleOfTab(int Tab) const;
    Galley::iHeadingStyleInfo* CurrentHeadingStyle() const;
    void SelectTopicFont(const QString& Name);
    void tabsHeadingStyle_LoadSettings();
    void tabsHeadingStyle_TabClick();
    void cboTopicFontSize_Change(const QString& Text);
    void SpaceBox_Change(SpinTextbox* Spin);
    void IndentBox_UnitChange(SpinTextbox* Spin, qint32 Unit);
    void spnTurnover_Change();
    void optFixed_Click();
    void optIncremental_Click();
    void cmdMoreOptions_Click();
    void cmdAll_Click();
    void cmdAlternateFonts_Click();
    // Connects a control's change to storing its value into a working copy and asking for a
    // preview refresh.
    void StoreOnToggle(QAbstractButton* Box, std::function<void(bool)> Store);
    void StoreOnText(QLineEdit* Box, std::function<void(const QString&)> Store);
    // Guards the spin boxes' change handlers while values are pushed into them or stored.
    bool UpdatingIndents = false;
    // Set while a level's controls are filled (the Cross-references tab's lists test it too).
    bool LoadingCrossRefs = false;
    // Unit-change notifications of the four spin boxes.
    std::vector<std::shared_ptr<SpinTextboxHost>> m_spinHosts;

    // ---- Locators tab (frmIndexOptionsLocators.cpp)
    void BuildLocatorsTab();
    // The Volumes and the Chapters sheet have the same controls, for sections 1 and 2.
    struct VolumeChapterSheet {
        QWidget* Page = nullptr;
        QLineEdit* Input = nullptr;
        QLineEdit* Output = nullptr;
        QLineEdit* NewSeparator = nullptr;
        QCheckBox* Recognize = nullptr;
        QCheckBox* Merge = nullptr;
        QCheckBox* InRunsOnly = nullptr;
        std::array<QCheckBox*, 5> Styles{}; // bold, italic, underline, small caps, strikethrough
        std::array<QRadioButton*, 5> Capitalization{};
    };
    VolumeChapterSheet BuildVolumeChapterSheet(int Section);
    std::array<VolumeChapterSheet, 2> m_sheets;
    QWidget* BuildSectionSheet();
    void FillLocatorLists();
    void LoadLocatorControls();
    void RevertLocatorSettings();
    void ApplyCombineRunsRule();
    void cboCombineOptions_Click();
    void cmdFormattingPriority_Click();
    void LoadVolumeChapterSheets();
    // Reloads section 1's or 2's separators and flags on its sheet.
    void LoadVolumeChapterSeparators(int Section);
    void LoadSectionSheet(int Section);
    void SaveSectionSheet(int Section);
    void tabsLocatorOptions_TabClick(qint16 TabNum);
    void cmdSecFormat_Click();
    // Refills an empty volume or chapter input separator, once per focus loss.
    void CheckInputSeparator(int Section);
    // The section the Sections sheet edits.
    int ChosenSection() const;
    QWidget* CurrentSectionSheet = nullptr;
    bool m_checkingSeparator = false;

    // ---- Cross-references tab (frmIndexOptionsCrossReferences.cpp)
    void BuildCrossReferencesTab();
    void FillCrossRefLists();
    // Shows the two styles of Level (1 main headings, else subheadings) and the whole-index
    // settings.
    void LoadCrossRefControls(qint16 Level);
    void RevertCrossRefSettings();
    // Entering the tab: the first level, with the level strip brought back to it.
    void ShowFirstXrefLevel();
    // The See or See also style the level strip shows; none on "Other Settings".
    Galley::iCrossRefInfo* ShownXrefStyle(bool SeeAlso);
    void cboXrefStyle_Click(bool SeeAlso);
    void tabsXrefs_TabClick(qint16 TabNum);

    // ---- Working copies and dialog-wide state
    std::shared_ptr<Galley::iIndexInfo> IndexConfig;
    std::shared_ptr<Galley::iSortingInfo> SortingConfig;
    std::shared_ptr<Galley::iLocatorInfo> m_locatorConfig;
    std::unique_ptr<Galley::SectionGroups> m_secGroups;
    // The data-entry option the dialog edits: remove trailing text in parentheses from
    // auto-completed cross-references.
    struct DataEntryOptions {
        bool RemoveTrailingParens = false;
    } DataEntryOptionsCopy;
    // The preview's own read-only cursor over the index's records in the "Preview" order, so
    // the main pane keeps its place.
    std::shared_ptr<TNP7Recordset> PreviewRecordset;
    std::unique_ptr<OptionsPreviewHost> m_previewHost;
    std::array<TabPage, TabCount> m_pages;
    QWidget* CurrentTabPicture = nullptr;
    qint16 CurrentTab = 1;
    qint16 CurrentXrefTab = 1;
    qint32 CurrentConditionTab = 0;
    bool FormLoaded = false;
    // Above 0 while a tab's controls are filled: the preview does not refresh.
    qint16 LoadingCount = 0;
    // True while the Sorting tab is filled and during Revert.
    bool LoadingSorting = false;
    // The date options dialog changed the index's dates in this showing: the index must be
    // resorted whichever button closes the dialog.
    bool m_datesChanged = false;
    int m_previewRebuilds = 0;

    friend class OptionsPreviewHost;
    // The tests reach the working copies and guards.
    friend struct IndexOptionsProbe;
};

} // namespace TarnIndex
