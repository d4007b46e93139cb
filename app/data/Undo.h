#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace platform::db {
class Database;
class Recordset;
} // namespace platform::db

namespace TarnIndex {

// The undo journal of the index being worked in: a database beside the index file, named after
// its base name with ".undo", holding the tables Group, Undo and UndoItems. It is created empty
// when the index opens and deleted when it closes. While open it is locked, so another running
// copy of the program cannot delete it.
class Undo {
public:
    Undo();
    ~Undo();
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;

    // The journal's path for an index file: beside it, its base name followed by ".undo"; "" when
    // that would be the index file itself.
    static QString JournalPathFor(const QString& IndexPath);

    // Creates the empty journal for the index; false when it was not created (a message says
    // why when a file is in its way or the journal is in use).
    bool CreateUndoDatabase(const QString& IndexPath);
    // Closes the journal and deletes its file; failures are ignored.
    void CloseUndoDatabase();
    void Initialize() {}

    const QString& JournalPath() const { return m_journalPath; }
    const std::shared_ptr<platform::db::Database>& JournalDatabase() const { return m_database; }
    // Table cursors over [Group] (index "IDKey"), [Undo] ("IDKey") and [UndoItems]
    // ("UndoIDKey"); empty while not open.
    const std::shared_ptr<platform::db::Recordset>& GroupCursor() const { return m_group; }
    const std::shared_ptr<platform::db::Recordset>& StepCursor() const { return m_step; }
    const std::shared_ptr<platform::db::Recordset>& ItemCursor() const { return m_item; }

private:
    bool IsJournal(const QString& path) const;
    bool RemoveLeftOver();
    bool CreateTables();
    void OpenCursors();

    QString m_journalPath;
    std::unique_ptr<QLockFile> m_lock;
    std::shared_ptr<platform::db::Database> m_database;
    std::shared_ptr<platform::db::Recordset> m_group;
    std::shared_ptr<platform::db::Recordset> m_step;
    std::shared_ptr<platform::db::Recordset> m_item;
};

} // namespace TarnIndex
