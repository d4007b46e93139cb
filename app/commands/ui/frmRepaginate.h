#pragma once

#include "app/commands/ui/ToolDialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace TarnIndex {

// "Repaginate": turns chapter-relative locators into book pages, for one chapter or the whole
// index. OK runs with the dialog disabled and closes it.
class frmRepaginate : public ToolDialog {
    Q_OBJECT
public:
    explicit frmRepaginate(QWidget* parent = nullptr);

    QLineEdit* txtStartingPage() const { return m_txtStartingPage; }
    QCheckBox* chkOneSided() const { return m_chkOneSided; }
    QRadioButton* optOneSection() const { return m_optOneSection; }
    QLineEdit* txtSection() const { return m_txtSection; }
    QRadioButton* optWholeIndex() const { return m_optWholeIndex; }

    void cmdOK_Click();

    // The Tools command: commits the pending grid edit and shows the dialog.
    static void Show();

protected:
    void reject() override;

private:
    QLineEdit* m_txtStartingPage;
    QCheckBox* m_chkOneSided;
    QRadioButton* m_optOneSection;
    QLineEdit* m_txtSection;
    QRadioButton* m_optWholeIndex;
};

} // namespace TarnIndex
