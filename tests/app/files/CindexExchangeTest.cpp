#include "app/files/ImportExport_Cindex.h"
#include "tests/app/files/BackupExchangeFixture.h"
#include "tests/support/WordProcessor.h"

#include <QProcess>
#include <QStandardPaths>

using namespace TarnIndex;
using tests::MemoryContext;
using tests::RecordingRun;

namespace {

tests::ReaderOutcome<ImportExport_Cindex> ReadCindex(const QByteArray& bytes,
                                                     int subheadingLevels = 3, int cancelAt = 0) {
    return tests::ReadBytes<ImportExport_Cindex>(bytes, subheadingLevels, cancelAt);
}

// Each line gives its records, the last locator first.
TEST(CindexReader, LinesBecomeRecords) {
    const struct {
        QByteArray line;
        QStringList records;
    } cases[] = {
        {"Smith, John\t12, 15-17", {"Smith, John @ 15-17", "Smith, John @ 12"}},
        {"Birds\tWrens\t4", {"Birds|Wrens @ 4"}},
        {"Smith\tsee Smith, John", {"Smith @ see Smith, John"}},
        {"Smith\tsee Smith, 12", {"Smith @ 12", "Smith @ see Smith"}},
        {"A\tsee also Adams; Brown", {"A @ see also Brown", "A @ see also Adams"}},
        {"A\tSee Adams; Brown, 4", {"A @ see Brown", "A @ 4", "A @ See Adams"}},
        {"No tab", {"No tab @ Error! No page number"}},
        {"Ends\t", {"Ends @ Error! No page number"}},
        {"Space\t ", {"Space @ !!!No Locator!!!"}},
        {"~Tilde\t1", {":Tilde @ 1"}},
        {"\\~Tilde\t1", {"~Tilde @ 1"}},
        {"\\bBold\\B \\{x\\} {hidden} <ignored>\t1",
         {"/b1Bold/b0 {x} /y2hidden/y0 /y1ignored/y0 @ 1"}},
        {"a { b } {c\t1", {"a /y2 b /y0 {c @ 1"}},
        {"{a{b}c}\t1", {"/y2a/y2b/y0c/y0 @ 1"}},
        {"\\i\\I\\l\\L\\d\\D\\u\\U\\a\\A\\x\t1", {"/i1/i0/u1/u0/s1/s0/p1/p0/k1/k0\\x @ 1"}},
        {"\\<\\>\\\\ \\\\{a}\t1", {"<>\\ \\/y2a/y0 @ 1"}},
        {"A\t12\x13junk, 14", {"A @ 12"}},
        {"[[tilde]] [[backslash]]\t1", {"[[tilde]] [[backslash]] @ 1"}},
        {"A\t,12,,,13,", {"A @ 13", "A @ 12"}},
        {"  Padded  \t  12 ", {"Padded @ 12"}},
        {"\x82\xE1\xFF\xF9\x9C\xF8\xED\xC4\t1", {"éß\u00A0•£°φ─ @ 1"}},
    };
    for (const auto& c : cases) {
        const auto read = ReadCindex(c.line);
        EXPECT_EQ(read.records, c.records) << c.line.toStdString();
        EXPECT_TRUE(read.errors.isEmpty()) << c.line.toStdString();
    }
}

// Lines end at CR LF, LF or a lone CR; empty lines add nothing but are counted.
TEST(CindexReader, LinesEndAtAnyLineEnd) {
    RecordingRun run;
    MemoryContext memory;
    ImportExport_Cindex reader;
    const QByteArray locator300(300, '7');
    reader.ImportBytes(run, memory.context, "A\t1\r\nB\t2\n\nC\t3\rD\t" + locator300 + "\r\n");
    EXPECT_EQ(memory.records,
              (QStringList{"A @ 1", "B @ 2", "C @ 3", "D @ " + QString(255, u'7')}));
    EXPECT_EQ(run.ErrorLines(), QStringList{"Line: 000005 [LOCATOR TOO LONG] Locator exceeded 255 "
                                            "characters. Excess characters were truncated: " +
                                            QString(300, u'7')});
    EXPECT_EQ(run.progressMax, 5);
    EXPECT_EQ(run.progressValue, 5);
    EXPECT_TRUE(reader.ErrorsOccurred());
    EXPECT_FALSE(reader.ImportFailed());
}

TEST(CindexReader, TheHandWrittenFilesAreReadWhole) {
    const QString longLocator = u'p' + QString(254, u'1');
    const struct {
        const char* file;
        QStringList records;
        QStringList errors;
    } cases[] = {
        {"cindex/backup.dat",
         {"/b1Bold/b0 /i1italic/i0 /u1under/u0 H/s12/s0O x/p12/p0 /k1Small/k0|Subheading @ 15-17",
          "/b1Bold/b0 /i1italic/i0 /u1under/u0 H/s12/s0O x/p12/p0 /k1Small/k0|Subheading @ 12",
          "/y2hidden/y0 /y1ignored/y0 {x} <y> \\ ~ @ 3", "Café Straße £5 • ── a\u00A0b @ 4",
          "Birds @ see also Wrens", "Birds @ see also Owls", "Smith, John @ see Smith, J.",
          "Owls @ 12", "Owls @ see Birds", "Long @ " + longLocator, "L0|L1|L2|L3|L4|L5|L6 @ 9",
          "No locator line @ Error! No page number", ":Colon @ 5"},
         {"000007 [LOCATOR TOO LONG]", "000008 [TOO MANY SUBHEADINGS]"}},
        {"cindex/backup-lf-bom.dat",
         {"Birds @ see also Wrens", "Birds @ see also Owls", "/b1A/b0 @ 1"},
         {}},
    };
    for (const auto& c : cases) {
        const auto read = tests::ReadFixture<ImportExport_Cindex>(QString::fromLatin1(c.file));
        EXPECT_EQ(read.records, c.records) << c.file;
        EXPECT_EQ(read.errors, c.errors) << c.file;
        EXPECT_FALSE(read.reader.ImportFailed()) << c.file;
    }
    const auto broken =
        tests::ReadFixture<ImportExport_Cindex>(QStringLiteral("cindex/broken.dat"));
    EXPECT_FALSE(broken.reader.ImportFailed());
    EXPECT_FALSE(broken.records.isEmpty());
}

TEST(CindexReader, SubheadingsBeyondSixAreCutAndReported) {
    const QByteArray line = "M\t1\t2\t3\t4\t5\t6\t7\t9";
    const auto read = ReadCindex("A\tB\t4\n" + line + "\n");
    EXPECT_EQ(read.records, (QStringList{"A|B @ 4", "M|1|2|3|4|5|6 @ 9"}));
    EXPECT_EQ(read.errors,
              QStringList{"Line: 000002 [TOO MANY SUBHEADINGS] [" + QString::fromLatin1(line) +
                          "] contains more than 6 subheading levels. Headings beyond the 6th "
                          "level did not import."});
    EXPECT_TRUE(read.reader.MaxSubsExceeded());
    EXPECT_FALSE(read.reader.ErrorsOccurred());
    EXPECT_EQ(read.reader.HighestImportedSubheadingLevel(), 6);
}

TEST(CindexReader, HighestSubheadingLevelStartsAtTheIndexAndRises) {
    const struct {
        int indexLevels;
        QByteArray file;
        int highest;
    } cases[] = {
        {2, "A\t1\n", 2},
        {1, "A\tB\tC\tD\t1\nA\tB\t2\n", 3},
        {0, "", 0},
    };
    for (const auto& c : cases) {
        const auto read = ReadCindex(c.file, c.indexLevels);
        EXPECT_EQ(read.reader.HighestImportedSubheadingLevel(), c.highest) << c.file.toStdString();
        EXPECT_FALSE(read.reader.MaxSubsExceeded());
    }
}

TEST(CindexReader, CancelStopsBeforeTheNextLine) {
    const auto read = ReadCindex("A\t1\nB\t2\nC\t3\n", 3, 2);
    EXPECT_EQ(read.records, QStringList{"A @ 1"});
    EXPECT_FALSE(read.reader.ImportFailed());
}

TEST(CindexReader, AFileThatCannotBeReadAddsNothing) {
    tests::TempHome home;
    const struct {
        QString path;
        const char* failure;
    } cases[] = {
        {home.File(QStringLiteral("missing.dat")), "ErrNo: 53; Msg: File not found"},
        {home.Path(), "ErrNo: 75; Msg: Path/File access error"},
    };
    for (const auto& c : cases) {
        RecordingRun run;
        MemoryContext memory;
        ImportExport_Cindex reader;
        reader.Import(run, memory.context, c.path);
        EXPECT_TRUE(reader.ImportFailed());
        EXPECT_TRUE(memory.records.isEmpty());
        EXPECT_EQ(run.ErrorLines(),
                  (QStringList{"Line: 000000 [READ ERROR] Error reading line:  " +
                                   QString::fromLatin1(c.failure),
                               "Line: 000000 [READ ERROR] Could not open the file: " + c.path +
                                   ". The import failed."}));
    }
}

TEST(CindexWriter, RecordsBecomeCindexText) {
    const struct {
        QString text;
        QString written;
    } cases[] = {
        {"/b1/i1word/i0/b0", "\\b\\iword\\I\\B"},
        {"/u1u/u0 /s1s/s0 /p1p/p0", "\\lu\\L \\ds\\D \\up\\U"},
        {"/c1Acme/c0", "\\aAcme\\A"},
        {"/k1struck/k0", "struck"},
        {"/y1ignored/y0 /y2hidden/y0 /y3note/y0", "<ignored> {hidden} note"},
        {"~/b1x", "\\~\\bx\\B"},
        {"a{b}<c>\\d", "a\\{b\\}\\<c\\>\\\\d"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        QStringList fields{ImportExport_Cindex::HoldEscapable(c.text)};
        QString locator = ImportExport_Cindex::HoldEscapable(c.text);
        ImportExport_Cindex::TarnToCindex(fields, locator);
        EXPECT_EQ(fields.first(), c.written) << c.text.toStdString();
        EXPECT_EQ(locator, c.written) << c.text.toStdString();
    }
}

// Code page 437 both ways, with the bullet and "ø" as CINDEX shows them.
TEST(CindexWriter, CharactersAreWrittenInCodePage437) {
    EXPECT_EQ(ImportExport_Cindex::EncodeLine(QStringLiteral("éüß•ø\u00A0£°─")),
              QByteArray("\x82\x81\xE1\xF9\xED\xFF\x9C\xF8\xC4"));
    EXPECT_EQ(ImportExport_Cindex::EncodeLine(QStringLiteral("€")), QByteArray("?"));
}

class CindexExport : public tests::ExchangeIndex {};

TEST_F(CindexExport, WritesEachRecordUpToItsFirstEmptySubheadingAndKeepsTheViewsRecord) {
    const std::vector<qint32> numbers =
        Add({{"Main|a||c", "12"}, {"Birds|Wrens|Nests|Eggs|Shells", "4"}, {"Owls", "see Birds"}});
    context.SubheadingLevels = 3;
    Grid().Requery();
    ASSERT_TRUE(Grid().FindRecord(numbers[1]));
    QString error;
    ASSERT_TRUE(ExportAsCindex(context, home.File(QStringLiteral("out.dat")), error))
        << error.toStdString();
    QStringList lines = QString::fromLatin1(Written(QStringLiteral("out.dat"))).split("\r\n");
    EXPECT_EQ(lines.takeLast(), QString());
    lines.sort();
    EXPECT_EQ(lines,
              (QStringList{"Birds\tWrens\tNests\tEggs\t4", "Main\ta\t12", "Owls\tsee Birds"}));
    EXPECT_EQ(Grid().Record(), numbers[1]) << "the view is back on its record";
}

TEST_F(CindexExport, AppliesTheTranslationsOfEachField) {
    Add({{"Tea|T1", "T1"}});
    context.Translate = [](const QString& text, bool page) {
        return QString(text).replace(QStringLiteral("T1"), page ? "page" : "entry");
    };
    QString error;
    ASSERT_TRUE(ExportAsCindex(context, home.File(QStringLiteral("t.dat")), error));
    EXPECT_EQ(Written(QStringLiteral("t.dat")), "Tea\tentry\tpage\r\n");
}

TEST_F(CindexExport, AnEmptyViewLeavesAnEmptyFileAfterTheNotice) {
    ExpectEmptyExport(ExportAsCindex, QStringLiteral("empty.dat"));
}

TEST_F(CindexExport, AFileThatCannotBeWrittenNamesThePath) {
    Add({{"A", "1"}});
    const QString path = home.File(QStringLiteral("no folder/out.dat"));
    QString error;
    EXPECT_FALSE(ExportAsCindex(context, path, error));
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
}

// Export, then import: the same records, but for the losses of the format (small capitals come
// back as strikethrough, other colours and fonts as plain text).
TEST_F(CindexExport, ExportThenImportGivesTheSameRecords) {
    Add({{"/b1Bold/b0 and /i1italic/i0|/u1under/u0", "12"},
         {"Brackets {x} <y> \\ ~|/y1ignored/y0 /y2hidden/y0", "15-17"},
         {"Café Straße|£5 at 30° • x", "iv"},
         {"H/p1 2/p0O /s1x/s0", "see Water"},
         {"Owls", "see also Birds, wild"},
         {"Six|1|2|3|4|5|6", "9"}});
    context.SubheadingLevels = 6;
    ExpectRoundTrip<ImportExport_Cindex>(ExportAsCindex, QStringLiteral("round.dat"));
}

// An independent reader of code page 437 reads the writer's bytes as the text that was exported.
TEST_F(CindexExport, IconvReadsTheFileAsTheSameText) {
    const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
    if (iconv.isEmpty()) {
        if (tests::ExternalChecksMaySkip()) GTEST_SKIP() << "iconv is not installed";
        FAIL() << "iconv (libc-bin) is needed to check the code page 437 bytes";
    }
    const QString text = QStringLiteral("Çüéâäàåçêëèïîì ÄÅÉæÆôöòûùÿÖÜ¢£¥ƒáíóúñÑªº¿¬½¼¡«» "
                                        "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀ "
                                        "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°·√ⁿ²■\u00A0x");
    Add({{text.toUtf8().constData(), "1"}});
    QString error;
    const QString path = home.File(QStringLiteral("oracle.dat"));
    ASSERT_TRUE(ExportAsCindex(context, path, error)) << error.toStdString();
    QProcess process;
    process.start(iconv, {QStringLiteral("-f"), QStringLiteral("CP437"), QStringLiteral("-t"),
                          QStringLiteral("UTF-8"), path});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), text + "\t1\r\n");
}

} // namespace
