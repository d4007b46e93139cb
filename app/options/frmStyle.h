#pragma once

#include "app/options/OptionButtons.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;

namespace TarnIndex {

struct SelectStyleChoice;

// "Select Style": the capitalization and character attributes of a locator section. Its opener
// fills the controls, shows it and reads them back unless `Tag` is "cancel".
class frmStyle : public QDialog {
    Q_OBJECT
public:
    explicit frmStyle(QWidget* parent = nullptr);

    CaseButtons Cases{}; // optNone, optIntialCap, optUppercase, optLowercase, optTitleCase
    QCheckBox* chkBold;
    QCheckBox* chkItalic;
    QCheckBox* chkUnderline;
    QCheckBox* chkSmallCaps;
    QCheckBox* chkStrikeThru;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    const QString& Tag() const { return m_tag; }

    void OKButton_Click();
    void CancelButton_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The close box answers as Cancel does, so a closed dialog changes nothing.
    void reject() override { CancelButton_Click(); }

private:
    QString m_tag;
};

// The opener: shows the choice in the dialog and, unless it was cancelled, reads it back.
bool OpenSelectStyle(QWidget* Parent, SelectStyleChoice& Choice);

} // namespace TarnIndex
