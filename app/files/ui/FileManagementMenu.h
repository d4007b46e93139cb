#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace TarnIndex {

class FileMenu;
class IndexWindowHost;
class TNP7DB;

// The File Management menu's commands on index files the user picks, the open index or another:
// repairing, restoring, deleting and renaming. The open index is closed through the File menu
// before its file is touched and opened again through it; an index another copy of the program
// holds is left alone.
class FileManagementMenu {
public:
    FileManagementMenu(IndexWindowHost& Host, std::shared_ptr<TNP7DB> Database, FileMenu& Files);

    void Repair() { RepairIndex({}); }
    // Rebuilds IndexPath (asked for when empty) through the engine's compaction into a checked
    // copy that then takes its place; a failed repair leaves the file as it was.
    void RepairIndex(const QString& IndexPath);
    // Copies a backup (or an index) over an index file and opens it; the copy replaces the
    // target only whole, and a file is never restored onto itself.
    void Restore();
    // Deletes an index file with the files the program keeps beside it, nothing else.
    void Delete();
    // Renames an index file and, once it has moved, its companions.
    void Rename();

    // The files Delete removes for an index, and the companions Rename carries along (old name
    // to new name), in order.
    static QStringList FilesBeside(const QString& IndexPath);
    static QStringList Companions(const QString& IndexPath);

private:
    bool IsOpenIndex(const QString& Path) const;

    IndexWindowHost& m_host;
    std::shared_ptr<TNP7DB> m_db;
    FileMenu& m_files;
};

} // namespace TarnIndex
