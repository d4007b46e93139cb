#include "app/files/FilesDialogs.h"

#include "platform/system/Prompts.h"

#include <QFileInfo>

namespace TarnIndex::FilesDialogs {

namespace {

QString& rememberedFolder() {
    static QString folder;
    return folder;
}

platform::FileRequest Request(const QString& Title, qint32 Flags, const QString& DefaultExt,
                              const QString& StartFolder, const QString& FileName,
                              const QString& FileTypes, qint32 FilterIndex,
                              const QString& ButtonCaption) {
    platform::FileRequest request;
    request.title = Title;
    request.flags = Flags;
    request.defaultExtension = DefaultExt;
    request.startFolder = rememberedFolder().isEmpty() ? StartFolder : rememberedFolder();
    request.fileName = FileName;
    request.filters = FileTypes;
    request.selectedFilter = FilterIndex;
    request.buttonCaption = ButtonCaption;
    return request;
}

// Shows the dialog; a confirmed choice stores the folder of the (first) chosen file.
QString Choose(QString (*show)(const platform::FileRequest&),
               const platform::FileRequest& request) {
    const QString chosen = show(request);
    if (!chosen.isEmpty())
        rememberedFolder() = QFileInfo(chosen.section(u'\t', 0, 0)).absolutePath();
    return chosen;
}

} // namespace

QString ShowOpenFileDialog(const QString& Title, qint32 Flags, const QString& DefaultExt,
                           const QString& StartFolder, const QString& FileName,
                           const QString& FileTypes, qint32 FilterIndex, qint16, const QString&,
                           qint32, qint32, const QString&, const QString& OKCaption) {
    return Choose(&platform::GetOpenFileName, Request(Title, Flags, DefaultExt, StartFolder,
                                                      FileName, FileTypes, FilterIndex, OKCaption));
}

QString ShowSaveFileDialog(const QString& Title, qint32 Flags, const QString& DefaultExt,
                           const QString& StartFolder, const QString& FileName,
                           const QString& FileTypes, qint32 FilterIndex, const QString&, qint32,
                           qint32, const QString&, const QString& SaveCaption) {
    return Choose(&platform::GetSaveFileName,
                  Request(Title, Flags, DefaultExt, StartFolder, FileName, FileTypes, FilterIndex,
                          SaveCaption));
}

const QString& RememberedFolder() {
    return rememberedFolder();
}

void SetRememberedFolder(const QString& folder) {
    rememberedFolder() = folder;
}

} // namespace TarnIndex::FilesDialogs
