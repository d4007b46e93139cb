#pragma once

#include "platform/runtime/Error.h"

#include <functional>
#include <gtest/gtest.h>

namespace tests {

// The number of the platform::Error the action raises, or 0 when it raises none. A raised
// error must say what went wrong.
inline int ErrorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Error& e) {
        EXPECT_FALSE(e.Description().isEmpty()) << e.Number();
        return e.Number();
    }
    return 0;
}

} // namespace tests
