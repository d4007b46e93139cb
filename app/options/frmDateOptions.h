#pragma once

#include "app/commands/ui/ToolDialog.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace Galley {
class iSortingInfo;
}

namespace TarnIndex {

// "Date Options": how two-digit and missing years are completed when dated headings are sorted.
// Edits the open index's own sorting settings; OK writes all six fields and asks for a resort.
class frmDateOptions : public ToolDialog {
    Q_OBJECT
public:
    explicit frmDateOptions(Galley::iSortingInfo& Sorting, QWidget* parent = nullptr);

    QRadioButton* optAlwaysCurrent;
    QRadioButton* optSpecified;
    QGroupBox* fraSpecified;
    QLineEdit* txtYear1;
    QLineEdit* txtYear2;
    QLineEdit* txtCentury1;
    QLineEdit* txtCentury2;
    QLineEdit* txtDefaultYear;

    void cmdOK_Click();

private:
    void ShowSpecified();

    Galley::iSortingInfo& m_sorting;
};

// Shows the dialog over Parent for the open index; True for OK.
bool ShowDateOptions(QWidget* Parent);

} // namespace TarnIndex
