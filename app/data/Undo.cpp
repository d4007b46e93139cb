#include "app/data/Undo.h"

#include "app/frame/ApplicationErrors.h"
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

namespace TarnIndex {

namespace {

const char* const kJournalTables[] = {"Group", "Undo", "UndoItems"};

QString LockPathFor(const QString& journalPath) {
    return journalPath + QStringLiteral(".lock");
}

} // namespace

Undo::Undo() = default;

Undo::~Undo() {
    CloseUndoDatabase();
}

QString Undo::JournalPathFor(const QString& IndexPath) {
    const QFileInfo index(IndexPath);
    if (IndexPath.isEmpty() || index.fileName().isEmpty()) return {};
    const QString journal =
        index.dir().filePath(index.completeBaseName() + QStringLiteral(".undo"));
    if (QFileInfo(journal).absoluteFilePath() == index.absoluteFilePath()) return {};
    return journal;
}

bool Undo::IsJournal(const QString& path) const {
    try {
        auto database = platform::db::DBEngine::OpenDatabase(path);
        int found = 0;
        for (const auto& table : database->TableDefs())
            for (const char* name : kJournalTables)
                if (platform::TextEquals(table.Name(), QString::fromLatin1(name))) ++found;
        database->Close();
        return found == 3;
    } catch (const platform::Error&) {
        return false;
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
    m_journalPath = journal;

    auto lock = std::make_unique<QLockFile>(LockPathFor(m_journalPath));
    lock->setStaleLockTime(0);
    if (!lock->tryLock()) {
        platform::MsgBox(QStringLiteral("The index \"%1\" is open in another copy of Tarn Index, "
                                        "which is using its undo journal. Close it there before "
                                        "opening it here.")
                             .arg(QDir::toNativeSeparators(IndexPath)),
                         platform::vbExclamation, QStringLiteral("Notice"));
        m_journalPath.clear();
        return false;
    }
    m_lock = std::move(lock);
    if (!RemoveLeftOver()) {
        m_lock.reset();
        m_journalPath.clear();
        return false;
    }
    m_database = platform::db::DBEngine::CreateDatabase(m_journalPath);
    if (!m_database) return false;
    // The schema is written in one commit rather than one per statement.
    platform::db::Transaction transaction;
    if (!CreateTables()) return false;
    OpenCursors();
    transaction.Commit();
    return true;
}

bool Undo::CreateTables() {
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
            m_database->Execute(QLatin1String(statement));
        return true;
    } catch (const platform::Error&) {
        return false;
    }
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
        } catch (const platform::Error&) {
            // The later cursors stay closed; recording needs them and records nothing.
            return;
        }
    }
}

void Undo::CloseUndoDatabase() {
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
            m_database->Close();
        } catch (const platform::Error&) {
        }
        m_database.reset();
    }
    if (!m_journalPath.isEmpty() && m_lock) QFile::remove(m_journalPath);
    m_lock.reset();
}

} // namespace TarnIndex
