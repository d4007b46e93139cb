// The main window's command server: start-up, the timer serving a client, undo brackets a
// client left open, and a client in another language driving the program.
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/main/MainTimers.h"
#include "app/main/Quill10.h"
#include "platform/system/SpecialFolders.h"
#include "tests/app/main/CommandMutations.h"
#include "tests/app/main/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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
