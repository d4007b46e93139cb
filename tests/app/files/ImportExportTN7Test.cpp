#include "app/aids/Translations.h"
#include "app/files/ImportExport_Cindex.h"
#include "app/files/ImportExport_Macrex.h"
#include "app/files/ImportExport_TN7.h"
#include "app/files/ImportExport_Text.h"
#include "core/format/iLocatorInfo.h"
#include "platform/runtime/Error.h"
#include "tests/app/files/RecordingRun.h"
#include "tests/app/undo/UndoFixture.h"
#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <vector>

using namespace TarnIndex;

namespace {

using StandInRun = tests::RecordingRun;

// A context whose records are collected as "entry|page" with "/" for TAB.
struct Collected {
    ExchangeContext context;
    QStringList records;
    Collected() {
        context.AddRecord = [this](const QString& Entry, const QString& Page) {
            records << QString(Entry).replace(u'\t', u'/') + u'|' + Page;
            return qint32(records.size());
        };
    }
};

QStringList Read(const QByteArray& bytes, StandInRun& run) {
    Collected out;
    ImportExport_TN7 reader;
    reader.ImportBytes(run, out.context, bytes);
    EXPECT_FALSE(reader.ErrorsOccurred());
    EXPECT_FALSE(reader.ImportFailed());
    return out.records;
}

QStringList Read(const QByteArray& bytes) {
    StandInRun run;
    return Read(bytes, run);
}

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(TARN_TEST_DATA "/tn7/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The header is dropped unread; every other non-empty line is one record, its last field the
// locator, its fields trimmed of spaces and its trailing empty levels dropped.
TEST(OwnTextReader, LinesBecomeRecords) {
    const struct {
        QByteArray bytes;
        QStringList records;
    } cases[] = {
        {"Main\tSub1\tSub2\tSub3\tPage\r\n A \tB\t\t12 \r\n", {"A/B/|12"}},
        {"Main\tPage\r\n", {}},
        {"", {}},
        // The first line is always the header, even when it is a record.
        {"Apples\t1\r\nBees\t2\r\n", {"Bees/|2"}},
        {"Main\tPage\nApples\t1\n\nBees\t2", {"Apples/|1", "Bees/|2"}},
        {"Main\tPage\rApples\t1\r\r\nBees\t2\r", {"Apples/|1", "Bees/|2"}},
        {"\xEF\xBB\xBFMain\tPage\r\nApples\t1\r\n", {"Apples/|1"}},
        // No locator, no heading, tabs in the text only.
        {"h\r\nApples\t\r\n\t7\r\n\t\t\t\r\n", {"Apples/|", "/|7", "/|"}},
        // Not UTF-8: Windows-1252, as the Windows version wrote it.
        {"h\r\nCaf\xE9\t5\r\n", {"Caf\u00E9/|5"}},
        {"h\r\nCaf\xC3\xA9\t5\r\n", {"Caf\u00E9/|5"}},
        // Codes are kept as they stand; no translation.
        {"h\r\n/b1Owls/b0\t/i1see/i0 Birds\r\n", {"/b1Owls/b0/|/i1see/i0 Birds"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.bytes), c.records) << c.bytes.toStdString();
}

// The gauge runs over every line, the header included; Cancel, tested before each line, stops
// before the next record and keeps those read.
TEST(OwnTextReader, ProgressAndCancel) {
    const QByteArray bytes = "Main\tPage\r\nA\t1\r\n\r\nB\t2\r\nC\t3\r\n";
    StandInRun whole;
    EXPECT_EQ(Read(bytes, whole).size(), 3);
    EXPECT_EQ(whole.progressMax, 5);
    EXPECT_EQ(whole.progressValue, 4);

    StandInRun canceled;
    canceled.cancelFromPoll = 3;
    EXPECT_EQ(Read(bytes, canceled), (QStringList{"A/|1"}));
    EXPECT_EQ(canceled.progressValue, 2);
}

// The fixtures: LF and CR LF alike, a byte-order mark, every code, eight levels, a locator of
// 300 characters (which the reader passes on whole).
TEST(OwnTextReader, FixturesReadTheSameWhateverTheirLineEnds) {
    const QStringList crlf = Read(Fixture("Birds.txttarn7"));
    EXPECT_EQ(crlf, Read(Fixture("BirdsLF.txttarn7")));
    ASSERT_EQ(crlf.size(), 7);
    EXPECT_EQ(crlf[0], QStringLiteral("/b1Birds/b0//i1of prey/i0/|12"));
    EXPECT_EQ(crlf[3], QStringLiteral("Colours//y7blue/y0 text//t1\u03B1\u03B2/t0 Greek/|see "
                                      "/i1Birds/i0"));
    EXPECT_EQ(crlf[5], QStringLiteral("One/Two/Three/Four/Five/Six/Seven/Eight/|100"));
    EXPECT_EQ(Read(Fixture("LongLocator.txttarn7")).value(1).section(u'|', 1).size(), 300);
    EXPECT_EQ(Read(Fixture("Windows1252.txttarn7")), (QStringList{"Caf\u00E9 cr\u00E8me/|5"}));
}

// A line without a TAB has no heading: the reading stops there with an error naming the line;
// what to keep is the run's decision.
TEST(OwnTextReader, ALineWithoutATabStopsTheReadingNamingTheLine) {
    Collected out;
    StandInRun run;
    ImportExport_TN7 reader;
    try {
        reader.ImportBytes(run, out.context, Fixture("NoTab.txttarn7"));
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Line 4 ")))
            << e.Description().toStdString();
    }
    EXPECT_EQ(out.records, (QStringList{"Apples/|1", "Bees/|2"}));

    // A record the index refuses names its line too.
    out.context.AddRecord = [](const QString&, const QString&) -> qint32 {
        platform::Raise(3022, QStringLiteral("DAO"), QStringLiteral("Disk full"));
    };
    try {
        reader.ImportBytes(run, out.context, "h\r\n\r\nA\t1\r\n");
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Description(), QStringLiteral("Line 3: Disk full"));
        EXPECT_EQ(e.Number(), 3022);
    }
}

// A file that cannot be read fails the import with a line for the error file.
TEST(OwnTextReader, AFileThatCannotBeReadFails) {
    Collected out;
    StandInRun run;
    ImportExport_TN7 reader;
    reader.Import(run, out.context, QStringLiteral("/nonexistent/Birds.txttarn7"));
    EXPECT_TRUE(reader.ImportFailed());
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors[0].line, 0);
    EXPECT_EQ(run.errors[0].field, QStringLiteral("READ ERROR"));
    EXPECT_TRUE(run.errors[0].message.startsWith(QStringLiteral("/nonexistent/Birds.txttarn7")));
}

// The writer over an open index's "Grid" view, and the reader into the index.
class OwnTextInAnIndex : public tests::UndoFixture {
protected:
    ExchangeContext Context(int levels) {
        return MakeExchangeContext(Grid(), undo(), levels, locatorSettings);
    }
    QByteArray Export(ExchangeContext& context) {
        const QString file = home.File(QStringLiteral("Out.txttarn7"));
        QString error;
        EXPECT_TRUE(ExportAsTN7Text(context, file, error)) << error.toStdString();
        return tests::FileBytes(file);
    }
    Galley::iLocatorInfo locatorSettings;
};

// Exactly N + 1 heading fields and the locator: missing levels empty, deeper ones not written;
// an empty view gives the header alone.
TEST_F(OwnTextInAnIndex, WritesTheHeaderAndOneLinePerRecord) {
    ExchangeContext none = Context(3);
    EXPECT_EQ(Export(none), QByteArray("Main\tSub1\tSub2\tSub3\tPage\r\n"));

    Add({{"A|B", "12"}, {"One|Two|Three|Four|Five", "7"}, {"Caf\u00E9", "see Owls"}});
    const struct {
        int levels;
        QByteArray bytes;
    } cases[] = {
        {3, "Main\tSub1\tSub2\tSub3\tPage\r\nA\tB\t\t\t12\r\nOne\tTwo\tThree\tFour\t7\r\n"
            "Caf\xC3\xA9\t\t\t\tsee Owls\r\n"},
        {0, "Main\tPage\r\nA\t12\r\nOne\t7\r\nCaf\xC3\xA9\tsee Owls\r\n"},
    };
    for (const auto& c : cases) {
        ExchangeContext context = Context(c.levels);
        EXPECT_EQ(Export(context), c.bytes) << c.levels;
    }
}

// Translations for entry fields apply to the headings and the locator alike; the range
// separator is "-" on the context's copy and the index's own stays.
TEST_F(OwnTextInAnIndex, TranslatesAndLeavesTheIndexSettingsAlone) {
    Add({{"Ca[e']", "4[n]6"}});
    locatorSettings.SetRangeSeparator(QStringLiteral("\u2013"));
    Translations table;
    ASSERT_TRUE(table.Initialize(path));
    table.AddNew(QStringLiteral("[e']"), QStringLiteral("\u00E9"), true, false, false);
    table.AddNew(QStringLiteral("[n]"), QStringLiteral("-"), false, true, false);
    ExchangeContext context = Context(0);
    context.TranslationTable = &table;
    context.Translate = [&table](const QString& Text, bool IsPageField) {
        return table.HandleTranslations(Text, false, IsPageField, false);
    };
    EXPECT_EQ(Export(context), QByteArray("Main\tPage\r\nCa\xC3\xA9\t4[n]6\r\n"));
    EXPECT_EQ(context.LocatorSettings->RangeSeparator(), QStringLiteral("-"));
    EXPECT_EQ(locatorSettings.RangeSeparator(), QStringLiteral("\u2013"));
}

// A target that cannot be written fails with its path; what was there stays.
TEST_F(OwnTextInAnIndex, AFailedWriteLeavesTheTargetAndSaysWhy) {
    Add({{"A", "1"}});
    ExchangeContext context = Context(0);
    const QString folder = home.File(QStringLiteral("Target.txttarn7"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QString error;
    EXPECT_FALSE(ExportAsTN7Text(context, folder, error));
    EXPECT_TRUE(error.startsWith(folder + QStringLiteral(": "))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    const QString missing = home.File(QStringLiteral("none/Out.txttarn7"));
    EXPECT_FALSE(ExportAsTN7Text(context, missing, error));
    EXPECT_TRUE(error.startsWith(missing)) << error.toStdString();
}

// Export then import gives back every record in the view's order, its headings trimmed and
// without trailing empty levels, its locator, its codes.
TEST_F(OwnTextInAnIndex, RoundTripGivesBackTheRecords) {
    Add({{"/b1Birds/b0|/i1of prey/i0", "12"},
         {"One|Two|Three|Four|Five|Six|Seven|Eight", "100"},
         {"Caf\u00E9 \u03B1", "see also Owls"},
         {"Long", QString(255, u'9').toUtf8().constData()}});
    ExchangeContext out = Context(7);
    const QByteArray bytes = Export(out);
    QStringList before;
    for (Grid().MoveFirst(); !Grid().EOF_(); Grid().MoveNext())
        before << Grid().Entry() + u'|' + Grid().Page();

    Collected in;
    StandInRun run;
    ImportExport_TN7 reader;
    reader.ImportBytes(run, in.context, bytes);
    for (QString& record : before)
        record.replace(u'\t', u'/');
    EXPECT_EQ(in.records, before);
}

// Damaged copies of each format's fixtures read into an index as the import run reads them:
// each either adds its records as one undo step that one Undo removes, or fails (reporting it,
// naming a line when it raises) and leaves the index and its undo history as they were.
TEST_F(OwnTextInAnIndex, DamagedFilesImportWholeOrNotAtAll) {
    Add({{"Owls", "1"}});
    const QStringList before = State();
    const QString beforeUndo = undo().NextUndoActionDescription();
    const auto file = [](const char* path) {
        QFile f(QStringLiteral(TARN_TEST_DATA "/") + QLatin1String(path));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
        return f.readAll();
    };
    DelimitedImportSettings mapping;
    mapping.Delimiter = QStringLiteral(",");
    mapping.Quoted = true;
    mapping.FieldListIndex[0] = 1;
    mapping.FieldListIndex[1] = 2;
    mapping.PageListIndex = 3;
    using Read = std::function<bool(ImportRun&, ExchangeContext&, const QByteArray&)>;
    const struct {
        const char* format;
        std::vector<QByteArray> fixtures;
        Read read;
    } formats[] = {
        {"own text",
         {file("tn7/Birds.txttarn7"), file("tn7/BirdsLF.txttarn7"),
          file("tn7/Windows1252.txttarn7")},
         [](ImportRun& run, ExchangeContext& context, const QByteArray& bytes) {
             ImportExport_TN7 reader;
             reader.ImportBytes(run, context, bytes);
             return !reader.ImportFailed();
         }},
        {"delimited text",
         {file("delimited/mapped.csv"), file("delimited/earlier.txt"),
          file("delimited/broken.csv")},
         [&mapping](ImportRun& run, ExchangeContext& context, const QByteArray& bytes) {
             ImportExport_Text reader;
             qint16 levels = 0;
             reader.ImportBytes(run, context, bytes, mapping, levels);
             return !reader.ImportFailed();
         }},
        {"CINDEX",
         {file("cindex/backup.dat"), file("cindex/backup-lf-bom.dat"), file("cindex/broken.dat")},
         [](ImportRun& run, ExchangeContext& context, const QByteArray& bytes) {
             ImportExport_Cindex reader;
             reader.ImportBytes(run, context, bytes);
             return !reader.ImportFailed();
         }},
        {"MACREX",
         {file("macrex/backup.mbk"), file("macrex/backup-lf-bom.mbk"), file("macrex/broken.mbk")},
         [](ImportRun& run, ExchangeContext& context, const QByteArray& bytes) {
             ImportExport_Macrex reader;
             reader.ImportBytes(run, context, bytes);
             return !reader.ImportFailed();
         }},
    };
    const char inserted[] = {'\t', '\r', '\n', '\0', '\xFF', '\xC3', ' ', '/', ',', '"', '\\', '{'};
    quint32 seed = 12345;
    const auto next = [&seed](quint32 bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.format);
        int kept = 0;
        int failed = 0;
        for (int i = 0; i < 90; ++i) {
            QByteArray bytes = format.fixtures[size_t(i) % format.fixtures.size()];
            for (int change = 0; change < 1 + i % 4; ++change) {
                const qsizetype at = qsizetype(next(quint32(bytes.size() + 1)));
                switch (next(4)) {
                case 0:
                    bytes.insert(at, inserted[next(sizeof inserted)]);
                    break;
                case 1:
                    bytes.remove(at, 1 + next(12));
                    break;
                case 2:
                    bytes.insert(at, QByteArray(int(next(400)), 'x'));
                    break;
                default:
                    bytes.truncate(at);
                }
            }
            StandInRun run;
            ExchangeContext context = Context(0);
            QString failure;
            const ImportStepOutcome outcome = RunImportStep(
                undo(), [&] { return format.read(run, context, bytes); }, failure);
            SCOPED_TRACE(bytes.toStdString());
            if (outcome == ImportStepOutcome::Kept) {
                ++kept;
                if (undo().NextUndoActionDescription() == QStringLiteral("Undo Import Records"))
                    undo().Undo_();
            } else if (++failed; outcome == ImportStepOutcome::Raised) {
                EXPECT_TRUE(failure.startsWith(QStringLiteral("Line "))) << failure.toStdString();
            } else {
                EXPECT_FALSE(run.errors.empty()) << "a failure the error file does not show";
            }
            ASSERT_EQ(State(), before) << i;
            ASSERT_EQ(undo().NextUndoActionDescription(), beforeUndo) << i;
        }
        // Most damaged copies still read; own text fails on any line without a TAB.
        EXPECT_GT(kept, 10);
        if (QLatin1String(format.format) == QLatin1String("own text")) EXPECT_GT(failed, 10);
    }
}

// An import is one transaction over the index and its journal: a process killed while it
// imports leaves the index as it was, with nothing to undo.
TEST_F(OwnTextInAnIndex, AnImportKilledPartWayLeavesTheIndexAsBefore) {
    Add({{"Owls", "1"}});
    const QStringList before = State();
    const QString beforeUndo = undo().NextUndoActionDescription();
    db->CloseDB();
    const QString file = home.File(QStringLiteral("Wrens.txttarn7"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Main\tSub1\tPage\r\n");
        for (int i = 1; i <= 5000; ++i)
            out.write("Wren " + QByteArray::number(i % 613) + "\tnest " + QByteArray::number(i) +
                      "\t" + QByteArray::number(i) + "\r\n");
    }
    const QByteArray output = tests::KillWhenOutputHolds(
        QStringLiteral(UNDO_CRASH_CHILD), {path, QStringLiteral("import"), file}, "2500\n");
    ASSERT_TRUE(output.contains("2500\n")) << output.toStdString();
    ASSERT_FALSE(output.contains("done"));

    qint32 error = 0;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(undo().NextUndoActionDescription(), beforeUndo);
}

} // namespace
