#include "app/frame/FilesDialogs.h"

#include "platform/system/Prompts.h"

#include <QDir>
#include <QFileInfo>

namespace TarnIndex::FilesDialogs {

namespace {

QString& rememberedFolder() {
    static QString folder;
    return folder;
}

platform::FileRequest Request(const QString& Title, qint32 Flags, const QString& DefaultExt,
                              const QString& InitDir, const QString& FileName,
                              const QString& Filter, qint16 RequireExtension,
                              const QString& ButtonCaption) {
    platform::FileRequest request;
    request.title = Title;
    request.flags = Flags & (platform::fdOverwritePrompt | platform::fdAllowMultiSelect);
    request.defaultExtension = DefaultExt;
    request.startFolder = InitDir;
    request.fileName = FileName;
    request.filters = Filter;
    request.requireExtension = RequireExtension;
    request.buttonCaption = ButtonCaption;
    return request;
}

} // namespace

QString ShowOpenFileDialog(const QString& Title, qint32 Flags, const QString& DefaultExt,
                           const QString& InitDir, const QString& FileName, const QString& Filter,
                           qint32 FilterIndex, qint16 RequireExtension, const QString&, qint32,
                           qint32, const QString&, const QString& ButtonCaption) {
    platform::FileRequest request = Request(Title, Flags, DefaultExt, InitDir, FileName, Filter,
                                            RequireExtension, ButtonCaption);
    request.selectedFilter = FilterIndex;
    return platform::GetOpenFileName(request);
}

QString ShowSaveFileDialog(const QString& Title, qint32 Flags, const QString& DefaultExt,
                           const QString& InitDir, const QString& FileName, const QString& Filter,
                           qint16 RequireExtension, const QString&, qint32, qint32, const QString&,
                           const QString& ButtonCaption) {
    // Save style selects one file only.
    platform::FileRequest request =
        Request(Title, Flags & ~platform::fdAllowMultiSelect, DefaultExt, InitDir, FileName, Filter,
                RequireExtension, ButtonCaption);
    // An existing starting folder is used even when it holds no file yet (a first New).
    if (InitDir.isEmpty() || !QFileInfo(InitDir).isDir()) request.startFolder = QDir::currentPath();
    request.selectedFilter = 1;
    return platform::GetSaveFileName(request);
}

const QString& RememberedFolder() {
    return rememberedFolder();
}

void SetRememberedFolder(const QString& folder) {
    rememberedFolder() = folder;
}

} // namespace TarnIndex::FilesDialogs
