#pragma once

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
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

// A list whose position is a stored value: selects Value's entry; a value with no entry shows no
// selection (and the value is kept, since no entry is chosen).
void SelectListPosition(QComboBox* List, int Value);

// Connects a list's Click: Handler runs for every change of the choice, in code or by the
// indexer, and each time the indexer picks an entry, the one already shown included. A pick of
// another entry signals the change and then the pick at once; it runs Handler once.
void OnListClick(QComboBox* List, const std::function<void(int)>& Handler);

// A text box and a check box under Parent with the object names the option pages find them by.
QLineEdit* NamedTextBox(const char* Name, QWidget* Parent);
QCheckBox* NamedCheckBox(const char* Caption, const char* Name, QWidget* Parent);

} // namespace TarnIndex
