// The main window's command server: start-up, the timer serving a client, undo brackets a
// client left open, a client's command waiting for the window's command, and a client in another
// language driving the program.
#include "app/commands/ui/frmPrefixSuffix.h"
#include "app/config/IndexSettings.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/files/ui/FileDialogPrompts.h"
#include "app/files/ui/IndexMenu.h"
#include "app/files/ui/frmExportOptions.h"
#include "app/files/ui/frmFilesDialog.h"
#include "app/files/ui/frmImporting.h"
#include "app/frame/DispatchTable.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/MainTimers.h"
#include "app/main/Quill10.h"
#include "app/options/OptionsMenu.h"
#include "app/reports/ui/frmErrorScan.h"
#include "app/reports/ui/frmShowErrors.h"
#include "app/search/ui/frmFind.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/system/SpecialFolders.h"
#include "tests/app/main/CommandMutations.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/controls/grid/GridTyping.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// What the index held when a client's command ran.
QString g_storedWhenRun;
void ReadsTheIndex(TarnIndex::Quill_10& server) {
    auto grid = TarnIndex::App::GridRS();
    g_storedWhenRun = QString::number(grid->RecordCount());
    if (grid->RecordCount() > 0) {
        grid->MoveFirst();
        g_storedWhenRun += u'|' + grid->Entry() + u'|' + grid->Page();
    }
    server.SendBooleanResponse(true);
}

class QuillWindowTest : public MainWindowFixture {
protected:
    QString File(const char* name) const {
        return QDir(platform::TarnUserDataFolder()).filePath(QLatin1String(name));
    }
    void Write(const char* name, const QByteArray& text = {}) {
        QFile file(File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    bool Exists(const char* name) const { return QFile::exists(File(name)); }
    // A client's edit bracketed in a group and a step, both left open.
    void EditInAClientsBracket(TarnIndex::Quill_10& server, const QString& page) {
        TarnIndex::Undo& undo = TarnIndex::App::UndoObject();
        undo.BeginGroup(QStringLiteral("Client changes"));
        server.NoteClientGroupOpened();
        undo.BeginUndo(TarnIndex::uaRecordsEdited, QStringLiteral("Edit Entry"), -1, -3, false);
        server.NoteClientUndoOpened();
        auto grid = TarnIndex::App::GridRS();
        ASSERT_TRUE(grid->GotoBookmark(2));
        undo.AddUndoRecord(2, 0, false);
        grid->SetPage(page);
    }
};

TEST_F(QuillWindowTest, StartUpDeletesLeftFilesAndTheTimerServesAClient) {
    ASSERT_FALSE(platform::MakeTarnUserDataFolder().isEmpty());
    Write("Response.Quill", "left\r\n");
    Write("ConnectionAccepted.Quill");
    AddAnimals();
    Start({path});
    EXPECT_FALSE(Exists("Response.Quill"));
    EXPECT_FALSE(Exists("ConnectionAccepted.Quill"));
    Write("ConnectRequest.Quill", "1.0\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Exists("ConnectionAccepted.Quill"); }, 5000));
    EXPECT_EQ(window->timCMD()->interval(), 20);
    Write("Command.Quill", "NoSuchWord\r\n");
    Write("CommandReady.Quill");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Exists("ResponseReady.Quill"); }, 5000));
}

// A client's command never overwrites typing: the row being typed is saved before it runs.
TEST_F(QuillWindowTest, ACommandCommitsTheRowBeingTypedFirst) {
    Start({path});
    TypeCats12();
    ASSERT_TRUE(window->Grid()->Editing());
    TarnIndex::Quill_10& server = window->CommandServer();
    server.Commands().Set(QLatin1StringView("GetEntry"), &ReadsTheIndex);
    server.SetArguments({QStringLiteral("GetEntry")});
    server.ExecuteCommand();
    EXPECT_EQ(g_storedWhenRun, QStringLiteral("1|Cats\t|12"));
    EXPECT_FALSE(window->Grid()->Editing());
}

// A group and a step that a client opened and never closed are ended, not rolled back, when the
// index closes; on disconnect likewise, and a client's "EndGroupUndo" closes only its own.
TEST_F(QuillWindowTest, WhatAClientLeftOpenIsEndedBeforeTheIndexCloses) {
    AddAnimals();
    Start({path});
    TarnIndex::Quill_10& server = window->CommandServer();
    EditInAClientsBracket(server, QStringLiteral("33"));
    window->CloseIndex();
    EXPECT_FALSE(server.TakeClientGroup());
    EXPECT_EQ(StoredRecords(),
              "1|Cats/wild/|12\n2|Apes/|33\n3|Bobcats/|7\n4|Dogs/|9\n5|Cattle/|20\n");

    window->OpenIndex(path);
    Write("ConnectRequest.Quill", "1.0\r\n");
    window->Timers().timCMD_Timer();
    ASSERT_TRUE(server.Connected());
    EditInAClientsBracket(server, QStringLiteral("44"));
    Write("DisconnectRequest.Quill");
    window->Timers().timCMD_Timer();
    EXPECT_FALSE(server.Connected());
    EXPECT_EQ(TarnIndex::App::UndoObject().GroupDepth(), 0);
    EXPECT_FALSE(TarnIndex::App::UndoObject().Undoing());
    EXPECT_EQ(StoredRecords(),
              "1|Cats/wild/|12\n2|Apes/|44\n3|Bobcats/|7\n4|Dogs/|9\n5|Cattle/|20\n");
    // Ended as one action, which Undo takes back whole.
    EXPECT_EQ(TarnIndex::App::UndoObject().NextUndoActionDescription(),
              QStringLiteral("Undo Client changes"));
    TarnIndex::App::UndoObject().Undo_();
    EXPECT_EQ(StoredRecords(),
              "1|Cats/wild/|12\n2|Apes/|33\n3|Bobcats/|7\n4|Dogs/|9\n5|Cattle/|20\n");
}

// Damaged commands sent to the program's own handlers: each gets one reply, and a command that
// is refused (the empty reply, "False" or 0) leaves every record as it was.
TEST_F(QuillWindowTest, DamagedCommandsToTheProgramAreAnsweredOnceAndRefusalsChangeNothing) {
    AddAnimals();
    Start({path});
    TarnIndex::Quill_10& server = window->CommandServer();
    Write("ConnectRequest.Quill", "1.0\r\n");
    window->Timers().timCMD_Timer();
    ASSERT_TRUE(server.Connected());
    const auto dump = [this] {
        return tests::SqliteDump(path, QStringLiteral("SELECT Record, replace(Entry, char(9), "
                                                      "'/'), Page, Label, Selected FROM Index_70"));
    };
    const QList<QByteArray> seeds = {
        "UpdateRecords\r\nClient edit\r\n2\tApes\t\t\t\t\t\t\t30\t1\tFalse\tFalse\tTrue\tTrue"
        "\tFalse\tFalse\r\n",
        "GroupOnRecNos\r\n1,3\r\n",
        "PutLabel\r\n3\r\n",
        "AddRow\r\nEagles\r\n14\r\n",
        "GotoRecord\r\n2\r\n",
        "SetSortOrder\r\n1\r\nFalse\r\n",
    };
    tests::CommandMutations mutations(seeds, false);
    for (int round = 0; round < 150; ++round) {
        const QByteArray file = mutations.Next();
        const std::string before = dump();
        Write("Command.Quill", file);
        Write("CommandReady.Quill");
        window->Timers().timCMD_Timer();
        ASSERT_TRUE(Exists("ResponseReady.Quill")) << round << ": " << file.toStdString();
        QFile response(File("Response.Quill"));
        ASSERT_TRUE(response.open(QIODevice::ReadOnly));
        const QByteArray reply = response.readAll();
        response.close();
        QFile::remove(File("Response.Quill"));
        QFile::remove(File("ResponseReady.Quill"));
        if (reply.isEmpty() || reply == "False\r\n" || reply == "0\r\n") {
            ASSERT_EQ(dump(), before) << round << ": " << file.toStdString();
        }
    }
    EXPECT_TRUE(server.Connected());
}

// A client's command that falls due while a window command works waits until that command has
// returned, its output written: then it runs, answered as when run alone. Each window command runs
// twice over the same index: once with the client's command made due just before the click that
// starts its work, once alone with the client's command sent after it. The options dialogs serve a
// client's command that leaves the settings alone while the person chooses: such a command run
// during the dialog is answered as when run alone before the window's command.
class PeerWaitsWindowTest : public QuillWindowTest {
protected:
    using Due = std::function<void()>;
    // The client commands that run with the window's commands, and those that run with the
    // dialogs made due while they wait.
    enum PeerRows : unsigned { WindowPeers = 1, DialogPeers = 2 };
    struct WindowCommand {
        std::string name;
        // Runs the command as the person does, calling the Due just before the click that starts
        // its work.
        std::function<void(const Due&)> run;
        // What the command made, read as it returns.
        std::function<QByteArray()> result;
        // Its dialog serves a client's command that changes no settings.
        bool servesRecordCommands = false;
        // The rows of client commands it runs with.
        unsigned peers = WindowPeers;
        // What its result holds whenever it runs.
        const char* made = nullptr;
    };
    struct Outcome {
        QByteArray result;    // the window command's
        bool answeredEarly;   // the client's reply was there as the command returned
        QByteArray reply;     // the client's
        std::string records;  // the index once the window closed
        std::string settings; // its stored configuration then, the working time left out
        QByteArray output;    // the generated index then
    };
    // When the client's command is made due.
    enum class Sent { After, Before, During };

    // Runs a menu item; no event runs after it returns, before its result is read.
    void Click(const char* tool) {
        window->Toolbars()->Click(window->Toolbars()->ToolByName(QLatin1String(tool)));
    }
    // The records with their sort keys, as the sqlite3 program reads them.
    std::string Records() {
        return tests::SqliteDump(path, QStringLiteral("SELECT Record, replace(Entry, char(9), "
                                                      "'/'), Page, [Sort Key] FROM Index_70"));
    }
    // The generated index's file, named as the index's settings name it.
    QString Output() const { return output; }
    QString Exported() const { return home.File(QStringLiteral("Birds.txttarn7")); }
    QString Imported() const { return home.File(QStringLiteral("Wrens.txttarn7")); }

    // The index's stored configuration, without the working time and the grid's layout, which
    // differ run by run.
    std::string StoredSettings() {
        const std::string stored =
            tests::SqliteDump(path, QStringLiteral("SELECT Data FROM Index_Configuration"));
        const QStringList lines =
            QString::fromStdString(stored).split(QRegularExpression(QStringLiteral("[\\r\\n]+")));
        QString kept;
        bool skipped = false;
        for (const QString& line : lines) {
            if (line.startsWith(u'[')) skipped = line == u"[TimeKeeping]" || line == u"[Grid]";
            if (!skipped) kept += line + u'\n';
        }
        return kept.toStdString();
    }

    // The command files written and the poll due at once.
    void MakeDue(const QByteArray& command) {
        Write("Command.Quill", command);
        Write("CommandReady.Quill");
        window->timCMD()->start(0);
    }

    // A command whose dialog the person works: Change, then a client's command due and the poll
    // run while the dialog still waits, then the button closes it.
    using Change = std::function<void(QDialog&)>;
    WindowCommand DialogCommand(const std::string& name, const char* tool, Change change,
                                const char* button, std::function<QByteArray()> result,
                                bool servesRecordCommands) {
        return {name,
                [this, tool, change, button](const Due& due) {
                    tests::ScriptedDialogs dialogs;
                    dialogs.Expect([&](QDialog& dialog) {
                        change(dialog);
                        due();
                        window->Timers().timCMD_Timer();
                        auto* close = dialog.findChild<QPushButton*>(QLatin1String(button));
                        ASSERT_NE(close, nullptr) << button;
                        QTest::mouseClick(close, Qt::LeftButton);
                    });
                    Click(tool);
                },
                std::move(result), servesRecordCommands, DialogPeers};
    }
    // Clicks a dialog's check box or option button, found by its name.
    static Change ClickOn(const char* name) {
        return [name](QDialog& dialog) {
            auto* box = dialog.findChild<QAbstractButton*>(QLatin1String(name));
            ASSERT_NE(box, nullptr) << name;
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        };
    }
    // Records 1 and 3 marked in the grid.
    void MarkOneAndThree() {
        Ledger::Ledger& grid = *window->Grid();
        grid.SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
        grid.SelectedRecs_Clear();
        for (qint32 record : {1, 3})
            grid.SelectedRecs_Add(record);
    }

    Outcome Run(const WindowCommand& command, const QByteArray& peer, Sent sent) {
        Outcome outcome{};
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(pristine, path));
        Start({path});
        window->ConnectFileMenu();
        output = TarnIndex::IndexMenu::OutputFilePath();
        for (const QString& file : {Output(), Exported()})
            QFile::remove(file);
        Write("ConnectRequest.Quill", "1.0\r\n");
        window->Timers().timCMD_Timer();
        EXPECT_TRUE(window->CommandServer().Connected());
        if (sent == Sent::Before) {
            MakeDue(peer);
            EXPECT_TRUE(QTest::qWaitFor([&] { return Exists("ResponseReady.Quill"); }, 10000));
        }
        command.run(sent == Sent::During ? Due([&] { MakeDue(peer); }) : Due([] {}));
        outcome.result = command.result();
        outcome.answeredEarly = Exists("ResponseReady.Quill");
        if (sent == Sent::After) MakeDue(peer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Exists("ResponseReady.Quill"); }, 10000));
        QFile response(File("Response.Quill"));
        if (response.open(QIODevice::ReadOnly)) outcome.reply = response.readAll();
        response.close();
        QFile::remove(File("Response.Quill"));
        QFile::remove(File("ResponseReady.Quill"));
        delete TarnIndex::frmShowErrors::Current();
        delete TarnIndex::frmErrorScan::Current();
        window.reset();
        outcome.records = Records();
        outcome.settings = StoredSettings();
        outcome.output = tests::FileBytes(Output());
        return outcome;
    }

    QString pristine;
    QString output;
};

TEST_F(PeerWaitsWindowTest, AClientsCommandRunsAfterTheWindowsCommandAsItDoesAlone) {
    ASSERT_FALSE(platform::MakeTarnUserDataFolder().isEmpty());
    TarnIndex::OptionsMenu::FillCommands(TarnIndex::TheDispatchTable());
    AddAnimals();
    // Every stored key is out of date, which a resort mends.
    {
        auto file = platform::db::DBEngine::OpenDatabase(path);
        file->Execute(QStringLiteral("UPDATE Index_70 SET [Sort Key] = 'zzz'"));
        file->Close();
    }
    pristine = home.File(QStringLiteral("Pristine.tr7"));
    ASSERT_TRUE(QFile::copy(path, pristine));
    {
        QFile in(Imported());
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write("Main\tSub1\tPage\r\nWrens\tnests\t4\r\nOwls\t\t9\r\nHerons\t\t2\r\n");
    }
    const auto records = [this] { return QByteArray::fromStdString(Records()); };
    const auto settings = [this] { return QByteArray::fromStdString(StoredSettings()); };
    const auto marked = [this] { MarkOneAndThree(); };
    // The person types the text of Add Prefix or Add Suffix after the client's command is due,
    // once the dialog has settled (its box selects its text after the focus has come).
    const auto typeBig = [](QDialog&) {
        QApplication::processEvents();
        tests::TypeKeys(QStringLiteral("Big "));
    };
    std::vector<WindowCommand> commands = {
        {"Generate",
         [this](const Due& due) {
             window->IndexConfig().IndexHasChanged = true;
             due();
             Click("miGenerate");
         },
         [this] { return tests::FileBytes(Output()); }},
        {"Export",
         [this](const Due& due) {
             TarnIndex::ProgramPreferences().IndexFolder = home.Path();
             tests::ScriptedDialogs dialogs;
             dialogs.Expect([](QDialog& dialog) {
                 auto& options = dynamic_cast<TarnIndex::frmExportOptions&>(dialog);
                 options.cboOutputFormat()->setCurrentIndex(0);
                 emit options.cboOutputFormat()->activated(0);
                 QTest::mouseClick(options.cmdOK(), Qt::LeftButton);
             });
             // The program's own save dialog, whose closing lets events run before the export
             // is written.
             dialogs.Expect([&](QDialog& dialog) {
                 auto& files = dynamic_cast<TarnIndex::frmFilesDialog&>(dialog);
                 files.txtFilename()->selectAll();
                 QTest::keyClicks(files.txtFilename(), QStringLiteral("Birds"));
                 due();
                 QTest::keyClick(files.txtFilename(), Qt::Key_Return);
             });
             const auto scripted =
                 platform::SetPromptHandler(std::make_shared<TarnIndex::FileDialogPrompts>());
             Click("miExport");
             platform::SetPromptHandler(scripted);
         },
         [this] { return tests::FileBytes(Exported()); }},
        {"Import",
         [this](const Due& due) {
             tests::ScriptedDialogs dialogs;
             dialogs.Expect([](QDialog& dialog) {
                 auto& run = dynamic_cast<TarnIndex::frmImporting&>(dialog);
                 while (run.cmdCancel()->text() != QStringLiteral("&OK"))
                     QApplication::processEvents();
                 QTest::mouseClick(run.cmdCancel(), Qt::LeftButton);
             });
             prompts.ExpectOpenFile(Imported());
             due();
             Click("miImport");
         },
         records},
        {"Resort",
         [this](const Due& due) {
             due();
             Click("miResort");
         },
         records},
        {"Add Prefix",
         [this](const Due& due) {
             MarkOneAndThree();
             tests::ScriptedDialogs dialogs;
             dialogs.Expect([&](QDialog& dialog) {
                 auto& prefix = dynamic_cast<TarnIndex::frmSuffixPrefix&>(dialog);
                 QTest::keyClicks(prefix.txtPrefix(), QStringLiteral("Big "));
                 due();
                 QTest::mouseClick(prefix.cmdOK(), Qt::LeftButton);
             });
             Click("miAddPrefix");
         },
         records},
        {"Replace All",
         [this](const Due& due) {
             Click("miReplace");
             TarnIndex::frmFind& find = window->FindDialog();
             QTest::keyClicks(find.FindCtrl()->Line(0)->TextBox(), QStringLiteral("Dogs"));
             QTest::keyClicks(find.ReplaceCtrl()->Line(0)->TextBox(), QStringLiteral("Wolves"));
             QTest::mouseClick(find.cmdFind(), Qt::LeftButton);
             prompts.ExpectMessage();
             due();
             QTest::mouseClick(find.cmdReplaceAll(), Qt::LeftButton);
         },
         records},
        {"Error Scan",
         [this](const Due& due) {
             Click("miErrorScan");
             TarnIndex::frmErrorScan* options = TarnIndex::frmErrorScan::Current();
             ASSERT_NE(options, nullptr);
             due();
             QTest::mouseClick(options->cmdOK(), Qt::LeftButton);
         },
         [] {
             QByteArray found = "scan:";
             if (TarnIndex::frmShowErrors* results = TarnIndex::frmShowErrors::Current())
                 for (int row = 0; row < results->lstErrors()->count(); ++row)
                     found += results->lstErrors()->item(row)->text().toUtf8() + '\n';
             return found;
         }},
    };
    // Each options dialog with the control the person changes in it, closed with OK and with
    // Cancel: the change in Index Options asks for a resort, whose notice follows OK, and Data
    // Entry Options asks whether to abandon the change on Cancel.
    const struct {
        const char* name;
        const char* tool;
        const char* control;
        bool resorts;
        bool confirmsCancel;
    } options[] = {
        {"Index Options", "miIndexOptions", "chkNameIndex", true, false},
        {"Document Options", "miDocumentOptions", "optLandscape", false, false},
        {"Data Entry Options", "miDataEntryOpts", "chkAdjustCaps", false, true},
        {"Preferences", "miPreferences", "chkAutoLoadIndex", false, false},
    };
    for (const auto& option : options) {
        for (const bool ok : {true, false}) {
            const Change change = [this, option, ok](QDialog& dialog) {
                ClickOn(option.control)(dialog);
                if (ok && option.resorts) prompts.ExpectMessage();
                if (!ok && option.confirmsCancel) prompts.ExpectMessage(platform::vbYes);
            };
            commands.push_back(DialogCommand(std::string(option.name) + (ok ? " OK" : " Cancel"),
                                             option.tool, change, ok ? "cmdOK" : "cmdCancel",
                                             settings, true));
        }
    }
    // Add Prefix and Add Suffix with the records marked before their dialog opens.
    WindowCommand prefix = DialogCommand("Add Prefix, due in its dialog", "miAddPrefix", typeBig,
                                         "cmdOK", records, false);
    prefix.made = "3|Big Bobcats/|";
    for (WindowCommand command :
         {prefix, DialogCommand("Add Suffix, due in its dialog, Cancel", "miAddSuffix", typeBig,
                                "cmdCancel", records, false)}) {
        command.run = [this, marked, run = command.run](const Due& due) {
            marked();
            run(due);
        };
        commands.push_back(command);
    }
    const struct {
        const char* command;
        const char* written; // what the command writes into the index or its settings, as stored
        bool changesSettings;
        unsigned rows;
    } peers[] = {
        {"GenerateIndex\r\n", nullptr, false, WindowPeers},
        {"UpdateRecords\r\nClient edit\r\n2\tApes\t\t\t\t\t\t\t30\t1\tFalse\tFalse\tTrue\tTrue"
         "\tFalse\tFalse\r\n",
         "|Apes/|30|", false, WindowPeers | DialogPeers},
        {"AddRow\r\nEagles\r\n14\r\n", "|Eagles/|14|", false, WindowPeers},
        {"SetFilter\r\n[CREATOR]=ZZZ\r\n", nullptr, false, WindowPeers},
        {"SetConfigForWordEmbed\r\n", "Volume<Sect:Rec>X<Sect:Rec>", true, DialogPeers},
    };
    for (const WindowCommand& command : commands) {
        for (const auto& peer : peers) {
            if (!(peer.rows & command.peers)) continue;
            SCOPED_TRACE(command.name + " / " + peer.command);
            const bool served = command.servesRecordCommands && !peer.changesSettings;
            const Outcome alone = Run(command, peer.command, served ? Sent::Before : Sent::After);
            const Outcome together = Run(command, peer.command, Sent::During);
            EXPECT_FALSE(alone.result.isEmpty());
            EXPECT_EQ(together.result.toStdString(), alone.result.toStdString());
            EXPECT_EQ(together.answeredEarly, served);
            EXPECT_FALSE(alone.reply.isEmpty());
            EXPECT_EQ(together.reply.toStdString(), alone.reply.toStdString());
            EXPECT_EQ(together.records, alone.records);
            EXPECT_EQ(together.settings, alone.settings);
            EXPECT_EQ(together.output.toStdString(), alone.output.toStdString());
            if (peer.written) {
                EXPECT_NE((together.records + together.settings).find(peer.written),
                          std::string::npos);
            }
            if (command.made) {
                EXPECT_NE(together.result.toStdString().find(command.made), std::string::npos);
            }
        }
    }
}

// A peer in python writes the exchange files itself and drives the program, run offscreen.
TEST_F(QuillWindowTest, APythonPeerDrivesTheProgram) {
    AddAnimals();
    ASSERT_TRUE(tests::StoreProgramRevision(path));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A prompt that nobody answers ends the program instead of holding the peer.
    environment.insert(QStringLiteral("TARN_EXIT_ON_PROMPT"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TARN_PROGRAM), {path});
    ASSERT_TRUE(program.waitForStarted());
    QProcess peer;
    peer.setProcessChannelMode(QProcess::MergedChannels);
    peer.start(QStringLiteral("python3"),
               {QStringLiteral(QUILL_PEER), platform::TarnUserDataFolder()});
    ASSERT_TRUE(peer.waitForStarted());
    const bool finished = peer.waitForFinished(300000);
    const QByteArray said = peer.readAll();
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(finished) << said.toStdString();
    EXPECT_EQ(peer.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("peer done")) << said.toStdString();
}

} // namespace
