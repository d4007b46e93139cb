#include "app/files/ImportExport_Macrex.h"
#include "tests/app/files/BackupExchangeFixture.h"

#include <QRandomGenerator>

using namespace TarnIndex;
using tests::MemoryContext;
using tests::RecordingRun;

namespace {

tests::ReaderOutcome<ImportExport_Macrex> ReadMacrex(const QByteArray& bytes, int cancelAt = 0) {
    return tests::ReadBytes<ImportExport_Macrex>(bytes, 3, cancelAt);
}

// Each line gives its records, the last locator first.
TEST(MacrexReader, LinesBecomeRecords) {
    const struct {
        QByteArray line;
        QStringList records;
    } cases[] = {
        {"Smith, John, 12, 15-17", {"Smith|John @ 15-17", "Smith|John @ 12"}},
        {"Chapter 5~!~, 12", {"Chapter 5 @ 12"}},
        {"Chapter 5, 12", {"Chapter @ 12", "Chapter @ 5"}},
        {"1984~!~, 7", {"1984 @ 7"}},
        {"\\Smith\\, ^J.^, 12", {"/b1Smith/b0|/i1J./i0 @ 12"}},
        {"Acme (2nd ed.), 12", {"Acme (2nd ed.) @ 12"}},
        {"Acme, 12 (note)", {"Acme @ 12 (note)"}},
        {"Smith,John,12", {"Smith|John @ 12"}},
        {"No locator here", {"No locator here @ !!!no locator!!!"}},
        {"\n", {" @ !!!no locator!!!"}},
        {"Smith{,} John, 4", {"Smith, John @ 4"}},
        {"Smith{comma} John, 4", {"Smith, John @ 4"}},
        {"a {b} ~c~ d, 3", {"a /y1b/y0 /y2c/y0 d @ 3"}},
        {"^a ^b^, 3", {"/i1a /i0b^ @ 3"}},
        {"Smith, 123-5", {"Smith @ 123-125"}},
        {"Smith, 12;", {"Smith @ 12"}},
        {"Smith{.}, ^see^ Jones", {"Smith @ see Jones"}},
        {"Jones, ^See also^ Smith{,} John", {"Jones @ see also Smith, John"}},
        {"Jones, ^SEE^ Smith", {"Jones @ /i1SEE/i0 Smith"}},
        {"Caf\xE9 \x96 \x80, 2", {"Café – € @ 2"}},
    };
    for (const auto& c : cases) {
        const auto read = ReadMacrex(c.line);
        EXPECT_EQ(read.records, c.records) << c.line.toStdString();
        EXPECT_TRUE(read.errors.isEmpty()) << c.line.toStdString();
    }
}

// Lines end at CR LF, LF or a lone CR.
TEST(MacrexReader, LinesEndAtAnyLineEnd) {
    const auto read = ReadMacrex("A, 1\r\nB, 2\nC, 3\rD, 4\r\n");
    EXPECT_EQ(read.records, (QStringList{"A @ 1", "B @ 2", "C @ 3", "D @ 4"}));
}

// A line beginning with "*" or "?" ends the records once a line beginning with a letter after
// "a" was read.
TEST(MacrexReader, AnEndLineStopsOnlyAfterTheRecordsBegan) {
    const struct {
        QByteArray file;
        QStringList records;
    } cases[] = {
        {"Smith, 12\n*END\nJones, 3\n", {"Smith @ 12"}},
        {"Smith, 12\n?\nJones, 3\n", {"Smith @ 12"}},
        {"*END\nSmith, 12\n", {"*END @ !!!no locator!!!", "Smith @ 12"}},
        {"Apple, 1\nant, 2\n*END\n", {"Apple @ 1", "ant @ 2", "*END @ !!!no locator!!!"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadMacrex(c.file).records, c.records) << c.file.toStdString();
}

TEST(MacrexReader, TheHandWrittenFilesAreReadWhole) {
    const struct {
        const char* file;
        QStringList records;
        QStringList errors;
    } cases[] = {
        {"macrex/backup.mbk",
         {"/b1Bold/b0 and /i1italic/i0|Subheading @ 15-17",
          "/b1Bold/b0 and /i1italic/i0|Subheading @ 12", "/y1ignored/y0 /y2hidden/y0 text @ 3",
          "Café – naïve € @ 4", "Smith, John @ see also Jones, Mary", "Chapter 5 @ 123-125",
          "Owls @ see Birds", "Acme (2nd ed.) @ 12 (note)", "Long @ " + QString(255, u'7'),
          "L0|L1|L2|L3|L4|L5|L6|L7 @ 9", "No locator here @ !!!no locator!!!",
          " @ !!!no locator!!!"},
         {"000008 [LOCATOR TOO LONG]"}},
        {"macrex/backup-lf-bom.mbk", {"/b1Bold/b0 @ 1", "Owls @ see Birds"}, {}},
    };
    for (const auto& c : cases) {
        const auto read = tests::ReadFixture<ImportExport_Macrex>(QString::fromLatin1(c.file));
        EXPECT_EQ(read.records, c.records) << c.file;
        EXPECT_EQ(read.errors, c.errors) << c.file;
        EXPECT_FALSE(read.reader.ImportFailed()) << c.file;
    }
    const auto broken =
        tests::ReadFixture<ImportExport_Macrex>(QStringLiteral("macrex/broken.mbk"));
    EXPECT_FALSE(broken.reader.ImportFailed());
    EXPECT_FALSE(broken.records.isEmpty());
}

TEST(MacrexReader, LongLocatorsAreCutAndReported) {
    const QString locator(300, u'7');
    const auto read = ReadMacrex("A, 1\nB, " + locator.toLatin1() + "\n");
    EXPECT_EQ(read.records, (QStringList{"A @ 1", "B @ " + locator.left(255)}));
    EXPECT_EQ(read.errors, QStringList{"Line: 000002 [LOCATOR TOO LONG] Locator exceeded 255 "
                                       "characters. Excess characters were truncated: " +
                                       locator});
    EXPECT_TRUE(read.reader.ErrorsOccurred());
    EXPECT_FALSE(read.reader.ImportFailed());
}

TEST(MacrexReader, CancelStopsBeforeTheNextLine) {
    const auto read = ReadMacrex("A, 1\nB, 2\nC, 3\n", 2);
    EXPECT_EQ(read.records, QStringList{"A @ 1"});
}

TEST(MacrexReader, AFileThatCannotBeOpenedAddsNothing) {
    tests::TempHome home;
    const struct {
        QString path;
        const char* failure;
    } cases[] = {
        {home.File(QStringLiteral("missing.mbk")), "Error#: 53 Error Description: File not found"},
        {home.Path(), "Error#: 75 Error Description: Path/File access error"},
    };
    for (const auto& c : cases) {
        RecordingRun run;
        MemoryContext memory;
        ImportExport_Macrex reader;
        reader.Import(run, memory.context, c.path);
        EXPECT_TRUE(reader.ImportFailed());
        EXPECT_TRUE(memory.records.isEmpty());
        EXPECT_EQ(run.ErrorLines(),
                  QStringList{"Line: 000000 [UNEXPECTED ERROR] " + QString::fromLatin1(c.failure)});
    }
}

// The locator part as the format defines it: each candidate separator tested by scanning the
// whole rest of the line.
qsizetype LocatorStartByDefinition(const QString& line) {
    const auto holds = [&](qsizetype from) {
        const QStringView rest = QStringView(line).sliced(from);
        if (rest.startsWith(u"^see^", Qt::CaseInsensitive) ||
            rest.startsWith(u"^see also^", Qt::CaseInsensitive))
            return true;
        bool seen = false;
        QChar closer;
        for (QChar c : rest) {
            if (!closer.isNull()) {
                if (c == closer) closer = QChar();
                continue;
            }
            if (c == u'{') {
                closer = u'}';
            } else if (c == u'(' && seen) {
                closer = u')';
            } else if (QStringLiteral("0123456789-\\^., ").contains(c)) {
                seen = true;
            } else {
                return false;
            }
        }
        return true;
    };
    const qsizetype lastSpace = line.lastIndexOf(u' ');
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] == u' ' && holds(i + 1)) return i;
    for (qsizetype i = lastSpace + 1; i < line.size(); ++i)
        if (line[i] == u',' && holds(i + 1)) return i;
    return -1;
}

TEST(MacrexReader, FindsTheLocatorStartTheFormatDefines) {
    QRandomGenerator random(45);
    const QString alphabet = QStringLiteral("a1 ,{}()^-\\.xS");
    for (int round = 0; round < 20000; ++round) {
        QString line;
        const int length = random.bounded(14);
        for (int i = 0; i < length; ++i)
            line += alphabet[random.bounded(int(alphabet.size()))];
        if (random.bounded(8) == 0) line.insert(random.bounded(int(line.size()) + 1), u" ^see^");
        ASSERT_EQ(ImportExport_Macrex::FindLocatorStart(line), LocatorStartByDefinition(line))
            << line.toStdString();
    }
}

TEST(MacrexWriter, RecordsBecomeMacrexText) {
    const struct {
        QString heading;
        QString locator;
        QString writtenHeading;
        QString writtenLocator;
    } cases[] = {
        {"1984", "12", "1984~!~", "12"},
        {"Chapter 5", "5-7", "Chapter 5~!~", "5-7"},
        {"Ends in space ", "1", "Ends in space ~!~", "1"},
        {"Smith, John", "see also Smith, John", "Smith{,} John", "^see also^ Smith{,} John"},
        {"/b1Bold/b0 /i1it/i0 /u1und/u0", "See Jones", "\\Bold\\ ^it^ ^und^", "^see^ Jones"},
        {"/y1a/y0 /y2b/y0", "/p1x/p0", "{a} ~b~", "/p1x/p0"},
        {"/y1open", "x/y0", "{open", "x/y0"},
    };
    for (const auto& c : cases) {
        QStringList levels{c.heading};
        QString locator = c.locator;
        ImportExport_Macrex::RecordToMacrex(levels, locator);
        EXPECT_EQ(levels.first(), c.writtenHeading) << c.heading.toStdString();
        EXPECT_EQ(locator, c.writtenLocator) << c.locator.toStdString();
    }
}

class MacrexExport : public tests::ExchangeIndex {};

TEST_F(MacrexExport, WritesRangesInFullUpToTheFirstEmptySubheading) {
    Add({{"Main|a||c", "123-5"}, {"Birds|Wrens|Nests|Eggs|Shells", "4"}});
    context.SubheadingLevels = 3;
    QString error;
    ASSERT_TRUE(ExportAsMacrex(context, home.File(QStringLiteral("out.mbk")), error))
        << error.toStdString();
    QStringList lines = QString::fromLatin1(Written(QStringLiteral("out.mbk"))).split("\r\n");
    EXPECT_EQ(lines.takeLast(), QString());
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"Birds, Wrens, Nests, Eggs, 4", "Main, a, 123-125"}));
    EXPECT_FALSE(locators->ExpandRanges());
}

// The locator takes the translations marked for the page field, as the headings take those for
// entry fields.
TEST_F(MacrexExport, AppliesTheTranslationsOfEachField) {
    Add({{"Tea|T1", "T1"}});
    context.Translate = [](const QString& text, bool page) {
        return QString(text).replace(QStringLiteral("T1"), page ? "page" : "entry");
    };
    QString error;
    ASSERT_TRUE(ExportAsMacrex(context, home.File(QStringLiteral("t.mbk")), error));
    EXPECT_EQ(Written(QStringLiteral("t.mbk")), "Tea, entry, page\r\n");
}

TEST_F(MacrexExport, AnEmptyViewLeavesAnEmptyFileAfterTheNotice) {
    ExpectEmptyExport(ExportAsMacrex, QStringLiteral("empty.mbk"));
}

// The reader commits nothing of its own: the run's one transaction decides, so records read
// before a failure go when the run rolls back.
TEST_F(MacrexExport, TheReaderLeavesTheTransactionToTheRun) {
    QByteArray file;
    for (int i = 1; i <= 250; ++i)
        file += "Entry, " + QByteArray::number(i) + "\r\n";
    platform::db::DBEngine::BeginTrans();
    RecordingRun run;
    ImportExport_Macrex reader;
    reader.ImportBytes(run, context, file);
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 1);
    EXPECT_EQ(Stored().size(), 250);
    platform::db::DBEngine::Rollback();
    EXPECT_TRUE(Stored().isEmpty());
}

// Export, then import: the same records, for what the format holds (underline would come back as
// italic, an abbreviated range in full, a roman page as a heading).
TEST_F(MacrexExport, ExportThenImportGivesTheSameRecords) {
    Add({{"/b1Bold/b0 and /i1italic/i0|Sub", "12"},
         {"Smith, John|1984", "15-17"},
         {"/y1ignored/y0 x /y2hidden/y0|Chapter 5", "7"},
         {"Owls", "see also Birds, wild"},
         {"Wrens", "see Birds"},
         {"Café – €|a|b", "9"},
         {"H/p1 2/p0O", "3"}});
    context.SubheadingLevels = 3;
    ExpectRoundTrip<ImportExport_Macrex>(ExportAsMacrex, QStringLiteral("round.mbk"));
}

} // namespace
