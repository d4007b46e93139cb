#pragma once

#include "app/commands/ui/ToolDialog.h"

class QCheckBox;

namespace TarnIndex {

class CodedTextBox;

// "Proofing Report": writes every record of the grid's view into "Proofing Report.RTF" in the
// index folder, in view order or in page groups, and opens it in the word processor. While OK's
// walk runs, Cancel, Escape and the close box only ask the walk to stop.
class frmProofReport : public ToolDialog {
    Q_OBJECT
public:
    explicit frmProofReport(QWidget* parent = nullptr);

    CodedTextBox* picNotice() const { return m_picNotice; }
    QCheckBox* chkColorPrinting() const { return m_chkColorPrinting; }
    QCheckBox* chkPrintNumbers() const { return m_chkPrintNumbers; }

    void cmdOK_Click();
    void cmdCancel_Click();
    // Opens a file in the word processor of the preferences, or says why it cannot.
    static void ViewProofingReport(const QString& Path);
    // The report's file in the index folder.
    static QString ReportPath();

    // The Tools command: commits the pending grid edit and shows the dialog.
    static void Show();

protected:
    void reject() override;

private:
    CodedTextBox* m_picNotice;
    QCheckBox* m_chkColorPrinting;
    QCheckBox* m_chkPrintNumbers;
    bool m_running = false;
};

} // namespace TarnIndex
