#pragma once

#include "app/aids/SavedSearchList.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;

namespace Ledger {
class Ledger;
}

namespace TarnIndex {

class iSearchData;

// What the manager needs of the rest of the program.
struct SavedSearchManagerServices {
    // The recent find searches and replacements in list order (entry 1 first).
    std::function<std::vector<const iSearchData*>()> RecentSearches;
    std::function<std::vector<const iSearchData*>()> RecentReplaces;
    // Shows the find dialog in create mode; the search the user saved, or none when the dialog
    // was closed without saving.
    std::function<const iSearchData*()> DefineNewSearch;
    // The saved searches changed: the Search menu's entries and the toolbar follow them.
    std::function<void()> SavedSearchesChanged;
};

// "Saved Search Manager": the twenty slots of the saved-search table in a record grid that reads
// them through this dialog. New fills a slot from the find dialog, Choose from a recent search;
// Delete empties a slot; the move buttons swap a search with its neighbour; names and the
// Execute flag are edited in the grid. The table changes at once. OK stores the table in the
// saved-search list string and the preferences; Revert puts back every slot as it was when the
// dialog opened. Cancel, Escape and the window's close box give up every change made since the
// dialog opened (grid edits, New, Choose, Delete and moves alike) and store nothing.
class frmSavedSearchManager : public QDialog {
    Q_OBJECT
public:
    explicit frmSavedSearchManager(SavedSearchManagerServices Services, QWidget* parent = nullptr);
    ~frmSavedSearchManager() override;

    Ledger::Ledger* Grid() const { return m_grid; }
    QPushButton* cmdNew() const { return m_cmdNew; }
    QPushButton* cmdChoose() const { return m_cmdChoose; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QPushButton* cmdRefresh() const { return m_cmdRefresh; }
    QPushButton* cmdRevert() const { return m_cmdRevert; }
    QPushButton* cmdMoveUp() const { return m_cmdMoveUp; }
    QPushButton* cmdMoveDown() const { return m_cmdMoveDown; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    // Whether the table has changed since the dialog opened.
    bool EditFlag() const { return m_editFlag; }

    void cmdNew_Click();
    void cmdChoose_Click();
    void cmdDelete_Click();
    void cmdRefresh_Click();
    void cmdRevert_Click();
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { cmdCancel_Click(); }
    void showEvent(QShowEvent* event) override;

private:
    class GridHost;

    void Setup();
    void Refresh();
    // The slot of the grid's current row, with that row current in the table.
    qint16 CurrentSlot();
    void ShowSlot(qint16 Slot);
    void RedrawAtSlot(qint16 Slot);
    // Writes a whole slot; a write the table refuses is reported and leaves the slot as it was.
    bool WriteSlot(qint16 Slot, const iSearchData& Search, const QString& Name);
    void Move(int Step);
    void SetButtonTabStops(bool value);

    SavedSearchManagerServices m_services;
    std::unique_ptr<GridHost> m_host;
    Ledger::Ledger* m_grid;
    QPushButton* m_cmdNew;
    QPushButton* m_cmdChoose;
    QPushButton* m_cmdDelete;
    QPushButton* m_cmdRefresh;
    QPushButton* m_cmdRevert;
    QPushButton* m_cmdMoveUp;
    QPushButton* m_cmdMoveDown;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    bool m_editFlag = false;
    // Every slot as it was when the dialog opened.
    SavedSearchSlots20 m_openingCopy;
    bool m_copyTaken = false;
};

} // namespace TarnIndex
