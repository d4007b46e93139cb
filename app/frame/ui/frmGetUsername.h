#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace TarnIndex {

class HelpButton;
struct ProgramSettings;

// "User Information": asks for the indexer's name and initials, which records carry. What is
// typed goes straight into the settings; there is no cancel. Initials are suggested from the
// name as it is typed.
class frmGetUsername : public QDialog {
    Q_OBJECT
public:
    explicit frmGetUsername(ProgramSettings& settings, QWidget* parent = nullptr);

    QLineEdit* txtName() const { return m_txtName; }
    QLineEdit* txtInitials() const { return m_txtInitials; }
    QPushButton* cmdOK() const { return m_cmdOK; }

    void txtName_Change();
    void txtInitials_Change();

    // The first letters of the name's words (split at single spaces), at most three.
    static QString SuggestedInitials(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { accept(); }

private:
    void UpdateOKButton();

    ProgramSettings& m_settings;
    QLineEdit* m_txtName;
    QLineEdit* m_txtInitials;
    QPushButton* m_cmdOK;
};

// Shows the dialog modally over the active window.
void ShowUserInformation(ProgramSettings& settings);

} // namespace TarnIndex
