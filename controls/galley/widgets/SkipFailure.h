#pragma once

#include <exception>

namespace Galley {

// Runs one step of a sequence whose steps are independent: a failing step is passed over and
// the caller goes on with the next.
template <typename F> void SkipFailure(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace Galley
