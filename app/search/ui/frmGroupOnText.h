#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace TarnIndex {

// "Group on Text": asks for the text to group on. Its result is its Tag: the text entered on
// OK, empty on Cancel.
class frmGroupOnText : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupOnText(QWidget* parent = nullptr);

    const QString& Tag() const { return m_tag; }
    QLineEdit* txtGroupText() const { return m_txtGroupText; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_tag;
    QLineEdit* m_txtGroupText;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
};

} // namespace TarnIndex
