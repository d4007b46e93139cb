#include "app/controls/CodedTextBox.h"
#include "app/controls/GaugeControl.h"
#include "app/data/Undo.h"
#include "app/files/ui/Import.h"
#include "app/files/ImportExport_Text.h"
#include "app/files/XMLReader.h"
#include "app/files/ui/frmImporting.h"
#include "core/format/iIndexInfo.h"
#include "tests/app/aids/AidFixture.h"
#include "tests/app/files/FileMenuFixture.h"
#include "tests/support/ArgumentRecorder.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace TarnIndex;

namespace {

// The notice is the first row of the table that holds; Show Errors goes with failures and
// errors only.
TEST(ImportRunNotice, TheFirstOutcomeThatHoldsIsShown) {
    const QString canceled = QStringLiteral(
        "Import was canceled by the user. Only a portion of the index was imported. You can "
        "remove those records, if desired, by using Undo.");
    const QString failed = QStringLiteral("Import Failed. Click on Show Errors for details.");
    const QString errors =
        QStringLiteral("Import succeeded, but with errors. Click on Show Errors for details.");
    const QString tooMany = QStringLiteral(
        "The imported file contained some entries that had more than six subheading levels. "
        "Subheadings exceeding level six were lost.");
    const struct {
        bool canceled, failed, errors, tooMany;
        QString notice;
        bool showErrors;
    } cases[] = {
        {true, true, true, true, canceled, false},
        {false, true, true, true, failed, true},
        {false, false, true, true, errors, true},
        {false, false, false, true, tooMany, false},
        {false, false, false, false, QStringLiteral("Importing has completed."), false},
    };
    for (const auto& c : cases) {
        bool showErrors = !c.showErrors;
        EXPECT_EQ(
            frmImporting::ResultNotice(c.canceled, c.failed, c.errors, c.tooMany, &showErrors),
            c.notice);
        EXPECT_EQ(showErrors, c.showErrors) << c.notice.toStdString();
    }
}

TEST(ImportRunNotice, ErrorLinesHaveAtLeastSixDigits) {
    const struct {
        qint32 line;
        const char* text;
    } cases[] = {
        {0, "Line: 000000 [READ ERROR] M"},
        {12, "Line: 000012 [READ ERROR] M"},
        {1234567, "Line: 1234567 [READ ERROR] M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            frmImporting::ErrorLine(c.line, QStringLiteral("READ ERROR"), QStringLiteral("M")),
            QLatin1String(c.text));
}

// An open index with "Owls", the import window run on files of the temporary home, its
// outcome noted by the dialog script and OK clicked.
class ImportRun : public tests::FileMenuFixture {
protected:
    void SetUp() override {
        FileMenuFixture::SetUp();
        index = MakeIndex(QStringLiteral("Birds.tr7"), {QStringLiteral("Owls")});
        menu->OpenFile(index, true);
        ASSERT_TRUE(db->IsOpen());
        ProgramPreferences().WordProcessorOpenString.clear();
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString file = home.File(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    static QByteArray Lines(int count) {
        QByteArray bytes = "Main\tPage\r\n";
        for (int i = 1; i <= count; ++i)
            bytes += "Wren " + QByteArray::number(i) + "\t" + QByteArray::number(i) + "\r\n";
        return bytes;
    }
    // Expects the window and notes its outcome, then clicks OK.
    void ExpectRun() {
        dialogs.Expect([this](QDialog& dialog) {
            auto& run = dynamic_cast<frmImporting&>(dialog);
            notice = run.Notice();
            showErrors = run.cmdShowErrors()->isVisible();
            button = run.cmdCancel()->text();
            if (run.isVisible()) run.cmdCancel()->click();
            EXPECT_FALSE(run.isVisible());
        });
    }
    void Run(frmImporting& run, const QString& file) {
        run.SetPath(file);
        run.SetImportFilter(2);
        platform::ShowModal(run);
    }
    // Every stored record and the next undo step.
    QStringList State() {
        auto rs = db->Database()->OpenRecordset(QStringLiteral(
            "SELECT Record, Entry, Page, [Sort Key] FROM [Index_70] ORDER BY Record"));
        QStringList rows;
        for (; !rs->EOF_(); rs->MoveNext())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(rs->FieldValue(0).toString(), rs->FieldValue(1).toString(),
                             rs->FieldValue(2).toString(), rs->FieldValue(3).toString());
        rows << App::UndoObject().NextUndoActionDescription();
        return rows;
    }
    QString ErrorFile() {
        QFile file(frmImporting::ErrorFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString index;
    tests::ScriptedDialogs dialogs;
    QString notice;
    bool showErrors = false;
    QString button;
};

// The records are added as one undo step "Import Records" that one Undo removes whole.
TEST_F(ImportRun, AFileIsReadAsOneUndoStep) {
    const QStringList before = State();
    const QString file = WriteFile(QStringLiteral("Wrens.txttarn7"), Lines(3));
    ExpectRun();
    frmImporting run(window);
    Run(run, file);
    EXPECT_EQ(notice, QStringLiteral("Importing has completed."));
    EXPECT_FALSE(showErrors);
    EXPECT_EQ(button, QStringLiteral("&OK"));
    EXPECT_EQ(Headings(), (QStringList{"Owls", "Wren 1", "Wren 2", "Wren 3"}));
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), QStringLiteral("Undo Import Records"));
    App::UndoObject().Undo_();
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(prompts.Messages().empty());
}

// A reader that fails part-way keeps nothing: the index file and its undo journal hold what
// they held before, byte for byte as the sqlite3 program dumps them; the failure is shown with
// its line, written to the error file in the per-user data folder and offered by Show Errors.
TEST_F(ImportRun, AFailingReaderLeavesTheIndexAndJournalAsTheyWere) {
    const QString journal = QFileInfo(index).path() + u'/' + QFileInfo(index).completeBaseName() +
                            QStringLiteral(".undo");
    ASSERT_TRUE(QFile::exists(journal));
    const struct {
        const char* file;
        QString failure;
    } cases[] = {
        {"NoTab.txttarn7", QStringLiteral("Line 4 has no TAB")},
        // A locator longer than a record holds.
        {"LongLocator.txttarn7", QStringLiteral("Line 3: ")},
    };
    for (const auto& c : cases) {
        const std::string indexBefore = tests::SqliteDump(index, QStringLiteral(".dump"));
        const std::string journalBefore = tests::SqliteDump(journal, QStringLiteral(".dump"));
        const QStringList before = State();
        tests::ScriptedPrompts answers;
        answers.ExpectMessage();
        ExpectRun();
        frmImporting run(window);
        Run(run, QStringLiteral(TARN_TEST_DATA "/tn7/") + QLatin1String(c.file));
        EXPECT_EQ(State(), before) << c.file;
        EXPECT_EQ(tests::SqliteDump(index, QStringLiteral(".dump")), indexBefore) << c.file;
        EXPECT_EQ(tests::SqliteDump(journal, QStringLiteral(".dump")), journalBefore) << c.file;
        EXPECT_EQ(notice, QStringLiteral("Import Failed. Click on Show Errors for details."));
        EXPECT_TRUE(showErrors);
        ASSERT_EQ(answers.Messages().size(), 1u);
        EXPECT_EQ(answers.Messages()[0].title, QStringLiteral("Error"));
        const QString box = answers.Messages()[0].prompt;
        EXPECT_TRUE(box.startsWith(QStringLiteral("Import Error\r\n\r\n") + c.failure))
            << box.toStdString();
        EXPECT_TRUE(box.endsWith(QStringLiteral("\r\nProcessing cannot continue.")));
        EXPECT_TRUE(
            ErrorFile().startsWith(QStringLiteral("Line: 000000 [READ ERROR] ") + c.failure))
            << ErrorFile().toStdString();
    }
    // The run's error file is in the per-user data folder, never the current folder.
    EXPECT_TRUE(frmImporting::ErrorFilePath().startsWith(home.Path()));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("ImportError.txt"))));
}

// The fixture with every code, both line ends and eight levels is read whole.
TEST_F(ImportRun, TheFixturesAreReadWhole) {
    for (const char* name : {"Birds.txttarn7", "BirdsLF.txttarn7"}) {
        ExpectRun();
        frmImporting run(window);
        Run(run, QStringLiteral(TARN_TEST_DATA "/tn7/") + QLatin1String(name));
        EXPECT_EQ(notice, QStringLiteral("Importing has completed.")) << name;
    }
    EXPECT_EQ(Headings().size(), 15);
    EXPECT_TRUE(Headings().contains(QStringLiteral("/b1Birds/b0")));
}

// A path that names no regular file, a FIFO (whose reading would wait for ever), a device
// through a link (whose reading has no end) or a folder, is refused unread by every reader, at
// once, with the reader's error line and nothing stored; the same readers read a regular file
// reached through a link.
TEST_F(ImportRun, EveryReaderReadsOnlyARegularFile) {
    const QString fifo = home.File(QStringLiteral("Pipe.in"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = home.File(QStringLiteral("Zero.in"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString folder = home.File(QStringLiteral("Folder.in"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString delimited = WriteFile(QStringLiteral("Wrens.txt"), "Wren\t7\r\n");
    const QString xml = WriteFile(
        QStringLiteral("Wrens.ixml"),
        "<indexdata>\r\n<record time=\"2011-03-03T03:41:14\" createtime=\"2011-03-01T10:00:00\">"
        "<field>Wren</field><field class=\"locator\">4</field></record>\r\n</indexdata>");
    const QString failed = QStringLiteral("Import Failed. Click on Show Errors for details.");

    const struct {
        qint32 filter;
        QString file;
        // What the error file says of a refused path.
        QString errorLine;
    } readers[] = {
        {0, QStringLiteral(TARN_TEST_DATA "/cindex/backup.dat"),
         QStringLiteral("Could not open the file: %1. The import failed.")},
        {1, QStringLiteral(TARN_TEST_DATA "/macrex/backup.mbk"),
         QStringLiteral("[UNEXPECTED ERROR] Error#: 75")},
        {2, QStringLiteral(TARN_TEST_DATA "/tn7/Birds.txttarn7"),
         QStringLiteral("[READ ERROR] %1: ")},
        {3, delimited, QStringLiteral("Could not open the file: %1. The import failed.")},
        {4, xml, QStringLiteral("[READ ERROR] %1: ")},
    };
    const auto run = [&](qint32 filter, const QString& path) {
        ExpectRun();
        frmImporting importing(window);
        importing.SetPath(path);
        importing.SetImportFilter(filter);
        importing.SetDelimiter(QStringLiteral("\t"));
        importing.SetFieldListIndex(0, 1);
        importing.SetPageListIndex(2);
        platform::ShowModal(importing);
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.filter);
        for (const QString& path : {fifo, device, folder}) {
            SCOPED_TRACE(path.toStdString());
            const QStringList before = State();
            run(reader.filter, path);
            EXPECT_EQ(State(), before);
            EXPECT_EQ(notice, failed);
            EXPECT_TRUE(
                ErrorFile().contains(QString(reader.errorLine).replace(QStringLiteral("%1"), path)))
                << ErrorFile().toStdString();
        }
        const QString linked = home.File(QStringLiteral("Linked%1.in").arg(reader.filter));
        ASSERT_TRUE(QFile::link(reader.file, linked));
        const qsizetype count = Headings().size();
        run(reader.filter, linked);
        EXPECT_NE(notice, failed);
        EXPECT_GT(Headings().size(), count);
    }
}

// Cancel half-way keeps what was read, says so without Show Errors, and one Undo removes it.
TEST_F(ImportRun, CancelKeepsWhatWasReadAndOneUndoRemovesIt) {
    const QStringList before = State();
    const QString file = WriteFile(QStringLiteral("Wrens.txttarn7"), Lines(40));
    frmImporting run(window);
    // Clicks Cancel once five lines were read: the window stays until OK.
    QTimer clicker;
    bool stayed = false;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (run.Progress()->Value() < 5) return;
        clicker.stop();
        run.cmdCancel()->click();
        stayed = run.isVisible();
    });
    clicker.start(0);
    ExpectRun();
    Run(run, file);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Import was canceled by the user.")));
    EXPECT_FALSE(showErrors);
    const qsizetype kept = Headings().size() - 1;
    EXPECT_GE(kept, 4);
    EXPECT_LT(kept, 40);
    App::UndoObject().Undo_();
    EXPECT_EQ(State(), before);
}

// Lines written to the error file count as errors even when the reader reports none.
TEST_F(ImportRun, WrittenErrorsAreReportedWhateverTheReaderSays) {
    const QString file = WriteFile(QStringLiteral("Wrens.txttarn7"), Lines(2));
    ExpectRun();
    frmImporting run(window);
    run.WriteError(7, QStringLiteral("LOCATOR TOO LONG"), QStringLiteral("cut"));
    Run(run, file);
    EXPECT_EQ(notice, QStringLiteral(
                          "Import succeeded, but with errors. Click on Show Errors for details."));
    EXPECT_TRUE(showErrors);
    EXPECT_EQ(ErrorFile(), QStringLiteral("Line: 000007 [LOCATOR TOO LONG] cut\r\n"));
    // Show Errors stands 12 pixels to the left of OK, 16 pixels from the right edge.
    EXPECT_EQ(run.cmdShowErrors()->geometry().right() + 1 + 12, run.cmdCancel()->x());
    EXPECT_EQ(run.cmdShowErrors()->y(), run.cmdCancel()->y());
    EXPECT_EQ(run.cmdCancel()->geometry().right() + 1 + 16, run.width());
    EXPECT_EQ(Headings().size(), 3);
}

// Without an error file nothing is imported and no undo step is opened.
TEST_F(ImportRun, NoErrorFileNoImport) {
    const QStringList before = State();
    ASSERT_TRUE(QDir().mkpath(frmImporting::ErrorFilePath()));
    const QString file = WriteFile(QStringLiteral("Wrens.txttarn7"), Lines(2));
    prompts.ExpectMessage();
    dialogs.Expect([](QDialog& dialog) { EXPECT_FALSE(dialog.isVisible()); });
    frmImporting run(window);
    Run(run, file);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("Could not create import error log file. Import failed."));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Import Failed"));
    EXPECT_EQ(State(), before);
}

// Show Errors opens the error file in the word processor, the path one argument; without a
// word processor it beeps, says where the word processor is set and where the file is.
TEST_F(ImportRun, ShowErrorsOpensTheErrorFile) {
    const QString script = home.File(QStringLiteral("writer.sh"));
    const QString received = home.File(QStringLiteral("received.txt"));
    tests::WriteArgumentRecorder(script, received);
    frmImporting run(window);
    ProgramPreferences().WordProcessorOpenString = script + QStringLiteral(" /n \"%1\"");
    run.cmdShowErrors_Click();
    EXPECT_EQ(tests::ReceivedArguments(received),
              QStringLiteral("/n|") + frmImporting::ErrorFilePath() + u'|');

    ProgramPreferences().WordProcessorOpenString.clear();
    prompts.ExpectMessage();
    run.cmdShowErrors_Click();
    EXPECT_EQ(prompts.Beeps(), 1);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("The error log cannot be automatically opened for you because no "
                             "word processor has been specified. Select 'Preferences' from the "
                             "'Options' menu and choose your word processor under 'Word "
                             "Processor:' on the 'File Locations' tab (its command goes in 'Open "
                             "Path:'). The error log file is '%1'. You can open it yourself from "
                             "there.")
                  .arg(frmImporting::ErrorFilePath()));
}

// The import command over the same index.
class ImportCommandTest : public ImportRun {
protected:
    void TearDown() override {
        Import::SetFieldMappingDialog({});
        command.reset();
        ImportRun::TearDown();
    }
    void SetUp() override {
        ImportRun::SetUp();
        command = std::make_unique<Import>(window, nullptr, menu.get());
    }
    std::unique_ptr<Import> command;
};

// Only the extension is compared in lower case: a file in a folder with capitals is found.
TEST_F(ImportCommandTest, TheExtensionAloneIsLowerCased) {
    ASSERT_TRUE(QDir().mkpath(home.File(QStringLiteral("Notes"))));
    const QString file = WriteFile(QStringLiteral("Notes/Book.TXTTARN7"), Lines(2));
    prompts.ExpectOpenFile(file);
    ExpectRun();
    command->ImportIndex();
    ASSERT_EQ(prompts.FileRequests().size(), 1u);
    const platform::FileRequest& request = prompts.FileRequests()[0];
    EXPECT_EQ(request.title, QStringLiteral("Import File"));
    EXPECT_EQ(request.filters,
              QStringLiteral("Tarn Index 7.0 Text Delimited:*.txttarn7\tText "
                             "Delimited:*.txt;*.tab;*.csv\tCINDEX:*.dat\tMACREX:*.mbk\tXML "
                             "Records:*.ixml"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("txttarn7"));
    EXPECT_EQ(notice, QStringLiteral("Importing has completed."));
    EXPECT_EQ(Headings(), (QStringList{"Owls", "Wren 1", "Wren 2"}));
}

// Files of other kinds get the notice and import nothing; delimited text goes through the field
// mapping, and a cancelled mapping runs nothing.
TEST_F(ImportCommandTest, TheExtensionChoosesTheReader) {
    for (const char* name : {"Notes.doc", "Notes.xml", "Notes"}) {
        prompts.ExpectOpenFile(WriteFile(QLatin1String(name), Lines(1)));
        prompts.ExpectMessage();
        command->ImportIndex();
    }
    ASSERT_EQ(prompts.Messages().size(), 3u);
    for (const auto& message : prompts.Messages()) {
        EXPECT_EQ(message.title, QStringLiteral("Notice"));
        EXPECT_TRUE(message.prompt.startsWith(QStringLiteral("You can only import Delimited")));
    }

    const QString csv = WriteFile(QStringLiteral("Wrens.CSV"), "Wren,1\r\n");
    prompts.ExpectOpenFile(csv);
    command->ImportIndex(); // no mapping dialog: cancelled

    QStringList mapped;
    Import::SetFieldMappingDialog([&](DelimitedImportSettings& settings) {
        mapped << settings.Path;
        return false;
    });
    prompts.ExpectOpenFile(csv);
    command->ImportIndex();
    EXPECT_EQ(mapped, QStringList{csv});
    EXPECT_EQ(dialogs.Shown(), 0);

    Import::SetFieldMappingDialog([](DelimitedImportSettings& settings) {
        settings.Delimiter = QStringLiteral(",");
        settings.FieldListIndex[0] = 1;
        settings.PageListIndex = 2;
        return true;
    });
    prompts.ExpectOpenFile(csv);
    dialogs.Expect([](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<frmImporting&>(dialog).ImportFilter(), QStringLiteral("3"));
        dynamic_cast<frmImporting&>(dialog).cmdCancel()->click();
    });
    command->ImportIndex();
    EXPECT_EQ(dialogs.Shown(), 1);
}

// A field number past 16 bits in the mapping reaches the run whole: the heading comes from that
// field, not from the field its low bits would name.
TEST_F(ImportCommandTest, AFieldNumberPast16BitsIsMappedWhole) {
    for (const qint32 field : {32768, 65537}) {
        QByteArray line = "7";
        for (qint32 i = 2; i < field; ++i)
            line += ",x";
        line += ",Heron\r\n";
        const QString csv = WriteFile(QStringLiteral("Wide.csv"), line);
        Import::SetFieldMappingDialog([field](DelimitedImportSettings& settings) {
            settings.Delimiter = QStringLiteral(",");
            settings.FieldListIndex[0] = field;
            settings.PageListIndex = 1;
            return true;
        });
        prompts.ExpectOpenFile(csv);
        ExpectRun();
        command->ImportIndex();
        EXPECT_EQ(notice, QStringLiteral("Importing has completed.")) << field;
        EXPECT_EQ(Headings(), (QStringList{"Owls", "Heron"})) << field;
        App::UndoObject().Undo_();
    }
}

// The deepest subheading the records use raises the index's levels, to 6 at most; an index
// without subheadings keeps none.
TEST_F(ImportCommandTest, SubheadingLevelsRiseToTheDeepestUsed) {
    const struct {
        qint16 levels;
        const char* entry;
        qint16 highest;
    } cases[] = {
        {2, "A\tB\tC\tD\tE\tF", 5}, {2, "A\tB\tC\tD\tE\tF\tG\tH", 6}, {2, "A\tB", 2},
        {0, "A\tB\tC\tD", 0},       {3, "A\tB\tC\tD\tE\tF\tG", 6},
    };
    for (const auto& c : cases) {
        db->SetSubheadingLevels(c.levels);
        const qint32 added =
            db->GridRS()->AddEntry(QString::fromUtf8(c.entry), QStringLiteral("1"));
        EXPECT_EQ(command->HighestSubheadingLevelUsed(), c.highest) << c.entry;
        ASSERT_TRUE(db->GridRS()->FindRecord(added));
        db->GridRS()->DeleteCurrentRecord();
    }
}

// After an import the index takes the deepest level its records use, through the Index menu
// (which resorts with its notice); an index without subheadings keeps none.
TEST_F(ImportCommandTest, AnImportRaisesTheSubheadingLevels) {
    const QString file =
        WriteFile(QStringLiteral("Deep.txttarn7"), "Main\tPage\r\nA\tB\tC\tD\tE\tF\t9\r\n");
    const struct {
        qint16 levels;
        qint16 after;
        size_t notices;
    } cases[] = {{2, 5, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        window.settings.IndexInfo().SetSubheadingLevels(c.levels);
        db->SetSubheadingLevels(c.levels);
        tests::ScriptedPrompts answers;
        answers.ExpectOpenFile(file);
        for (size_t i = 0; i < c.notices; ++i)
            answers.ExpectMessage();
        ExpectRun();
        command->ImportIndex();
        EXPECT_EQ(notice, QStringLiteral("Importing has completed."));
        EXPECT_EQ(window.settings.IndexInfo().SubheadingLevels(), c.after) << c.levels;
        EXPECT_EQ(answers.Messages().size(), c.notices) << c.levels;
    }
}

// XML records are read by the import window, which raises the subheading levels to the deepest
// read, says when a record had too many and when problems were logged, and opens the log.
TEST_F(ImportCommandTest, XmlRecordsAreImported) {
    const QByteArray record = "<record time=\"2011-03-03T03:41:14\" "
                              "createtime=\"2011-03-01T10:00:00\">";
    const QString file = WriteFile(
        QStringLiteral("Deep.IXML"),
        "<indexdata>\r\n" + record +
            "<field>Wren</field><field>a</field><field>b</field><field>c</field>"
            "<field class=\"locator\">4</field></record>\r\n" +
            record +
            "<field>1</field><field>2</field><field>3</field><field>4</field><field>5</field>"
            "<field>6</field><field>7</field><field>8</field><bad/></record>\r\n</indexdata>");
    const QString script = home.File(QStringLiteral("writer.sh"));
    const QString received = home.File(QStringLiteral("received.txt"));
    tests::WriteArgumentRecorder(script, received);
    ProgramPreferences().WordProcessorOpenString = script + QStringLiteral(" /n /dde");
    window.settings.IndexInfo().SetSubheadingLevels(2);
    db->SetSubheadingLevels(2);
    prompts.ExpectOpenFile(file);
    prompts.ExpectMessage(); // too many subheadings
    prompts.ExpectMessage(); // the Index menu resorts at the new levels
    prompts.ExpectMessage(); // problems encountered
    ExpectRun();
    command->ImportIndex();
    EXPECT_EQ(notice, QStringLiteral("Importing has completed."));
    ASSERT_EQ(prompts.Messages().size(), 3u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Too Many Subheadings"));
    EXPECT_EQ(prompts.Messages()[2].title, QStringLiteral("Problems Encountered"));
    EXPECT_EQ(window.settings.IndexInfo().SubheadingLevels(), 6);
    EXPECT_EQ(Headings(), (QStringList{"Owls", "Wren", "1"}));
    EXPECT_TRUE(tests::ReceivedArguments(received).contains(XMLReader::LogPath()));
}

// With no index open the command makes one first, named after the file; a cancelled choice
// asks for none, and a file of a kind not read leaves the new index open and empty.
TEST_F(ImportCommandTest, WithNoIndexOpenANewIndexIsMadeFirst) {
    menu->CloseFile();
    prompts.ExpectOpenFile(std::nullopt);
    command->ImportIndex();
    EXPECT_TRUE(prompts.SaveRequests().empty());
    EXPECT_FALSE(db->IsOpen());

    // The extension in capitals still reads own text.
    prompts.ExpectOpenFile(WriteFile(QStringLiteral("Notes.TXTTARN7"), Lines(2)));
    prompts.ExpectSaveFile(home.File(QStringLiteral("Notes.tr7")));
    ExpectRun();
    command->ImportIndex();
    ASSERT_TRUE(db->IsOpen());
    ASSERT_EQ(prompts.SaveRequests().size(), 1u);
    EXPECT_EQ(prompts.SaveRequests()[0].title,
              QStringLiteral("Please specify a name for the new index"));
    EXPECT_EQ(prompts.SaveRequests()[0].fileName, QStringLiteral("Notes"));
    EXPECT_EQ(Headings(), (QStringList{"Wren 1", "Wren 2"}));
    menu->CloseFile();

    prompts.ExpectOpenFile(WriteFile(QStringLiteral("Notes.doc"), Lines(2)));
    prompts.ExpectSaveFile(home.File(QStringLiteral("Empty.tr7")));
    prompts.ExpectMessage();
    command->ImportIndex();
    ASSERT_TRUE(db->IsOpen());
    EXPECT_EQ(db->FullPath(), home.File(QStringLiteral("Empty.tr7")));
    EXPECT_TRUE(Headings().isEmpty());
}

} // namespace
