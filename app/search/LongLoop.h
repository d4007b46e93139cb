#pragma once

#include "app/frame/BusyState.h"

#include <QElapsedTimer>

namespace TarnIndex {

// A loop over many records under the program's busy state: an Escape pressed before it started
// is forgotten, the window's messages run about every 50 ms (so the gauge moves and Escape
// arrives, while the busy state keeps every other input out), and Stopped() reports Escape.
class LongLoop {
public:
    LongLoop();
    // Lets the messages run when their time has come; true when Escape was pressed.
    bool Stopped();

private:
    Application::BusyScope m_busy;
    QElapsedTimer m_sinceYield;
};

} // namespace TarnIndex
