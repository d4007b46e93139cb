#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;

namespace TarnFindReplace {
class TarnFindControl;
class TarnReplaceCtrl;
} // namespace TarnFindReplace
namespace TarnTabCtrl {
class Tarn_TabStrip;
}

namespace TarnIndex {

class MainWindowServices;
class HelpButton;
class iSearchData;

// "Find": the one find and replace dialog of the program. The user defines a search in its
// find lines (and replace lines on the Replace tab) and its options, runs it over the open
// index, repeats it, replaces hits, picks a recent search or replacement and saves the search.
// Shown modeless by the search commands and modally, in create mode, by the saved-search
// manager; closing it hides it, and the next command shows the same dialog with its state.
class frmFind : public QDialog {
    Q_OBJECT
public:
    explicit frmFind(MainWindowServices& mainWindow);
    ~frmFind() override;

    // 0 find mode, 1 replace mode. Setting it resets the dialog (keeping the tab) first; the
    // getter reads the tab strip, not the stored mode.
    qint32 Mode() const;
    void SetMode(qint32 value);
    // The dialog defines a new saved search: Save becomes the default button and hands the
    // definition back in SavedSearchScratch with the result text "OK".
    bool CreateMode() const { return m_createMode; }
    void SetCreateMode(bool value);
    // The result text of a modal showing, read after exec().
    QString Tag() const { return m_tag; }
    void SetTag(const QString& value) { m_tag = value; }

    void ClickFindTab();
    void ClickReplaceTab();
    // Puts the dialog into find mode.
    void EnableFind();
    // Ends the search state of a dialog no longer shown, and lays the main window out again.
    void LeaveSearchState();
    // Refills the previous-searches list from the recent list of the current mode.
    void InitRecentSearches();
    // Loads a stored search record ("<SD>") into the dialog; the next new search then hands
    // control back to the main window whatever its result.
    void InitWithSavedSearch(const QString& Data);
    qint32 LastFoundField() const;
    void SetLastFoundField(qint32 value);
    // Selects the direction (0 all, 1 forward, 2 backward) and stores it in the current search.
    void SetDirection(qint32 value);
    // The text of find line 1.
    void SetFindWhat(const QString& value);
    // Clears the dialog; SelectFindTab also returns it to the Find tab.
    void Reset(bool SelectFindTab);
    // Seeds the dialog when it is shown, as the find-dialog open option says.
    void InitializeFindReplaceState();
    // The current search.
    iSearchData& SearchData();
    // The find control takes the focus with all of its text selected.
    void SelectAll();
    // Copies the dialog into a search definition.
    void SaveSearch(iSearchData& SD);
    // Loads the recent search called Name (of the current mode's list) into SD and into the
    // dialog; a name that is not in the list changes nothing.
    void RestoreSearch(const QString& Name, iSearchData& SD);
    // Captions and enabled buttons: 0 idle, 1 a search is running, 2 a hit is shown.
    void UpdateButtonStates(qint32 State);
    // The Find button: a new search, or the next hit of the current one.
    void cmdFind_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void cmdOptions_Click();
    void cmdReset_Click();
    // Draws the tab page's frame in the strip's outline colour with a two-pixel grey shadow
    // along the bottom and the right; in the page's own coordinates.
    static void DrawContainerSurround(QPainter& painter, const TarnTabCtrl::Tarn_TabStrip& TabStrip,
                                      const QWidget& Container);

    // The names of the recent lists' entries, for the dialogs that offer them.
    QString LastSearchName() const { return m_lastSearchName; }
    QString LastReplaceName() const { return m_lastReplaceName; }
    void SetLastSearchName(const QString& value) { m_lastSearchName = value; }

    // The dialog's controls, by their names.
    TarnTabCtrl::Tarn_TabStrip* tabsFind() const { return m_tabsFind; }
    QWidget* picTabContainer() const { return m_picTabContainer; }
    TarnFindReplace::TarnFindControl* FindCtrl() const { return m_findCtrl; }
    TarnFindReplace::TarnReplaceCtrl* ReplaceCtrl() const { return m_replaceCtrl; }
    QWidget* picFindOptions() const { return m_picFindOptions; }
    QCheckBox* chkUsePatterns() const { return m_chkUsePatterns; }
    QCheckBox* chkGroupResults() const { return m_chkGroupResults; }
    QCheckBox* chkNot() const { return m_chkNot; }
    QCheckBox* chkWholeField() const { return m_chkWholeField; }
    QComboBox* cboDirection() const { return m_cboDirection; }
    QLabel* lblPreviousSearches() const { return m_lblPreviousSearches; }
    QComboBox* cboPreviousSearches() const { return m_cboPreviousSearches; }
    QPushButton* cmdFind() const { return m_cmdFind; }
    QPushButton* cmdReplace() const { return m_cmdReplace; }
    QPushButton* cmdReplaceAll() const { return m_cmdReplaceAll; }
    QPushButton* cmdOptions() const { return m_cmdOptions; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdReset() const { return m_cmdReset; }
    QPushButton* cmdClose() const { return m_cmdClose; }
    HelpButton* HelpButton1() const { return m_helpButton; }

signals:
    // Save changed the saved-search table: the saved-search entries of the menus follow it.
    void SavedSearchesChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A dialog that goes away by any route (saving a new search hides it too) leaves the
    // search state, so the main window's found-text band does not stay for it.
    void hideEvent(QHideEvent* event) override;
    void reject() override;

private:
    // The dialog's own part of find mode, without the main window's search state.
    void FindModeControls();
    // The caption over the list of previous searches or replacements.
    void SetPreviousCaption(const QString& caption);
    class FindHost;
    class Page;

    void CreateControls();
    // Runs a button's action; a failure is reported and the dialog stays usable.
    void Run(const char* procedure, const std::function<void()>& action);
    void Form_Load();
    void Form_Activate();
    // False when the user declined to drop the And and Or lines: the dialog is back on Find.
    bool EnableReplace();
    // FindDialogMode, and the main window's search state that its layout reads.
    void SetDialogMode(qint32 value);
    // The open index's alternate fonts 1 to 9 joined by ",".
    QString AlternateFontList() const;
    // The recent list of the current dialog mode and its count.
    struct RecentLists {
        std::array<std::shared_ptr<iSearchData>, 20>* list;
        qint16* count;
    };
    RecentLists CurrentRecentList() const;
    void tabsFind_TabClick(qint16 TabNum);
    void ChooseTab(qint16 TabNum);
    bool HandleKey(QKeyEvent* event);
    void SizeWindowAtLoad();
    // The new height it sets runs the layout once more, which settles it.
    void LayoutDialog(bool secondPass = false);
    // The strip straddles the middle of the tab page's top edge.
    void PlaceTabStrip();
    void CriteriaResized(float AmountOfSizeChange, bool fromFindControl);
    void FillDirectionList();
    void LoadSearch(const iSearchData& SD, bool replaceVariant);
    bool CheckPatternGroups();
    void AddToRecentSearches(iSearchData& search);
    void OnSearchChanged();
    void OptionClicked();
    void ReturnToMainWindow();
    // Button state 1: Cancel stands where Close does.
    bool SearchRunning() const;
    // The dialog takes the focus, on the part that had it last (the focus area).
    void TakeFocus();

    MainWindowServices& m_main;
    std::unique_ptr<FindHost> m_findHost;

    qint32 m_mode = 0;
    bool m_createMode = false;
    bool m_ignoreClicks = false;
    bool m_loading = false;
    bool m_runFromSavedSearch = false;
    bool m_activated = false;
    bool m_firstTabClick = true;
    qint32 m_focusArea = 0;
    // Tab clicks handled so far.
    int m_tabClicks = 0;
    QString m_tag;
    QString m_lastSearchName;
    QString m_lastReplaceName;
    bool m_rememberedGroup = false;

    TarnTabCtrl::Tarn_TabStrip* m_tabsFind = nullptr;
    QWidget* m_picTabContainer = nullptr;
    TarnFindReplace::TarnFindControl* m_findCtrl = nullptr;
    TarnFindReplace::TarnReplaceCtrl* m_replaceCtrl = nullptr;
    QWidget* m_picFindOptions = nullptr;
    QCheckBox* m_chkUsePatterns = nullptr;
    QCheckBox* m_chkGroupResults = nullptr;
    QCheckBox* m_chkNot = nullptr;
    QCheckBox* m_chkWholeField = nullptr;
    QLabel* m_lblDirection = nullptr;
    QComboBox* m_cboDirection = nullptr;
    QLabel* m_lblPreviousSearches = nullptr;
    QComboBox* m_cboPreviousSearches = nullptr;
    QPushButton* m_cmdFind = nullptr;
    QPushButton* m_cmdReplace = nullptr;
    QPushButton* m_cmdReplaceAll = nullptr;
    QPushButton* m_cmdOptions = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdReset = nullptr;
    QPushButton* m_cmdClose = nullptr;
    HelpButton* m_helpButton = nullptr;
};

} // namespace TarnIndex
