#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace Ledger {

// The grid library's About box. Nothing in the program opens it.
class dlgAbout : public QDialog {
    Q_OBJECT
public:
    explicit dlgAbout(QWidget* parent = nullptr);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // There is no system information program to start here, so this says it is unavailable.
    void StartSysInfo();
};

} // namespace Ledger
