#pragma once

#include <functional>
#include <memory>

class QDialog;

namespace platform {

class PromptHandler;

// Answers the program's modal dialogs in place of the user: it receives the dialog shown (not
// running a loop of its own), works its controls and gives the dialog's result.
using DialogHandler = std::function<int(QDialog& Dialog)>;

// Shows a dialog modally and gives its result (QDialog::Accepted or Rejected). While a handler
// is installed, the handler answers instead, so that no test ever blocks on a dialog.
int ShowModal(QDialog& Dialog);

// Installs a handler (an empty one shows real dialogs again); gives the previous one.
DialogHandler SetDialogHandler(DialogHandler Handler);

// The status the program ends with when a modal window opens in the mode below.
constexpr int UnexpectedPromptExitStatus = 3;

// The mode in which the program runs under a test that drives it from outside and can answer
// nothing: from this call on, any modal window that opens (a message box, an input box, a file
// dialog, any dialog run modally, by whatever route it was shown) ends the program at once with
// UnexpectedPromptExitStatus, its caption and text written to standard error, so that such a
// test never waits on a prompt. A dialog's text is that of its labels and the accessible names
// of its other controls (a control that draws its own text names it so).
void ExitOnAnyModalWindow();

// While one lives, no prompt of the program shows: work done for another program, which nobody
// at the screen waits on, never stops for an answer. A message box gets its most cautious button
// (Cancel, else No, else Abort, else OK); input boxes, file and colour dialogs are cancelled and
// the modal dialogs that go through ShowModal rejected. Each is written to standard error and
// counted, so the caller can tell that the work wanted an answer it did not get.
class UnattendedPrompts {
public:
    UnattendedPrompts();
    ~UnattendedPrompts();
    UnattendedPrompts(const UnattendedPrompts&) = delete;
    UnattendedPrompts& operator=(const UnattendedPrompts&) = delete;

    // How many prompts were refused so far.
    int Refused() const { return *m_refused; }

private:
    std::shared_ptr<int> m_refused;
    std::shared_ptr<PromptHandler> m_previousPrompts;
    DialogHandler m_previousDialogs;
};

} // namespace platform
