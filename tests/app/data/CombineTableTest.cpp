#include "IndexFixture.h"

#include "core/format/CompareKeys.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/ErrorNumberOf.h"

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

using namespace TarnIndex;

namespace {

constexpr qint32 kAll = 2147483647;
const QString kPlaceholder = QStringLiteral(
    "<Empty main heading: You have one or more records in your index without a main heading.>");

// A row of the combine table, or one expected of it.
struct Row {
    qint32 record = 0;
    QString entry;
    QString page;
    qint16 label = 0;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << '{' << row.record << ", \""
               << QString(row.entry).replace(u'\t', u'|').toStdString() << "\", \""
               << QString(row.page).replace(u'\t', u'|').toStdString() << "\", " << row.label
               << '}';
}

// A record of the "Preview" view, in the view's order.
struct ViewRecord {
    Row row;
    QString pageKey;
};

} // namespace

class CombineTable : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
        SetLevels(1);
    }

    // The index's subheading levels, as applying its configuration sets them.
    void SetLevels(qint16 levels) {
        sorting->SetSubheadingLevels(levels);
        db->SetSubheadingLevels(levels);
        Grid().SetMaxKeySize(sorting->MaxKeySize());
    }
    qint32 KeySize() const { return sorting->MaxKeySize(); }

    TNP7Recordset& Preview() { return *App::PreviewRS(); }

    std::vector<ViewRecord> ViewRecords() {
        Preview().Requery();
        std::vector<ViewRecord> records;
        for (Preview().MoveFirst(); !Preview().EOF_(); Preview().MoveNext())
            records.push_back(
                {{Preview().Record(), Preview().Entry(), Preview().Page(), Preview().LabelID()},
                 Preview().PageKey()});
        return records;
    }

    // Create and fill from the whole view, then combine, as generating the index does.
    void Fill() {
        Preview().Requery();
        db->CreateCombineTable();
        db->PopulateCombineTable(QVariant(0), kAll);
    }
    void Combine() {
        Fill();
        db->CombinePages();
    }

    std::vector<Row> TableRows() {
        auto rs = db->Database()->OpenRecordset(
            QStringLiteral("SELECT * FROM [CombineTable] ORDER BY [Record], [ID]"));
        std::vector<Row> rows;
        for (; !rs->EOF_(); rs->MoveNext())
            rows.push_back({rs->Fields(QStringLiteral("Record")).Value().toInt(),
                            rs->Fields(QStringLiteral("Entry")).Value().toString(),
                            rs->Fields(QStringLiteral("Page")).Value().toString(),
                            qint16(rs->Fields(QStringLiteral("Label")).Value().toInt())});
        rs->Close();
        return rows;
    }

    std::map<qint32, QString> TempKeys() {
        auto rs = db->Database()->OpenRecordset(QStringLiteral("CombineTable"));
        std::map<qint32, QString> keys;
        for (; !rs->EOF_(); rs->MoveNext())
            keys[rs->Fields(QStringLiteral("Record")).Value().toInt()] =
                rs->Fields(QStringLiteral("Temp Key")).Value().toString();
        rs->Close();
        return keys;
    }

    // What combining must give, worked out from the view's records: the records grouped by their
    // exact levels 0 to the subheading levels (an empty main heading reading as the
    // placeholder); within a group, in page-key order, the records with an empty page before the
    // first locator stay as they are, the first record with a locator keeps every later locator
    // joined by TAB, and cross-references stay unchanged.
    std::vector<Row> Expected(const std::vector<ViewRecord>& records, int levels) {
        std::map<QStringList, std::vector<ViewRecord>> groups;
        for (const ViewRecord& record : records) {
            QStringList key = record.row.entry.split(u'\t').mid(0, levels + 1);
            while (key.size() < levels + 1)
                key << QString();
            if (key.first().isEmpty()) key.first() = kPlaceholder;
            groups[key].push_back(record);
        }
        std::vector<Row> rows;
        for (auto& [key, group] : groups) {
            std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) {
                return Galley::CompareKeys(a.pageKey, b.pageKey) < 0;
            });
            Row* keeper = nullptr;
            std::vector<Row> kept;
            for (const ViewRecord& record : group) {
                const bool xref = record.row.page.left(4).toLower() == u"see ";
                if (xref || (!keeper && record.row.page.isEmpty())) {
                    rows.push_back(record.row);
                } else if (!keeper) {
                    kept.push_back(record.row);
                    keeper = &kept.back();
                } else {
                    keeper->page += u'\t' + record.row.page;
                }
            }
            rows.insert(rows.end(), kept.begin(), kept.end());
        }
        std::sort(rows.begin(), rows.end(),
                  [](const Row& a, const Row& b) { return a.record < b.record; });
        return rows;
    }

    // Adds records given as "main|sub|..." and their locators.
    void AddAll(const std::vector<std::pair<QString, QString>>& records) {
        Grid().StartTransaction();
        for (const auto& [entry, page] : records)
            Grid().AddEntry(QString(entry).replace(u'|', u'\t'), page);
        Grid().EndTransaction();
    }
};

// ---- Against an in-memory group-by

TEST_F(CombineTable, GeneratedIndexesCombineLikeAGroupBy) {
    for (const qint16 levels : {0, 1, 3}) {
        SCOPED_TRACE(levels);
        // A fresh index per level count, so every key is built for it.
        db->CloseDB();
        CreateAndOpen();
        SetLevels(levels);
        const QString shared = QString(KeySize(), u'x');
        const QStringList words = {"apple",      "Apple",      "APPLE",      "pear", "bee",
                                   shared + "a", shared + "A", shared + "b", ""};
        const QStringList pages = {"5", "12",       "100",    "iv",       "12-15",        "2:7",
                                   "",  "see pear", "SEE it", "/b130/b0", "See also bee", "30"};
        std::mt19937 random(11 + levels);
        const auto pick = [&](const QStringList& from) {
            return from.at(std::uniform_int_distribution<int>(0, int(from.size()) - 1)(random));
        };
        std::vector<std::pair<QString, QString>> records;
        for (int n = 0; n < 160; ++n) {
            // Up to two levels deeper than the index uses.
            const int depth = std::uniform_int_distribution<int>(1, levels + 3)(random);
            QStringList entry;
            for (int d = 0; d < depth; ++d)
                entry << (d == 0 && n % 13 == 0 ? QString() : pick(words));
            records.push_back({entry.join(u'|'), pick(pages)});
        }
        AddAll(records);

        const auto expected = Expected(ViewRecords(), levels);
        ASSERT_LT(expected.size(), records.size());
        Combine();
        EXPECT_EQ(TableRows(), expected);
    }
}

// ---- The combine's edge cases

struct CombineCase {
    const char* name;
    qint16 levels;
    std::vector<std::pair<QString, QString>> records; // "main|sub", page
    std::vector<std::pair<int, QString>> rows;        // 1-based record, page after combining
};

TEST_F(CombineTable, EdgeCases) {
    const QString shared(124, u'x'); // the key size at one subheading level
    const QString longLevel(130, u'y');
    const std::vector<CombineCase> cases = {
        {"two locators of a heading join in page-key order",
         1,
         {{"apple", "7"}, {"apple", "5"}},
         {{2, "5\t7"}}},
        {"numbers join in number order, not text order",
         1,
         {{"apple", "100"}, {"apple", "20"}, {"apple", "3"}},
         {{3, "3\t20\t100"}}},
        {"a cross-reference stays apart and does not end the run",
         1,
         {{"apple", "5"}, {"apple", "See also pear"}, {"apple", "see fruit"}, {"apple", "9"}},
         {{1, "5\t9"}, {2, "See also pear"}, {3, "see fruit"}}},
        {"levels deeper than the index uses are combined, in page-key order",
         1,
         {{"apple|core|seed", "9"}, {"apple|core|pip", "3"}, {"apple|core", "5"}},
         {{2, "3\t5\t9"}}},
        {"subheadings the index uses keep runs apart",
         2,
         {{"apple|core|seed", "9"}, {"apple|core|pip", "3"}},
         {{1, "9"}, {2, "3"}}},
        {"records without a main heading combine",
         1,
         {{"|core", "4"}, {"|core", "3"}, {"", "8"}, {"|", "6"}},
         {{2, "3\t4"}, {4, "6\t8"}}},
        {"empty pages before the first locator stay apart",
         1,
         {{"apple", ""}, {"apple", "5"}, {"apple", ""}, {"apple", "6"}},
         {{1, ""}, {2, "5\t6"}, {3, ""}}},
        {"headings that differ in letter case are not combined or interleaved",
         1,
         {{"Apple", "5"}, {"apple", "3"}, {"Apple", "9"}, {"apple", "7"}},
         {{1, "5\t9"}, {2, "3\t7"}}},
        {"subheadings that differ in letter case are not combined or interleaved",
         1,
         {{"fruit|Apple", "5"}, {"fruit|apple", "3"}, {"fruit|Apple", "9"}, {"fruit|apple", "7"}},
         {{1, "5\t9"}, {2, "3\t7"}}},
        {"headings that differ after the key size are not combined or interleaved",
         1,
         {{shared + "a", "5"}, {shared + "b", "3"}, {shared + "a", "9"}, {shared + "b", "7"}},
         {{1, "5\t9"}, {2, "3\t7"}}},
        {"long levels deeper than the index uses still fit the temporary key",
         1,
         {{longLevel + "|" + longLevel + "|" + longLevel + "|a", "2"},
          {longLevel + "|" + longLevel + "|" + longLevel + "|b", "1"}},
         {{2, "1\t2"}}},
    };
    for (const CombineCase& c : cases) {
        SCOPED_TRACE(c.name);
        db->CloseDB();
        CreateAndOpen();
        SetLevels(c.levels);
        AddAll(c.records);
        Combine();
        std::vector<std::pair<int, QString>> rows;
        for (const Row& row : TableRows())
            rows.push_back({row.record, row.page});
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(CombineTable, KeptRowsKeepTheirRecordsOtherValues) {
    AddAll({{"apple|core", "9"}, {"apple|core", "3"}});
    db->GridRS()->MoveLast();
    db->GridRS()->SetLabelID(4);
    Combine();
    const auto rows = TableRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (Row{2, QStringLiteral("apple\tcore\t"), QStringLiteral("3\t9"), 4}));
}

// ---- Filling

TEST_F(CombineTable, TemporaryKeyCutsEachLevelOfTheHeading) {
    SetLevels(2);
    Grid().SetMaxKeySize(3);
    AddAll({{"abcdef|gh", "1"}, {"abcdef", "2"}, {"|xyzw", "3"}, {"a|b|c|d", "4"}});
    Fill();
    EXPECT_EQ(TempKeys(),
              (std::map<qint32, QString>{
                  {1, "abc  gh  "}, {2, "abc    "}, {3, "<Em  xyz  "}, {4, "a  b  c"}}));
}

TEST_F(CombineTable, FillCopiesTheViewAndMarksTheStartRecord) {
    AddAll({{"apple", "1"}, {"apple", "2"}, {"banana", "3"}, {"cherry", "4"}, {"date", "5"}});
    struct FillCase {
        const char* name;
        QVariant start;
        qint32 count;
        std::vector<std::pair<int, int>> rows; // record, label
    };
    const std::vector<FillCase> cases = {
        {"all records from the first", QVariant(0), kAll, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"all records from a start record", QVariant(3), kAll, {{3, 9}, {4, 0}, {5, 0}}},
        {"a start record given as text", QVariant(QStringLiteral("4")), kAll, {{4, 9}, {5, 0}}},
        {"a count of headings", QVariant(0), 2, {{1, 0}, {2, 0}, {3, 0}}},
    };
    Preview().Requery();
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        db->CreateCombineTable();
        db->PopulateCombineTable(c.start, c.count);
        std::vector<std::pair<int, int>> rows;
        for (const Row& row : TableRows())
            rows.push_back({row.record, row.label});
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(CombineTable, ALeftOverTableIsReplacedNotAddedTo) {
    AddAll({{"apple", "5"}, {"apple", "7"}});
    Combine();
    // Not dropped, as after a failure or a crash; filled again.
    Combine();
    const auto rows = TableRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].page, QStringLiteral("5\t7"));

    // A left-over that was never combined.
    Fill();
    Combine();
    EXPECT_EQ(TableRows().size(), 1u);
}

TEST_F(CombineTable, AnEmptyViewGivesAnEmptyTableThatCombinesWithoutFailing) {
    db->CreateCombineTable();
    EXPECT_EQ(tests::ErrorNumberOf([&] {
                  db->PopulateCombineTable(QVariant(0), kAll);
                  db->CombinePages();
              }),
              0);
    EXPECT_TRUE(TableRows().empty());
}

TEST_F(CombineTable, FailuresReachTheCaller) {
    AddAll({{"apple", "5"}});
    Preview().Requery();
    EXPECT_NE(tests::ErrorNumberOf([&] { db->PopulateCombineTable(QVariant(0), kAll); }), 0);
    EXPECT_NE(tests::ErrorNumberOf([&] { db->CombinePages(); }), 0);
    // A key size too large for the column.
    db->CreateCombineTable();
    Grid().SetMaxKeySize(200);
    AddAll({{QString(200, u'a') + "|" + QString(200, u'b'), "6"}});
    Preview().Requery();
    EXPECT_NE(tests::ErrorNumberOf([&] { db->PopulateCombineTable(QVariant(0), kAll); }), 0);
}

// ---- Reading a row's levels

TEST_F(CombineTable, CurrentLevelsAreSizedToTheMaximumLevel) {
    SetLevels(2);
    AddAll({{"apple|core|seed|pip", "1"}, {"|core", "2"}, {"apple", "3"}});
    Fill();
    auto rs = db->Database()->OpenRecordset(
        QStringLiteral("SELECT * FROM [CombineTable] ORDER BY [Record]"));
    const std::vector<QStringList> expected = {
        {"apple", "core", "seed"}, {kPlaceholder, "core", ""}, {"apple", "", ""}};
    for (const QStringList& levels : expected) {
        LevelArray read = {QStringLiteral("stale"), QStringLiteral("stale"),
                           QStringLiteral("stale"), QStringLiteral("stale")};
        db->GetCurrentFromTable(*rs, read, 2);
        EXPECT_EQ(read, levels);
        rs->MoveNext();
    }
}

// ---- Dropping

TEST_F(CombineTable, DeleteReportsWhetherTheTableWasDropped) {
    db->CreateCombineTable();
    qint32 error = -1;
    EXPECT_TRUE(db->DeleteCombineTable(error));
    EXPECT_EQ(error, 0);
    EXPECT_NE(tests::ErrorNumberOf([&] { TableRows(); }), 0);

    error = -1;
    EXPECT_FALSE(db->DeleteCombineTable(error));
    EXPECT_EQ(error, 8);

    db->CloseDB();
    error = -1;
    EXPECT_FALSE(db->DeleteCombineTable(error));
    EXPECT_EQ(error, 8);
}
