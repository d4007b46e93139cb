#pragma once

#include "app/commands/ui/ToolDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace TarnIndex {

// "Renumber Pages": shifts page numbers or section-label numbers within a range. OK reads the
// fields once, disables the dialog while the records are renumbered and closes it after; the
// refusal of settings that could give pages below 1 keeps it open.
class frmRenumberPages : public ToolDialog {
    Q_OBJECT
public:
    explicit frmRenumberPages(QWidget* parent = nullptr);

    QComboBox* cboAction() const { return m_cboAction; }
    QComboBox* cboActUpon() const { return m_cboActUpon; }
    QLineEdit* txtStartPage() const { return m_txtStartPage; }
    QLineEdit* txtEndPage() const { return m_txtEndPage; }
    QLineEdit* txtIncrement() const { return m_txtIncrement; }
    QCheckBox* chkRomanNumerals() const { return m_chkRomanNumerals; }
    QLabel* lblIncrement() const { return m_lblIncrement; }

    void cmdOK_Click();
    void cboAction_Click();

    // The Tools command: commits the pending grid edit and shows the dialog.
    static void Show();

protected:
    void reject() override;

private:
    QComboBox* m_cboAction;
    QComboBox* m_cboActUpon;
    QLineEdit* m_txtStartPage;
    QLineEdit* m_txtEndPage;
    QLineEdit* m_txtIncrement;
    QCheckBox* m_chkRomanNumerals;
    QLabel* m_lblIncrement;
};

} // namespace TarnIndex
