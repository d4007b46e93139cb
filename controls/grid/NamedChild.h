#pragma once

#include <QString>
#include <QWidget>
#include <utility>

namespace Ledger {

// A child control of a form, made with the arguments before its parent and named as the
// form's control.
template <typename W, typename... Args>
W* NamedChild(QWidget* parent, const char* name, Args&&... args) {
    auto* child = new W(std::forward<Args>(args)..., parent);
    child->setObjectName(QString::fromLatin1(name));
    return child;
}

} // namespace Ledger
