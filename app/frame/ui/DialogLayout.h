#pragma once

class QWidget;
class QPushButton;

namespace TarnIndex::Application {

// Button layouts of ArrangeDialog.
enum DialogLayout : int {
    dlKeepButtons = 0,       // buttons sized only; the dialog keeps its size
    dlColumnTopRight = 1,    // OK, Cancel, Help in a column at the top right
    dlColumnBottomRight = 2, // OK and Cancel at the bottom right, Help at the top right
    dlRowBottomRight = 3,    // Help, OK, Cancel in a row at the bottom right
};
// Screen places of PositionForm; any other value leaves the form where it is.
enum FormPlacement : int {
    fpCentreScreen = 1,
    fpCentreMainWindow = 2,
    fpTopOverMainWindow = 3,
    fpBelowPointer = 4,
};

// Lays out a dialog the standard way: the buttons captioned "OK", "Cancel" and "Help" take the
// standard size (72 by 21 pixels) and one of the layouts, the dialog is sized round its other
// controls (hidden ones count when IncludeHidden), the help-button control goes to the top
// right corner, and the dialog is placed. A dialog that lacks a button gets the rest.
void ArrangeDialog(QWidget* Form, int Layout, int Placement, bool IncludeHidden);
// Sizes the dialog for a layout round its controls other than the buttons.
void ArrangeDialogButtons(QWidget* Form, bool HasHelpButton, int Layout, bool IncludeHidden);
// Puts the help-button control in the top right corner.
void PlaceHelpButton(QWidget* Form, QWidget* HelpButtonControl);
// Places a form on the screen, over the main window (the top-level window "frmMain", or
// `mainWindow` when given) or below the pointer. The form is kept on the screen it lands on.
void PositionForm(QWidget* Form, int Placement, const QWidget* mainWindow = nullptr);
// Both buttons 6 pixels from the form's right edge.
void RightAlignButtons(QWidget* Form, QWidget* FirstButton, QWidget* SecondButton);

} // namespace TarnIndex::Application
