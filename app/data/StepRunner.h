#pragma once

#include "platform/runtime/Error.h"

#include <QString>
#include <optional>
#include <vector>

namespace TarnIndex {

// Runs the steps of an operation that goes on past failing steps. Starting it clears the pending
// error; at its end the last failure becomes the pending error, reported with the operation's
// source (or its own source when the operation names none).
class StepRunner {
public:
    explicit StepRunner(QString source = {});
    ~StepRunner();
    StepRunner(const StepRunner&) = delete;
    StepRunner& operator=(const StepRunner&) = delete;

    // Runs one step; false when it failed.
    template <typename F> bool Step(F&& step) {
        try {
            step();
            return true;
        } catch (const platform::Error& e) {
            m_failures.push_back(e);
            return false;
        }
    }

    bool Failed() const { return !m_failures.empty(); }
    // The first failure with that number, if a step had one.
    std::optional<platform::Error> Failure(int number) const;
    // Nothing is left pending at the end.
    void Forget() { m_failures.clear(); }

private:
    QString m_source;
    std::vector<platform::Error> m_failures;
};

} // namespace TarnIndex
