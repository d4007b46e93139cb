#pragma once

#include <QDialog>

class QKeyEvent;
class QPushButton;

namespace TarnTextbox {
class TarnTextbox;
}

namespace TarnIndex {

// "Enter Locator": asks for the locator that the duplicates of the marked records get. A comma
// cannot be typed into it; Cancel empties the box, so the caller reads an empty locator.
class frmEnterLocator : public QDialog {
    Q_OBJECT
public:
    explicit frmEnterLocator(QWidget* parent = nullptr);

    // The coded text of the locator box.
    QString TextTarn() const;

    TarnTextbox::TarnTextbox* txtLocator() const { return m_txtLocator; }
    QPushButton* OKButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CancelButton_Click();

    TarnTextbox::TarnTextbox* m_txtLocator;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace TarnIndex
