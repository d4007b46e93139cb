#pragma once

#include <QObject>
#include <functional>

namespace TarnIndex {

// SIGTERM, as a desktop session that ends sends it, SIGINT and SIGHUP (Ctrl+C in the terminal
// that started the program, or that terminal closed; unless the start ignores them) reach the
// event loop: the handler only writes a byte to a pipe, and `Handle` runs from the loop when the
// byte is read, once for each signal. Installed once; a second call replaces `Handle`.
void HandleTerminationSignal(QObject* Parent, std::function<void()> Handle);

} // namespace TarnIndex
