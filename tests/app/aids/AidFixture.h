#pragma once

#include "app/aids/AutoComplete.h"
#include "app/data/AppGlobals.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/runtime/DateSerial.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempHome.h"

#include <QDateTime>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace tests {

// The rows of a query as the sqlite3 program reads them from the file: one line a row, columns
// joined by "|".
inline std::string SqliteDump(const QString& path, const QString& select) {
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path, select});
    if (!sqlite.waitForStarted(30000))
        return "the sqlite3 program (Debian package sqlite3) reads the file for this check";
    if (!sqlite.waitForFinished(30000) || sqlite.exitCode() != 0)
        return "sqlite3 failed: " + sqlite.readAllStandardError().toStdString();
    return sqlite.readAllStandardOutput().toStdString();
}

// A temporary home with an empty database file for the aid tables, and a fixed clock.
class AidFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock([this] { return clock; });
        path = home.File(QStringLiteral("Aids.tr7"));
        platform::db::DBEngine::CreateDatabase(path)->Close();
    }
    void TearDown() override {
        platform::SetClock({});
        TarnIndex::ClearPendingError();
    }

    // Runs statements on the file through a connection of the test's own.
    void Execute(const QStringList& statements) {
        auto db = platform::db::DBEngine::OpenDatabase(path);
        for (const QString& sql : statements)
            db->Execute(sql);
        db->Close();
    }

    std::string Dump(const QString& select) { return SqliteDump(path, select); }

    int PendingNumber() const { return TarnIndex::PendingError().Number; }

    QDateTime clock{QDate(2024, 3, 5), QTime(10, 30, 0)};
    double Now() const { return platform::ToDateSerial(clock); }
    TempHome home;
    ScriptedPrompts prompts;
    QString path;
};

// The fixture's file with its auto-completion list open.
class AutoCompleteFixture : public AidFixture {
protected:
    void SetUp() override {
        AidFixture::SetUp();
        bool rebuild = false;
        ASSERT_TRUE(list.Initialize(path, rebuild));
        EXPECT_FALSE(rebuild);
    }
    void TearDown() override {
        list.CloseDataSource();
        AidFixture::TearDown();
    }

    TarnIndex::AutoComplete list;
};

// The fixture's file with an aid table of the class open.
template <class Table> class AidTableFixture : public AidFixture {
protected:
    void SetUp() override {
        AidFixture::SetUp();
        ASSERT_TRUE(table.Initialize(path));
    }
    void TearDown() override {
        table.CloseDataSource();
        AidFixture::TearDown();
    }

    Table table;
};

} // namespace tests
