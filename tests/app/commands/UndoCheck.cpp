#include "tests/app/commands/UndoCheck.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/Undo.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tests {

namespace {

// Runs plain SQL on the index's own SQLite connection and gives each row's columns joined by
// "|". The row ID columns are left out: re-adding a record gives it a new one.
QStringList Query(TarnIndex::TNP7DB& db, const char* sql) {
    QStringList rows;
    sqlite3* connection = db.Database()->Link().Handle();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(connection);
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const QString name = QString::fromUtf8(sqlite3_column_name(statement, i));
                if (name == QLatin1String("ID") || name == QLatin1String("Find ID")) continue;
                const auto* text = sqlite3_column_text(statement, i);
                columns << (text ? QString::fromUtf8(reinterpret_cast<const char*>(text))
                                 : QStringLiteral("<null>"));
            }
            rows << columns.join(u'|');
        }
    }
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

QString DumpRecordTable(TarnIndex::TNP7DB& db) {
    return Query(db, "SELECT * FROM Index_70 ORDER BY Record").join(u'\n');
}

QString IntegrityCheck(TarnIndex::TNP7DB& db) {
    return Query(db, "PRAGMA integrity_check").join(u'\n');
}

void CheckUndo(TarnIndex::TNP7DB& db, const QString& what, const std::function<void()>& command,
               bool expectStep) {
    SCOPED_TRACE(what.toStdString());
    TarnIndex::Undo& undo = TarnIndex::App::UndoObject();
    const QString before = DumpRecordTable(db);
    const qint32 stepBefore = undo.CurrentStep();
    const QString undoBefore = undo.NextUndoActionDescription();
    command();
    const QString after = DumpRecordTable(db);
    EXPECT_EQ(IntegrityCheck(db), QStringLiteral("ok"));
    EXPECT_EQ(undo.GroupDepth(), 0) << "a group was left open";
    if (!expectStep) {
        EXPECT_EQ(after, before) << "a refusal changed records";
        EXPECT_EQ(undo.CurrentStep(), stepBefore) << "a refusal left a step";
        EXPECT_EQ(undo.NextUndoActionDescription(), undoBefore);
        return;
    }
    EXPECT_NE(undo.CurrentStep(), stepBefore) << "nothing was journalled";
    undo.Undo_();
    EXPECT_EQ(DumpRecordTable(db), before) << "Undo did not restore the records";
    undo.Redo();
    EXPECT_EQ(DumpRecordTable(db), after) << "Redo did not repeat the command";
    EXPECT_EQ(IntegrityCheck(db), QStringLiteral("ok"));
}

} // namespace tests
