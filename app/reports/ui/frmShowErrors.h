#pragma once

#include <QDialog>
#include <QString>

class QCloseEvent;
class QKeyEvent;
class QListWidget;
class QPushButton;
class QShowEvent;

namespace TarnIndex {

class ErrorScan;

// "Error Scan Results": the problems of the last error scan, a tool window of the main window
// that stays above it while the indexer edits. Selecting a problem shows its explanation and
// moves the main window's views to its record and heading level; Delete dismisses a problem from
// the list, Merge joins an orphaned subheading to its parent heading (one undo step), Print
// prints the list and Scan Again reopens the scan's options. While it is open the grid does not
// verify cross-references.
class frmShowErrors : public QDialog {
    Q_OBJECT
public:
    frmShowErrors(ErrorScan& Scan, QWidget* parent);
    ~frmShowErrors() override;

    // Shows the program's one results window for the last scan, replacing an open one.
    static void Show();
    static frmShowErrors* Current();

    QListWidget* lstErrors() const { return m_lstErrors; }
    QPushButton* cmdMerge() const { return m_cmdMerge; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    const QString& DetailsText() const { return m_detailsText; }

    void lstErrors_Click();
    void cmdDelete_Click();
    void cmdMerge_Click();
    void cmdPrint_Click();
    void cmdScanAgain_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class DetailsBox;
    void GotoProblem();
    // The result number the selected item carries; 0 for none.
    qint32 SelectedResult() const;

    ErrorScan& m_scan;
    QListWidget* m_lstErrors;
    QPushButton* m_cmdMerge;
    QPushButton* m_cmdDelete;
    QPushButton* m_cmdPrint;
    QPushButton* m_cmdClose;
    QPushButton* m_cmdScanAgain;
    DetailsBox* m_txtDetails;
    QString m_detailsText;
    bool m_activated = false;
    bool m_loading = true;
    bool m_gotoBusy = false;
};

} // namespace TarnIndex
