// The one place where the program's modal dialogs run.
#include "platform/system/ModalDialogs.h"

#include <QDialog>

namespace platform {

namespace {

DialogHandler& Handler() {
    static DialogHandler handler;
    return handler;
}

} // namespace

int ShowModal(QDialog& Dialog) {
    if (const DialogHandler& handler = Handler()) return handler(Dialog);
    return Dialog.exec();
}

DialogHandler SetDialogHandler(DialogHandler Handler_) {
    DialogHandler previous = std::move(Handler());
    Handler() = std::move(Handler_);
    return previous;
}

} // namespace platform
