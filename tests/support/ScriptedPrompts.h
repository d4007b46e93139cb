#pragma once

#include "platform/system/Prompts.h"

#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace tests {

// Answers the program's prompts from a queue prepared by the test. A prompt with no answer
// left fails the test and is answered with the box's default, so no test ever blocks. While
// one is alive it replaces the handler; answers left unused at its end fail the test too.
class ScriptedPrompts {
public:
    ScriptedPrompts();
    ~ScriptedPrompts();
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // The next message box is answered with `answer`.
    void ExpectMessage(int answer = platform::vbOK);
    // The next input box is answered with `text`, or cancelled when it is empty.
    void ExpectInput(std::optional<QString> text);
    // The next file dialog is answered with `path`, or cancelled when it is empty.
    void ExpectOpenFile(std::optional<QString> path);
    // The next save dialog is answered with `path`, or cancelled when it is empty.
    void ExpectSaveFile(std::optional<QString> path);
    // The next colour dialog is answered with `color`, or cancelled when it is empty.
    void ExpectColor(std::optional<quint32> color);
    // The next printer setup dialog is answered with `printer` (a printer's name or a PDF file),
    // or cancelled when it is empty.
    void ExpectPrinter(std::optional<platform::PrinterChoice> printer);

    const std::vector<platform::MessageRequest>& Messages() const;
    const std::vector<platform::InputRequest>& Inputs() const;
    const std::vector<platform::FileRequest>& FileRequests() const;
    const std::vector<platform::FileRequest>& SaveRequests() const;
    const std::vector<platform::ColorRequest>& ColorRequests() const;
    const std::vector<platform::PrinterRequest>& PrinterRequests() const;
    int Beeps() const;

    // Installs a handler with no answers for the whole test run.
    static void InstallStrictDefault();

    class Handler;

private:
    std::shared_ptr<Handler> m_handler;
    std::shared_ptr<platform::PromptHandler> m_previous;
};

} // namespace tests
