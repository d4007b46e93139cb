#pragma once

#include "platform/system/Prompts.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tests {

// Answers every message box with OK and keeps its text; input boxes are cancelled. For tests that
// run commands whose notices they do not check one by one.
class RecordingPrompts : public platform::PromptHandler {
public:
    int MessageBox(const platform::MessageRequest& request) override {
        messages << request.prompt;
        return platform::vbOK;
    }
    std::optional<QString> InputBox(const platform::InputRequest&) override { return std::nullopt; }
    QStringList messages;
};

} // namespace tests
