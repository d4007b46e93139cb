#pragma once

#include "app/commands/CommandServices.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ledger {
class Ledger;
}

namespace TarnIndex {

class HelpButton;

// "Add Prefix" / "Add Suffix": adds a text in front of or behind one field (the main heading, a
// subheading level or the locator) of every marked record of the grid. The Tag "prefix" opens it
// in prefix mode, any other in suffix mode.
class frmSuffixPrefix : public QDialog {
    Q_OBJECT
public:
    // The record field of a field name: "Main" 2, "Sub1" to "Sub6" 3 to 8, "Page" 12; 0 for any
    // other name.
    static qint32 FieldNumber(const QString& Name);
    // Adds Text to field FieldNo of each listed record that is found, in one undo step "Add
    // Prefix" or "Add Suffix" with a snapshot of each, showing its progress. The text is joined
    // directly, without a separator; an empty level gets the text alone.
    static void AddToRecords(const RecordList& Records, qint32 FieldNo, const QString& Text,
                             bool IsPrefix);

    frmSuffixPrefix(const QString& Tag, Ledger::Ledger& Grid, QWidget* parent = nullptr);

    bool IsPrefix() const { return m_isPrefix; }
    QComboBox* cboField() const { return m_cboField; }
    QLineEdit* txtPrefix() const { return m_txtPrefix; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    HelpButton* HelpButton1() const { return m_help; }

    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ledger::Ledger& m_grid;
    bool m_isPrefix;
    QComboBox* m_cboField;
    QLineEdit* m_txtPrefix;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    HelpButton* m_help;
};

} // namespace TarnIndex
