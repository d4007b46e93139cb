#pragma once

#include "app/commands/ui/ToolDialog.h"

class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;

namespace TarnIndex {

class DispatchTable;
class ErrorScan;

// The error scan's options: which checks run and the most locators an entry may have. OK stores
// the choices, turns the dialog into its scanning panel and runs the scan; Cancel then (and the
// close box, and Escape) asks the scan to stop. While the scan runs the program takes no other
// command, so the index cannot be closed or scanned again under it. The dialog closes when the
// scan is over; the scan's notice or its results window follows.
class frmErrorScan : public ToolDialog {
    Q_OBJECT
public:
    explicit frmErrorScan(QWidget* parent = nullptr);

    // Opens the dialog modeless over the main window, or brings the open one forward.
    static void Show();
    // The open dialog, if any.
    static frmErrorScan* Current();

    bool Scanning() const { return m_scanning; }
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RefreshSelectAll();
    void chkSelectAll_Click();
    // True when the maximum is a whole 16-bit number; otherwise the notice, and false.
    bool ReadMaxLocators(qint16& value);

    QWidget* m_picOptions;
    QWidget* m_picScanning;
    QCheckBox* m_chkXrefForm;
    QCheckBox* m_chkXrefExists;
    QCheckBox* m_chkXrefIgnoreTextInParens;
    QCheckBox* m_chkXrefCircular;
    QCheckBox* m_chkQuestionable;
    QCheckBox* m_chkUndifferentiatedLocs;
    QCheckBox* m_chkEntryForm;
    QCheckBox* m_chkOrphans;
    QCheckBox* m_chkSelectAll;
    QLineEdit* m_txtMaxLocators;
    bool m_busy = false;
    bool m_scanning = false;
};

// The program's one error scan, made on first use over the program's database object; its
// results stay until the next scan.
ErrorScan& ErrorScanObj();

// The Tools menu's error scan: commits the grid's edit and opens the options dialog; refused
// with a notice while a heading is sorted by page.
void FillErrorScanCommands(DispatchTable& Table);

} // namespace TarnIndex
