// The Index menu's output in the real main window over an index file: Generate, Edit/Print and
// Print Draft never write over one of the program's own files nor the open index by any path.
#include "app/config/IndexSettings.h"
#include "app/config/ProgramSettings.h"
#include "app/commands/ui/ConfigPush.h"
#include "app/data/TNP7DB.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/ui/Toolbars.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iHeadingStyleInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iStartStopCodes.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/Connection.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/RtfChecker.h"
#include "tests/support/Utf8Text.h"
#include "tests/support/WordProcessor.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

class IndexMenuWindow : public MainWindowFixture {
protected:
    void Click(const char* tool) {
        window->Toolbars()->Click(window->Toolbars()->ToolByName(QLatin1String(tool)));
        QApplication::processEvents();
    }

    // Every entry of the index's folder with the identity and state of the file it leads to,
    // read without opening any file (a descriptor closed on the open index or its journal would
    // drop the database's locks on them).
    using Entry = std::tuple<ino_t, off_t, qint64>;
    std::map<QString, Entry> Folder() const {
        std::map<QString, Entry> entries;
        const QDir folder(home.Path());
        for (const QString& name :
             folder.entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
            struct stat info {};
            if (::stat(QFile::encodeName(folder.filePath(name)).constData(), &info) != 0) info = {};
            entries[name] = {info.st_ino, info.st_size,
                             qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
        }
        return entries;
    }
};

// Every filename extension that can reach the index's output settings (a converted version-6
// index, options loaded from a template or another person's index, the Document Options), and
// the output's name already taken by a link or a copy: Generate, Edit/Print and Print Draft
// write only beside the index under a name of no file of the program's own, and otherwise say
// which file they refused; the index keeps every record.
TEST_F(IndexMenuWindow, OutputNeverOverwritesTheProgramsOwnFiles) {
    AddAnimals();
    const QString other = home.File(Q("Other.tr7"));
    {
        TarnIndex::TNP7DB maker;
        qint32 error = 0;
        ASSERT_TRUE(maker.CreateIndexDatabase(other, error)) << error;
    }
    ASSERT_TRUE(QFile::copy(other, home.File(Q("Copy of an index"))));
    const QString log = home.File(Q("opened.log"));
    const QString writer = home.File(Q("writer.sh"));
    {
        QFile script(writer);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"%1\"\n").arg(log).toUtf8());
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    const std::string records = StoredRecords();
    Start({path});
    TarnIndex::ProgramPreferences().WordProcessorOpenString = writer + Q(" \"%1\"");
    TarnIndex::ProgramPreferences().WordProcessorPrintString = writer + Q(" \"%1\"");
    window->ConnectFileMenu();
    TarnIndex::IndexSettings& settings = window->IndexConfig();
    QString& extension = settings.DocumentInfo().StartStopCodes()->FileExt;

    // The preferences and two files of the per-user data folder exist, and a file in a
    // subfolder of each (the running copies' lock files, a settings subfolder); a link leads to
    // the data folder.
    const QString data = home.File(Q("data/Tarn Software/Tarn Index 7.0/"));
    ASSERT_TRUE(QFile::exists(home.File(Q("config/Tarn Software/Tarn Index Pro v7.0.ini"))));
    ASSERT_TRUE(QDir().mkpath(data + Q("Instances")));
    ASSERT_TRUE(QDir().mkpath(home.File(Q("config/Tarn Software/sub"))));
    for (const QString& name : {data + Q("ImportError.txt"), data + Q("Output Formats.ini"),
                                data + Q("Instances/probe.txt"),
                                home.File(Q("config/Tarn Software/sub/probe.ini"))}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
    }
    ASSERT_TRUE(QFile::link(data, home.File(Q("Data link"))));
    enum Taken { Free, SymbolicLink, HardLink };
    const char* const kOpenIndex = "that file is the open index.";
    const char* const kJournal = "that file is the undo journal of the open index.";
    const char* const kOwnFile =
        "that is a Tarn Index file, which the generated index would destroy.";
    const struct {
        const char* extension;
        Taken taken;        // how the output's name is taken before the commands run
        const char* target; // what it is taken by
        const char* reason; // the end of the refusal; none when the output is written
    } cases[] = {
        {"tr7", Free, "", kOpenIndex},
        {"undo", Free, "", kJournal},
        {"TR7", Free, "", kOwnFile},
        {"Undo", Free, "", kOwnFile},
        {"tr7backup", Free, "", kOwnFile},
        {"ibk", Free, "", kOwnFile},
        {"tp7", Free, "", kOwnFile},
        {"tpl", Free, "", kOwnFile},
        {"trx", Free, "", kOwnFile},
        {"mdb", Free, "", kOwnFile},
        {"ldb", Free, "", kOwnFile},
        {"txttarn7", Free, "", kOwnFile},
        {"ixml", Free, "", kOwnFile},
        {"acl", Free, "", kOwnFile},
        {"ae", Free, "", kOwnFile},
        {"acr", Free, "", kOwnFile},
        {"trn", Free, "", kOwnFile},
        {"mac", Free, "", kOwnFile},
        {"dic", Free, "", kOwnFile},
        {"tb2", Free, "", kOwnFile},
        {"x/../Birds.tr7", Free, "",
         "its filename extension \"x/../Birds.tr7\" may not hold "
         "\"/\", \"\\\" or \".\"."},
        {"rtf", SymbolicLink, "Birds.tr7", kOpenIndex},
        {"rtf", HardLink, "Birds.tr7", kOpenIndex},
        {"rtf", SymbolicLink, "Birds.undo", kJournal},
        {"rtf", HardLink, "Birds.undo", kJournal},
        {"rtf", SymbolicLink, "Other.tr7", kOwnFile},
        // A link to nothing: writing through it would make an index-named file.
        {"rtf", SymbolicLink, "New.tr7", kOwnFile},
        {"rtf", HardLink, "Copy of an index", kOwnFile},
        // The program's own files of its settings and per-user data folders, by any path; a
        // link to a file not made yet there would make one of them.
        {"rtf", SymbolicLink, "config/Tarn Software/Tarn Index Pro v7.0.ini", kOwnFile},
        {"rtf", HardLink, "config/Tarn Software/Tarn Index Pro v7.0.ini", kOwnFile},
        {"rtf", SymbolicLink, "data/Tarn Software/Tarn Index 7.0/ImportError.txt", kOwnFile},
        {"rtf", HardLink, "data/Tarn Software/Tarn Index 7.0/Output Formats.ini", kOwnFile},
        {"rtf", SymbolicLink, "data/Tarn Software/Tarn Index 7.0/ConnectRequest.Quill", kOwnFile},
        {"rtf", SymbolicLink, "Data link/ImportError.txt", kOwnFile},
        // Files in the folders below them, by any path, made or not.
        {"rtf", SymbolicLink, "data/Tarn Software/Tarn Index 7.0/Instances/probe.txt", kOwnFile},
        {"rtf", SymbolicLink, "data/Tarn Software/Tarn Index 7.0/Instances/new.txt", kOwnFile},
        {"rtf", SymbolicLink, "Data link/Instances/../Instances/probe.txt", kOwnFile},
        {"rtf", SymbolicLink, "config/Tarn Software/sub/probe.ini", kOwnFile},
        {"rtf", SymbolicLink, "config/Tarn Software/sub/new.ini", kOwnFile},
        {"rtf", Free, "", nullptr},
        {"TXT", Free, "", nullptr},
        {"", Free, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " " + c.target);
        extension = Q(c.extension);
        const QString output = home.File(Q("Birds.") + extension);
        // A name to be taken, or written, starts free; the others name files kept as they are.
        if (c.taken != Free || !c.reason) QFile::remove(output);
        const QString target = home.File(Q(c.target));
        if (c.taken == SymbolicLink) {
            ASSERT_TRUE(QFile::link(target, output));
        } else if (c.taken == HardLink) {
            ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                             QFile::encodeName(output).constData()),
                      0);
        }
        const auto before = Folder();
        const bool targetMade = c.taken != Free && QFileInfo::exists(target);
        const QByteArray targetBytes = targetMade ? tests::FileBytes(target) : QByteArray();
        settings.IndexHasChanged = true;
        if (c.reason) {
            for (const char* command : {"miGenerate", "miEdit/Print", "miPrintdraft"}) {
                const size_t shown = prompts.Messages().size();
                prompts.ExpectMessage();
                Click(command);
                ASSERT_EQ(prompts.Messages().size(), shown + 1) << command;
                const platform::MessageRequest& box = prompts.Messages().back();
                EXPECT_EQ(box.title, Q("Notice"));
                EXPECT_TRUE(box.prompt.startsWith(
                    Q("The index cannot be generated into \"%1\": %2").arg(output, Q(c.reason))))
                    << command << ": " << box.prompt.toStdString();
            }
            EXPECT_TRUE(settings.IndexHasChanged);
            EXPECT_EQ(Folder(), before);
            if (c.taken != Free) {
                EXPECT_EQ(QFileInfo::exists(target), targetMade);
                if (targetMade) {
                    EXPECT_EQ(tests::FileBytes(target), targetBytes);
                }
            }
        } else {
            const size_t shown = prompts.Messages().size();
            Click("miGenerate");
            EXPECT_EQ(prompts.Messages().size(), shown);
            EXPECT_FALSE(settings.IndexHasChanged);
            // The output is the one file added; no other changed.
            auto after = Folder();
            const QString name = QFileInfo(output).fileName();
            ASSERT_EQ(after.count(name), 1u);
            EXPECT_TRUE(tests::FileBytes(output).startsWith("{\\rtf"));
            after.erase(name);
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(StoredRecords(), records);
        if (c.taken != Free) QFile::remove(output);
    }
    // Only what was written beside the index reached the word processor.
    extension = Q("rtf");
    Click("miEdit/Print");
    const QString written = home.File(Q("Birds.rtf"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(log); }, 10000));
    EXPECT_EQ(QString::fromUtf8(tests::FileBytes(log)), written + u'\n');
}

// Index > Resort in the real window over an index whose 2,001 stored keys are all out of date:
// every key is built again across the batches (the key-order index is set aside after the
// first), the pane shows the headings in their new order, and the file keeps a sound key-order
// index and every record.
TEST_F(IndexMenuWindow, ResortFromTheMenuReordersEveryRecordAndKeepsTheKeyOrderIndex) {
    std::vector<std::string> headings;
    for (int i = 0; i < 2001; ++i)
        headings.push_back(
            QStringLiteral("H%1").arg(2000 - i, 4, 10, QLatin1Char('0')).toStdString());
    std::vector<std::pair<const char*, const char*>> records;
    for (const std::string& heading : headings)
        records.emplace_back(heading.c_str(), "1");
    AddRecords(records);
    // Every record gets the same stale key.
    {
        auto file = platform::db::DBEngine::OpenDatabase(path);
        file->Execute(Q("UPDATE Index_70 SET [Sort Key] = 'zzz'"));
        file->Close();
    }
    const std::string stored = StoredRecords();
    Start({path});

    // The pane keeps the current record, the first one entered ("H2000"), in view: once it has
    // caught up with the resort it shows the headings before it in ascending order.
    Click("miResort");
    QStringList lines;
    for (int wait = 0; wait < 100; ++wait) {
        lines = PaneLines();
        if (lines.size() > 1 && lines.last() == Q("H2000, 1")) break;
        QTest::qWait(20);
    }
    ASSERT_GT(lines.size(), 1) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.last(), Q("H2000, 1")) << lines.join(u'|').toStdString();
    QStringList ascending = lines;
    ascending.sort();
    EXPECT_EQ(lines, ascending);
    {
        platform::db::Connection& link = window->mDB()->Database()->Link();
        auto stale = link.Prepare(Q("SELECT count(*) FROM Index_70 WHERE [Sort Key] = 'zzz'"));
        ASSERT_TRUE(stale.Step());
        EXPECT_EQ(stale.Int64(0), 0);
        EXPECT_TRUE(link.Schema(Q("Index_70")).FindIndex(Q("Key Order")));
        auto check = link.Prepare(Q("PRAGMA integrity_check"));
        ASSERT_TRUE(check.Step());
        EXPECT_EQ(check.Column(0).toString(), Q("ok"));
    }
    window.reset();
    EXPECT_EQ(StoredRecords(), stored);
}

// Text another tool stored as bytes that are not valid UTF-8 is generated as the grid and the
// pane read it: the file of every format is byte for byte that of an index holding the text
// they read, stored as valid UTF-8.
TEST_F(IndexMenuWindow, GeneratedIndexReadsInvalidStoredBytesAsTheRecordsShowThem) {
    AddRecords({{"Aardvarks", "1"},
                {"Quote 1", "2"},
                {"Quote 2", "3"},
                {"Quote 3", "4"},
                {"Quote 4|sub", "5"},
                {"Zebras", "6"}});
    // A lone surrogate, Windows-1252 quotes, an overlong form and a sequence cut off, by the
    // record they replace the heading of.
    const std::pair<int, QByteArray> stored[] = {
        {2, "Surrogate \xED\xA0\x80 half"},
        {3, "Curly \x93quoted\x94 text"},
        {4, "Overlong \xC0\xAF slash"},
        {5, "Cut off \xE2\x80\tsub \xE2\x80"},
    };
    // Writes each heading as those bytes (a blob cast to text, as another tool may store it),
    // or as the text the per-record read (SQLite's own conversion) gives for them.
    const auto write = [&](bool AsRead) {
        const auto database = platform::db::DBEngine::OpenDatabase(path);
        platform::db::Connection& link = database->Link();
        for (const auto& [record, bytes] : stored) {
            auto read = link.Prepare(Q("SELECT CAST(?1 AS TEXT)"));
            read.Bind(QVariantList{bytes});
            ASSERT_TRUE(read.Step());
            link.Exec(AsRead ? Q("UPDATE Index_70 SET Entry = ?1 WHERE Record = ?2")
                             : Q("UPDATE Index_70 SET Entry = CAST(?1 AS TEXT) WHERE Record = ?2"),
                      {AsRead ? read.Column(0) : QVariant(bytes), record});
            EXPECT_EQ(link.Changes(), 1);
        }
        database->Close();
    };
    // The generated files of the RTF, text, HTML and tagged formats.
    const auto generate = [&] {
        std::vector<QByteArray> files;
        Start({path});
        TarnIndex::IndexSettings& settings = window->IndexConfig();
        for (const Galley::OutputFormats format :
             {Galley::PresetRTF, Galley::PresetText, Galley::PresetHTML,
              Galley::PresetQuarkXPress}) {
            settings.DocumentInfo().LoadPreset(format);
            settings.DocumentInfo().SetOutputFormat(format);
            TarnIndex::Initializers::ApplyConfigToViews();
            settings.IndexHasChanged = true;
            Click("miGenerate");
            EXPECT_FALSE(settings.IndexHasChanged) << int(format);
            files.push_back(tests::FileBytes(TarnIndex::IndexMenu::OutputFilePath()));
            EXPECT_TRUE(files.back().contains("Surrogate")) << int(format);
        }
        window.reset();
        return files;
    };
    write(false);
    const std::vector<QByteArray> raw = generate();
    write(true);
    const std::vector<QByteArray> read = generate();
    ASSERT_EQ(raw.size(), read.size());
    // Each format made a file of its own.
    EXPECT_TRUE(raw[0].startsWith("{\\rtf"));
    EXPECT_EQ(std::set<QByteArray>(raw.begin(), raw.end()).size(), raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        EXPECT_EQ(raw[i], read[i]) << i;
}

// The lines a reader shows of a generated index: each paragraph or line with its indent and
// runs of white space as one space, empty ones left out.
QStringList ShownLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const QString shown = line.simplified();
        if (!shown.isEmpty()) lines << shown;
    }
    return lines;
}

// The lines of a read-back that show the headings holding RTF control words (their locators
// are 101 to 103), or the other lines.
QStringList ControlWordLines(const QStringList& lines, bool Wanted) {
    static const QRegularExpression kLocator(QStringLiteral(", 10[1-3]$"));
    QStringList chosen;
    for (const QString& line : lines)
        if (line.contains(kLocator) == Wanted) chosen << line;
    return chosen;
}

// A line a reader shows with a capitalisation applied to its letters: a word begins the line or
// follows a space.
QString Capitalised(const QString& line, Galley::hsCapAttrs setting) {
    QString changed = line;
    for (qsizetype i = 0; i < changed.size(); ++i) {
        const bool wordStart = i == 0 || changed[i - 1] == u' ';
        switch (setting) {
        case Galley::hsInitialCap:
            if (i == 0) changed[i] = changed[i].toUpper();
            break;
        case Galley::hsAllUppercase:
            changed[i] = changed[i].toUpper();
            break;
        case Galley::hsAllLowercase:
            changed[i] = changed[i].toLower();
            break;
        case Galley::hsTitleCase:
            if (wordStart) changed[i] = changed[i].toUpper();
            break;
        default:
            break;
        }
    }
    return changed;
}

// Every capitalisation of the heading styles, for main headings and subheadings that hold the
// RTF special characters, codes (an escaped one too), a leading quote and a leading ":": each
// RTF format, read back by the word processor, shows the lines of the plain-text index made
// with the same setting, and is a well-formed document. Headings that hold the RTF control words
// the RTF formats pass through (a range dash, a tab, a group in capitals), which the plain text
// prints as typed, read back as without capitalisation with its letters capitalised: the control
// words keep theirs and never show.
TEST_F(IndexMenuWindow, EveryRtfFormatCapitalisesHeadingsAsThePlainTextIndex) {
    TARN_REQUIRE_WORD_PROCESSOR(soffice);
    const char* const headings[] = {
        "back\\slash, here", "a\\b after",      "{braces} kept", "/b1bold/b0 start",
        "use ~/b1 here",     "\"quoted\" lead", ":colon lead",
    };
    const char* const controlWords[] = {"range 1990\\endash 2000", "tab\\tab word",
                                        "caps {\\caps small\\capsoff} word"};
    std::vector<std::pair<std::string, std::string>> records;
    for (const char* heading : headings) {
        records.emplace_back(heading, std::to_string(records.size() + 1));
        records.emplace_back(std::string("group|") + heading, std::to_string(records.size() + 1));
    }
    for (size_t i = 0; i < std::size(controlWords); ++i)
        records.emplace_back(controlWords[i], std::to_string(101 + i));
    std::vector<std::pair<const char*, const char*>> added;
    for (const auto& [entry, page] : records)
        added.emplace_back(entry.c_str(), page.c_str());
    AddRecords(added);
    Start({path});
    const Galley::hsCapAttrs settings[] = {Galley::hsNone, Galley::hsInitialCap,
                                           Galley::hsAllUppercase, Galley::hsAllLowercase,
                                           Galley::hsTitleCase};
    const Galley::OutputFormats rtfFormats[] = {Galley::PresetRTF, Galley::PresetRTFClean,
                                                Galley::PresetRTFSpaces, Galley::PresetRTFTabs};
    TarnIndex::IndexSettings& config = window->IndexConfig();
    const auto generate = [&](Galley::OutputFormats format) {
        Galley::iDocumentInfo& document = config.DocumentInfo();
        document.LoadPreset(format);
        document.SetOutputFormat(format);
        // The plain text writes bold as the inline codes themselves: without them it shows the
        // text a reader of the RTF shows.
        if (format == Galley::PresetText) {
            document.StartStopCodes()->BoldOn.clear();
            document.StartStopCodes()->BoldOff.clear();
        }
        TarnIndex::Initializers::ApplyConfigToViews();
        config.IndexHasChanged = true;
        Click("miGenerate");
        return tests::FileBytes(TarnIndex::IndexMenu::OutputFilePath());
    };
    QList<QByteArray> rtfs;
    std::vector<QStringList> texts;
    for (const Galley::hsCapAttrs setting : settings) {
        for (const int level : {0, 1})
            config.IndexInfo().HeadingStyle(level)->SetCapitalization(setting);
        for (const Galley::OutputFormats format : rtfFormats) {
            rtfs << generate(format);
            EXPECT_EQ(tests::CheckRtf(rtfs.back()), QString()) << setting << " " << int(format);
        }
        texts.push_back(ShownLines(QString::fromUtf8(generate(Galley::PresetText))));
    }
    const std::vector<tests::ReadBack> reads = tests::ReadAllWithWordProcessor(soffice, rtfs);
    ASSERT_EQ(reads.size(), std::size(settings) * std::size(rtfFormats));
    for (size_t i = 0; i < reads.size(); ++i) {
        const size_t setting = i / std::size(rtfFormats);
        SCOPED_TRACE(testing::Message() << "capitalisation " << settings[setting] << ", format "
                                        << int(rtfFormats[i % std::size(rtfFormats)]));
        ASSERT_EQ(reads[i].problem, QString());
        const QStringList shown = ShownLines(reads[i].text);
        EXPECT_EQ(ControlWordLines(shown, false).join(u'\n').toStdString(),
                  ControlWordLines(texts[setting], false).join(u'\n').toStdString());
        // The same format without capitalisation.
        const QStringList plain =
            ControlWordLines(ShownLines(reads[i % std::size(rtfFormats)].text), true);
        ASSERT_EQ(plain.size(), 3) << plain.join(u'\n').toStdString();
        QStringList expected;
        for (const QString& line : plain)
            expected << Capitalised(line, settings[setting]);
        const QStringList controlLines = ControlWordLines(shown, true);
        EXPECT_EQ(controlLines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        EXPECT_FALSE(controlLines.join(u'\n').contains(u'\\'))
            << controlLines.join(u'\n').toStdString();
        if (settings[setting] == Galley::hsAllUppercase) {
            EXPECT_TRUE(controlLines.contains(QStringLiteral("RANGE 1990\u20132000, 101")))
                << controlLines.join(u'\n').toStdString();
        }
    }
    // The settings did change the headings: the plain-text index shows each capitalisation.
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Back\\slash, here, 1")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("USE /b1 HERE, 9")));
    EXPECT_TRUE(texts[4].contains(QStringLiteral("{Braces} Kept, 5")));
    for (const QStringList& text : texts)
        EXPECT_EQ(text.filter(QStringLiteral("bold start"), Qt::CaseInsensitive).size(), 2)
            << text.join(u'\n').toStdString();
}

} // namespace
