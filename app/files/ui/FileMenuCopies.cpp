// The File menu's commands that rewrite or copy the index file: Save As, Compact and Print Draft.
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/CodedText.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/ui/FileMenu.h"
#include "app/files/Files.h"
#include "app/files/ui/Import.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/DocumentApplications.h"
#include "app/frame/FilesDialogs.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/SystemPrinter.h"
#include "platform/db/Connection.h"
#include "platform/db/DBEngine.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TarnIndex {

namespace {

const QString kFileMenuCopiesNotice = QStringLiteral("Notice");
const QString kFileMenuCopiesCrLf = QStringLiteral("\r\n");

// The engine's full integrity check of a database file and a test open of its record table;
// the file is closed again before the caller renames it.
void CheckCompactedCopy(const QString& path) {
    std::shared_ptr<platform::db::Database> database = platform::db::DBEngine::OpenDatabase(path);
    try {
        auto check = database->Link().Prepare(QStringLiteral("PRAGMA main.integrity_check"));
        QString result;
        while (check.Step())
            result += check.Column(0).toString();
        if (result != QLatin1String("ok"))
            platform::db::RaiseDb(platform::db::dbErrNotADatabase, QStringLiteral("Compact"), path);
        database->OpenRecordset(QStringLiteral("Index_70"), platform::db::dbOpenTable)->Close();
    } catch (...) {
        database->Close();
        throw;
    }
    database->Close();
}

} // namespace

void ReplaceWithCompactedCopy(const QString& Index, const QString& Copy, bool* Compacted) {
    platform::db::DBEngine::CompactDatabase(Index, Copy);
    if (Compacted) *Compacted = true;
    try {
        CheckCompactedCopy(Copy);
    } catch (...) {
        QFile::remove(Copy);
        throw;
    }
    ReplaceIndexFile(Copy, Index);
}

// ---- Save As

void FileMenu::SaveAs() {
    if (!m_db->IsOpen()) return;
    m_host.CommitPendingEdits();
    const bool groupedOnly =
        m_db->Grouped() &&
        platform::MsgBox(QStringLiteral("Do you wish to save only the grouped records?"),
                         platform::vbYesNo + platform::vbQuestion,
                         QStringLiteral("Please Verify")) == platform::vbYes;
    const QString target = FilesDialogs::ShowSaveFileDialog(
        QStringLiteral("Save File As"), 30, QStringLiteral("tr7"), ProgramPreferences().IndexFolder,
        {}, QStringLiteral("Tarn Index v7.0:*.tr7"), 0, {}, 95, 1,
        QStringLiteral("Files_Dialog_Box"), QStringLiteral("Save"));
    if (target.isEmpty()) return;
    const QString source = m_db->FullPath();
    // The open index by any path (a linked folder, "../", its own name) is never the target.
    if (Files::SameFile(target, source)) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("You can not save a file to itself."),
                         platform::vbExclamation, kFileMenuCopiesNotice);
        return;
    }
    if (RefuseIndexHeldElsewhere(target, QStringLiteral("replaced"))) return;
    if (groupedOnly) {
        SaveGroupedRecordsAs(target);
        return;
    }

    m_host.SetBusy(true);
    if (!CloseForCommand(QStringLiteral("SaveAs"))) return;
    m_host.LetEventsRun();
    // A whole copy replaces an earlier file at the target in one step, or nothing changes there.
    QString opened = target;
    try {
        CopyIndexFile(source, target);
    } catch (const platform::Error& e) {
        m_host.SetBusy(false);
        platform::MsgBox(QStringLiteral("SaveAs failed because of the following error: ") +
                             e.Description() + kFileMenuCopiesCrLf + kFileMenuCopiesCrLf +
                             QStringLiteral("Tarn Index will reopen the original index."),
                         platform::vbOKOnly, QStringLiteral("Error"));
        opened = source;
    }
    OpenFile(opened, false);
    m_host.ResetStatusBar();
    m_host.SetBusy(false);
}

namespace {

// Appends the records of the grid's record set, in its order, to the record table of the new
// index Destination: every field the new table has, copied as the source file (Source) stores
// it, the record's ID included. The grid stays on the record it stood on.
void CopyGridRecords(platform::db::Recordset& Grid, platform::db::Recordset& Table,
                     platform::db::Database& Destination, const QString& Source) {
    QStringList columns;
    for (int i = 0; i < Grid.FieldCount(); ++i) {
        const QString name = Grid.Fields(i).Name();
        for (int j = 0; j < Table.FieldCount(); ++j)
            if (platform::TextEquals(Table.Fields(j).Name(), name)) {
                columns << u'[' + name + u']';
                break;
            }
    }
    Table.Close();
    const auto records = Grid.BookmarksWithField(QStringLiteral("ID"));
    const QString list = columns.join(QStringLiteral(", "));
    const QString insert = QStringLiteral("INSERT INTO main.[%1] (%2) SELECT %2 FROM source.[%1] "
                                          "WHERE ID = ?")
                               .arg(kIndexTable, list);
    platform::db::Connection& link = Destination.Link();
    link.AttachFile(Source, QStringLiteral("source"));
    {
        platform::db::Transaction transaction;
        for (const auto& record : records)
            link.Exec(insert, {record.second});
        // The open index may come from a file that holds codes unpaired.
        PairStoredCodes(link);
        transaction.Commit();
    }
    link.DetachFile(QStringLiteral("source"));
}

} // namespace

void FileMenu::SaveGroupedRecordsAs(const QString& Target) {
    // The new index is built under a name of its own in the target's folder and takes the
    // target's name only when every record is in it.
    const QFileInfo info(Target);
    const QString part =
        info.absoluteDir().filePath(u'.' + info.fileName() + QStringLiteral(".saving"));
    qint32 error = 0;
    if (!m_db->CreateIndexDatabase(part, error)) return;
    m_host.SetBusy(true);
    std::optional<platform::Error> failure;
    bool copied = false;
    std::shared_ptr<platform::db::Database> database;
    try {
        database = platform::db::DBEngine::OpenDatabase(part);
        std::shared_ptr<platform::db::Recordset> destination;
        if (!m_db->CreateV7TableWithDB(database, error)) {
            platform::MsgBox(QStringLiteral("Could not create index table in destination index "
                                            "file. Save As failed."));
        } else {
            try {
                destination = database->OpenRecordset(kIndexTable, platform::db::dbOpenDynaset);
            } catch (const platform::Error& e) {
                failure = e;
            }
            if (!destination)
                platform::MsgBox(QStringLiteral("Could not open destination index for writing. "
                                                "Save As failed."));
        }
        if (destination) {
            const std::shared_ptr<TNP7Recordset> grid = m_db->GridRS();
            if (!grid || !grid->RecordsetObject())
                platform::Raise(platform::errObjectNotSet, QStringLiteral("SaveAs"));
            CopyGridRecords(*grid->RecordsetObject(), *destination, *database, m_db->FullPath());
            copied = true;
        }
    } catch (const platform::Error& e) {
        failure = e;
    }
    try {
        if (database) database->Close();
        if (copied) ReplaceIndexFile(part, Target);
    } catch (const platform::Error& e) {
        failure = e;
        copied = false;
    }
    if (!copied) {
        QFile::remove(part);
        m_host.SetBusy(false);
        platform::MsgBox(QStringLiteral("SaveAs failed because of the following error: ") +
                             (failure ? failure->Description() : QString()),
                         platform::vbOKOnly, QStringLiteral("Error"));
        return;
    }
    const QString source = m_db->FullPath();
    if (!CloseForCommand(QStringLiteral("SaveAs"))) return;
    // Written just now with the source's keys: it needs no resort.
    OpenFile(Target, true);
    // The new index is whole and open: a failure to bring the options over passes unreported.
    try {
        Import options(m_host, m_db);
        options.OpenJet = OpenJet;
        options.LoadIndexOptions(source, false, false);
    } catch (const platform::Error&) {
    }
    m_host.SetBusy(false);
}

// ---- Compact

void FileMenu::Compact(const QString& IndexPath) {
    const bool pathGiven = !IndexPath.isEmpty();
    if (!pathGiven && !m_db->IsOpen()) return;
    const qint32 mode = m_host.PaneMode();
    Files files;
    files.SetFilePath(pathGiven ? IndexPath : m_db->FullPath());
    const QString source = files.FullPath();
    const QString temporary = files.Drive() + files.Path() + QStringLiteral("compact.mdb");
    // A file given by path that an opener holds (the open index included) is left alone.
    if (pathGiven && RefuseIndexHeldElsewhere(IndexPath, QStringLiteral("compacted"))) return;

    m_host.SetBusy(true);
    try {
        Application::ReportProgress(QStringLiteral("Compacting..."), 2, 0, 100);
    } catch (const platform::Error&) {
    }
    if (!pathGiven && !CloseForCommand(QStringLiteral("Compact"))) return;
    bool compacted = false;
    try {
        ReplaceWithCompactedCopy(source, temporary);
        compacted = true;
    } catch (const platform::Error& e) {
        m_host.SetBusy(false);
        platform::MsgBox(QStringLiteral("Compaction failed.") + kFileMenuCopiesCrLf + e.Description(),
                         platform::vbOKOnly, kFileMenuCopiesNotice);
    }
    if (compacted && !pathGiven) {
        OpenFile(source, false);
        if (m_host.PaneMode() != mode) m_host.ToggleEditView();
        m_host.LetEventsRun();
        platform::MsgBox(QStringLiteral("Compaction was successful."), platform::vbOKOnly, kFileMenuCopiesNotice);
    }
    m_host.ResetStatusBar();
    m_host.SetBusy(false);
}

// ---- Print Draft

void FileMenu::PrintDraft() {
    try {
        m_host.CommitPendingEdits();
        const QString command = ProgramPreferences().WordProcessorPrintString;
        if (command.isEmpty()) {
            platform::Beep();
            platform::MsgBox(NoWordProcessorNotice(), platform::vbOKOnly, kFileMenuCopiesNotice);
            return;
        }
        const QString path = IndexMenu::OutputFilePath();
        if (!IndexMenu::OutputFileAccepted()) return;
        if (!QFileInfo::exists(path) || m_host.Settings().IndexHasChanged)
            TheIndexMenu().GenerateIndex(false);
        if (!QFileInfo::exists(path)) {
            platform::Beep();
            platform::MsgBox(QStringLiteral("You have not generated your index yet. Select "
                                            "'Generate' from the 'Index' menu to generate your "
                                            "index."),
                             platform::vbOKOnly, kFileMenuCopiesNotice);
            return;
        }
        // The file is one argument of the program, never part of a shell line.
        if (!StartDocumentCommand(IndexMenu::WordProcessorCommand(command),
                                  QDir::toNativeSeparators(path)))
            platform::Raise(
                platform::errFileNotFound, QStringLiteral("PrintDraft"),
                QStringLiteral("The program \"%1\" could not be started.").arg(command));
    } catch (const platform::Error& e) {
        platform::MsgBox(
            QStringLiteral("An error while trying to print your index. The error was:") + kFileMenuCopiesCrLf +
                e.Description(),
            platform::vbOKOnly);
    }
}

// ---- Print Setup

void FileMenu::PrintSetup() {
    const std::optional<platform::PrinterChoice> chosen =
        platform::ChoosePrinter({CurrentPrinterName(), PrintFile()});
    if (!chosen) return;
    if (!chosen->outputFile.isEmpty()) {
        SetPrintFile(chosen->outputFile);
    } else if (!chosen->printer.isEmpty()) {
        SetCurrentPrinterName(chosen->printer);
        SetPrintFile({});
    } else {
        return;
    }
    // The choice outlives the program, as a system's default printer would.
    SaveProgramSettings(ProgramPreferences());
}

} // namespace TarnIndex
