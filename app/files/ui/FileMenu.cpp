#include "app/files/ui/FileMenu.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/IndexAidTables.h"
#include "app/aids/Macros.h"
#include "app/aids/SavedSearches.h"
#include "app/aids/Translations.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/config/IndexSettings.h"
#include "app/config/IndexV7Config.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/TNP7DB.h"
#include "app/data/Undo.h"
#include "app/files/Files.h"
#include "app/files/ui/Import.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/files/ui/IndexMenu.h"
#include "app/files/ui/JetIndexConversion.h"
#include "app/files/ui/RecentFilesMenu.h"
#include "app/frame/FilesDialogs.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/Preferences.h"
#include "app/frame/RecentFiles.h"
#include "app/search/ui/GroupMenu.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "core/format/iIndexInfo.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TarnIndex {

namespace {

const QString kProgramTitle = QStringLiteral("Tarn Index Pro");
const QString kOpenIndexes = QStringLiteral("Open Indexes");
const QString kFileMenuNotice = QStringLiteral("Notice");
const QString kFileMenuTab = QStringLiteral("\t");
const QString kFileMenuCrLf = QStringLiteral("\r\n");
const QString kFileBand = QStringLiteral("FileBand");
const QString kMainMenu = QStringLiteral("MainMenu");

// The registered menu and toolbar control, or none (a program without its window).
platform::CommandBars* Toolbars() {
    try {
        return &Application::GetToolbars();
    } catch (const platform::Error&) {
        return nullptr;
    }
}

// The open-index list as the preferences hold it, and written back.
QStringList ReadOpenList() {
    PreferenceReader reader;
    const QString text = reader.Text(kOpenIndexes, QStringLiteral("OpenIndexes"), {});
    Preferences::OpenIndexList() = text.isEmpty() ? QStringList() : text.split(kFileMenuTab);
    return Preferences::OpenIndexList();
}

void WriteOpenList(const QStringList& list) {
    Preferences::OpenIndexList() = list;
    WriteText(kOpenIndexes, QStringLiteral("OpenIndexes"), list.join(kFileMenuTab));
}

// The list keeps each index under its canonical path, so the same file reached through a link or
// "../" is found, and case counts as Linux counts it.
QString ListedPath(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

void SetToolEnabled(platform::CommandBars& toolbars, const QString& band, const char* tool,
                    bool enabled) {
    if (platform::Band* found = toolbars.FindBand(band)) {
        for (int i = 0; i < found->Count(); ++i)
            if (found->ToolAt(i).Name() == QLatin1String(tool))
                found->ToolAt(i).SetEnabled(enabled);
    }
}

void SetToolEnabled(platform::CommandBars& toolbars, const char* tool, bool enabled) {
    if (platform::Tool* found = toolbars.FindTool(QLatin1String(tool))) found->SetEnabled(enabled);
}

void SetBandEnabled(platform::CommandBars& toolbars, const QString& band, bool enabled) {
    if (platform::Band* found = toolbars.FindBand(band))
        for (int i = 0; i < found->Count(); ++i)
            found->ToolAt(i).SetEnabled(enabled);
}

// The aid tables of the index close with it; a table that never opened closes as nothing.
void CloseAidTables() {
    App::AutoCompleteObj().CloseDataSource();
    App::AutoEntryObj().CloseDataSource();
    App::AcronymsObj().CloseDataSource();
    App::TranslationsObj().CloseDataSource();
    App::MacrosObj().CloseDataSource();
    SavedSearchesObject().CloseDataSource();
}

// The backup commands refuse the index itself as their target.
void SamePathNotice() {
    platform::Beep();
    platform::MsgBox(QStringLiteral("The source and destination paths are the same. Please "
                                    "choose a different destination path."),
                     platform::vbInformation, kFileMenuNotice);
}

// The save dialog of the backup commands, opened in the backup folder rather than the folder
// used last, which the next dialog opens in again.
QString AskForBackupFile(const QString& Extension, const QString& FileName, const QString& Filter,
                         const QString& ButtonCaption) {
    const QString remembered = FilesDialogs::RememberedFolder();
    FilesDialogs::SetRememberedFolder({});
    const QString chosen = FilesDialogs::ShowSaveFileDialog(
        QStringLiteral("Specify Backup File Name"), 30, Extension,
        ProgramPreferences().BackupFolder, FileName, Filter, -1, {}, 95, 1,
        QStringLiteral("Files_Dialog_Box"), ButtonCaption);
    FilesDialogs::SetRememberedFolder(remembered);
    return chosen;
}

// A failure of the file system as a run-time error.
[[noreturn]] void RaiseFileError(int error) {
    const int number = error == EEXIST                       ? platform::errFileAlreadyExists
                       : error == ENOENT || error == ENOTDIR ? platform::errPathNotFound
                       : error == EACCES || error == EPERM || error == EROFS
                           ? platform::errPermissionDenied
                       : error == ENOSPC || error == EDQUOT ? platform::errDiskFull
                                                            : platform::errPathFileAccess;
    throw platform::Error(number, QStringLiteral("Backup"),
                          platform::Error::StandardDescription(number));
}

// A new name reaches the disk with its folder.
void SyncFolderOf(const QString& path) {
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

void CopyIndexFile(const QString& Source, const QString& Target) {
    const int in = ::open(QFile::encodeName(Source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) RaiseFileError(errno);
    const QFileInfo target(Target);
    QByteArray temporary = QFile::encodeName(
        target.absoluteDir().filePath(u'.' + target.fileName() + QStringLiteral(".XXXXXX")));
    const int out = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        RaiseFileError(error);
    }
    int error = 0;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) error = errno;
            break;
        }
        for (ssize_t done = 0; done < got && !error;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno != EINTR) error = errno;
            if (put > 0) done += put;
        }
        if (error) break;
    }
    struct stat mode {};
    if (!error && ::fstat(in, &mode) == 0) ::fchmod(out, mode.st_mode & 0777);
    if (!error && ::fsync(out) != 0) error = errno;
    if (::close(out) != 0 && !error) error = errno;
    ::close(in);
    if (!error && ::rename(temporary.constData(), QFile::encodeName(Target).constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        RaiseFileError(error);
    }
    SyncFolderOf(Target);
}

void ReplaceIndexFile(const QString& From, const QString& To, bool Replace) {
    if (::renameat2(AT_FDCWD, QFile::encodeName(From).constData(), AT_FDCWD,
                    QFile::encodeName(To).constData(), Replace ? 0 : RENAME_NOREPLACE) != 0)
        RaiseFileError(errno);
    SyncFolderOf(To);
}

QString WorkingNameBeside(const QString& Target, const QString& Suffix) {
    const QFileInfo target(Target);
    return target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.%3")
            .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128), Suffix));
}

void DeleteIndexFile(const QString& Path) {
    if (::unlink(QFile::encodeName(Path).constData()) != 0 && errno != ENOENT)
        RaiseFileError(errno);
}

bool RefuseIndexHeldElsewhere(const QString& Path, const QString& Action) {
    if (!IndexHeldElsewhere(Path)) return false;
    platform::MsgBox(QStringLiteral("The index '") + Path +
                         QStringLiteral("' is open in another copy of Tarn Index, so it cannot "
                                        "be ") +
                         Action + u'.',
                     platform::vbInformation, kFileMenuNotice);
    return true;
}

bool IndexHeldElsewhere(const QString& Path) {
    if (!QFileInfo::exists(Path)) return false;
    return Undo::LockIndex(Path).inUse;
}

FileMenu::FileMenu(IndexWindowHost& Host, std::shared_ptr<TNP7DB> Database)
    : m_host(Host), m_db(std::move(Database)) {}

// ---- Opening

void FileMenu::OpenFile(QString FileName, bool SkipResortCheck) {
    if (FileName.isEmpty()) {
        FileName = FilesDialogs::ShowOpenFileDialog(
            QStringLiteral("Open File"), 4124, QStringLiteral("tr7"),
            ProgramPreferences().IndexFolder, {},
            QStringLiteral("Tarn Index v7.0:*.tr7\tAll readable Tarn Index versions:"
                           "*.tr7;*.trx;*.mdb"),
            1, 0, {}, 95, 1, QStringLiteral("Files_Dialog_Box"), QStringLiteral("Open"));
    }
    // An index another copy (or this one) has open stays where it is.
    if (!FileName.isEmpty()) {
        const QString listed = ListedPath(FileName);
        if (ReadOpenList().contains(listed)) {
            if (std::exchange(m_openListChecked, true))
                platform::MsgBox(QStringLiteral("The file '") + FileName +
                                     QStringLiteral("' is already open. Please use your "
                                                    "desktop's task bar or window list to work "
                                                    "with this index."),
                                 platform::vbOKOnly);
            return;
        }
    }
    m_openListChecked = true;
    m_host.SetKeyCommands(false, m_db->IsOpen());
    if (FileName.isEmpty()) return FinishOpen(false);

    m_host.SetPreviewEnabled(false);
    m_host.SetBusy(true);
    if (!CloseForCommand(QStringLiteral("OpenFile"))) return FinishOpen(true);

    IndexFileProbe probe = ProbeIndexFile(FileName, OpenJet);
    switch (probe.Kind) {
    case IndexFileKind::Missing:
        platform::MsgBox(QStringLiteral("The file: '") + FileName +
                             QStringLiteral("' does not exist."),
                         platform::vbInformation, kFileMenuNotice);
        if (platform::CommandBars* toolbars = Toolbars())
            RecentFiles::RemoveMissingFiles(*toolbars);
        return FinishOpen(true);
    // A database that holds none of the record tables is no index either: it is told so, where
    // the open would otherwise end without a word.
    case IndexFileKind::Unreadable:
    case IndexFileKind::NoRecordTable:
        platform::MsgBox(QStringLiteral("The file: '") + FileName +
                             QStringLiteral("' could not be opened. The file does exist, but it "
                                            "is not recognizable as a Tarn Index file and may be "
                                            "corrupt."),
                         platform::vbInformation, kFileMenuNotice);
        return FinishOpen(true);
    case IndexFileKind::Version6: {
        const int answer = platform::MsgBox(
            QStringLiteral("The index you are trying to open was created with version 6.0 of "
                           "Tarn Index. Would you like Tarn Index to convert the index to v7.0 "
                           "format so that you can open it?") +
                kFileMenuCrLf + kFileMenuCrLf +
                QStringLiteral("The original index will remain unaltered. A new index will be "
                               "created and the original index's entries and settings will be "
                               "copied into the new index. ") +
                kFileMenuCrLf + kFileMenuCrLf + QStringLiteral("Do you wish to convert the index?"),
            platform::vbYesNo + platform::vbQuestion,
            QStringLiteral("Convert v6.0 Index to v7.0?"));
        if (answer == platform::vbNo) return FinishOpen(true);
        if (!ConvertV6Index || !ConvertV6Index(FileName, probe.HasV60d)) return FinishOpen(false);
        break;
    }
    case IndexFileKind::Version5:
        platform::MsgBox(QStringLiteral("The file you are trying to open is a version 5.0 file "
                                        "and cannot be opened with the beta version of Tarn "
                                        "Index v7.0"),
                         platform::vbOKOnly);
        return FinishOpen(true);
    case IndexFileKind::Version7:
        break;
    // An older Jet-format index is converted into a new index beside it, which is opened instead.
    case IndexFileKind::JetIndex:
        if (!ConvertJetIndexFile(FileName)) return FinishOpen(false);
        // The first sort below sets every key, so the stored service pack asks for no resort.
        SkipResortCheck = true;
        break;
    }

    // Another copy that works in the index holds its journal lock: the open ends, and nothing of
    // that copy's journal is touched.
    if (IndexHeldElsewhere(FileName)) return FinishOpen(true);

    qint32 error = 0;
    if (!m_db->OpenDB(FileName, m_host.TextConverter(), error)) {
        if (!QFileInfo::exists(FileName)) {
            platform::MsgBox(QStringLiteral("The file '") + FileName +
                                 QStringLiteral("' does not exist and cannot be opened."),
                             platform::vbInformation, kFileMenuNotice);
        } else {
            platform::Beep();
            const int answer = platform::MsgBox(
                QStringLiteral("Tarn Index could not open the database '") + FileName +
                    QStringLiteral("'. Possible reasons are:") + kFileMenuCrLf + kFileMenuCrLf +
                    QStringLiteral("- The file has been renamed.") + kFileMenuCrLf +
                    QStringLiteral("- The file has been deleted.") + kFileMenuCrLf +
                    QStringLiteral("- The file has been moved to another location.") + kFileMenuCrLf +
                    QStringLiteral("- The file was not created with Tarn Index v7.0") + kFileMenuCrLf +
                    QStringLiteral("- The file is corrupt.") + kFileMenuCrLf + kFileMenuCrLf +
                    QStringLiteral("Would you like Tarn Index to try to repair this index "
                                   "database?"),
                platform::vbYesNo + platform::vbQuestion, kFileMenuNotice);
            if (answer == platform::vbYes && RepairIndex) RepairIndex(FileName);
        }
        return FinishOpen(false);
    }
    // The aid tables are opened, made or filled in one commit rather than one per row.
    bool autoCompleteUpgraded = false;
    bool aidsReady = false;
    {
        platform::db::Transaction transaction;
        aidsReady = Initializers::InitIndexTables(autoCompleteUpgraded);
        transaction.Commit();
    }
    // Nothing of the index was set up: it is closed again with the aid tables opened so far, so
    // that no half-open index holds the file or takes commands.
    if (!aidsReady) {
        m_db->CloseDB();
        CloseAidTables();
        return FinishOpen(false);
    }

    SetUpOpenIndex(FileName, SkipResortCheck);

    if (probe.Kind == IndexFileKind::Version6 || probe.Kind == IndexFileKind::JetIndex) {
        m_host.LetEventsRun();
        if (probe.Kind == IndexFileKind::JetIndex)
            platform::MsgBox(QStringLiteral("The converted index has been saved as '") + FileName +
                                 QStringLiteral("'. The original index was left unaltered."),
                             platform::vbInformation, kFileMenuNotice);
        platform::MsgBox(QStringLiteral("Tarn Index will now sort this index for the first time. "
                                        "Click OK to continue."),
                         platform::vbInformation, kFileMenuNotice);
        TheIndexMenu().ResortIndex(false);
        if (platform::MsgBox(QStringLiteral("Would you like to update the AutoComplete list to "
                                            "include all entries in this index?."),
                             platform::vbYesNo + platform::vbInformation,
                             kFileMenuNotice) == platform::vbYes)
            ToolsMenuObj().UpdateAutoComplete();
    }
    m_host.SetDataReady(true);
    UpdateMenus();
    m_host.UpdateStatusBar();
    m_host.SetKeyCommands(false, true);
    m_host.LetEventsRun();
    if (autoCompleteUpgraded) {
        platform::MsgBox(QStringLiteral("This index contains an AutoComplete table that is in an "
                                        "old format that must be updated and it will be updated "
                                        "after you click OK."),
                         platform::vbInformation, kFileMenuNotice);
        ToolsMenuObj().UpdateAutoCompleteList(true);
    }
    m_host.SetFocusToActiveView();
    FinishOpen(false);
}

bool FileMenu::ConvertJetIndexFile(QString& FileName) {
    const QString converted = ConvertedIndexName(FileName);
    const QString name = QFileInfo(converted).fileName();
    const int answer = platform::MsgBox(
        QStringLiteral("The index you are trying to open is in the older Jet format. Would you "
                       "like Tarn Index to convert it so that you can open it?") +
            kFileMenuCrLf + kFileMenuCrLf +
            QStringLiteral("The original index will remain unaltered. A new index, '") + name +
            QStringLiteral("', will be created beside it and the original index's entries, "
                           "settings and lists will be copied into it.") +
            kFileMenuCrLf + kFileMenuCrLf + QStringLiteral("Do you wish to convert the index?"),
        platform::vbYesNo + platform::vbQuestion, QStringLiteral("Convert Index?"));
    if (answer != platform::vbYes) return false;
    if (QFileInfo::exists(converted) || QFileInfo(converted).isSymLink()) {
        if (RefuseIndexHeldElsewhere(converted, QStringLiteral("replaced"))) return false;
        if (platform::MsgBox(QStringLiteral("The file '") + converted +
                                 QStringLiteral("' already exists. Do you want to replace it with "
                                                "a new conversion of the index?"),
                             platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                             QStringLiteral("Please Confirm")) != platform::vbYes)
            return false;
    }
    m_host.SetBusy(true);
    QString error;
    if (!ConvertJetIndex(FileName, converted, error, OpenJet)) {
        m_host.SetBusy(false);
        platform::MsgBox(error + QStringLiteral(" No new index was written."), platform::vbCritical,
                         QStringLiteral("Error"));
        return false;
    }
    FileName = converted;
    return true;
}

void FileMenu::SetUpOpenIndex(const QString& FileName, bool SkipResortCheck) {
    IndexSettings& settings = m_host.Settings();
    // The resort flag belongs to this open alone: one left from an earlier open that did not
    // finish here must not ask again (a backup's reopen asks nothing).
    settings.ResortRequired = false;
    IndexV7Config(m_host.SectionGroups(), m_db.get())
        .GetIndexConfiguration(*m_db->DatabaseObject(), settings, SkipResortCheck);
    AutoComplete& completion = App::AutoCompleteObj();
    completion.SetIgnoreCase(settings.AutoCompleteIgnoreCase);
    completion.SetRemoveTrailingParens(settings.AutoCompleteRemoveTrailingParens);
    m_db->SetUserInitials(ProgramPreferences().Initials);
    m_db->SetSubheadingLevels(settings.IndexInfo().SubheadingLevels());
    m_db->SetSortMethod(0);
    m_host.PrepareViews();
    Application::ElapsedTime() = {};

    Files file;
    file.SetFilePath(FileName);
    const QString fullPath = file.FullPath();
    m_indexBasePath = file.Drive() + file.Path() + file.Filename();
    m_host.BuildIndexToolbars();
    SetIndexCommandsEnabled(true);
    if (platform::CommandBars* toolbars = Toolbars())
        RecentFiles::AddRecentFile(*toolbars, fullPath);
    if (ProgramPreferences().ShowLabelSelector) m_host.ShowLabelSelector();
    SetOpenIndexTitle();
    m_host.UpdateCaption();
    // Listed from here on, so other copies leave it alone.
    ListAsOpen(FileName);

    ViewsAndGrouping& views = TheViewsAndGrouping();
    views.InitCurrentViewMode(0);
    if (settings.SortMode == 1 || settings.SortMode == 2)
        views.SetViewMode(settings.SortMode, {}, false);
    m_db->RecreateRecordsets(false, 0, -1);
    const bool dataEntry = ProgramPreferences().StartInDataEntryView;
    settings.PreviewMode = dataEntry ? 1 : 0;
    m_host.ShowStartView(dataEntry);
}

// The open's last step; a way out before the index was set up (KeysOnly) skips the resort.
void FileMenu::FinishOpen(bool KeysOnly) {
    if (!KeysOnly && m_db->IsOpen() && m_host.Settings().ResortRequired) {
        platform::MsgBox(QStringLiteral("This file was created with an earlier service pack of "
                                        "this program and needs to be resorted. Please click OK "
                                        "to continue."),
                         platform::vbInformation, QStringLiteral("Resort Required"));
        m_host.Settings().ResortRequired = false;
        TheIndexMenu().Resort();
    }
    m_host.SetKeyCommands(true, m_db->IsOpen());
    m_host.SetBusy(false);
}

// ---- Closing

bool FileMenu::CloseForCommand(const QString& Procedure) {
    try {
        CloseFile();
        return true;
    } catch (const platform::Error& e) {
        m_host.SetBusy(false);
        Errors::ShowUnexpectedError(e, QStringLiteral("FileMenu"), Procedure);
        return false;
    }
}

void FileMenu::RemoveFromOpenList(const QString& Path) {
    QStringList list = ReadOpenList();
    const qsizetype at = list.indexOf(ListedPath(Path));
    if (at < 0) return;
    list.removeAt(at);
    list.removeAll(QString());
    WriteOpenList(list);
}

void FileMenu::CloseFile() {
    m_host.SetBusy(true);
    m_host.HideShowGridAndGalley(false);
    if (m_db->IsOpen()) {
        try {
            CloseOpenIndex();
        } catch (...) {
            // The index stays open: listed, titled and shown again.
            if (m_db->IsOpen()) {
                ListAsOpen(m_db->FullPath());
                SetOpenIndexTitle();
                m_host.SetPreviewEnabled(true);
                m_host.HideShowGridAndGalley(true);
            }
            m_host.SetBusy(false);
            throw;
        }
    }
    m_host.ClearViews();
    m_host.SetKeyCommands(true, m_db->IsOpen());
    m_host.SetBusy(false);
}

void FileMenu::CloseOpenIndex() {
    IndexSettings& settings = m_host.Settings();
    m_host.HideBrowsePane();
    if (m_db->Grouped()) TheGroupMenu().Ungroup();
    m_host.SetPreviewEnabled(false);
    const QString path = m_db->FullPath();
    RemoveFromOpenList(path);
    platform::SetProgramTitle(kProgramTitle);
    // Only a table that was opened with the index holds the searches; one that never opened
    // would store twenty unreadable slots over them.
    if (SavedSearchesObject().IsOpen())
        ProgramPreferences().SavedSearches = SavedSearchesObject().ConvertTableToString();
    if (ProgramPreferences().ShowLabelSelector) {
        m_host.HideLabelSelector();
        ProgramPreferences().ShowLabelSelector = true;
    }
    m_host.CommitPendingEdits();
    AddTimeWorked(settings, Application::ElapsedTime());
    Application::ElapsedTime() = {};
    m_host.SaveGridLayout();
    Initializers::SaveMacroList();
    if (!settings.AutoCompleteSaveAndRestore) App::AutoCompleteObj().DataSrc().Clear();
    IndexV7Config(m_host.SectionGroups(), m_db.get())
        .SaveIndexConfiguration(*m_db->DatabaseObject(), settings);

    m_db->Filter().Clear(false);
    m_db->CloseDB();
    CloseAidTables();
    // SQLite keeps no lock file beside the index, and its "-journal" is its own: nothing
    // is deleted here.
    SetIndexCommandsEnabled(false);
    m_host.UpdateCaption();
}

void FileMenu::ListAsOpen(const QString& Path) {
    QStringList list = Preferences::OpenIndexList();
    const QString listed = ListedPath(Path);
    if (!list.contains(listed)) list.append(listed);
    WriteOpenList(list);
}

void FileMenu::SetOpenIndexTitle() {
    platform::SetProgramTitle(kProgramTitle + QStringLiteral(" [") + m_db->NameOnly() +
                              QStringLiteral("]"));
}

void FileMenu::AddTimeWorked(IndexSettings& Settings, const WorkingTime& Worked) {
    Settings.ElapsedSeconds += Worked.Seconds;
    if (Settings.ElapsedSeconds >= 60) {
        Settings.ElapsedMinutes += 1;
        Settings.ElapsedSeconds -= 60;
    }
    Settings.ElapsedMinutes += Worked.Minutes;
    if (Settings.ElapsedMinutes >= 60) {
        Settings.ElapsedHours += 1;
        Settings.ElapsedMinutes -= 60;
    }
    Settings.ElapsedHours += Worked.Hours;
}

// ---- New

void FileMenu::NewFile(const QString& Title, const QString& DefaultName) {
    try {
        NewIndex(Title, DefaultName);
    } catch (const platform::Error& e) {
        m_host.SetBusy(false);
        if (e.Number() != 0 && e.Number() != 32755)
            platform::MsgBox(e.Description(), platform::vbInformation,
                             QStringLiteral("Error Notice"));
    }
}

void FileMenu::NewIndex(const QString& Title, const QString& DefaultName) {
    const QString path = FilesDialogs::ShowSaveFileDialog(
        Title.isEmpty() ? QStringLiteral("Create New Index") : Title, 30, QStringLiteral("tr7"),
        ProgramPreferences().IndexFolder, DefaultName, QStringLiteral("Tarn Index v7.0:*.tr7"), -1,
        {}, 95, 1, QStringLiteral("Files_Dialog_Box"), QStringLiteral("Create"));
    if (path.isEmpty()) return;
    // An index another copy works in is neither closed here nor replaced.
    const bool openHere = m_db->IsOpen() && Files::SameFile(path, m_db->FullPath());
    if (!openHere && RefuseIndexHeldElsewhere(path, QStringLiteral("replaced by a new index")))
        return;
    m_host.SetBusy(true);
    if (!CloseForCommand(QStringLiteral("NewIndex"))) return;
    qint32 error = 0;
    if (!m_db->CreateIndexDatabase(path, error))
        Errors::RaiseApplicationError(aeCreateIndexFailed, QStringLiteral("Create New Index"));
    if (!m_db->OpenDB(path, m_host.TextConverter(), error)) {
        m_host.SetBusy(false);
        return;
    }
    m_db->CloseDB();
    // The default template of the templates folder gives the new index its options and aid
    // lists; the index is then closed to store them, with no time worked. A template that cannot
    // be read is raised with the new index open on the program's defaults.
    const QString folder = ProgramPreferences().TemplateFolder;
    Files defaultTemplate;
    if (!folder.isEmpty())
        defaultTemplate.SetFilePath(folder +
                                    (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) +
                                    QStringLiteral("default.tp7"));
    if (defaultTemplate.FileExists()) {
        OpenFile(path, true);
        // The open reported its own failure; nothing is loaded into no index.
        if (!m_db->IsOpen()) {
            m_host.SetBusy(false);
            return;
        }
        Import options(m_host, m_db);
        options.OpenJet = OpenJet;
        options.LoadIndexOptions(defaultTemplate.FullPath(), true, true);
        IndexSettings& settings = m_host.Settings();
        settings.ElapsedHours = 0;
        settings.ElapsedMinutes = 0;
        settings.ElapsedSeconds = 0;
        if (!CloseForCommand(QStringLiteral("NewIndex"))) return;
    }
    OpenFile(path, true);
    m_host.SetBusy(false);
}

void FileMenu::LastFile(qint16 n) {
    const QString path = TheRecentFileList().RecentFile(n);
    if (!path.isEmpty()) OpenFile(path, false);
}

// ---- Backup

QString FileMenu::DefaultBackupName(const QString& FileNameWithoutExtension,
                                    const QDateTime& When) {
    return FileNameWithoutExtension + QStringLiteral(" (") +
           When.toString(QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(")");
}

QString FileMenu::Backup(const QString& BackupPath) {
    if (!BackupPath.isEmpty() && QFileInfo::exists(BackupPath)) return {};
    const qint32 mode = m_host.PaneMode();
    Files files;
    QString target;
    for (;;) {
        const QString indexPath = m_db->IsOpen() ? m_db->FullPath() : QString();
        if (indexPath.isEmpty()) {
            target.clear();
            break;
        }
        if (BackupPath.isEmpty()) {
            files.SetFilePath(indexPath);
            target = AskForBackupFile(
                QStringLiteral("tr7backup"), DefaultBackupName(files.Filename(), platform::Now()),
                QStringLiteral("Tarn Index v7.0 Backup:*.tr7backup"), QStringLiteral("Backup"));
            files.SetFilePath(target);
            if (!files.FullPath().isEmpty()) target = files.FullPath();
        } else {
            target = BackupPath;
        }
        // The index itself, by whatever path it is reached, is never the backup's target.
        if (!target.isEmpty() && Files::SameFile(target, indexPath)) {
            SamePathNotice();
            if (BackupPath.isEmpty()) continue;
            target.clear();
        }
        if (target.isEmpty()) break;

        m_host.SetBusy(true);
        if (!CloseForCommand(QStringLiteral("Backup"))) return {};
        files.SetFilePath(target);
        ProgramPreferences().BackupName = files.Filename();
        m_host.LetEventsRun();
        try {
            CopyIndexFile(indexPath, target);
        } catch (const platform::Error& e) {
            m_host.SetBusy(false);
            platform::Beep();
            platform::MsgBox(QStringLiteral("Error %1: %2").arg(e.Number()).arg(e.Description()) +
                                 kFileMenuCrLf + kFileMenuCrLf + QStringLiteral("Your backup has failed."),
                             platform::vbExclamation, QStringLiteral("Warning"));
        }
        m_host.ResetStatusBar();
        OpenFile(indexPath, true);
        if (m_host.PaneMode() != mode) m_host.ToggleEditView();
        break;
    }
    m_host.SetBusy(false);
    return target;
}

void FileMenu::XML_Backup() {
    Files files;
    for (;;) {
        const QString indexPath = m_db->IsOpen() ? m_db->FullPath() : QString();
        if (indexPath.isEmpty()) break;
        files.SetFilePath(indexPath);
        const QString chosen =
            AskForBackupFile(QStringLiteral("ibk"), files.Filename() + QStringLiteral(".ibk"),
                             QStringLiteral("Index Backup:*.ibk"), QStringLiteral("OK"));
        if (!chosen.isEmpty() && Files::SameFile(chosen, indexPath)) {
            SamePathNotice();
            continue;
        }
        if (chosen.isEmpty()) break;
        files.SetFilePath(chosen);
        ProgramPreferences().BackupName = files.Filename();
        m_host.SetBusy(true);
        if (!CloseForCommand(QStringLiteral("XML_Backup"))) return;
        m_host.LetEventsRun();
        // Written whole under a temporary name and renamed into place, so an earlier file there
        // is replaced only by a complete one.
        QSaveFile shell(chosen);
        const bool written = shell.open(QIODevice::WriteOnly) &&
                             shell.write("<?xml version=\"1.0\"?>\r\n"
                                         "<!DOCTYPE idx:index PUBLIC \"-//VORLANE//INDEX XML\" "
                                         "\"index-xml.dtd\">\r\n"
                                         "<idx:index creator=\"Tarn Index 7.0\">\r\n"
                                         "</idx:index>\r\n") > 0 &&
                             shell.commit();
        if (!written) {
            m_host.SetBusy(false);
            platform::Beep();
            platform::MsgBox(
                QStringLiteral("Error %1: %2")
                        .arg(platform::errPathFileAccess)
                        .arg(platform::Error::StandardDescription(platform::errPathFileAccess)) +
                    kFileMenuCrLf + kFileMenuCrLf + QStringLiteral("Your backup has failed."),
                platform::vbExclamation, QStringLiteral("Warning"));
        }
        m_host.ResetStatusBar();
        OpenFile(indexPath, false);
        break;
    }
    m_host.SetBusy(false);
}

// ---- Menu states

void FileMenu::UpdateMenus() {
    SetIndexCommandsEnabled(m_db->IsOpen());
    SetKeyboardShortcuts(m_host.PaneMode());
}

void FileMenu::SetIndexCommandsEnabled(bool IndexOpen) {
    platform::CommandBars* found = Toolbars();
    if (!found) return;
    platform::CommandBars& toolbars = *found;
    for (const char* tool :
         {"miEdit", "miSearch", "miFormat", "miIndex", "miView", "miTools", "miGroup"})
        SetToolEnabled(toolbars, kMainMenu, tool, IndexOpen);
    SetToolEnabled(toolbars, QStringLiteral("FileManagementBand"), "miMerge", IndexOpen);
    for (const char* tool : {"miUtilities", "miLabels"})
        SetToolEnabled(toolbars, kMainMenu, tool, IndexOpen);
    for (const char* tool : {"miIndexOptions", "miDataEntryOpts", "miDocumentOptions",
                             "miImportIndexOpts", "miExportIndexOpts", "miAcronyms",
                             "miTranslations", "miAutoComplete", "miAutoEntry", "miMacros"})
        SetToolEnabled(toolbars, tool, IndexOpen);
    SetBandEnabled(toolbars, kFileBand, IndexOpen);
    if (!IndexOpen) {
        for (const char* tool : {"miNew", "miOpen", "miImport"})
            SetToolEnabled(toolbars, tool, true);
        SetToolEnabled(toolbars, kFileBand, "miFileManagement", true);
        for (int n = 1; n <= 9; ++n)
            SetToolEnabled(toolbars, kFileBand, QStringLiteral("miRecent%1").arg(n).toLatin1(),
                           true);
        SetToolEnabled(toolbars, "miExit", true);
    }
    SetBandEnabled(toolbars, QStringLiteral("tbStandard"), IndexOpen);
    // The band's Undo and Redo stay as the open index's journal has them.
    if (IndexOpen) Application::UpdateUndoRedoMenu();
    // A tool runs only while every copy of it is enabled: Preferences stays available without
    // an index, from the menu and the toolbar alike.
    if (!IndexOpen)
        for (const char* tool : {"miNew", "miOpen", "miPreferences"})
            SetToolEnabled(toolbars, tool, true);
}

void FileMenu::SetKeyboardShortcuts(qint32 PaneMode) {
    Q_UNUSED(PaneMode);
    platform::CommandBars& toolbars = Application::GetToolbars();
    Application::BandTool(kMainMenu, QStringLiteral("miEmbed")).SetVisible(false);
    Application::BandTool(QStringLiteral("FileManagementBand"), QStringLiteral("miImportWordDoc"))
        .SetVisible(false);
    platform::Tool& draft = toolbars.ToolByName(QStringLiteral("miPrintdraft"));
    draft.SetShortcuts({});
    if (!ProgramPreferences().AssignCtrlPToDupSwap)
        draft.SetShortcuts({QStringLiteral("Control+P")});
}

void FileMenu::Enable() {
    platform::CommandBars& toolbars = Application::GetToolbars();
    m_state.RestoreState(toolbars, kFileBand);
    Application::BandTool(kMainMenu, QStringLiteral("miFile")).SetEnabled(true);
}

void FileMenu::Disable() {
    platform::CommandBars& toolbars = Application::GetToolbars();
    m_state.SaveState(toolbars, kFileBand);
    Application::BandTool(kMainMenu, QStringLiteral("miFile")).SetEnabled(false);
    m_state.DisableAll(toolbars, kFileBand);
}

} // namespace TarnIndex
