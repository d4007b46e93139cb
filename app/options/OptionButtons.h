#pragma once

#include <array>

class QRadioButton;
class QWidget;

namespace TarnIndex {

// A row of option buttons whose index is a stored value (a capitalization: 0 to 4).
using CaseButtons = std::array<QRadioButton*, 5>;

// Makes the buttons under Parent with their captions, in one exclusive group.
CaseButtons MakeCaseButtons(QWidget* Parent, const std::array<const char*, 5>& Captions);
// Switches on the button of Value; a value with no button switches all off.
void SetCaseButton(const CaseButtons& Buttons, int Value);
// The index of the button that is on; -1 when none is.
int CheckedCaseButton(const CaseButtons& Buttons);

} // namespace TarnIndex
