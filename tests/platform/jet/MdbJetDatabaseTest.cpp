#include "platform/db/DbErrors.h"
#include "platform/jet/JetDatabase.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Error.h"

#include "tests/support/ErrorNumberOf.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(TARN_TEST_DATA "/jet/") + name;
}

// Reads a fixture whole; a missing or unreadable one fails the test that asked for it.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read the fixture " << path.toStdString();
        return {};
    }
    return file.readAll();
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return path;
}

// Opens the file and reads every field of every row of every table.
qint64 readEverything(const QString& path) {
    const auto db = OpenJetDatabase(path);
    qint64 fields = 0;
    for (const QString& table : db->TableNames())
        for (auto rs = db->OpenTable(table); !rs->AtEnd(); rs->MoveNext())
            for (int i = 0; i < rs->Columns().size(); ++i, ++fields)
                (void)rs->Field(i);
    return fields;
}

struct TablesCase {
    const char* file;
    QStringList tables;
};

class JetFixtureTables : public ::testing::TestWithParam<TablesCase> {};

TEST_P(JetFixtureTables, ListsTheUserTables) {
    EXPECT_EQ(OpenJetDatabase(fixture(GetParam().file))->TableNames(), GetParam().tables);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, JetFixtureTables,
                         ::testing::Values(TablesCase{"testV1997.mdb",
                                                      {"Table1", "Table2", "Table3", "Table4"}},
                                           TablesCase{"test2V2000.mdb", {"MSP_PROJECTS"}},
                                           TablesCase{"testUnicodeCompV2003.mdb", {"Table"}}));

TEST(JetFile, GivesColumnTypesAndSizes) {
    const auto jet3 = OpenJetDatabase(fixture("testV1997.mdb"));
    const QList<JetColumn> columns = jet3->Columns("Table1");
    const QList<std::tuple<QString, JetType, int>> expected = {
        {"A", JetType::Text, 50},    {"B", JetType::Text, 100},   {"C", JetType::Byte, 1},
        {"D", JetType::Integer, 2},  {"E", JetType::Long, 4},     {"F", JetType::Double, 8},
        {"G", JetType::DateTime, 8}, {"H", JetType::Currency, 8}, {"I", JetType::Boolean, 0}};
    ASSERT_EQ(columns.size(), expected.size());
    for (int i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].Name, std::get<0>(expected[i]));
        EXPECT_EQ(columns[i].Type, std::get<1>(expected[i])) << i;
        EXPECT_EQ(columns[i].Size, std::get<2>(expected[i])) << i;
    }
    EXPECT_EQ(jet3->Columns("Table2").size(), 89);
    EXPECT_EQ(jet3->Columns("Table4").at(1).Type, JetType::Guid);

    // Jet 4 declares text sizes in characters, as Jet 3 does.
    const auto jet4 = OpenJetDatabase(fixture("testUnicodeCompV2003.mdb"));
    EXPECT_EQ(jet4->Columns("Table").at(1).Type, JetType::Text);
    EXPECT_EQ(jet4->Columns("Table").at(1).Size, 255);
    const QList<JetColumn> project =
        OpenJetDatabase(fixture("test2V2000.mdb"))->Columns("MSP_PROJECTS");
    EXPECT_EQ(project.at(2).Type, JetType::Memo);
    EXPECT_EQ(project.at(9).Size, 20);
    EXPECT_EQ(project.last().Type, JetType::LongBinary);
}

TEST(JetFile, ReadsJet3Values) {
    const auto db = OpenJetDatabase(fixture("testV1997.mdb"));
    auto rs = db->OpenTable("table1"); // names compare without regard to case
    ASSERT_FALSE(rs->AtEnd());
    EXPECT_EQ(rs->Field(u"a").ToText(), "a");
    EXPECT_EQ(rs->Field(u"B").ToText(), "b");
    EXPECT_EQ(rs->Field(u"C").ToLong(), 0);
    EXPECT_EQ(FromDateSerial(rs->Field(u"G").ToDate()).date(), QDate(1981, 12, 12));
    EXPECT_FALSE(rs->Field(u"I").ToBoolean());
    rs->MoveNext();
    ASSERT_FALSE(rs->AtEnd());
    EXPECT_EQ(rs->Field(0).ToText(), "abcdefg");
    EXPECT_EQ(rs->Field(1).ToText(), "hijklmnop");
    EXPECT_EQ(rs->Field(2).ToInteger(), 2);
    EXPECT_EQ(rs->Field(3).ToInteger(), 222);
    EXPECT_EQ(rs->Field(4).ToLong(), 333333333);
    EXPECT_DOUBLE_EQ(rs->Field(5).ToDouble(), 444.555);
    EXPECT_EQ(rs->Field(6).GetKind(), JetValue::Kind::Date);
    EXPECT_EQ(FromDateSerial(rs->Field(6).ToDate()), QDateTime(QDate(1974, 9, 21), QTime(0, 0)));
    EXPECT_EQ(rs->Field(7).ToText(), "3.5");
    EXPECT_TRUE(rs->Field(8).ToBoolean());
    rs->MoveNext();
    EXPECT_TRUE(rs->AtEnd());
    EXPECT_EQ(tests::ErrorNumberOf([&] { rs->MoveNext(); }), platform::db::dbErrNoCurrentRecord);
    EXPECT_EQ(tests::ErrorNumberOf([&] { rs->Field(0); }), platform::db::dbErrNoCurrentRecord);
}

TEST(JetFile, ReadsMemosLongBinariesNullsAndDates) {
    const auto db = OpenJetDatabase(fixture("test2V2000.mdb"));
    auto rs = db->OpenTable("MSP_PROJECTS");
    ASSERT_FALSE(rs->AtEnd());
    EXPECT_EQ(rs->Field(u"PROJ_ID").ToLong(), 1);
    EXPECT_EQ(rs->Field(u"PROJ_NAME").ToText(), "Project1");
    const QString author = rs->Field(u"PROJ_PROP_AUTHOR").ToText();
    EXPECT_EQ(author.size(), 348);
    EXPECT_TRUE(author.startsWith("Jon Iles this is a a vawesrasoih aksdkl fas"));
    EXPECT_TRUE(author.endsWith("jflksjadf as"));
    EXPECT_TRUE(rs->Field(u"PROJ_PROP_CATEGORY").IsNull());
    EXPECT_EQ(rs->Field(u"PROJ_PROP_COMPANY").ToText(), "T");
    EXPECT_EQ(rs->Field(u"PROJ_OPT_CURRENCY_SYMBOL").ToText(), QString(QChar(0xa3)));
    EXPECT_TRUE(rs->Field(u"PROJ_OPT_CALC_ACT_COSTS").ToBoolean());
    EXPECT_FALSE(rs->Field(u"PROJ_IS_RES_POOL").ToBoolean());
    EXPECT_EQ(rs->Field(u"PROJ_OPT_MINUTES_PER_WEEK").ToLong(), 2400);
    EXPECT_EQ(rs->Field(u"PROJ_OPT_DUR_ENTRY_FMT").ToInteger(), 7);
    EXPECT_EQ(rs->Field(u"PROJ_OPT_DEF_STD_RATE").ToDouble(), 0.0);
    EXPECT_EQ(FromDateSerial(rs->Field(u"PROJ_INFO_CURRENT_DATE").ToDate()),
              QDateTime(QDate(2006, 2, 3), QTime(8, 0)));
    EXPECT_EQ(FromDateSerial(rs->Field(u"PROJ_CREATION_DATE_EX").ToDate()),
              QDateTime(QDate(2006, 2, 3), QTime(22, 11, 5)));
    EXPECT_TRUE(rs->Field(u"PROJ_INFO_STATUS_DATE").IsNull());
    EXPECT_EQ(rs->Field(u"PROJ_DATA_SOURCE").ToText(), "Z:\\temp\\Project1.mpd");
    EXPECT_TRUE(rs->Field(u"PROJ_TYPE").IsNull());
    // An OLE value spread over a chain of pages.
    const QByteArray blob = rs->Field(u"RESERVED_BINARY_DATA").ToBinary();
    EXPECT_EQ(blob.size(), 22970);
    EXPECT_EQ(blob.left(8).toHex().toUpper(), "151C2D0002000000");
    EXPECT_EQ(blob.right(8).toHex().toUpper(), "00000000E2AD05FE");
    rs->MoveNext();
    EXPECT_TRUE(rs->AtEnd());
}

TEST(JetFile, ReadsCompressedUnicodeText) {
    QString allCodes; // the characters 1 to 255
    for (int code = 1; code <= 255; ++code)
        allCodes += QChar(code);
    const QStringList expected = {
        "only ascii chars",
        QString::fromUtf8("ääkkösiä"),
        QString::fromUtf8("Мир"),
        QString::fromUtf16(u"\u03f0\u03b1\u1f76 \u03c4\u1f79\u03c4' \u1f10\u03b3\u1f7c "
                           u"\u039a\u1f7b\u03f0\u03bb\u03c9\u03c0\u03b1"),
        QString::fromUtf8("漢字仮名交じり文"),
        QString::fromUtf8("3L9\x1d"
                          "52\x02_AB(¥\x05!!V"),
        QString::fromUtf8("ümlaut"),
        allCodes};
    const auto db = OpenJetDatabase(fixture("testUnicodeCompV2003.mdb"));
    auto rs = db->OpenTable("TABLE");
    for (int i = 0; i < expected.size(); ++i, rs->MoveNext()) {
        ASSERT_FALSE(rs->AtEnd());
        EXPECT_EQ(rs->Field(u"ID").ToLong(), i + 1);
        EXPECT_EQ(rs->Field(u"Unicode").ToText(), expected[i]) << i + 1;
    }
    EXPECT_TRUE(rs->AtEnd());
}

TEST(JetFile, EmptyTableIsAtEndAtOnce) {
    auto rs = OpenJetDatabase(fixture("testV1997.mdb"))->OpenTable("Table3");
    EXPECT_TRUE(rs->AtEnd());
    EXPECT_EQ(tests::ErrorNumberOf([&] { rs->MoveNext(); }), platform::db::dbErrNoCurrentRecord);
}

TEST(JetFile, MissingTablesAndFieldsRaiseTheEngineErrors) {
    const auto db = OpenJetDatabase(fixture("testV1997.mdb"));
    EXPECT_FALSE(db->HasTable(u"Index_Configuration"));
    EXPECT_TRUE(db->HasTable(u"TABLE4"));
    EXPECT_EQ(tests::ErrorNumberOf([&] { db->OpenTable("Index_Configuration"); }),
              platform::db::dbErrTableMissing);
    EXPECT_EQ(tests::ErrorNumberOf([&] { db->OpenTable("MSysObjects"); }),
              platform::db::dbErrTableMissing);
    auto rs = db->OpenTable("Table1");
    EXPECT_EQ(tests::ErrorNumberOf([&] { rs->Field(u"Z"); }), platform::db::dbErrItemNotFound);
    EXPECT_EQ(tests::ErrorNumberOf([&] { rs->Field(9); }), platform::db::dbErrItemNotFound);
}

// Walks over two tables of one file, and two walks over one table, interleaved.
TEST(JetFile, WalksInterleaveWithoutMixingRows) {
    const auto db = OpenJetDatabase(fixture("testV1997.mdb"));
    auto first = db->OpenTable("Table1");
    auto second = db->OpenTable("Table1");
    auto empty = db->OpenTable("Table2");
    EXPECT_EQ(first->Field(0).ToText(), "a");
    second->MoveNext();
    EXPECT_TRUE(empty->AtEnd());
    EXPECT_EQ(second->Field(0).ToText(), "abcdefg");
    EXPECT_EQ(first->Field(0).ToText(), "a");
    first->MoveNext();
    EXPECT_EQ(first->Field(1).ToText(), "hijklmnop");
    // A walk outlives the database object that opened it.
    auto kept = OpenJetDatabase(fixture("testUnicodeCompV2003.mdb"))->OpenTable("Table");
    kept->MoveNext();
    EXPECT_EQ(kept->Field(1).ToText(), QString::fromUtf8("ääkkösiä"));
}

TEST(JetFile, ReadingNeverWritesTheFile) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "copy.mdb", readAll(fixture("test2V2000.mdb")));
    const QByteArray before = readAll(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    EXPECT_GT(readEverything(path), 0);
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

struct BadFileCase {
    const char* label;
    std::function<QByteArray()> bytes; // null: no file at all
    int error;
};

class JetBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(JetBadFile, GivesAClearError) {
    QTemporaryDir dir;
    const BadFileCase& c = GetParam();
    const QString path = c.bytes ? writeFile(dir, "bad.mdb", c.bytes()) : dir.filePath("none.mdb");
    EXPECT_EQ(tests::ErrorNumberOf([&] { readEverything(path); }), c.error);
}

QByteArray jetHead(const char* fixtureName, qsizetype length) {
    return readAll(fixture(fixtureName)).left(length);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JetBadFile,
    ::testing::Values(
        BadFileCase{"Missing", nullptr, platform::db::dbErrFileNotFound},
        BadFileCase{"Empty", [] { return QByteArray(); }, platform::db::dbErrUnrecognizedFormat},
        BadFileCase{"Text", [] { return QByteArray("[General]\r\nSP2=False\r\n"); },
                    platform::db::dbErrUnrecognizedFormat},
        BadFileCase{"Garbage",
                    [] {
                        QByteArray bytes(16384, '\0');
                        QRandomGenerator rng(7);
                        for (char& b : bytes)
                            b = char(rng.bounded(256));
                        return bytes;
                    },
                    platform::db::dbErrUnrecognizedFormat},
        BadFileCase{"HeaderOnly", [] { return jetHead("testV1997.mdb", 0x18); },
                    platform::db::dbErrNotADatabase},
        BadFileCase{"CutMidPage", [] { return jetHead("testV1997.mdb", 20000); },
                    platform::db::dbErrNotADatabase},
        BadFileCase{"CutAtPageWithRowsLost", [] { return jetHead("test2V2000.mdb", 33 * 4096); },
                    platform::db::dbErrNotADatabase},
        BadFileCase{"ObjectTableWiped",
                    [] {
                        QByteArray bytes = readAll(fixture("testV1997.mdb"));
                        bytes.replace(2 * 2048, 2048, QByteArray(2048, '\xff'));
                        return bytes;
                    },
                    platform::db::dbErrNotADatabase}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(JetBadFile, FolderIsNoDatabase) {
    QTemporaryDir dir;
    EXPECT_EQ(tests::ErrorNumberOf([&] { OpenJetDatabase(dir.path()); }),
              platform::db::dbErrFileNotFound);
}

// Copies of the fixtures with table-definition pages whose usage-map pointer leads nowhere:
// libmdb would walk a map that it never copied.
TEST(JetBadFile, LostUsageMapIsADamagedDatabase) {
    for (const char* name :
         {"testV1997-objects-usage-map-lost.mdb", "test2V2000-objects-usage-map-lost.mdb"}) {
        if (!QFileInfo::exists(fixture(name))) {
            ADD_FAILURE() << "the fixture " << name << " is missing";
            continue;
        }
        EXPECT_EQ(tests::ErrorNumberOf([&] { readEverything(fixture(name)); }),
                  platform::db::dbErrNotADatabase)
            << name;
    }
}

// The fixtures written by the Jet engine and their page sizes.
const std::pair<const char*, int> kFixturePages[] = {
    {"testV1997.mdb", 2048}, {"test2V2000.mdb", 4096}, {"testUnicodeCompV2003.mdb", 4096}};

// The pages of a file that hold a table definition (type 2) or rows (type 1).
QList<int> definitionAndDataPages(const QByteArray& file, int pageSize) {
    QList<int> pages;
    for (int page = 1; qsizetype(page + 1) * pageSize <= file.size(); ++page) {
        const char type = file[qsizetype(page) * pageSize];
        if (type == 1 || type == 2) pages.append(page);
    }
    return pages;
}

// Copies of the fixtures with one to four bytes of one table-definition or data page
// overwritten, every such page in turn: each copy reads, or fails with an error; none crashes
// or hangs. The suite runs four rounds (about 600 copies, a few seconds);
// TARN_JET_MUTATION_SECONDS runs rounds with new seeds for that long instead, printing each
// round's seed so that a crash can be replayed with TARN_JET_MUTATION_SEED.
TEST(JetBadFile, DamagedPagesNeverCrash) {
    const qint64 seconds = qEnvironmentVariableIntValue("TARN_JET_MUTATION_SECONDS");
    bool seeded = false;
    const quint32 firstSeed =
        quint32(qEnvironmentVariableIntValue("TARN_JET_MUTATION_SEED", &seeded));
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.mdb");
    QElapsedTimer timer;
    timer.start();
    int failures = 0;
    int cases = 0;
    constexpr int kSuiteRounds = 4;
    for (quint32 seed = seeded ? firstSeed : 20240611u, round = 1;; ++seed, ++round) {
        if (seconds > 0) {
            std::printf("mutation round seed %u\n", seed);
            std::fflush(stdout);
        }
        QRandomGenerator rng(seed);
        for (const auto& [name, pageSize] : kFixturePages) {
            const QByteArray original = readAll(fixture(name));
            if (original.isEmpty()) continue; // readAll has reported the missing fixture
            for (const int page : definitionAndDataPages(original, pageSize)) {
                QByteArray bytes = original;
                const int count = 1 + int(rng.bounded(4));
                for (int k = 0; k < count; ++k)
                    bytes[qsizetype(page) * pageSize + rng.bounded(pageSize)] =
                        char(rng.bounded(256));
                QFile::remove(path);
                ASSERT_FALSE(writeFile(dir, "damaged.mdb", bytes).isEmpty());
                ++cases;
                try {
                    readEverything(path);
                } catch (const Error& e) {
                    ++failures;
                    EXPECT_FALSE(e.Description().isEmpty());
                }
            }
        }
        if (seconds > 0 ? timer.elapsed() >= seconds * 1000 : round >= kSuiteRounds) break;
    }
    EXPECT_GT(cases, 0);
    EXPECT_GT(failures, 0);
}

// Copies cut short at a page boundary: each reads, or fails with an error.
TEST(JetBadFile, CopiesCutAtEveryPageNeverCrash) {
    QTemporaryDir dir;
    for (const auto& [name, pageSize] : kFixturePages) {
        const QByteArray original = readAll(fixture(name));
        for (qsizetype pages = 3; pages * pageSize < original.size(); ++pages) {
            const QString path = writeFile(dir, QStringLiteral("cut%1.mdb").arg(pages),
                                           original.left(pages * pageSize));
            try {
                readEverything(path);
            } catch (const Error& e) {
                EXPECT_FALSE(e.Description().isEmpty());
            }
        }
    }
}

} // namespace
