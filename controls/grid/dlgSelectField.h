#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

namespace Ledger {

// Asks for one of the first four fields (main heading, subheadings 1 to 3). The answer is left
// in Tag(): the field's number as text, "0" when cancelled, "Cancel" until either. Nothing in
// the program opens it.
class dlgSelectField : public QDialog {
    Q_OBJECT
public:
    explicit dlgSelectField(QWidget* parent = nullptr);

    const QString& Tag() const { return m_tag; }

    QLabel* lblField = nullptr;
    QComboBox* cboField = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Fills the list, selects its first entry and resets the answer.
    void Form_Activate();
    // Takes the entry equal to the typed text (any case); another text is refused with a note.
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Cuts the typed text to four characters with a beep; whether it was longer.
    bool CutToFour();
    // Completes the typed text from the first entry that begins with it.
    void Complete();

    QString m_tag;
};

} // namespace Ledger
