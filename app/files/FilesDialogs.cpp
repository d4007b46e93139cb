#include "app/files/FilesDialogs.h"

#include "platform/system/Prompts.h"

#include <QFileInfo>

namespace TarnIndex::FilesDialogs {

namespace {

QString& rememberedFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString ShowOpenFileDialog(const QString& Title, qint32 Flags, const QString& DefaultExt,
                           const QString& StartFolder, const QString& FileName,
                           const QString& FileTypes, qint32 FilterIndex, qint16, const QString&,
                           qint32, qint32, const QString&, const QString& OKCaption) {
    platform::FileRequest request;
    request.title = Title;
    request.flags = Flags;
    request.defaultExtension = DefaultExt;
    request.startFolder = rememberedFolder().isEmpty() ? StartFolder : rememberedFolder();
    request.fileName = FileName;
    request.filters = FileTypes;
    request.selectedFilter = FilterIndex;
    request.buttonCaption = OKCaption;
    const QString chosen = platform::GetOpenFileName(request);
    if (!chosen.isEmpty())
        rememberedFolder() = QFileInfo(chosen.section(u'\t', 0, 0)).absolutePath();
    return chosen;
}

const QString& RememberedFolder() {
    return rememberedFolder();
}

void SetRememberedFolder(const QString& folder) {
    rememberedFolder() = folder;
}

} // namespace TarnIndex::FilesDialogs
