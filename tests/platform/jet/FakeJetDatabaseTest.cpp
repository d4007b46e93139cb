#include "platform/jet/FakeJetDatabase.h"
#include "platform/db/DbErrors.h"
#include "platform/runtime/Error.h"

#include "tests/support/ErrorNumberOf.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class FakeJetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.AddTable("Acronyms_60",
                    {{"Acronym", JetType::Text, 50}, {"Expansion", JetType::Memo, 0}});
        db.AddRow("Acronyms_60", {JetValue::OfText("UN"), JetValue::OfText("United Nations")});
        db.AddRow("Acronyms_60", {JetValue::OfText({}), JetValue::Null()});
        db.AddTable("AutoEntry_60",
                    {{"Heading", JetType::Text, 255}, {"Action", JetType::Integer, 2}});
    }
    FakeJetDatabase db{"v6.trx"};
};

TEST_F(FakeJetDatabaseTest, ListsTablesAndFindsThemWithoutRegardToCase) {
    EXPECT_EQ(db.Name(), "v6.trx");
    EXPECT_EQ(db.TableNames(), QStringList({"Acronyms_60", "AutoEntry_60"}));
    EXPECT_TRUE(db.HasTable(u"acronyms_60"));
    EXPECT_FALSE(db.HasTable(u"Translations_60"));
    EXPECT_EQ(db.Columns("AUTOENTRY_60").at(1).Type, JetType::Integer);
    EXPECT_EQ(db.OpenTable("acronyms_60")->TableName(), "Acronyms_60");
}

TEST_F(FakeJetDatabaseTest, WalksRowsKeepingNullApartFromEmpty) {
    auto rs = db.OpenTable("Acronyms_60");
    ASSERT_FALSE(rs->AtEnd());
    EXPECT_EQ(rs->Field(u"acronym").ToText(), "UN");
    EXPECT_EQ(rs->Field(1).ToText(), "United Nations");
    rs->MoveNext();
    EXPECT_FALSE(rs->Field(0).IsNull());
    EXPECT_EQ(rs->Field(0).ToText(), "");
    EXPECT_TRUE(rs->Field(u"Expansion").IsNull());
    rs->MoveNext();
    EXPECT_TRUE(rs->AtEnd());
}

TEST_F(FakeJetDatabaseTest, RaisesTheEngineErrors) {
    auto rs = db.OpenTable("Acronyms_60");
    EXPECT_EQ(tests::ErrorNumberOf([&] { db.OpenTable("Translations_60"); }),
              platform::db::dbErrTableMissing);
    EXPECT_EQ(tests::ErrorNumberOf([&] { db.Columns("Translations_60"); }),
              platform::db::dbErrTableMissing);
    EXPECT_EQ(tests::ErrorNumberOf([&] { rs->Field(u"Text"); }), platform::db::dbErrItemNotFound);
    EXPECT_EQ(tests::ErrorNumberOf([&] { rs->Field(2); }), platform::db::dbErrItemNotFound);
    EXPECT_EQ(tests::ErrorNumberOf([&] { rs->Field(-1); }), platform::db::dbErrItemNotFound);
    auto empty = db.OpenTable("AutoEntry_60");
    EXPECT_TRUE(empty->AtEnd());
    EXPECT_EQ(tests::ErrorNumberOf([&] { empty->Field(0); }), platform::db::dbErrNoCurrentRecord);
    EXPECT_EQ(tests::ErrorNumberOf([&] { empty->MoveNext(); }), platform::db::dbErrNoCurrentRecord);
}

TEST_F(FakeJetDatabaseTest, RefusesBadSetUp) {
    EXPECT_EQ(tests::ErrorNumberOf([&] { db.AddTable("ACRONYMS_60", {}); }),
              errInvalidProcedureCall);
    EXPECT_EQ(tests::ErrorNumberOf([&] { db.AddRow("AutoEntry_60", {JetValue::OfText("x")}); }),
              errInvalidProcedureCall);
    EXPECT_EQ(tests::ErrorNumberOf([&] { db.AddRow("Missing", {}); }),
              platform::db::dbErrTableMissing);
}

// A walk sees the rows as they stood when it was opened.
TEST_F(FakeJetDatabaseTest, AWalkIsASnapshot) {
    auto rs = db.OpenTable("AutoEntry_60");
    db.AddRow("AutoEntry_60", {JetValue::OfText("Smith"), JetValue::OfInteger(1)});
    EXPECT_TRUE(rs->AtEnd());
    auto again = db.OpenTable("AutoEntry_60");
    ASSERT_FALSE(again->AtEnd());
    EXPECT_EQ(again->Field(u"Action").ToInteger(), 1);
}

} // namespace
