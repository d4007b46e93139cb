#pragma once

#include "controls/grid/LedgerHost.h"

#include <QDialog>
#include <QString>
#include <functional>

class QPushButton;
class QVBoxLayout;

namespace Ledger {
class Field;
class Ledger;
} // namespace Ledger

namespace TarnIndex {

class Data_Generic;
class HelpButton;
class PrintRoutines;

// The frame shared by the manager dialogs of the data-entry aids: an aid table shown in a grid
// that reads and writes the table through the data-source events, the buttons OK, Cancel,
// Revert, Refresh, Import, Export, Merge and Print, a copy of the rows taken at load for Revert
// and Cancel, and the changed flag. The dialog loads when it is first shown; every way of
// closing passes the unload request, and closing sets the active-grid indicator back to the main
// window's grid.
class AidManager : public QDialog, public Ledger::LedgerHost {
    Q_OBJECT
public:
    ~AidManager() override;

    Ledger::Ledger& Grid() const { return *m_grid; }
    bool Changed() const { return m_changed; }
    // The dialog's table wrapper; a manager whose table is not open has none.
    virtual Data_Generic* Data() = 0;

    // Print jobs are written to this PDF file instead of going to the system printer while it is
    // set (an empty path restores the printer).
    static void SetPrintFile(const QString& path);

    // The buttons.
    virtual void cmdOK_Click();
    virtual void cmdCancel_Click();
    virtual void cmdRevert_Click();
    void cmdRefresh_Click() { ReloadGrid(); }
    virtual void cmdImport_Click();
    virtual void cmdExport_Click();
    virtual void cmdMerge_Click();
    virtual void cmdPrint_Click() = 0;

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdRevert = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdMerge = nullptr;
    QPushButton* cmdPrint = nullptr;
    HelpButton* HelpButton1 = nullptr;

    // Data-source answers from the table wrapper. A grid bookmark is the wrapper's bookmark of
    // the row packed into a number.
    void DBAppendBlank() override;
    void DBDeleteCurrentRec() override;
    void DBGotoAbsolutePosition(qint64& Index) override;
    void DBGotoBookmark(Ledger::Bookmark Bookmark, bool& Found) override;
    void DBMoveFirst() override;
    void DBMoveLast() override;
    void DBMoveNext() override;
    void DBMovePrevious() override;
    void DBQueryAbsolutePosition(qint64& Index) override;
    void DBQueryAutoIncrement(int FieldNo, bool& Value) override;
    void DBQueryBOF(bool& IsBOF) override;
    void DBQueryBookmark(Ledger::Bookmark& Bookmark) override;
    void DBQueryEOF(bool& IsEOF) override;
    void DBQueryField(int FieldNo, QVariant& Fld) override;
    void DBQueryFieldCount(int& FieldCount) override;
    void DBQueryFieldName(int FieldNo, QString& FieldName) override;
    void DBQueryFieldSize(int FieldNo, qint32& FieldSize) override;
    void DBQueryFieldType(int FieldNo, qint32& FieldType) override;
    void DBQueryRecordCount(qint64& RecordCount) override;
    void DBSaveField(int FieldNo, QVariant& Value) override;
    void KeyDown(int& KeyCode, int& Shift) override;
    void AfterPasteRecords(QList<Ledger::Bookmark>& Bookmarks) override;

protected:
    // What a manager's table and list files are called.
    struct Description {
        QString FormName;     // "frmAcronymManager"
        QString Caption;      // "Acronym Manager"
        QString Table;        // "Acronyms"
        QString Order;        // the dynaset's order, ";"-separated
        QString AidName;      // in the titles "Save ..." and "Import ..."
        QString Extension;    // "acr"
        QString Filter;       // "Acronyms:*.acr"
        QString Fields;       // the list file's fields, "Acronym;Expansion"
        QString MergeKey;     // the field a merge compares; empty: the manager has no merge
        QString ImportError;  // the message of a failed import
        QString ImportSuffix; // follows the number of rows imported
        int ActiveGridNumber = 0;
        int HelpContext = 0;
        bool CounterField = true;     // field 1 is the ID counter
        bool SelectAllKey = true;     // Ctrl+A marks every row
        bool AppendKeys = true;       // Ctrl+Insert and Ctrl+; go to the new row
        bool FocusAfterExport = true; // the grid gets the focus after an export
        bool MoveToTop = false;       // the grid moves to its top row after loading
    };
    AidManager(Description description, QWidget* parent);
    const Description& Describe() const { return m_description; }

    // Load: opens the dialog's own connection to the open index (OpenConnection), reloads the
    // grid and takes the snapshot; a connection that does not open leaves the grid empty.
    virtual void Form_Load();
    // The dialog's own connection to the open index file; false when it did not open.
    virtual bool OpenConnection() = 0;
    // Refresh: commits the grid's pending edit, opens the table again and refills the grid.
    virtual void ReloadGrid();
    // Opens the table's dynaset again in the manager's order.
    virtual void ReopenRows();
    virtual void TakeSnapshot() = 0;
    virtual void RestoreSnapshot() = 0;
    // Asked before the dialog closes; a Cancel set True keeps it open.
    virtual void Form_QueryUnload(bool& Cancel);
    // Releases the dialog's own aid object.
    virtual void Form_Unload() {}
    // The frame's OK: commits, saves the index configuration, then AfterOK, and closes unchanged.
    virtual void AfterOK() {}
    // After an import's wrapper call, before the message.
    virtual void AfterImport() {}
    // Columns and fonts; called on the grid's Setup.
    virtual void Grid_Setup() = 0;
    // The frame's grid fonts (Arial 9 points) and the program's colours.
    void SetGridFontsAndColors();
    // The grid's append, cut, delete and paste; a cell change.
    virtual void Grid_Changed();
    virtual void Grid_CellChange(int FieldNo);
    // The buttons whose tab stops the grid switches off and Ctrl+Tab switches on.
    virtual QList<QPushButton*> TabButtons() const;
    // Whether a row key of the grid (Ctrl+S, Ctrl+Insert or Ctrl+;, by key code) applies in the
    // current column.
    virtual bool RowKeyApplies(int /*KeyCode*/) const { return true; }

    // The colour keys of a coded-text column: Ctrl+K ignored text (1), Ctrl+T hidden text (2),
    // Ctrl+Alt+N note text (3) switch the colour of the selection on or off and set the changed
    // flag; true when the key was one of them.
    bool HandleColourKeys(int& KeyCode, int Shift);
    // The width in pixels of a text in the dialog's font face at a size, bold or not.
    int DialogTextWidth(const QString& text, int pointSize, bool bold) const;
    // Field FieldNo of the grid.
    Ledger::Field& GridField(int FieldNo) const;

    void SetChanged(bool value) { m_changed = value; }
    // Cancel of the managers that close without asking: the rows of the moment the dialog
    // opened come back when anything was changed.
    void RevertAndClose();
    // Puts a manager's own button below the frame's.
    void AddButton(QPushButton* button);
    // Hourglass, the rows of the table through the wrapper, the caller's step per row.
    void ForEachRow(const std::function<void()>& row);
    // Runs a print job on the system printer (or the print file); a failure is shown.
    void Print(const std::function<void(PrintRoutines&)>& job);
    // "Title for " and the open index's file name without its folder.
    static QString TitleForIndex(const QString& title);
    // The open index's file, or "" when none is open.
    static QString IndexPath();
    // The list file to export to or import from; "" when cancelled. The file dialog's remembered
    // folder is the same afterwards as before.
    QString AskListFile(bool save, const QString& title, const QString& filter,
                        const QString& defaultExt, const QString& caption);
    // Shows "Merge Complete." with the number of records merged and any further line.
    static void ShowMergeMessage(qint32 count, const QString& more = {});

    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SwitchButtonTabStops(bool on);
    void FocusChanged(QWidget* now);

    Description m_description;
    Ledger::Ledger* m_grid;
    QVBoxLayout* m_buttons;
    bool m_changed = false;
    bool m_loaded = false;
    bool m_closing = false;
};

} // namespace TarnIndex
