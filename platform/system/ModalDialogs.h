#pragma once

#include <functional>

class QDialog;

namespace platform {

// Answers the program's modal dialogs in place of the user: it receives the dialog shown (not
// running a loop of its own), works its controls and gives the dialog's result.
using DialogHandler = std::function<int(QDialog& Dialog)>;

// Shows a dialog modally and gives its result (QDialog::Accepted or Rejected). While a handler
// is installed, the handler answers instead, so that no test ever blocks on a dialog.
int ShowModal(QDialog& Dialog);

// Installs a handler (an empty one shows real dialogs again); gives the previous one.
DialogHandler SetDialogHandler(DialogHandler Handler);

} // namespace platform
