#pragma once

#include <QString>
#include <QtGlobal>

namespace TarnIndex::FilesDialogs {

// Flags of the wrappers: bit 0x200 allows several files to be chosen (open only), bit 2 asks
// before a saved name replaces an existing file; every other bit is ignored.
// `Filter` holds "Description:pattern" pieces joined by TAB (several patterns of one piece joined
// by ";"); `RequireExtension`, when not 0, makes an opened name with a point carry one of the
// filters' extensions. The help arguments are accepted for the callers' sake and not used.

// Shows the program's file dialog in open style and returns "" on cancel; else the shown folder,
// "/" and the chosen name, or with flag 0x200 the count, TAB, the shown folder, TAB and the
// chosen names joined by "; ". The dialog starts in InitDir (the remembered folder, when set,
// takes precedence) with filter number FilterIndex (from 1) selected.
QString ShowOpenFileDialog(const QString& Title, qint32 Flags, const QString& DefaultExt,
                           const QString& InitDir, const QString& FileName, const QString& Filter,
                           qint32 FilterIndex, qint16 RequireExtension, const QString& HelpFile,
                           qint32 HelpCommand, qint32 HelpContext, const QString& HelpKey,
                           const QString& ButtonCaption);

// Shows the dialog in save style and returns "" on cancel; else the shown folder, "/" and the
// typed name, with "." and DefaultExt added when the name had no point. The dialog starts in
// InitDir whenever that folder exists, else in the process's current folder, with the first
// filter selected.
QString ShowSaveFileDialog(const QString& Title, qint32 Flags, const QString& DefaultExt,
                           const QString& InitDir, const QString& FileName, const QString& Filter,
                           qint16 RequireExtension, const QString& HelpFile, qint32 HelpCommand,
                           qint32 HelpContext, const QString& HelpKey,
                           const QString& ButtonCaption);

// The program-wide folder override of the file dialog: when not empty the dialog opens in this
// folder instead of its starting folder, and a confirmed OK stores the shown folder here.
// Callers that need their own starting folder save it, empty it and restore it afterwards.
const QString& RememberedFolder();
void SetRememberedFolder(const QString& folder);

} // namespace TarnIndex::FilesDialogs
