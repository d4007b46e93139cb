#pragma once

#include "app/options/PageRangeRules.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace Galley {
class iLocatorInfo;
}

namespace Ledger {
class Ledger;
}

namespace TarnIndex {

class HelpButton;

// "Page Range Conflation Rules": the custom page-range rules of a locator settings working copy
// in a grid answered from the rule list. OK cleans and sorts the rules and writes them back into
// the working copy; Cancel and the close box write nothing.
class frmCustomPageRangeConflation : public QDialog, public PageRangeRuleList {
    Q_OBJECT
public:
    explicit frmCustomPageRangeConflation(Galley::iLocatorInfo& Locators,
                                          QWidget* parent = nullptr);

    Ledger::Ledger* Grid;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    HelpButton* HelpButton1;
    QLabel* Label1;
    QLabel* lblInstructions;

    void cmdOK_Click();
    void cmdCancel_Click() { reject(); }

    void KeyDown(int& KeyCode, int& Shift) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Grid_Setup();

    Galley::iLocatorInfo& m_locators;
};

// The opener: true when OK wrote the rules.
bool OpenCustomPageRangeRules(QWidget* Parent, Galley::iLocatorInfo& Locators);

} // namespace TarnIndex
