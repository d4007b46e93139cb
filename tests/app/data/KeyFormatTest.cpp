#include "app/data/KeyFormat.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "tests/app/data/IndexFixture.h"

#include <QMap>
#include <utility>

using TarnIndex::kKeyFormat;
using TarnIndex::RekeyOutdatedIndex;

namespace {

using KeyPair = std::pair<QString, QString>;

class KeyFormat : public tests::IndexFixture {
protected:
    platform::db::Connection& Link() { return db->Database()->Link(); }
    qint64 StoredFormat() {
        auto query = Link().Prepare(QStringLiteral("PRAGMA user_version"));
        return query.Step() ? query.Int64(0) : -1;
    }
    // The sort and page key of each record, by record number.
    QMap<qint32, KeyPair> Keys() {
        QMap<qint32, KeyPair> keys;
        auto query = Link().Prepare(
            QStringLiteral("SELECT [Record], [Sort Key], [Page Key] FROM [Index_70]"));
        while (query.Step())
            keys.insert(qint32(query.Int64(0)),
                        {query.Column(1).toString(), query.Column(2).toString()});
        return keys;
    }
    // Keys as older rules built them, in an index that stores no key format.
    void MakeKeysOld() {
        Link().Exec(QStringLiteral("UPDATE [Index_70] SET [Sort Key] = 'old', [Page Key] = "
                                   "'         00023'"));
        Link().Exec(QStringLiteral("PRAGMA user_version = 0"));
    }
    void Reopen(TarnIndex::TNP7DB& database, bool secondary = false) {
        qint32 error = -1;
        ASSERT_TRUE(database.OpenDB(path, nullptr, error, secondary)) << error;
    }
};

} // namespace

TEST_F(KeyFormat, AnIndexKeyedByOlderRulesIsReKeyedOnce) {
    CreateAndOpen();
    // A new, empty index takes the current format at once.
    EXPECT_TRUE(RekeyOutdatedIndex(*db));
    EXPECT_EQ(StoredFormat(), kKeyFormat);
    Add({{"Zebra", "123456"}, {"\u010Capek", "99999"}, {"apple|pie", "See /i1Jones/i0"}});
    const QMap<qint32, KeyPair> current = Keys();
    ASSERT_EQ(current.size(), 3);
    MakeKeysOld();
    db->CloseDB();

    Reopen(*db);
    Grid().MoveFirst();
    EXPECT_EQ(Grid().SortKey(), QStringLiteral("old"));
    EXPECT_TRUE(RekeyOutdatedIndex(*db));
    EXPECT_EQ(Keys(), current);
    EXPECT_EQ(StoredFormat(), kKeyFormat);
    // The open views read the new keys.
    Grid().MoveFirst();
    EXPECT_EQ(Grid().SortKey(), current.first().first);

    // Once: an index in the current format is left as it is.
    Link().Exec(QStringLiteral("UPDATE [Index_70] SET [Page Key] = 'kept'"));
    db->CloseDB();
    Reopen(*db);
    EXPECT_FALSE(RekeyOutdatedIndex(*db));
    for (const KeyPair& keys : Keys())
        EXPECT_EQ(keys.second, QStringLiteral("kept"));
}

// A re-key writes back only the records whose keys it changes: the others keep their rows (and
// the pages of the key index) untouched.
TEST_F(KeyFormat, AReKeyWritesOnlyTheRecordsWhoseKeysChange) {
    CreateAndOpen();
    Add({{"pear", "3"}, {"plum", "4"}, {"quince", "5"}});
    const QMap<qint32, KeyPair> current = Keys();
    Link().Exec(QStringLiteral("CREATE TABLE Writes (Record integer)"));
    Link().Exec(QStringLiteral("CREATE TRIGGER Written AFTER UPDATE ON [Index_70] BEGIN "
                               "INSERT INTO Writes VALUES (NEW.[Record]); END"));
    Link().Exec(QStringLiteral("UPDATE [Index_70] SET [Page Key] = 'old' WHERE [Record] = 2"));
    Link().Exec(QStringLiteral("DELETE FROM Writes"));
    Link().Exec(QStringLiteral("PRAGMA user_version = 0"));
    EXPECT_TRUE(RekeyOutdatedIndex(*db));
    EXPECT_EQ(Keys(), current);
    EXPECT_EQ(StoredFormat(), kKeyFormat);
    auto written = Link().Prepare(QStringLiteral("SELECT Record FROM Writes"));
    QList<qint64> records;
    while (written.Step())
        records << written.Int64(0);
    EXPECT_EQ(records, QList<qint64>{2});
}

TEST_F(KeyFormat, OnlyAMainIndexWithItsSorterIsReKeyed) {
    CreateAndOpen();
    Add({{"pear", "3"}});
    MakeKeysOld();
    db->CloseDB();

    TarnIndex::TNP7DB secondary;
    secondary.SetSortingObj(sorting, locators);
    Reopen(secondary, true);
    EXPECT_FALSE(RekeyOutdatedIndex(secondary));
    secondary.CloseDB();

    db->SetSortingObj(nullptr, nullptr);
    Reopen(*db);
    EXPECT_FALSE(RekeyOutdatedIndex(*db));
    EXPECT_EQ(StoredFormat(), 0);
    EXPECT_EQ(Keys().first().first, QStringLiteral("old"));
    db->CloseDB();
    EXPECT_FALSE(RekeyOutdatedIndex(*db)) << "closed";
}
