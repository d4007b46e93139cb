#include "app/files/ui/FileDialogPrompts.h"

#include "app/files/FileDialogModel.h"
#include "app/files/ui/frmFilesDialog.h"
#include "app/frame/BusyState.h"
#include "platform/system/ModalDialogs.h"

#include <QApplication>

namespace TarnIndex {

FileDialogPrompts::FileDialogPrompts() = default;
FileDialogPrompts::~FileDialogPrompts() = default;

std::optional<QString> FileDialogPrompts::OpenFile(const platform::FileRequest& request) {
    return Show(request, false);
}

std::optional<QString> FileDialogPrompts::SaveFile(const platform::FileRequest& request) {
    return Show(request, true);
}

std::optional<QString> FileDialogPrompts::Show(const platform::FileRequest& request, bool save) {
    // Without a window system the dialog is cancelled, as the default handler does.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
    // The one dialog instance is made at its first use, when the preferences are read.
    if (!m_model) m_model = std::make_unique<FileDialogModel>();
    QString result;
    {
        m_model->Load();
        m_model->Apply(request, save ? FileDialogModel::SaveStyle : FileDialogModel::OpenStyle);
        frmFilesDialog dialog(*m_model, QApplication::activeWindow());
        // A file is chosen before the work that uses it: a client is served while the person
        // chooses, and waits again once the choice is made.
        const Application::CommandPollWait waiting;
        if (platform::ShowModal(dialog) == QDialog::Accepted) result = m_model->Result();
    }
    // The window is unloaded; its pending events run before the caller goes on.
    QCoreApplication::processEvents();
    if (result.isEmpty()) return std::nullopt;
    return result;
}

} // namespace TarnIndex
