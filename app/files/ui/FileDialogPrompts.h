#pragma once

#include "platform/system/DialogPrompts.h"

#include <memory>

namespace TarnIndex {

class FileDialogModel;

// The program's prompts with its own file dialog: every open and save request shows
// frmFilesDialog over one model that keeps the dialog's settings between uses.
class FileDialogPrompts : public platform::DialogPrompts {
public:
    FileDialogPrompts();
    ~FileDialogPrompts() override;
    std::optional<QString> OpenFile(const platform::FileRequest& request) override;
    std::optional<QString> SaveFile(const platform::FileRequest& request) override;

private:
    std::optional<QString> Show(const platform::FileRequest& request, bool save);

    std::unique_ptr<FileDialogModel> m_model;
};

} // namespace TarnIndex
