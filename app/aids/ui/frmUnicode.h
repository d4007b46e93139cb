#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace TarnIndex {

// "Unicode Character Translation Generator": composes one translation row for a character
// outside the single-byte set. After OK, Tag() holds the trigger, a TAB and the translation;
// after Cancel (or Esc, or the close box) it is empty. A value that names no character is
// refused with a message, and the dialog stays open.
class frmUnicode : public QDialog {
    Q_OBJECT
public:
    explicit frmUnicode(QWidget* parent = nullptr);

    const QString& Tag() const { return m_tag; }

    QLineEdit* txtText() const { return m_txtText; }
    QLineEdit* txtValue() const { return m_txtValue; }
    QLineEdit* txtSortAs() const { return m_txtSortAs; }
    QLineEdit* txtDisplayAs() const { return m_txtDisplayAs; }
    QLineEdit* txtAlternateChar() const { return m_txtAlternateChar; }
    QPushButton* OKButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    void OKButton_Click();
    void CancelButton_Click();
    void txtSortAs_Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    QLineEdit* m_txtText;
    QLineEdit* m_txtValue;
    QLineEdit* m_txtSortAs;
    QLineEdit* m_txtDisplayAs;
    QLineEdit* m_txtAlternateChar;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QString m_tag;
};

// Shows the generator modally and gives its result: the trigger, a TAB and the translation, or
// "" when it was cancelled.
QString ShowUnicodeGenerator(QWidget* parent);

} // namespace TarnIndex
