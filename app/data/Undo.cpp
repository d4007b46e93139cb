#include "app/data/Undo.h"

#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/WriteGroup.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <filesystem>
#include <system_error>

namespace TarnIndex {

namespace {

const char* const kJournalTables[] = {"Group", "Undo", "UndoItems"};
// The journal's schema name on the index's connection.
const QString kJournalSchema = QStringLiteral("journal");

QString LockPathFor(const QString& journalPath) {
    return journalPath + QStringLiteral(".lock");
}

// Whether the lock file is empty and stays so for a moment.
bool LockLeftEmpty(const QString& lockPath) {
    if (QFileInfo(lockPath).size() != 0) return false;
    QThread::msleep(50);
    const QFileInfo again(lockPath);
    return again.exists() && again.size() == 0;
}

// Where a journal is built before it is renamed into place; hidden, and only ever touched by the
// holder of the journal's lock.
QString BuildingPathFor(const QString& journalPath) {
    const QFileInfo journal(journalPath);
    return journal.dir().filePath(u'.' + journal.fileName() + QStringLiteral(".new"));
}

bool IsJournalTable(const QString& name) {
    for (const char* table : kJournalTables)
        if (platform::TextEquals(name, QString::fromLatin1(table))) return true;
    return false;
}

} // namespace

Undo::Undo() = default;

Undo::~Undo() {
    try {
        CloseUndoDatabase();
    } catch (...) {
    }
}

QString Undo::JournalPathFor(const QString& IndexPath) {
    const QFileInfo index(IndexPath);
    if (IndexPath.isEmpty() || index.fileName().isEmpty()) return {};
    const QString base = index.completeBaseName();
    const QString journal =
        index.dir().filePath((base.isEmpty() ? index.fileName() : base) + QStringLiteral(".undo"));
    if (QFileInfo(journal).absoluteFilePath() == index.absoluteFilePath()) return {};
    return journal;
}

Undo::IndexLock Undo::LockIndex(const QString& IndexPath) {
    IndexLock lock;
    const QString journal = JournalPathFor(IndexPath);
    if (journal.isEmpty()) return lock;
    // The same file reached by another name (a hard link, a symbolic link) is in use as well.
    IndexIdentityLock::Outcome identity = IndexIdentityLock::Outcome::Unknown;
    lock.identity = IndexIdentityLock::Take(IndexPath, identity);
    if (identity == IndexIdentityLock::Outcome::Held) {
        lock.inUse = true;
        return lock;
    }
    const QString lockPath = LockPathFor(journal);
    auto file = std::make_unique<QLockFile>(lockPath);
    // A lock whose holder is no longer running is taken over, however old.
    file->setStaleLockTime(0);
    bool taken = file->tryLock();
    // A copy killed between making the lock and writing itself into it left the lock empty, which
    // names no holder to find gone. A running copy fills its lock at once and holds the file's
    // own lock meanwhile, so one still empty a moment later that can be removed is nobody's.
    if (!taken && file->error() == QLockFile::LockFailedError && LockLeftEmpty(lockPath))
        taken = file->removeStaleLockFile() && file->tryLock();
    if (taken) {
        lock.file = std::move(file);
        return lock;
    }
    lock.identity.reset();
    if (file->error() == QLockFile::LockFailedError)
        lock.inUse = true;
    else
        lock.denied = true;
    return lock;
}

bool Undo::IsJournal(const QString& path) const {
    try {
        auto database = platform::db::DBEngine::OpenDatabase(path);
        int found = 0;
        bool others = false;
        for (const auto& table : database->TableDefs()) {
            if (IsJournalTable(table.Name()))
                ++found;
            else
                others = true;
        }
        database->Close();
        // A program stopped while it made the journal's tables left none or only some of them.
        return !others && (found == 3 || platform::db::DBEngine::MadeByThisEngine(path));
    } catch (const platform::Error&) {
        // A journal is not synced while in use, so a power loss can leave it unreadable; one
        // that this engine made is still recognised by its header.
        return platform::db::DBEngine::MadeByThisEngine(path);
    }
}

bool Undo::RemoveLeftOver() {
    if (!QFileInfo::exists(m_journalPath)) return true;
    if (!IsJournal(m_journalPath)) {
        platform::MsgBox(QStringLiteral("The file \"%1\" is in the place of this index's undo "
                                        "journal but is not an undo journal, so it was left as "
                                        "it is. Move or rename it, then open the index again.")
                             .arg(QDir::toNativeSeparators(m_journalPath)),
                         platform::vbExclamation, QStringLiteral("Error"));
        return false;
    }
    QFile file(m_journalPath);
    if (!file.remove()) {
        const platform::Error error(platform::errPermissionDenied, QStringLiteral("Undo"),
                                    file.errorString());
        Errors::ShowUnexpectedError(error, QStringLiteral("Undo"),
                                    QStringLiteral("CreateUndoDatabase"), QString());
        return false;
    }
    return true;
}

bool Undo::CreateUndoDatabase(const QString& IndexPath) {
    const QString journal = JournalPathFor(IndexPath);
    if (journal.isEmpty()) return false;
    // A journal of another index may still be open when the program moves on without closing.
    CloseUndoDatabase();
    ResetRecordingState();
    m_journalPath = journal;

    IndexLock lock = LockIndex(IndexPath);
    if (!lock.file) {
        const QString index = QDir::toNativeSeparators(IndexPath);
        if (lock.inUse)
            platform::MsgBox(QStringLiteral("The index \"%1\" is open in another copy of Tarn "
                                            "Index, which is using its undo journal. Close it "
                                            "there before opening it here.")
                                 .arg(index),
                             platform::vbExclamation, QStringLiteral("Notice"));
        else
            platform::MsgBox(QStringLiteral("The undo journal of the index \"%1\" cannot be made, "
                                            "because its folder cannot be written to. Copy the "
                                            "index to a folder that you can write to and open it "
                                            "there.")
                                 .arg(index),
                             platform::vbExclamation, QStringLiteral("Notice"));
        m_journalPath.clear();
        return false;
    }
    m_lock = std::move(lock.file);
    m_identityLock = std::move(lock.identity);
    if (!RemoveLeftOver()) {
        m_lock.reset();
        m_identityLock.reset();
        m_identityLock.reset();
        m_journalPath.clear();
        return false;
    }
    // The tables are made on a connection of the journal's own, under the building name; the
    // whole file then takes the journal's name and is attached to the index's connection.
    auto index = IndexForJournal(IndexPath);
    if (!BuildJournal(index)) return false;
    if (!ConnectJournal(index)) return false;
    OpenCursors();
    return true;
}

bool Undo::BuildJournal(const std::shared_ptr<platform::db::Database>& index) {
    const QString building = BuildingPathFor(m_journalPath);
    QFile::remove(building);
    try {
        auto journal = index ? index->CreateAttachable(building)
                             : platform::db::DBEngine::CreateDatabase(building);
        bool made = false;
        {
            // The schema is written in one commit rather than one per statement.
            platform::db::Transaction transaction;
            made = CreateTables(*journal);
            if (made) transaction.Commit();
        }
        journal->Close();
        std::error_code error;
        if (made)
            std::filesystem::rename(QFile::encodeName(building).toStdString(),
                                    QFile::encodeName(m_journalPath).toStdString(), error);
        if (!made || error) {
            QFile::remove(building);
            return false;
        }
        return true;
    } catch (...) {
        QFile::remove(building);
        throw;
    }
}

bool Undo::CreateTables(platform::db::Database& journal) {
    static const char* const statements[] = {
        "CREATE TABLE [Group] (ID counter CONSTRAINT [IDKey] PRIMARY KEY, Description text(40))",
        "CREATE TABLE [Undo] (ID counter CONSTRAINT [IDKey] PRIMARY KEY, GroupID integer, "
        "ActionID smallint, Description text(40), RestoreRecNo integer, RestoreHeadingLevel "
        "smallint, Selected bit)",
        "CREATE TABLE [UndoItems] (ID counter CONSTRAINT [IDKey] PRIMARY KEY, UndoID integer, "
        "UndoData longtext, RedoData longtext)",
        "CREATE INDEX UndoIDKey ON [UndoItems] (UndoID)",
    };
    try {
        for (const char* statement : statements)
            journal.Execute(QLatin1String(statement));
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

std::shared_ptr<platform::db::Database> Undo::IndexForJournal(const QString& indexPath) {
    // An index file with a table of a journal table's name, or one that cannot be opened, leaves
    // the journal on a connection of its own.
    if (!QFileInfo(indexPath).isFile()) return {};
    try {
        auto index = platform::db::DBEngine::OpenDatabase(indexPath);
        for (const auto& table : index->TableDefs())
            if (IsJournalTable(table.Name())) return {};
        return index;
    } catch (const platform::Error&) {
        return {};
    }
}

bool Undo::ConnectJournal(const std::shared_ptr<platform::db::Database>& index) {
    // Attached to the index's connection, one transaction covers both files. The journal is
    // made anew whenever the index opens, so after a crash only the index must be whole: the
    // journal is attached as a scratch file and a recorded edit costs no extra disk syncs.
    if (index) {
        try {
            index->AttachDatabase(m_journalPath, kJournalSchema, true);
            m_database = index;
            m_attached = true;
            return true;
        } catch (const platform::Error&) {
        }
    }
    try {
        m_database = platform::db::DBEngine::OpenDatabase(m_journalPath);
    } catch (const platform::Error&) {
        m_database.reset();
    }
    m_attached = false;
    return m_database != nullptr;
}

void Undo::OpenCursors() {
    const struct {
        std::shared_ptr<platform::db::Recordset>* cursor;
        const char* table;
        const char* index;
    } cursors[] = {{&m_group, "Group", "IDKey"},
                   {&m_step, "Undo", "IDKey"},
                   {&m_item, "UndoItems", "UndoIDKey"}};
    for (const auto& c : cursors) {
        try {
            auto cursor =
                m_database->OpenRecordset(QLatin1String(c.table), platform::db::dbOpenTable);
            cursor->SetIndex(QLatin1String(c.index));
            m_database->Execute(QStringLiteral("Delete * FROM [%1]").arg(QLatin1String(c.table)));
            *c.cursor = std::move(cursor);
        } catch (const platform::Error& e) {
            // Undo is off for this index, and the indexer is told so.
            m_group.reset();
            m_step.reset();
            m_item.reset();
            platform::MsgBox(
                QStringLiteral("The undo journal \"%1\" could not be opened, so the changes made "
                               "to this index cannot be undone.\r\n\r\nThe following error "
                               "occured: %2")
                    .arg(QDir::toNativeSeparators(m_journalPath), e.Description()),
                platform::vbExclamation, QStringLiteral("Warning"));
            return;
        }
    }
    const auto column = [](platform::db::Recordset& cursor, const char* name) {
        return cursor.Fields(QLatin1String(name)).OrdinalPosition();
    };
    m_columns = {column(*m_step, "ID"),           column(*m_step, "GroupID"),
                 column(*m_step, "ActionID"),     column(*m_step, "Description"),
                 column(*m_step, "RestoreRecNo"), column(*m_step, "RestoreHeadingLevel"),
                 column(*m_step, "Selected"),     column(*m_group, "Description"),
                 column(*m_item, "UndoID"),       column(*m_item, "UndoData")};
}

void Undo::CloseUndoDatabase() {
    RollBackAction();
    for (auto* cursor : {&m_item, &m_step, &m_group}) {
        if (!*cursor) continue;
        try {
            (*cursor)->Close();
        } catch (const platform::Error&) {
        }
        cursor->reset();
    }
    if (m_database) {
        try {
            if (m_attached) m_database->DetachDatabase(kJournalSchema);
        } catch (const platform::Error&) {
        }
        try {
            m_database->Close();
        } catch (const platform::Error&) {
        }
        m_database.reset();
    }
    m_attached = false;
    m_undoCaption = {};
    m_redoCaption = {};
    m_lastStep = {};
    m_lastGroup = {};
    if (!m_journalPath.isEmpty() && m_lock) QFile::remove(m_journalPath);
    m_lock.reset();
    m_identityLock.reset();
}

void Undo::ResetRecordingState() {
    RollBackAction();
    m_currentStep = 0;
    m_positions = {};
    m_recording = false;
    m_currentGroup = -1;
    m_groupDepth = 0;
}

// ---- Actions

void Undo::OpenAction() {
    if (m_action || !JournalOpen()) return;
    m_actionStart = m_positions;
    m_actionStartStep = m_currentStep;
    if (const auto& db = App::DB()) m_actionStartViews = db->SaveViewState();
    m_action = std::make_unique<platform::db::Transaction>();
}

void Undo::CommitAction() {
    if (!m_action) return;
    auto action = std::move(m_action);
    try {
        action->Commit();
    } catch (const platform::Error& e) {
        // The commit rolled the action back: the journal's positions follow.
        m_positions = m_actionStart;
        m_currentStep = m_actionStartStep;
        RestoreViews(m_actionStartViews);
        ReportUnsavedChange(e);
    }
}

void Undo::RollBackAction() {
    if (!m_action) return;
    auto action = std::move(m_action);
    try {
        action->Rollback();
    } catch (const platform::Error&) {
    }
    m_positions = m_actionStart;
    m_currentStep = m_actionStartStep;
}

void Undo::AbandonAction() {
    const bool wasOpen = m_action != nullptr;
    RollBackAction();
    m_recording = false;
    m_groupDepth = 0;
    m_currentGroup = -1;
    if (wasOpen) RestoreViews(m_actionStartViews);
    App::ViewHost().UpdateUndoRedoMenu();
}

void Undo::RestoreViews(const TNP7DB::ViewState& state) {
    const auto& db = App::DB();
    if (!db || !db->IsOpen()) return;
    try {
        db->RestoreViewState(state);
    } catch (const platform::Error&) {
    }
    RefreshViews();
}

void Undo::RefreshViews() {
    const auto& db = App::DB();
    if (!db || !db->IsOpen()) return;
    try {
        qint32 level = hlMainLevel;
        db->RequeryRecordsets(true, 0, hlUnknownLevel, level);
    } catch (const platform::Error&) {
    }
}

} // namespace TarnIndex
