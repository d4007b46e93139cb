#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {
class JetDatabase;
}

namespace TarnIndex {

// What a file offered as an index is, told from its first bytes and then its record tables.
enum class IndexFileKind {
    Missing,       // no file of that name
    Unreadable,    // neither one of our databases nor a Jet database, or one that cannot be read
    NoRecordTable, // a database holding none of the known record tables
    Version7,      // one of our index files: it holds "Index_70", or, made by us, no table yet
    JetIndex,      // an index in the older Jet format: a Jet file holding "Index_70"
    Version6,      // a Jet file holding "Tarn Index v60" or "Tarn Index v60d"
    Version5,      // a Jet file holding "Tarn Index v50" or "Tarn Index v50d"
};

struct IndexFileProbe {
    IndexFileKind Kind = IndexFileKind::Missing;
    // A version-6 file holding "Tarn Index v60d", which its conversion reads.
    bool HasV60d = false;
};

// Opens a Jet file for reading; the program's opener reads real files through libmdb.
using JetOpener = std::function<std::shared_ptr<platform::JetDatabase>(const QString& path)>;

// The version the record tables name, as for a Jet file (a Jet file holding "Index_70" is an
// index in the older Jet format); NoRecordTable when none is there.
IndexFileProbe KindFromTables(const QStringList& tables);

// Tells a file's kind. A file that the database engine already holds open is read through that
// connection, never through a second descriptor (closing one would drop the engine's locks);
// other files are told by their header: our databases by their tables, Jet files by the tables
// `jet` (the real reader when empty) finds. The file is closed again afterwards.
IndexFileProbe ProbeIndexFile(const QString& path, const JetOpener& jet = {});

// The kind of a file told only as a Jet file (its header, then the tables `jet` finds):
// Unreadable for any other file. Nothing but the Jet reader touches the file.
IndexFileProbe ProbeJetFile(const QString& path, const JetOpener& jet = {});

} // namespace TarnIndex
