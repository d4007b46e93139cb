#pragma once

#include "app/frame/ApplicationErrors.h"
#include "platform/runtime/Error.h"

#include <QWidget>

namespace TarnIndex {

// Runs a button's handler of a dialog: a failure is reported and the dialog stays open.
template <typename Step> void Guarded(const QWidget& form, const char* procedure, Step step) {
    try {
        step();
    } catch (const platform::Error& e) {
        Errors::ShowUnexpectedError(e, form.objectName(), QString::fromLatin1(procedure));
    }
}

} // namespace TarnIndex
