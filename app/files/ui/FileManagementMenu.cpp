#include "app/files/ui/FileManagementMenu.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/TNP7DB.h"
#include "app/data/Undo.h"
#include "app/files/ui/FileMenu.h"
#include "app/files/Files.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/frame/FilesDialogs.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QDir>
#include <QFileInfo>

namespace TarnIndex {

namespace {

const QString kFileManagementMenuNotice = QStringLiteral("Notice");
const QString kFileManagementMenuCrLf = QStringLiteral("\r\n");
const QString kIndexFilter = QStringLiteral("Tarn Index v7.0:*.tr7");

// The open dialog of these commands, with the extension required.
QString AskForFile(const QString& Title, qint32 Flags, const QString& DefaultExt,
                   const QString& InitDir, const QString& FileName, const QString& Filter) {
    return FilesDialogs::ShowOpenFileDialog(Title, Flags, DefaultExt, InitDir, FileName, Filter, 1,
                                            1, {}, 95, 1, QStringLiteral("Files_Dialog_Box"),
                                            QStringLiteral("OK"));
}

// A failure of Delete or Rename, with the number and text of its cause.
void FileErrorBox(const QString& Doing, const platform::Error& e) {
    platform::MsgBox(QStringLiteral("The following error occured while ") + Doing +
                         QStringLiteral(" the specified file(s):") + kFileManagementMenuCrLf + kFileManagementMenuCrLf +
                         QStringLiteral("Error: %1, %2").arg(e.Number()).arg(e.Description()),
                     platform::vbCritical, QStringLiteral("Error"));
}

// A file name with its last three characters replaced.
QString ReplaceLastThree(const QString& path, const QString& with) {
    return path.left(path.size() - 3) + with;
}

} // namespace

FileManagementMenu::FileManagementMenu(IndexWindowHost& Host, std::shared_ptr<TNP7DB> Database,
                                       FileMenu& Files)
    : m_host(Host), m_db(std::move(Database)), m_files(Files) {}

bool FileManagementMenu::IsOpenIndex(const QString& Path) const {
    return m_db->IsOpen() && Files::SameFile(Path, m_db->FullPath());
}

QStringList FileManagementMenu::Companions(const QString& IndexPath) {
    const QString lock = ReplaceLastThree(IndexPath, QStringLiteral("LDB"));
    const QString text = ReplaceLastThree(lock, QStringLiteral("gTXT"));
    return {lock, text, ReplaceLastThree(text, QStringLiteral("RTF"))};
}

QStringList FileManagementMenu::FilesBeside(const QString& IndexPath) {
    QStringList files{IndexPath, IndexPath + QStringLiteral("-journal")};
    files << Companions(IndexPath);
    const QString journal = Undo::JournalPathFor(IndexPath);
    if (!journal.isEmpty()) files << journal << journal + QStringLiteral(".lock");
    return files;
}

// ---- Repair

void FileManagementMenu::RepairIndex(const QString& IndexPath) {
    QString path = IndexPath;
    if (path.isEmpty())
        path = AskForFile(QStringLiteral("Repair File"), 4124, QStringLiteral("tr7"),
                          ProgramPreferences().IndexFolder, {}, kIndexFilter);
    if (path.isEmpty()) return;
    const bool reopen = IsOpenIndex(path);
    const QString openPath = reopen ? m_db->FullPath() : QString();
    m_host.SetBusy(true);
    if (reopen) {
        try {
            m_files.CloseFile();
        } catch (const platform::Error&) {
            m_host.SetBusy(false);
            platform::MsgBox(QStringLiteral("Attempted repair was unsuccessful."),
                             platform::vbOKOnly);
            return;
        }
    }
    if (!RefuseIndexHeldElsewhere(path, QStringLiteral("repaired"))) {
        // The copy replaces the index only after it passed the engine's checks, so a repair
        // that fails leaves the file as it was.
        bool compacted = false;
        try {
            ReplaceWithCompactedCopy(path, path + u'x', &compacted);
            platform::Beep();
            platform::MsgBox(QStringLiteral("Repair was successful."), platform::vbOKOnly, kFileManagementMenuNotice);
        } catch (const platform::Error&) {
            if (compacted) platform::Beep();
            platform::MsgBox(QStringLiteral("Attempted repair was unsuccessful."),
                             platform::vbOKOnly, compacted ? kFileManagementMenuNotice : QString());
        }
    }
    m_host.ResetStatusBar();
    m_host.SetBusy(false);
    if (reopen) m_files.OpenFile(openPath, false);
}

// ---- Restore

void FileManagementMenu::Restore() {
    const QString remembered = FilesDialogs::RememberedFolder();
    FilesDialogs::SetRememberedFolder({});
    const QString backupName = ProgramPreferences().BackupName;
    const QString source =
        AskForFile(QStringLiteral("Restore From:"), 4124, QStringLiteral("tr7backup"),
                   ProgramPreferences().BackupFolder, backupName + QStringLiteral(".tr7backup"),
                   QStringLiteral("Tarn Index v7.0 Backup:*.tr7backup;*.tr7"));
    FilesDialogs::SetRememberedFolder(remembered);
    if (source.isEmpty()) return;
    const QString chosen = AskForFile(QStringLiteral("Restore To:"), 28, QStringLiteral("tr7"),
                                      ProgramPreferences().IndexFolder,
                                      backupName + QStringLiteral(".tr7"), kIndexFilter);
    if (chosen.isEmpty()) return;
    Files target;
    target.SetFilePath(chosen);
    const QString targetPath = target.FullPath();
    const bool openTarget = !targetPath.isEmpty() && IsOpenIndex(targetPath);
    if (openTarget &&
        platform::MsgBox(QStringLiteral("The path you have choosen to restore to is the path of "
                                        "the currently open file. Are you sure you want to "
                                        "restore to this path? Responding Yes, will cause the "
                                        "contents of the currently open index to be lost."),
                         platform::vbYesNo + platform::vbQuestion,
                         QStringLiteral("Please Respond")) != platform::vbYes)
        return;
    if (target.Status() != Files::fsValid) {
        platform::MsgBox(QStringLiteral("File path error: %1").arg(target.Status()) + kFileManagementMenuCrLf +
                             QStringLiteral("Restore failed."),
                         platform::vbOKOnly, kFileManagementMenuNotice);
        return;
    }
    // Copying a file onto itself would leave nothing to copy from.
    if (Files::SameFile(source, targetPath)) {
        platform::MsgBox(QStringLiteral("The file to restore from and the file to restore to are "
                                        "the same file.") +
                             kFileManagementMenuCrLf + QStringLiteral("Restore failed."),
                         platform::vbOKOnly, kFileManagementMenuNotice);
        return;
    }
    if (!openTarget && RefuseIndexHeldElsewhere(targetPath, QStringLiteral("replaced"))) return;
    if (target.FileExists() && !openTarget &&
        platform::MsgBox(QStringLiteral("The file '") + targetPath +
                             QStringLiteral("' already exists. Do you wish to overwrite it?"),
                         platform::vbYesNo + platform::vbCritical,
                         QStringLiteral("Warning")) != platform::vbYes)
        return;

    m_host.SetBusy(true);
    try {
        if (openTarget) m_files.CloseFile();
        // The copy is made whole beside the target and only then takes its name, so a failed
        // copy keeps the file that was there.
        CopyIndexFile(source, targetPath);
    } catch (const platform::Error& e) {
        m_host.SetBusy(false);
        m_host.ResetStatusBar();
        platform::Beep();
        platform::MsgBox(QStringLiteral("Error %1: %2").arg(e.Number()).arg(e.Description()) +
                             kFileManagementMenuCrLf + kFileManagementMenuCrLf +
                             QStringLiteral("The restore has failed. Write down the error number "
                                            "and see your User's Manual for more information."),
                         platform::vbExclamation, QStringLiteral("Warning"));
        return;
    }
    m_host.SetBusy(false);
    m_host.ResetStatusBar();
    platform::MsgBox(QStringLiteral("Index has been successfully restored and will now be opened."),
                     platform::vbExclamation, kFileManagementMenuNotice);
    m_files.OpenFile(targetPath, false);
}

// ---- Delete

void FileManagementMenu::Delete() {
    const QString path = AskForFile(QStringLiteral("Delete File"), 4124, QStringLiteral("tr7"),
                                    ProgramPreferences().IndexFolder, {}, kIndexFilter);
    if (!path.isEmpty()) {
        bool confirmed = false;
        if (IsOpenIndex(path)) {
            if (platform::MsgBox(QStringLiteral("The file you wish to delete: '") + path +
                                     QStringLiteral("' is the currently open index. Are you sure "
                                                    "you want to delete this index?"),
                                 platform::vbYesNo + platform::vbQuestion,
                                 QStringLiteral("Please Respond")) != platform::vbYes)
                return;
            try {
                m_files.CloseFile();
                confirmed = true;
            } catch (const platform::Error& e) {
                FileErrorBox(QStringLiteral("deleting"), e);
            }
        } else {
            confirmed =
                platform::MsgBox(QStringLiteral("Deleting files is PERMANENT and cannot be undone. "
                                                "Do you wish to delete the file '") +
                                     path + QStringLiteral("' and all associated files?"),
                                 platform::vbYesNo + platform::vbQuestion,
                                 QStringLiteral("Please Confirm")) == platform::vbYes;
        }
        // Only the index and the files the program keeps beside it go; a manuscript or another
        // file of the same name stays.
        if (confirmed && !RefuseIndexHeldElsewhere(path, QStringLiteral("deleted"))) {
            try {
                for (const QString& file : FilesBeside(path))
                    DeleteIndexFile(file);
            } catch (const platform::Error& e) {
                FileErrorBox(QStringLiteral("deleting"), e);
            }
        }
    }
    m_host.LayOutPanes();
}

// ---- Rename

void FileManagementMenu::Rename() {
    const QString path =
        AskForFile(QStringLiteral("Choose File to Rename"), 4124, QStringLiteral("tr7"),
                   ProgramPreferences().IndexFolder, {}, kIndexFilter);
    if (path.isEmpty()) return;
    const bool reopen = IsOpenIndex(path);
    if (reopen &&
        platform::MsgBox(QStringLiteral("The file you wish to rename: '") + path +
                             QStringLiteral("' is the currently open index. Are you sure you want "
                                            "to rename this index? Responding Yes, will cause "
                                            "Tarn Index to close and then reopen the index."),
                         platform::vbYesNo + platform::vbQuestion,
                         QStringLiteral("Please Respond")) != platform::vbYes)
        return;
    QString newPath;
    for (;;) {
        newPath = FilesDialogs::ShowSaveFileDialog(
            QStringLiteral("Specify New Name"), 30, QStringLiteral("tr7"), QDir::currentPath(), {},
            kIndexFilter, 1, {}, 95, 1, QStringLiteral("Files_Dialog_Box"), QStringLiteral("OK"));
        if (newPath.isEmpty()) return;
        if (!QFileInfo::exists(newPath) && !QFileInfo(newPath).isSymLink()) break;
        platform::MsgBox(QStringLiteral("The file '") + newPath +
                             QStringLiteral("' exists. You must specify a name that does not "
                                            "already exist."),
                         platform::vbOKOnly, kFileManagementMenuNotice);
    }
    const QString openPath = reopen ? m_db->FullPath() : QString();
    try {
        if (reopen) m_files.CloseFile();
        if (RefuseIndexHeldElsewhere(path, QStringLiteral("renamed"))) return;
        // Nothing is replaced: a file that took the new name meanwhile stops the rename.
        ReplaceIndexFile(path, newPath, false);
    } catch (const platform::Error& e) {
        FileErrorBox(QStringLiteral("renaming"), e);
        if (reopen && !m_db->IsOpen()) m_files.OpenFile(openPath, false);
        return;
    }
    // The companions move only with the index, and each failure is told.
    const QStringList from = Companions(path);
    const QStringList to = Companions(newPath);
    for (qsizetype i = 0; i < from.size(); ++i) {
        if (!QFileInfo::exists(from[i])) continue;
        try {
            ReplaceIndexFile(from[i], to[i], false);
        } catch (const platform::Error& e) {
            FileErrorBox(QStringLiteral("renaming"), e);
        }
    }
    if (reopen) m_files.OpenFile(newPath, false);
}

} // namespace TarnIndex
