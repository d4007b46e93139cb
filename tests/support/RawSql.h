#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

namespace tests {

// Runs SQL on a database file through a connection of its own, for what the engine's SQL cannot
// say (triggers that make a statement fail).
inline void RawSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

} // namespace tests
