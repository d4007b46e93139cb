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
    // The save dialog asks before a file is replaced.
    std::optional<QString> SaveFile(const FileRequest& request) override;
    std::optional<quint32> ChooseColor(const ColorRequest& request) override;
    // The printer setup dialog over the printers the system lists.
    std::optional<PrinterChoice> ChoosePrinter(const PrinterRequest& request) override;

private:
    // acceptMode: QFileDialog::AcceptOpen or AcceptSave.
    static std::optional<QString> ChooseFile(const FileRequest& request, int acceptMode);
};

} // namespace platform
