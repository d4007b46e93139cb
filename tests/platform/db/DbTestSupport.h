#pragma once

#include "platform/db/DBEngine.h"
#include "platform/runtime/Error.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tests {

// The record table of an index file, as the index layer creates it.
inline const QString kRecordTable =
    QStringLiteral("CREATE TABLE [Index_70] (Record integer, Entry longtext, Page text(255), "
                   "[Sort Key] text(255), [Page Key] text(255), Selected bit, Label smallint, "
                   "Created datetime, Edited datetime, Creator text(3), Editor text(3), ID counter "
                   "CONSTRAINT [ID] PRIMARY KEY, [Find ID] integer)");
inline const QString kRecordIndex =
    QStringLiteral("CREATE UNIQUE INDEX [As Entered] ON [Index_70] (Record)");

// The error number a call raises, or 0 when it raises nothing.
inline int ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::Error& error) {
        return error.Number();
    }
    return 0;
}

// A temporary folder with a fresh database in it.
class DbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        db = platform::db::DBEngine::CreateDatabase(Path(QStringLiteral("index.tr7")));
    }
    void TearDown() override {
        if (db) db->Close();
        while (platform::db::DBEngine::TransactionLevel() > 0)
            platform::db::DBEngine::Rollback();
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Runs and commits `sql` on a connection of its own to the file `name`, as another program
    // writing to it would.
    void CommitFromAnotherProgram(const QString& name, const char* sql) {
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open_v2(Path(name).toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE,
                                  nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(writer, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(writer);
    }

    // Adds records through a dynaset: Record = n, Entry = entry, Sort Key = key.
    void AddRecord(int record, const QString& entry, const QString& key = {}) {
        auto rs = db->OpenRecordset(QStringLiteral("Index_70"), platform::db::dbOpenDynaset);
        rs->AddNew();
        rs->Fields(QStringLiteral("Record")).SetValue(record);
        rs->Fields(QStringLiteral("Entry")).SetValue(entry);
        rs->Fields(QStringLiteral("Sort Key")).SetValue(key.isEmpty() ? entry : key);
        rs->Update();
    }
    void MakeRecordTable() {
        db->Execute(kRecordTable);
        db->Execute(kRecordIndex);
    }

    QTemporaryDir m_dir;
    std::shared_ptr<platform::db::Database> db;
};

} // namespace tests
