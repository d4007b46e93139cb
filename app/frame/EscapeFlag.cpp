#include "app/frame/EscapeFlag.h"

namespace TarnIndex::Application {

namespace {
bool g_escapePressed = false;
}

bool EscapePressed() {
    return g_escapePressed;
}

void SetEscapePressed() {
    g_escapePressed = true;
}

void ClearEscapePressed() {
    g_escapePressed = false;
}

} // namespace TarnIndex::Application
