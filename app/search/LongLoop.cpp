#include "app/search/LongLoop.h"

#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/frame/EscapeFlag.h"

namespace TarnIndex {

namespace {
constexpr qint64 kYieldMs = 50;
}

LongLoop::LongLoop() {
    Application::ClearEscapePressed();
    m_sinceYield.start();
}

bool LongLoop::Stopped() {
    if (m_sinceYield.elapsed() >= kYieldMs) {
        App::ViewHost().YieldToEvents();
        m_sinceYield.restart();
    }
    return Application::EscapePressed();
}

} // namespace TarnIndex
