#pragma once

class QPushButton;
class QWidget;

namespace TarnIndex {

class HelpButton;

// The OK, Cancel and Revert buttons of an option dialog.
struct OptionDialogButtons {
    QPushButton* OK;
    QPushButton* Cancel;
    QPushButton* Revert;
};

// Makes the three buttons on Form, named after their captions ("cmdOK"...); OK is the default.
OptionDialogButtons MakeOptionDialogButtons(QWidget* Form);
// Places them in a row at Top whose right edge is Right: OK, Cancel, Revert, 75 by 23 pixels,
// 6 pixels apart.
void PlaceOptionDialogButtons(const OptionDialogButtons& Buttons, int Right, int Top);
// The help button of Form, which follows the program's help preference.
HelpButton* MakeHelpButton(QWidget* Form);

} // namespace TarnIndex
