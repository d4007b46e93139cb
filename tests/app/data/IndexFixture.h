#pragma once

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/db/DBEngine.h"
#include "platform/runtime/DateSerial.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempHome.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

namespace tests {

// A temporary home with a database object that has the sorting objects, and helpers to create
// and open an index in it. The clock is fixed so that stamps are predictable.
class IndexFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TarnIndex::App::SetRemoveDoubleSpaces(true);
        platform::SetClock([this] { return clock; });
        sorting = std::make_shared<Galley::Sorting>();
        locators = std::make_shared<Galley::cLocators>();
        locators->SetSorting(sorting);
        db = std::make_shared<TarnIndex::TNP7DB>();
        db->SetSortingObj(sorting, locators);
        db->SetUserInitials(QStringLiteral("ABC"));
        path = home.File(QStringLiteral("Birds.tr7"));
    }
    void TearDown() override {
        if (db) db->CloseDB();
        db.reset();
        while (platform::db::DBEngine::TransactionLevel() > 0)
            platform::db::DBEngine::Rollback();
        platform::SetClock({});
        TarnIndex::ClearPendingError();
    }

    // Creates the index file and opens it as the main index.
    void CreateAndOpen() {
        qint32 error = -1;
        ASSERT_TRUE(db->CreateIndexDatabase(path, error)) << error;
        ASSERT_TRUE(db->OpenDB(path, nullptr, error)) << error;
        ASSERT_EQ(error, 0);
    }

    TarnIndex::TNP7Recordset& Grid() { return *db->GridRS(); }

    // Adds records through the "Grid" view; returns their numbers.
    std::vector<qint32> Add(std::initializer_list<std::pair<const char*, const char*>> records) {
        std::vector<qint32> numbers;
        for (const auto& [entry, page] : records)
            numbers.push_back(Grid().AddEntry(QString::fromUtf8(entry).replace(u'|', u'\t'),
                                              QString::fromUtf8(page)));
        return numbers;
    }

    QDateTime clock{QDate(2024, 3, 5), QTime(10, 30, 0)};
    TempHome home;
    ScriptedPrompts prompts;
    std::shared_ptr<Galley::Sorting> sorting;
    std::shared_ptr<Galley::cLocators> locators;
    std::shared_ptr<TarnIndex::TNP7DB> db;
    QString path;
};

} // namespace tests
