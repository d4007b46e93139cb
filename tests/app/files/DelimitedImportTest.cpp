#include "app/files/ImportExport_Text.h"
#include "platform/runtime/Error.h"
#include "tests/app/files/RecordingRun.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TarnIndex::DelimitedImportSettings;
using TarnIndex::ImportExport_Text;
using Record = tests::RecordingContext::Record;

QStringList Fields(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* text : texts)
        out.append(QString::fromUtf8(text));
    return out;
}

TEST(DelimitedFields, LinesAreCutIntoTheirFields) {
    const struct {
        const char* line;
        const char* delimiter;
        bool quoted;
        QStringList fields;
    } cases[] = {
        {"a,b,,", ",", false, Fields({"a", "b", "", ""})},
        {"a\"b\",c", ",", false, Fields({"a\"b\"", "c"})}, // unquoted: quotes are text
        {"a::b::", "::", false, Fields({"a", "b", ""})},
        {"a,b", "", false, Fields({"a,b"})}, // no delimiter: one field
        {"", ",", true, {}},
        {"\"a\",\"\",\"b\"", ",", true, Fields({"a", "", "b"})},
        {"\"a,b\",\"c\"", ",", true, Fields({"a,b", "c"})},
        {"\"say \"\"hi\"\"\",\"x\"", ",", true, Fields({"say \"hi\"", "x"})},
        {"\"a\"\",\"\"b\",\"c\"", ",", true, Fields({"a\",\"b", "c"})},
        {"\"a\"\"\",\"b\"", ",", true, Fields({"a\"", "b"})},
        {"\"\"\"\"", ",", true, Fields({"\""})},
        {"\"a\",b,\"c\"", ",", true, Fields({"a", "b", "c"})}, // unquoted between quoted
        {"\"a\",,\"c\",", ",", true, Fields({"a", "", "c", ""})},
        {"\"he said \"no\" twice\",\"x\"", ",", true, Fields({"he said \"no\" twice", "x"})},
        {"\"open,field", ",", true, Fields({"open,field"})}, // no closing quote
        {"\"a\tb\"\t\"c\"", "\t", true, Fields({"a\tb", "c"})},
        {"\"a\";;\"b\"", ";;", true, Fields({"a", "b"})},
        {"\"", ",", true, {}}, // one quote: no field, as two quotes
        {"\"\"", ",", true, {}},
        {"\"\",\"\"", ",", true, Fields({"", ""})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImportExport_Text::SplitFields(QString::fromUtf8(c.line),
                                                 QString::fromUtf8(c.delimiter), c.quoted),
                  c.fields)
            << c.line;
}

TEST(DelimitedFields, DetectionAndFieldCountFollowTheFirstNonEmptyLine) {
    const struct {
        std::vector<const char*> lines;
        const char* delimiter; // "" for none found
        bool quoted;
        int fields;
    } cases[] = {
        {{"", "a,b\tc"}, "\t", false, 2},
        {{"\"a\",\"b\"", "x"}, ",", true, 2},
        {{"a,b,,", "a"}, ",", false, 2}, // trailing empty fields do not count
        {{"a;b;c"}, "\t", false, 1},     // neither TAB nor comma: TAB
        {{"a,b", "1,2,3,4"}, ",", false, 4},
        {{"a,,,", ",,,d"}, ",", false, 4},
        {{"", ""}, "", false, 0},
        {{}, "", false, 0},
    };
    for (const auto& c : cases) {
        QStringList lines;
        for (const char* line : c.lines)
            lines.append(QString::fromUtf8(line));
        bool quoted = !c.quoted;
        const QString delimiter = ImportExport_Text::DetectDelimiter(lines, quoted);
        EXPECT_EQ(delimiter, QString::fromUtf8(c.delimiter)) << lines.join(u'|').toStdString();
        EXPECT_EQ(quoted, c.quoted) << lines.join(u'|').toStdString();
        EXPECT_EQ(ImportExport_Text::CountFields(lines, delimiter, quoted), c.fields)
            << lines.join(u'|').toStdString();
    }
}

TEST(DelimitedFields, TheSampleLineHasTheFieldCount) {
    const QStringList lines = {QString(), QStringLiteral("a"), QStringLiteral("b,c"),
                               QStringLiteral("d,e,f")};
    EXPECT_EQ(ImportExport_Text::SampleLine(lines, QStringLiteral(","), false, 2),
              QStringLiteral("b,c"));
    EXPECT_EQ(ImportExport_Text::SampleLine(lines, QStringLiteral(","), false, 5),
              QStringLiteral("d,e,f"));
}

// A delimited import over records kept in memory.
struct DelimitedRun {
    tests::RecordingRun run;
    tests::RecordingContext records;
    ImportExport_Text reader;
    DelimitedImportSettings settings;
    qint16 levels = -1;

    DelimitedRun(const char* delimiter, bool quoted, std::initializer_list<qint32> headings,
                 qint32 page, qint32 volume = 0) {
        settings.Delimiter = QString::fromUtf8(delimiter);
        settings.Quoted = quoted;
        int level = 0;
        for (qint32 field : headings)
            settings.FieldListIndex[size_t(level++)] = field;
        settings.PageListIndex = page;
        settings.VolumeListIndex = volume;
    }
    void Read(const QByteArray& bytes) {
        reader.ImportBytes(run, records.context, bytes, settings, levels);
    }
    void ReadFixture(const char* name) {
        QFile file(QStringLiteral(TARN_TEST_DATA "/delimited/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        Read(file.readAll());
    }
    void ExpectClean() const {
        EXPECT_FALSE(reader.ImportFailed());
        EXPECT_FALSE(reader.ErrorsOccurred());
        EXPECT_TRUE(run.errors.empty());
    }
};

// Before, each line ended only at CR, so a file with LF line ends was one record.
TEST(DelimitedImport, EveryKindOfLineEndEndsARecord) {
    for (const char* bytes : {"A,1\nB,2\nC,3\n", "A,1\r\nB,2\r\nC,3", "A,1\rB,2\rC,3\r",
                              "\xEF\xBB\xBF"
                              "A,1\r\nB,2\nC,3\r"}) {
        DelimitedRun run(",", false, {1}, 2);
        run.Read(bytes);
        run.ExpectClean();
        const std::vector<Record> expected = {{"A\t", "1"}, {"B\t", "2"}, {"C\t", "3"}};
        EXPECT_EQ(run.records.records, expected) << bytes;
    }
}

TEST(DelimitedImport, QuotedFixtureMapsEveryLevelAndConvertsCodes) {
    DelimitedRun run(",", true, {1, 2, 3, 4, 5, 6, 7}, 9);
    run.settings.HasFieldNames = true;
    run.ReadFixture("mapped.csv");
    run.ExpectClean();
    QString locator;
    for (int page = 1; locator.size() < 300; ++page)
        locator += (page > 1 ? QStringLiteral(",") : QString()) + QString::number(page);
    locator.truncate(300);
    const std::vector<Record> expected = {
        {"/b1Apples/b0\tvarieties\t/i1Malus/i0 domestica\t", "12-14"},
        // the eighth level has no target
        {"Apples\tpests\tcodling moth\tlarvae\t\"worms\"\tin cores\tlate, wet summers\t", "45"},
        {QString::fromUtf8("Café, \"the\" corner\t/u1menus/u0\t"), "3"},
        {"Fish\t", "See also Seafood"},
        {"Hidden /y2note/y0 text\t", "7"}, // version-6 codes converted
        {"Long\t", locator},
        {"Pears /c1small/c0 /p1caps/p0\t/s1sub/s0 /k1key/k0\t", "ii"},
    };
    EXPECT_EQ(run.records.records, expected);
    EXPECT_EQ(run.levels, 6);
    EXPECT_EQ(run.run.progressMax, 8);
    EXPECT_EQ(run.run.progressValue, 8);
}

TEST(DelimitedImport, Version5FixtureConvertsHeadingsButNotLocators) {
    DelimitedRun run("\t", false, {1, 2}, 3);
    run.ReadFixture("earlier.txt");
    run.ExpectClean();
    const std::vector<Record> expected = {
        {"/b1Birds/b0\t/y1sort key/y0flightless\t", "5"},
        {"Birds\t/y2hidden note/y0\t", "6"},
        {QString::fromUtf8("Café /y1a/y0/y2b/y0\t"), "7-9"},
        {"\t", ""}, // a line of empty fields still adds a record
        {"[b|old] bold\tplain\t", "10"},
    };
    EXPECT_EQ(run.records.records, expected);
    EXPECT_EQ(run.levels, 1);
}

TEST(DelimitedImport, DamagedQuotingIsReadFieldByField) {
    DelimitedRun run(",", true, {1}, 2);
    run.ReadFixture("broken.csv");
    run.ExpectClean();
    const QString unterminated = QStringLiteral("unterminated,\"x");
    const std::vector<Record> expected = {
        {unterminated + "\t", ""},
        {unterminated + "\t", ""}, // a line of one quote holds no field: all kept
        {unterminated + "\t", ""}, // nor does one of two
        {"\t", ""},
        {"a\"b\t", "c"},
        {QString::fromUtf8("ÿþ\t"), "\""}, // not UTF-8: read as Windows-1252
        {"xxxxxxxxxx\t", "\""},
    };
    EXPECT_EQ(run.records.records, expected);
}

TEST(DelimitedImport, ShortLinesKeepThePreviousValues) {
    DelimitedRun run(",", false, {1}, 3);
    run.Read("A,B,1\r\n\r\nC\r\n");
    const std::vector<Record> expected = {{"A\t", "1"}, {"C\t", "1"}};
    EXPECT_EQ(run.records.records, expected);
}

// A TAB inside a quoted field is not a level break: before, "a<TAB>b" as the main heading
// became the main heading a with the subheading b.
TEST(DelimitedImport, ATabInsideAFieldReadsAsASpace) {
    DelimitedRun run(",", true, {1, 2}, 3);
    run.Read("\"a\tb\",\"\tc\",\"1\t2\"\r\n");
    const std::vector<Record> expected = {{"a b\tc\t", "1 2"}};
    EXPECT_EQ(run.records.records, expected);
}

TEST(DelimitedImport, TheVolumeJoinsTheLocatorWithTheSectionDelimiter) {
    DelimitedRun run(",", false, {1}, 3, 2);
    run.records.context.LocatorSettings->SectionInfo(1)->SetInputDelim(QStringLiteral(":"));
    run.Read("Rome,II,45\nParis,,12\n");
    const std::vector<Record> expected = {{"Rome\t", "II:45"}, {"Paris\t", "12"}};
    EXPECT_EQ(run.records.records, expected);
}

TEST(DelimitedImport, TheFieldCountIsNotBoundTo16Bits) {
    const int count = 70000;
    QStringList fields;
    for (int i = 1; i <= count; ++i)
        fields.append(QString::number(i));
    const QString line = fields.join(u',');
    EXPECT_EQ(ImportExport_Text::CountFields({line}, QStringLiteral(","), false), count);
    DelimitedRun run(",", false, {count}, count - 1);
    run.Read(line.toUtf8());
    const std::vector<Record> expected = {{"70000\t", "69999"}};
    EXPECT_EQ(run.records.records, expected);
}

TEST(DelimitedImport, CancelStopsBeforeTheNextLine) {
    DelimitedRun run(",", false, {1}, 2);
    run.run.cancelFromPoll = 3;
    run.Read("A,1\nB,2\nC,3\nD,4\n");
    const std::vector<Record> expected = {{"A\t", "1"}, {"B\t", "2"}};
    EXPECT_EQ(run.records.records, expected);
    EXPECT_FALSE(run.reader.ImportFailed());
}

TEST(DelimitedImport, AFailedAddStopsAndNamesItsLine) {
    DelimitedRun run(",", false, {1}, 2);
    run.records.context.AddRecord = [&run](const QString& entry, const QString& page) -> qint32 {
        if (entry.startsWith(u'C')) throw platform::Error(3022, {}, QStringLiteral("Duplicate"));
        run.records.records.push_back({entry, page});
        return 1;
    };
    run.Read("A,1\n\nC,3\nD,4\n");
    ASSERT_EQ(run.run.errors.size(), 1u);
    EXPECT_EQ(run.run.errors[0].line, 3);
    EXPECT_EQ(run.run.errors[0].field, QStringLiteral("UNEXPECTED ERROR"));
    EXPECT_EQ(run.run.errors[0].message,
              QStringLiteral("Error#: 3022 Error Description: Duplicate"));
    EXPECT_TRUE(run.reader.ImportFailed());
    EXPECT_TRUE(run.reader.ErrorsOccurred()); // the flag tells of the lines written
    EXPECT_EQ(run.records.records.size(), 1u);
}

TEST(DelimitedImport, AFileThatCannotBeOpenedFailsAtLineZero) {
    QTemporaryDir folder;
    DelimitedRun run(",", false, {1}, 2);
    run.settings.Path = folder.filePath(QStringLiteral("Notes/Book.TXT"));
    run.reader.Import(run.run, run.records.context, run.settings, run.levels);
    ASSERT_EQ(run.run.errors.size(), 1u);
    EXPECT_EQ(run.run.errors[0].line, 0);
    EXPECT_EQ(run.run.errors[0].field, QStringLiteral("READ ERROR"));
    EXPECT_EQ(run.run.errors[0].message, QStringLiteral("Could not open the file: %1. The "
                                                        "import failed.")
                                             .arg(run.settings.Path));
    EXPECT_TRUE(run.reader.ImportFailed());
    EXPECT_TRUE(run.records.records.empty());

    // The next import through the same reader starts with clear flags.
    run.settings.Path = folder.filePath(QStringLiteral("ok.csv"));
    QFile file(run.settings.Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("A,1\r\n");
    file.close();
    run.run.errors.clear();
    run.reader.Import(run.run, run.records.context, run.settings, run.levels);
    run.ExpectClean();
    EXPECT_EQ(run.records.records.size(), 1u);
}

// python3's csv module, an independent writer, writes random tables with every field quoted;
// the import reads back the same fields.
TEST(DelimitedImport, ReadsWhatPythonsCsvModuleWrites) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        if (qEnvironmentVariableIntValue("TARN_SKIP_EXTERNAL_CHECKS") == 1)
            GTEST_SKIP() << "python3 is not installed";
        FAIL() << "the python3 program is missing (TARN_SKIP_EXTERNAL_CHECKS=1 skips this)";
    }
    // Writes one table for each encoding and delimiter into the folder argv[1] and lists them
    // as JSON on standard output: file name, delimiter and rows.
    const char* script = R"(
import csv, json, os, random, sys
rng = random.Random(45)
tables = []
for encoding in ('utf-8', 'utf-8-sig', 'cp1252'):
    alphabet = 'ab Z9,;\t"\'|éü€ß'
    if encoding == 'cp1252':
        alphabet = alphabet.replace('€', '')  # its byte would let a line pass for UTF-8
    for delimiter in (',', '\t'):
        for round in range(4):
            columns = rng.randint(2, 9)
            rows = [[''.join(rng.choice(alphabet) for _ in range(rng.randint(0, 12)))
                     for _ in range(columns)] for _ in range(rng.randint(1, 60))]
            name = 'table%d.csv' % len(tables)
            with open(os.path.join(sys.argv[1], name), 'w', encoding=encoding, newline='') as f:
                csv.writer(f, quoting=csv.QUOTE_ALL, delimiter=delimiter).writerows(rows)
            tables.append({'file': name, 'delimiter': delimiter, 'rows': rows})
json.dump(tables, sys.stdout)
)";
    QTemporaryDir folder;
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), folder.path()});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QJsonArray tables = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    ASSERT_EQ(tables.size(), 24);
    for (const QJsonValue table : tables) {
        QFile file(folder.filePath(table[QStringLiteral("file")].toString()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(bytes.toStdString());
        const QString delimiter = table[QStringLiteral("delimiter")].toString();
        const QJsonArray rows = table[QStringLiteral("rows")].toArray();

        const QStringList lines = ImportExport_Text::ReadLines(bytes);
        ASSERT_EQ(lines.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QStringList row;
            for (const QJsonValue field : rows[i].toArray())
                row.append(field.toString());
            ASSERT_EQ(ImportExport_Text::SplitFields(lines[i], delimiter, true), row)
                << lines[i].toStdString();
        }

        // The import takes one record per row, the locator from the second field.
        DelimitedRun run(delimiter == u'\t' ? "\t" : ",", true, {}, 2);
        run.Read(bytes);
        run.ExpectClean();
        ASSERT_EQ(run.records.records.size(), size_t(rows.size()));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // a TAB reads as a space, and spaces are trimmed
            QString page = rows[i].toArray()[1].toString().replace(u'\t', u' ');
            while (page.startsWith(u' '))
                page.remove(0, 1);
            while (page.endsWith(u' '))
                page.chop(1);
            EXPECT_EQ(run.records.records[size_t(i)].page, page);
        }
    }
}

} // namespace
