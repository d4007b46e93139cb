#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace TarnIndex {

// "Select Field": asks which heading level (or field) a command works on and, for Promote and
// Demote, with which joining text. The command's name goes in as the Tag; the Tag comes back as
// the chosen entry's number (Main 1, Sub<i> i + 1, Page 11), "-1" after Cancel, or "Cancel" when
// the dialog was closed otherwise.
class frmSelectField : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        QString Name;
        int Number;
    };
    // The entries offered for a command in an index with Levels subheading levels.
    static std::vector<Choice> FieldList(const QString& Command, int Levels);
    // The number a Tag carries back; anything that is not a number (the "Cancel" of a closed
    // window) is -1, like Cancel.
    static int ChosenNumber(const QString& Tag);

    explicit frmSelectField(const QString& Command, QWidget* parent = nullptr);

    const QString& Tag() const { return m_tag; }
    void SetTag(const QString& value) { m_tag = value; }
    // The joining text as the dialog left it.
    QString JoiningText() const;

    QComboBox* cboField() const { return m_cboField; }
    QLineEdit* txtPromoteWith() const { return m_txtPromoteWith; }
    QLabel* lblPromoteChar() const { return m_lblPromoteChar; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Activate();

    QString m_command;
    QString m_tag;
    QComboBox* m_cboField;
    QLineEdit* m_txtPromoteWith;
    QLabel* m_lblPromoteChar;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
};

// Shows the dialog for Command modally; the chosen entry's number, or -1 when it was cancelled
// or closed. JoiningText, when given, receives the joining text.
int AskForField(const QString& Command, QWidget* parent, QString* JoiningText = nullptr);

} // namespace TarnIndex
