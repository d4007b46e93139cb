#pragma once

#include <QString>
#include <QtGlobal>

namespace TarnIndex::FilesDialogs {

// Shows the program's open-file dialog modally and returns the chosen file's full path, or ""
// when the user cancels. With flag 0x200 several files may be chosen; their paths come back
// joined by TAB. `FileTypes` holds "Description:*.ext" entries joined by TAB, `FilterIndex`
// picks the one selected first (from 1). The further value and the help arguments are accepted
// for the callers' sake; the dialog does not use them.
QString ShowOpenFileDialog(const QString& Title, qint32 Flags, const QString& DefaultExt,
                           const QString& StartFolder, const QString& FileName,
                           const QString& FileTypes, qint32 FilterIndex, qint16 FurtherValue,
                           const QString& HelpFile, qint32 HelpCommand, qint32 HelpContext,
                           const QString& HelpKey, const QString& OKCaption);

// Shows the program's save dialog modally and returns the full path to save to, or "" when the
// user cancels; the arguments are those of the open dialog, `SaveCaption` captioning its button.
QString ShowSaveFileDialog(const QString& Title, qint32 Flags, const QString& DefaultExt,
                           const QString& StartFolder, const QString& FileName,
                           const QString& FileTypes, qint32 FilterIndex, const QString& HelpFile,
                           qint32 HelpCommand, qint32 HelpContext, const QString& HelpKey,
                           const QString& SaveCaption);

// When not empty, the file dialog opens in this folder instead of its start folder; a confirmed
// choice stores the folder of the chosen file.
const QString& RememberedFolder();
void SetRememberedFolder(const QString& folder);

} // namespace TarnIndex::FilesDialogs
