#pragma once

#include "app/commands/ui/ToolDialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace TarnIndex {

// "Goto Locator": moves the grid to the first record of the view whose first page (and volume
// and chapter labels, when given) match, after switching the view order when asked; the option
// chosen can be remembered in the preferences.
class frmGotoLocator : public ToolDialog {
    Q_OBJECT
public:
    explicit frmGotoLocator(QWidget* parent = nullptr);

    QLineEdit* txtVolume() const { return m_txtVolume; }
    QLineEdit* txtChapter() const { return m_txtChapter; }
    QLineEdit* txtPage() const { return m_txtPage; }
    QRadioButton* optPageOrdered() const { return m_optPageOrdered; }
    QRadioButton* optAsEntered() const { return m_optAsEntered; }
    QRadioButton* optCurrent() const { return m_optCurrent; }
    QCheckBox* chkRememberOptions() const { return m_chkRememberOptions; }

    void cmdOK_Click();

private:
    QLineEdit* m_txtVolume;
    QLineEdit* m_txtChapter;
    QLineEdit* m_txtPage;
    QRadioButton* m_optPageOrdered;
    QRadioButton* m_optAsEntered;
    QRadioButton* m_optCurrent;
    QCheckBox* m_chkRememberOptions;
};

} // namespace TarnIndex
