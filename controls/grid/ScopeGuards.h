#pragma once

#include <utility>

namespace Ledger {

// Sets a flag for the life of the object and restores what it was, however the scope ends.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag), m_before(std::exchange(flag, true)) {}
    ~FlagGuard() { m_flag = m_before; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

// Raises a counter by one for the life of the object.
class CountUp {
public:
    explicit CountUp(int& counter) : m_counter(counter) { ++m_counter; }
    ~CountUp() { --m_counter; }
    CountUp(const CountUp&) = delete;
    CountUp& operator=(const CountUp&) = delete;

private:
    int& m_counter;
};

} // namespace Ledger
