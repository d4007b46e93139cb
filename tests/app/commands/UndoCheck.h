#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

// Texts in test messages as readable text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{';
    for (const QString& text : texts)
        *os << " \"" << text.toStdString() << '"';
    *os << " }";
}

namespace TarnIndex {
class TNP7DB;
}

namespace tests {

// The record table of the open index read with plain SQL on its SQLite connection: one line per
// row in record-number order, every column but the engine's row IDs.
QString DumpRecordTable(TarnIndex::TNP7DB& db);
// What SQLite's integrity check says of the index and its journal ("ok" when sound).
QString IntegrityCheck(TarnIndex::TNP7DB& db);

// Runs a record command and checks its journal. With `expectStep` the command must journal an
// action; one Undo must bring the record table back to the dump taken before, one Redo to the
// dump taken after the run, and the file must stay sound. Without it (a refusal) the command
// must leave the table and the journal as they were. Failures are reported with `what`.
void CheckUndo(TarnIndex::TNP7DB& db, const QString& what, const std::function<void()>& command,
               bool expectStep = true);

} // namespace tests
