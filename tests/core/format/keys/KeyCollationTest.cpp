#include "core/format/CompareKeys.h"
#include "core/format/SectionGroups.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Field.h"
#include "tests/core/format/keys/KeysTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

using namespace platform::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// The key comparison registered as the key columns' collation, as the program registers it.
class KeyCollation : public ::testing::Test {
protected:
    void SetUp() override {
        DBEngine::RegisterCollation(KeyCollationName.toString(), Galley::CompareKeys);
        ASSERT_TRUE(dir.isValid());
        db = DBEngine::CreateDatabase(dir.filePath(u"keys.tr7"_s));
        db->Execute(u"CREATE TABLE [Index_70] (Record integer, [Sort Key] text(255))"_s);
    }
    void TearDown() override {
        if (db) db->Close();
        DBEngine::RegisterCollation(KeyCollationName.toString(), PlaceholderKeyCompare);
    }
    QTemporaryDir dir;
    std::shared_ptr<Database> db;
};

TEST_F(KeyCollation, SqlOrderIsTheCodesOrder) {
    tests::KeyMaker maker;
    tests::UseWordByWord(*maker.sorter);
    maker.sorter->SetSortArabic(true);
    Galley::SectionGroups groups;
    groups.CreateDefaultSections();
    maker.sorter->UpdateSectionGroups(groups);
    const QStringList headings = {
        u"Zürich\tbanks"_s, u"zurich\tBanks"_s,    u"Éclair"_s,      u"eclipse"_s,
        u"New Deal"_s,      u"newborn"_s,          u"New, Arthur"_s, u"Route 66"_s,
        u"Route 123456"_s,  u"Route 99999"_s,      u"(see also)"_s,  u"1990s"_s,
        u"Straße"_s,        u"Strasse\tthe end"_s, u"Ångström"_s,    u"anglo"_s,
        u"ÆTHER"_s,         u"aether\tx"_s,        u"Apple\tpie"_s,  u"Apple"_s};
    auto rs = db->OpenRecordset(u"Index_70"_s);
    std::vector<std::pair<QString, int>> keys;
    for (int i = 0; i < headings.size(); ++i) {
        const QString key = maker.SortKey(headings[i]);
        keys.push_back({key, i});
        rs->AddNew();
        rs->Fields(u"Record"_s).SetValue(i);
        rs->Fields(u"Sort Key"_s).SetValue(key);
        rs->Update();
    }
    rs->Close();
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return Galley::CompareKeys(a.first, b.first) < 0;
    });
    auto ordered = db->OpenRecordset(u"SELECT * FROM [Index_70] ORDER BY [Sort Key], Record"_s);
    for (const auto& [key, record] : keys) {
        ASSERT_FALSE(ordered->EOF_());
        EXPECT_EQ(Galley::CompareKeys(ordered->Fields(u"Sort Key"_s).Value().toString(), key), 0)
            << headings[record].toStdString();
        ordered->MoveNext();
    }
    EXPECT_TRUE(ordered->EOF_());
}

} // namespace
