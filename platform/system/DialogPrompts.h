#pragma once

#include "platform/system/Prompts.h"

namespace platform {

// The program's prompts shown as Qt dialogs; the program installs them at start-up. Without a
// QApplication (a command-line use of the code) they answer as the default handler does.
class DialogPrompts : public ConsolePrompts {
public:
    int MessageBox(const MessageRequest& request) override;
    std::optional<QString> InputBox(const InputRequest& request) override;
    void Beep() override;
    std::optional<QString> OpenFile(const FileRequest& request) override;
};

} // namespace platform
