#include "app/frame/BusyState.h"

namespace TarnIndex::Application {

namespace {
int g_busyDepth = 0;
}

bool IsBusy() {
    return g_busyDepth > 0;
}

BusyScope::BusyScope() {
    ++g_busyDepth;
}

BusyScope::~BusyScope() {
    --g_busyDepth;
}

} // namespace TarnIndex::Application
