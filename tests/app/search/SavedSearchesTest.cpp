#include "app/aids/SavedSearches.h"
#include "app/data/Data_Generic.h"
#include "tests/app/data/IndexFixture.h"
#include "tests/app/data/Unwritable.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

using namespace TarnIndex;

// The file's change counter: every transaction that writes the file moves it.
QByteArray FileHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(100);
}

class SavedSearchesTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
        ASSERT_TRUE(searches.Initialize(path));
    }
    void TearDown() override {
        searches.CloseDataSource();
        IndexFixture::TearDown();
    }

    // Slot numbers and names in the record set's order.
    std::vector<std::pair<int, QString>> Slots() {
        std::vector<std::pair<int, QString>> rows;
        for (bool end = searches.MoveFirst(); !end; end = searches.MoveNext())
            rows.emplace_back(searches.Index(), searches.Name());
        return rows;
    }
    QString NameOf(int slot) {
        return searches.LocateByIndex(qint16(slot)) ? searches.Name() : QStringLiteral("<none>");
    }

    SavedSearches searches;
};

TEST_F(SavedSearchesTest, ANewTableHoldsTwentyEmptySlots) {
    const QStringList lines = searches.ConvertTableToString().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(lines.at(i), QStringLiteral("%1<::><::>0<::>False<::>").arg(i + 1));
    ASSERT_TRUE(searches.LocateByIndex(7));
    EXPECT_EQ(searches.SearchType(), 0);
    EXPECT_FALSE(searches.Execute());
    EXPECT_FALSE(searches.LocateByIndex(21));

    // The slot writer takes slot numbers only.
    ASSERT_TRUE(searches.LocateByIndex(3));
    for (qint16 refused : {0, 21, -1})
        searches.WriteIndex(refused);
    EXPECT_EQ(searches.Index(), 3);
}

TEST_F(SavedSearchesTest, AwkwardNamesAndRecordsComeBackWhole) {
    const QString name31 = QString(31, u'n');
    struct Case {
        int slot;
        QString name;
        qint32 type;
        bool execute;
        QString data;
    };
    const Case cases[] = {
        {1, QStringLiteral("a<::>b"), 1, true, QStringLiteral("<SD>x<::>y")},
        {2, QStringLiteral("two\r\nlines"), 2, false, QStringLiteral("<SD>a\r\nb")},
        {3, name31, -1, true, QString(3000, u'd')},
        {20, QStringLiteral("last"), 0, false, QString()},
    };
    for (const Case& c : cases)
        searches.EditSearch(qint16(c.slot), c.name, c.type, c.execute, c.data);
    const QString list = searches.ConvertTableToString();
    EXPECT_EQ(list.count(QStringLiteral("\r\n")), 19);

    // A fresh table filled from the string holds the same slots.
    searches.CloseDataSource();
    db->CloseDB();
    CreateAndOpen();
    ASSERT_TRUE(searches.Initialize(path));
    EXPECT_TRUE(NameOf(1).isEmpty());
    searches.ImportSavedSearchesStringToTable(list);
    for (const Case& c : cases) {
        ASSERT_TRUE(searches.LocateByIndex(qint16(c.slot)));
        EXPECT_EQ(searches.Name(), c.name.left(30)) << c.slot;
        EXPECT_EQ(searches.SearchType(), c.type) << c.slot;
        EXPECT_EQ(searches.Execute(), c.execute) << c.slot;
        EXPECT_EQ(searches.Data(), c.data) << c.slot;
    }
    EXPECT_EQ(searches.ConvertTableToString(), list);
}

TEST_F(SavedSearchesTest, ADamagedStringSkipsItsBadLinesAndSaysSoOnce) {
    searches.EditSearch(9, QStringLiteral("kept"), 0, false, QStringLiteral("<SD>k"));
    prompts.ExpectMessage();
    searches.ImportSavedSearchesStringToTable(
        QStringLiteral("2<::>two<::>1<::>True<::>d2\r\n"
                       "3<::>a<::>shifted<::>0<::>False<::>\r\n"
                       "half of a split line\r\n"
                       "21<::>far<::>0<::>False<::>\r\n"
                       "4<::>four<::>0<::>False<::>d4"));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("3 saved searches could not be read and were left out."));
    EXPECT_EQ(NameOf(2), QStringLiteral("two"));
    EXPECT_TRUE(searches.Execute());
    EXPECT_EQ(NameOf(4), QStringLiteral("four"));
    EXPECT_TRUE(NameOf(3).isEmpty());
    EXPECT_EQ(NameOf(9), QStringLiteral("kept"));
}

TEST_F(SavedSearchesTest, EditingASlotOutsideTheTableChangesNothing) {
    const QString before = searches.ConvertTableToString();
    for (qint16 slot : {0, 21}) {
        prompts.ExpectMessage();
        searches.EditSearch(slot, QStringLiteral("x"), 0, false, QString());
    }
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("Search index is out of bounds. Must be between 1 and 20."));
    EXPECT_EQ(searches.ConvertTableToString(), before);
}

TEST_F(SavedSearchesTest, MovingASearchRenumbersTheSlotsBetween) {
    struct Case {
        int from, to;
        std::vector<QString> names; // slots 1 to 6 afterwards
    };
    const Case cases[] = {
        {5, 1, {"e", "a", "b", "c", "d", "f"}},  {1, 5, {"b", "c", "d", "e", "a", "f"}},
        {3, 3, {"a", "b", "c", "d", "e", "f"}},  {3, 0, {"a", "b", "c", "d", "e", "f"}},
        {3, 21, {"a", "b", "c", "d", "e", "f"}},
    };
    for (const Case& c : cases) {
        for (int slot = 1; slot <= 6; ++slot)
            searches.EditSearch(qint16(slot), QString(QChar(u'a' + slot - 1)), 0, false, {});
        ASSERT_TRUE(searches.LocateByIndex(qint16(c.from)));
        searches.SetIndex(qint16(c.to));
        if (c.to >= 1 && c.to <= 20) EXPECT_EQ(searches.Index(), c.to); // the moved row
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(NameOf(slot), c.names[size_t(slot - 1)])
                << c.from << " to " << c.to << ", slot " << slot;
        std::vector<int> numbers;
        for (const auto& row : Slots())
            numbers.push_back(row.first);
        std::sort(numbers.begin(), numbers.end());
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(numbers.at(size_t(i)), i + 1);
    }
}

TEST_F(SavedSearchesTest, TheTableNeverWritesTheIndexFile) {
    const QByteArray header = FileHeader(path);
    searches.ImportSavedSearchesStringToTable(
        QStringLiteral("1<::>one<::>0<::>False<::>d1\r\n2<::>two<::>2<::>True<::>d2"));
    searches.EditSearch(5, QStringLiteral("five"), 1, true, QStringLiteral("<SD>5"));
    ASSERT_TRUE(searches.LocateByIndex(5));
    searches.SetIndex(1);
    EXPECT_EQ(FileHeader(path), header);
    EXPECT_EQ(NameOf(1), QStringLiteral("five"));

    // A second look while the index stays open finds the same table.
    searches.CloseDataSource();
    ASSERT_TRUE(searches.Initialize(path));
    EXPECT_EQ(NameOf(1), QStringLiteral("five"));

    // Closing the index ends the table; the file holds none.
    searches.CloseDataSource();
    db->CloseDB();
    EXPECT_EQ(FileHeader(path), header);
    qint32 error = -1;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error)) << error;
    ASSERT_TRUE(searches.Initialize(path));
    EXPECT_TRUE(NameOf(1).isEmpty());
}

TEST_F(SavedSearchesTest, AnIndexThatCannotBeWrittenStillGetsItsTable) {
    searches.CloseDataSource();
    db->CloseDB();
    tests::Unwritable locked(path);
    qint32 error = -1;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    ASSERT_TRUE(db->ReadOnly());
    ASSERT_TRUE(searches.Initialize(path));
    searches.ImportSavedSearchesStringToTable(QStringLiteral("4<::>four<::>0<::>False<::>"));
    EXPECT_EQ(NameOf(4), QStringLiteral("four"));
    searches.CloseDataSource();
    db->CloseDB();
}

} // namespace
