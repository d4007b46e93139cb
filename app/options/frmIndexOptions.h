#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace Galley {
class GalleyPane;
class SectionGroups;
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

    // ---- Heading Style tab

    // ---- Locators tab

protected:
    // Esc: Cancel.
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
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

    // ---- Heading Style tab
    void BuildHeadingStyleTab();

    // ---- Locators tab
    void BuildLocatorsTab();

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
