#include "app/data/StepRunner.h"

#include "app/data/AppGlobals.h"

namespace TarnIndex {

StepRunner::StepRunner(QString source) : m_source(std::move(source)) {
    ClearPendingError();
}

StepRunner::~StepRunner() {
    if (m_failures.empty()) return;
    const platform::Error& last = m_failures.back();
    SetPendingError(last.Number(), m_source.isEmpty() ? last.Source() : m_source,
                    last.Description());
}

std::optional<platform::Error> StepRunner::Failure(int number) const {
    for (const auto& failure : m_failures)
        if (failure.Number() == number) return failure;
    return std::nullopt;
}

} // namespace TarnIndex
