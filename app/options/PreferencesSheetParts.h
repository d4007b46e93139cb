#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;

namespace TarnIndex::PreferencesSheetParts {

// The controls of the preferences sheets, placed in the sheets' two columns: a bold section
// heading across the sheet, a text box with its label to the left, a button.
QLabel* Heading(QWidget* Sheet, const char* Caption, int Top);
QLineEdit* LabelledBox(QWidget* Sheet, const char* Name, const char* Caption, int Top, int Width);
QPushButton* Button(QWidget* Sheet, const char* Name, const char* Caption, const QRect& Place);

} // namespace TarnIndex::PreferencesSheetParts
