#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace TarnIndex {

class HelpButton;

// "Find Options": how the find dialog starts when it is opened: reset (0), reset but keeping
// the Group Results setting (1), or with the last search or replacement restored (2). The
// choice is the program preference "Find/Replace Options", saved at OK.
class frmFindOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmFindOptions(QWidget* parent = nullptr);

    QRadioButton* optReset() const { return m_optReset; }
    QRadioButton* optKeepSettings() const { return m_optKeepSettings; }
    QRadioButton* optRestoreLastSearch() const { return m_optRestoreLastSearch; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* CancelButton() const { return m_cancelButton; }

    // Stores the selected option and saves the preferences; with none selected the preference
    // stays as it was.
    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRadioButton* m_optReset;
    QRadioButton* m_optKeepSettings;
    QRadioButton* m_optRestoreLastSearch;
    QPushButton* m_cmdOK;
    QPushButton* m_cancelButton;
    HelpButton* m_helpButton;
};

} // namespace TarnIndex
