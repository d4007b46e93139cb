#pragma once

#include "app/data/ApplicationErrors.h"
#include "platform/runtime/Error.h"

#include <QString>
#include <utility>

namespace TarnIndex {

// Wraps the main window's answer to a control's signal: a failure is reported in the
// unexpected-error box and the window goes on, since nothing may escape an event of a control.
template <typename Handler> auto Guarded(const char* procedure, Handler handler) {
    return [procedure, handler](auto&&... args) {
        try {
            handler(std::forward<decltype(args)>(args)...);
        } catch (const platform::Error& e) {
            Errors::ShowUnexpectedError(e, QStringLiteral("frmMain"),
                                        QString::fromLatin1(procedure));
        }
    };
}

} // namespace TarnIndex
