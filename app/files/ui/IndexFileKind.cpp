#include "app/files/ui/IndexFileKind.h"

#include "app/data/TNP7DB.h"
#include "platform/db/DBEngine.h"
#include "platform/db/DbErrors.h"
#include "platform/jet/JetDatabase.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <QFile>
#include <QFileInfo>

namespace TarnIndex {

namespace {

bool Holds(const QStringList& tables, const char* name) {
    for (const QString& table : tables)
        if (platform::TextEquals(table, QString::fromLatin1(name))) return true;
    return false;
}

// A Jet file carries "Standard Jet DB" (Jet 3 and 4) or "Standard ACE DB" after its first four
// bytes.
bool HasJetHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = file.read(19);
    return header.size() == 19 && (header.mid(4) == QByteArray("Standard Jet DB") ||
                                   header.mid(4) == QByteArray("Standard ACE DB"));
}

} // namespace

IndexFileProbe KindFromTables(const QStringList& tables) {
    IndexFileProbe probe;
    probe.HasV60d = Holds(tables, "Tarn Index v60d");
    if (Holds(tables, "Index_70"))
        probe.Kind = IndexFileKind::JetIndex;
    else if (probe.HasV60d || Holds(tables, "Tarn Index v60"))
        probe.Kind = IndexFileKind::Version6;
    else if (Holds(tables, "Tarn Index v50") || Holds(tables, "Tarn Index v50d"))
        probe.Kind = IndexFileKind::Version5;
    else
        probe.Kind = IndexFileKind::NoRecordTable;
    return probe;
}

IndexFileProbe ProbeIndexFile(const QString& path, const JetOpener& jet) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return {IndexFileKind::Missing};
    if (!info.isFile()) return {IndexFileKind::Unreadable};
    // The engine shares its connection to a file it holds, and reads the header of one it does
    // not; only a file it refuses as no database is read here.
    try {
        auto database = platform::db::DBEngine::OpenDatabase(path);
        const auto tables = database->TableDefs();
        // A database made for a new index holds no table until its first open makes the record
        // table; one without tables that another program made is no index.
        if (tables.begin() == tables.end())
            return {platform::db::DBEngine::MadeByThisEngine(path) ? IndexFileKind::Version7
                                                                   : IndexFileKind::NoRecordTable};
        for (const auto& table : tables)
            if (platform::TextEquals(table.Name(), kIndexTable)) return {IndexFileKind::Version7};
        return {IndexFileKind::NoRecordTable};
    } catch (const platform::Error& e) {
        // One of our indexes too damaged to list its tables is still told as an index, so that
        // opening it fails and offers the repair.
        if (platform::db::DBEngine::MadeByThisEngine(path)) return {IndexFileKind::Version7};
        if (e.Number() != platform::db::dbErrNotADatabase) return {IndexFileKind::Unreadable};
    }
    return ProbeJetFile(path, jet);
}

IndexFileProbe ProbeJetFile(const QString& path, const JetOpener& jet) {
    if (!HasJetHeader(path)) return {IndexFileKind::Unreadable};
    try {
        const auto database = jet ? jet(path) : platform::OpenJetDatabase(path);
        if (!database) return {IndexFileKind::Unreadable};
        return KindFromTables(database->TableNames());
    } catch (const platform::Error&) {
        return {IndexFileKind::Unreadable};
    }
}

} // namespace TarnIndex
