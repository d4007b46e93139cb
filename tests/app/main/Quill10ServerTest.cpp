// The command-interface server over a folder of its own: connection, probes, reading and
// dispatching commands, replies, the exchange's bounded waits and the folder and file checks.
#include "app/frame/BusyState.h"
#include "app/main/Quill10.h"
#include "client/QuillArguments.h"
#include "platform/runtime/Error.h"
#include "tests/app/main/CommandMutations.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempHome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using TarnIndex::Quill_10;
using TarnIndex::QuillCommandTable;

namespace {

// What the test handlers saw.
QList<QStringList> g_seen;
// A model that a changing test handler sets whole or not at all.
QList<qint32> g_model;

void Echo(Quill_10& server) {
    g_seen << server.Arguments();
    server.SendArrayResponse(server.Arguments().mid(1));
}
void Failing(Quill_10& server) {
    g_seen << server.Arguments();
    (void)server.Argument(3);
    server.SendBooleanResponse(true);
}
void Silent(Quill_10& server) {
    g_seen << server.Arguments();
}
void Twice(Quill_10& server) {
    server.SendLongResponse(-5);
    server.SendStringResponse(QStringLiteral("second"));
}
// Checks every argument before anything changes, as the changing commands do.
void SetModel(Quill_10& server) {
    if (!server.HasArguments(1)) return server.SendBooleanResponse(false);
    const auto numbers = Quill10::ParseWholeNumberList(server.Argument(1));
    if (!numbers) return server.SendBooleanResponse(false);
    g_model = *numbers;
    server.SendBooleanResponse(true);
}
// Writes the reply that the test case chose.
std::function<void(Quill_10&)> g_reply;
void Replying(Quill_10& server) {
    g_reply(server);
}
// A command that lets the window run while it works, as long commands do.
void Yielding(Quill_10& server) {
    QFile probe(QDir(server.Exchange().Folder()).filePath(QStringLiteral("TimeOutQuery.Quill")));
    if (probe.open(QIODevice::WriteOnly)) probe.close();
    server.Poll();
    server.SendBooleanResponse(!probe.exists());
}

class QuillServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        g_model.clear();
        QuillCommandTable& table = server.Commands();
        table.Set(QLatin1StringView("GotoRecord"), &Echo);
        table.Set(QLatin1StringView("SetFilter"), &Echo);
        table.Set(QLatin1StringView("AddRow"), &Failing);
        table.Set(QLatin1StringView("ClearFilter"), &Silent);
        table.Set(QLatin1StringView("GetLabel"), &Twice);
        table.Set(QLatin1StringView("GroupOnRecNos"), &SetModel);
        table.Set(QLatin1StringView("LoadIndexRows"), &Yielding);
        table.Set(QLatin1StringView("CurRowRecNo"), &Replying);
        server.SetTimer(&timer);
    }
    QString File(const char* name) const { return home.File(QLatin1String(name)); }
    bool Exists(const char* name) const { return QFileInfo::exists(File(name)); }
    void Write(const char* name, const QByteArray& text = {}) {
        QFile file(File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray Read(const char* name) {
        QFile file(File(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    void Connect() {
        Write("ConnectRequest.Quill", "1.0\r\n");
        server.Poll();
        ASSERT_TRUE(server.Connected());
        ASSERT_TRUE(QFile::remove(File("ConnectionAccepted.Quill")));
    }
    // Sends a command as a client does and gives the reply; "<none>" when there was none.
    QByteArray Send(const QByteArray& command) {
        Write("Command.Quill", command);
        Write("CommandReady.Quill");
        server.Poll();
        if (!Exists("ResponseReady.Quill")) return "<none>";
        const QByteArray reply = Read("Response.Quill");
        QFile::remove(File("Response.Quill"));
        QFile::remove(File("ResponseReady.Quill"));
        return reply;
    }

    tests::TempHome home;
    tests::ScriptedPrompts prompts;
    QTimer timer;
    Quill_10 server{home.Path()};
};

TEST_F(QuillServerTest, VersionOneIsAcceptedAnotherVersionIsRefusedAndTheServerKeepsWaiting) {
    EXPECT_EQ(timer.interval(), 250);
    Write("ConnectRequest.Quill", "2.0\r\n");
    server.Poll();
    EXPECT_FALSE(server.Connected());
    EXPECT_FALSE(Exists("ConnectRequest.Quill"));
    EXPECT_FALSE(Exists("ConnectionAccepted.Quill"));
    // A later client of the right version still gets in.
    Write("ConnectRequest.Quill", "1.0\r\n");
    server.Poll();
    EXPECT_TRUE(server.Connected());
    EXPECT_TRUE(Exists("ConnectionAccepted.Quill"));
    EXPECT_FALSE(Exists("ConnectRequest.Quill"));
    EXPECT_EQ(timer.interval(), 20);
    Write("DisconnectRequest.Quill");
    server.Poll();
    EXPECT_FALSE(server.Connected());
    EXPECT_FALSE(Exists("DisconnectRequest.Quill"));
    EXPECT_EQ(timer.interval(), 100);
}

// A client that crashed leaves its connection, files and open undo brackets: a new "1.0"
// request, left for two seconds for that client to end its exchange, then replaces the
// connection and clears what the old client left.
TEST_F(QuillServerTest, ANewClientReplacesACrashedOne) {
    Connect();
    server.NoteClientGroupOpened();
    Write("Response.Quill", "stale\r\n");
    Write("ResponseReady.Quill");
    Write("Command.Quill", "GotoRecord\r\n1\r\n"); // its flag file never came
    Write("ConnectRequest.Quill", "1.0\r\n");
    server.Poll();
    EXPECT_TRUE(Exists("ConnectRequest.Quill"));
    EXPECT_FALSE(Exists("ConnectionAccepted.Quill"));
    QThread::msleep(2100);
    server.Poll();
    EXPECT_TRUE(server.Connected());
    EXPECT_TRUE(Exists("ConnectionAccepted.Quill"));
    for (const char* gone :
         {"Response.Quill", "ResponseReady.Quill", "Command.Quill", "ConnectRequest.Quill"})
        EXPECT_FALSE(Exists(gone)) << gone;
    EXPECT_FALSE(server.TakeClientGroup());
    EXPECT_TRUE(g_seen.isEmpty());
    // Another version does not take over a connection.
    Write("ConnectRequest.Quill", "0.9\r\n");
    server.Poll();
    EXPECT_TRUE(server.Connected());
}

// A command the connected client sent before another connect request came is answered, and
// the request is taken once the client has read the reply: a command written whole, and one
// whose flag file comes after the request.
TEST_F(QuillServerTest, ACommandSentBeforeAnotherConnectRequestIsAnswered) {
    for (const bool flagLater : {false, true}) {
        SCOPED_TRACE(flagLater ? "flag file after the request" : "command whole");
        Connect();
        g_seen.clear();
        Write("Command.Quill", "GotoRecord\r\n7\r\n");
        if (!flagLater) Write("CommandReady.Quill");
        Write("ConnectRequest.Quill", "1.0\r\n");
        server.Poll();
        if (flagLater) {
            EXPECT_FALSE(Exists("ResponseReady.Quill"));
            Write("CommandReady.Quill");
            server.Poll();
        }
        EXPECT_EQ(g_seen, QList<QStringList>({{"GotoRecord", "7"}}));
        EXPECT_TRUE(Exists("ResponseReady.Quill"));
        EXPECT_EQ(Read("Response.Quill"), "7\r\n");
        EXPECT_TRUE(Exists("ConnectRequest.Quill"));
        EXPECT_FALSE(Exists("ConnectionAccepted.Quill"));
        // The client reads its reply; the new request is taken at the next poll.
        ASSERT_TRUE(QFile::remove(File("ResponseReady.Quill")));
        ASSERT_TRUE(QFile::remove(File("Response.Quill")));
        server.Poll();
        EXPECT_FALSE(Exists("ConnectRequest.Quill"));
        EXPECT_TRUE(Exists("ConnectionAccepted.Quill"));
        EXPECT_TRUE(server.Connected());
        ASSERT_TRUE(QFile::remove(File("ConnectionAccepted.Quill")));
        EXPECT_EQ(Send("GotoRecord\r\n8\r\n"), "8\r\n");
    }
}

// A connect request still empty is left for a later poll, and dropped after two seconds.
TEST_F(QuillServerTest, AnEmptyConnectRequestIsDroppedAfterTwoSeconds) {
    Write("ConnectRequest.Quill");
    server.Poll();
    EXPECT_TRUE(Exists("ConnectRequest.Quill"));
    EXPECT_FALSE(server.Connected());
    QThread::msleep(2100);
    server.Poll();
    EXPECT_FALSE(Exists("ConnectRequest.Quill"));
    EXPECT_FALSE(server.Connected());
    EXPECT_FALSE(Exists("ConnectionAccepted.Quill"));
}

// Every command read gets exactly one reply: its handler's, or the empty reply (a reply file
// without a line) for an unknown word, a failing handler, a handler that wrote none and a file
// without a command.
TEST_F(QuillServerTest, EveryCommandGetsExactlyOneReply) {
    Connect();
    const struct {
        const char* command;
        const char* reply;
        QStringList seen;
    } cases[] = {
        {"GotoRecord\r\n5\r\n", "5\r\n", {"GotoRecord", "5"}},
        {"\r\nSetFilter\r\n\r\n", "\r\n", {"SetFilter", ""}},
        {"SetFilter", "", {"SetFilter"}},
        {"gotorecord\r\n5\r\n", "", {}},
        {"NoSuchWord\r\n", "", {}},
        {"", "", {}},
        {"\r\n\r\n", "", {}},
        {"AddRow\r\nCats\r\n12\r\n", "", {"AddRow", "Cats", "12"}},
        {"ClearFilter\r\n", "", {"ClearFilter"}},
        {"GetLabel\r\n", "-5\r\n", {}},
        {"GroupOnRecNos\r\n1, 2 ,3\r\n", "True\r\n", {}},
        {"GroupOnRecNos\r\n1,x,3\r\n", "False\r\n", {}},
        {"GroupOnRecNos\r\n", "False\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        g_seen.clear();
        EXPECT_EQ(Send(c.command), QByteArray(c.reply));
        EXPECT_EQ(g_seen, c.seen.isEmpty() ? QList<QStringList>{} : QList<QStringList>{c.seen});
        EXPECT_FALSE(Exists("Command.Quill"));
        EXPECT_FALSE(Exists("CommandReady.Quill"));
    }
    EXPECT_EQ(g_model, (QList<qint32>{1, 2, 3}));
    EXPECT_TRUE(server.Connected());
}

TEST_F(QuillServerTest, TheReplyWritersWriteOneValueALine) {
    const struct {
        std::function<void(Quill_10&)> send;
        const char* reply;
    } cases[] = {
        {[](Quill_10& q) { q.SendLongResponse(-2147483647 - 1); }, "-2147483648\r\n"},
        {[](Quill_10& q) { q.SendLongResponse(42); }, "42\r\n"},
        {[](Quill_10& q) { q.SendBooleanResponse(true); }, "True\r\n"},
        {[](Quill_10& q) { q.SendBooleanResponse(false); }, "False\r\n"},
        {[](Quill_10& q) { q.SendStringResponse(QStringLiteral("Caf\u00e9")); }, "Caf\xc3\xa9\r\n"},
        {[](Quill_10& q) { q.SendStringResponse({}); }, "\r\n"},
        {[](Quill_10& q) { q.SendArrayResponse({}); }, ""},
        {[](Quill_10& q) {
             q.SendArrayResponse({"a", "", "c"});
         },
         "a\r\n\r\nc\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        g_reply = c.send;
        server.SetArguments({QStringLiteral("CurRowRecNo")});
        server.ExecuteCommand();
        EXPECT_EQ(Read("Response.Quill"), QByteArray(c.reply));
        EXPECT_TRUE(Exists("ResponseReady.Quill"));
        ASSERT_TRUE(QFile::remove(File("ResponseReady.Quill")));
    }
}

// A command file with its flag file missing is left for a later poll, and a disconnect request
// that came with a pending command is taken only after the command.
TEST_F(QuillServerTest, APendingCommandIsServedBeforeTheDisconnect) {
    Connect();
    Write("Command.Quill", "GotoRecord\r\n7\r\n");
    Write("DisconnectRequest.Quill");
    server.Poll();
    EXPECT_TRUE(server.Connected());
    EXPECT_TRUE(Exists("Command.Quill"));
    EXPECT_FALSE(Exists("ResponseReady.Quill"));
    Write("CommandReady.Quill");
    server.Poll();
    EXPECT_EQ(Read("Response.Quill"), "7\r\n");
    EXPECT_FALSE(server.Connected());
    EXPECT_FALSE(Exists("DisconnectRequest.Quill"));
    // Not connected: a command is not read.
    Write("Command.Quill", "GotoRecord\r\n8\r\n");
    Write("CommandReady.Quill");
    server.Poll();
    EXPECT_TRUE(Exists("Command.Quill"));
}

// While an options dialog is open, a command that changes the settings it writes back waits in
// its file, with its probes answered and a disconnect request behind it, also through a file
// dialog opened from the options dialog; it runs once the dialog has closed. Other commands are
// served meanwhile.
TEST_F(QuillServerTest, ASettingsCommandWaitsWhileAnOptionsDialogIsOpen) {
    using TarnIndex::Application::CommandPollWait;
    server.Commands().Set(QLatin1StringView("SetConfigForWordEmbed"), &Echo);
    server.Commands().Set(QLatin1StringView("Backup"), &Echo);
    Connect();
    for (const QByteArray command :
         {QByteArray("SetConfigForWordEmbed\r\n"), QByteArray("Backup\r\n/tmp/b.tr7\r\n")}) {
        SCOPED_TRACE(command.toStdString());
        g_seen.clear();
        {
            const CommandPollWait options(CommandPollWait::HoldingSettings);
            EXPECT_EQ(Send("GotoRecord\r\n4\r\n"), "4\r\n");
            EXPECT_EQ(Send(command), "<none>");
            const CommandPollWait fileDialog;
            Write("TimeOutQuery.Quill");
            Write("DisconnectRequest.Quill");
            server.Poll();
            EXPECT_TRUE(Exists("Command.Quill"));
            EXPECT_FALSE(Exists("TimeOutQuery.Quill"));
            EXPECT_TRUE(server.Connected());
        }
        EXPECT_EQ(g_seen.size(), 1);
        server.Poll();
        EXPECT_EQ(Read("ResponseReady.Quill"), "");
        EXPECT_EQ(g_seen.value(1),
                  QString::fromLatin1(command).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
        EXPECT_FALSE(server.Connected());
        QFile::remove(File("Response.Quill"));
        QFile::remove(File("ResponseReady.Quill"));
        Connect();
    }
}

// Probes are answered at every poll, also inside a running command.
TEST_F(QuillServerTest, ProbesAreAnsweredAlsoWhileACommandRuns) {
    Write("TimeOutQuery.Quill");
    server.Poll();
    EXPECT_TRUE(Exists("TimeOutQuery.Quill")); // no client connected
    Connect();
    EXPECT_FALSE(Exists("TimeOutQuery.Quill"));
    EXPECT_EQ(prompts.Beeps(), 1);
    Write("TimeOutQuery.Quill");
    server.AnswerProbe();
    EXPECT_FALSE(Exists("TimeOutQuery.Quill"));
    EXPECT_EQ(prompts.Beeps(), 2);
    EXPECT_EQ(Send("LoadIndexRows\r\n"), "True\r\n");
    EXPECT_EQ(prompts.Beeps(), 3);
}

// A client's file is seen at once through the folder's watcher, without waiting for the timer.
TEST_F(QuillServerTest, TheFoldersWatcherQueuesAPoll) {
    QObject::connect(&server, &Quill_10::PollRequested, &server, &Quill_10::Poll);
    server.Poll();
    Write("ConnectRequest.Quill", "1.0\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.Connected(); }, 5000));
    EXPECT_FALSE(timer.isActive());
    Write("Command.Quill", "GotoRecord\r\n3\r\n");
    Write("CommandReady.Quill");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Exists("ResponseReady.Quill"); }, 5000));
    EXPECT_EQ(Read("Response.Quill"), "3\r\n");
    // Something named like a probe that cannot be deleted is not answered with a beep.
    ASSERT_TRUE(QDir().mkdir(File("TimeOutQuery.Quill")));
    server.AnswerProbe();
    EXPECT_EQ(prompts.Beeps(), 0);
}

// "TimeoutTest" answers after five seconds with the empty reply; probes are answered meanwhile,
// and it ends at once when the program closes.
TEST_F(QuillServerTest, TimeoutTestAnswersLateButKeepsProbesAnsweredAndEndsOnClose) {
    Connect();
    QTimer::singleShot(300, [this] { Write("TimeOutQuery.Quill"); });
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(Send("TimeoutTest\r\n"), "");
    EXPECT_GE(took.elapsed(), 5000);
    EXPECT_LT(took.elapsed(), 8000);
    EXPECT_FALSE(Exists("TimeOutQuery.Quill"));
    EXPECT_EQ(prompts.Beeps(), 1);

    QTimer::singleShot(200, [this] { server.Unload(); });
    took.restart();
    Write("Command.Quill", "TimeoutTest\r\n");
    Write("CommandReady.Quill");
    server.Poll();
    EXPECT_LT(took.elapsed(), 3000);
    EXPECT_TRUE(Exists("ResponseReady.Quill"));
    EXPECT_FALSE(timer.isActive());
    // Unloaded: nothing more is read.
    Write("Command.Quill", "GotoRecord\r\n1\r\n");
    Write("CommandReady.Quill");
    server.Poll();
    EXPECT_TRUE(Exists("Command.Quill"));
}

// Files that are not the user's own regular files within the bounds are not read: the command
// gets the empty reply, at once.
TEST_F(QuillServerTest, ALinkFifoOrOversizeCommandGetsTheEmptyReply) {
    Connect();
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret"));
    {
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("GotoRecord\r\n99\r\n");
    }
    const QString command = File("Command.Quill");
    const std::function<void()> makers[] = {
        [&] { ASSERT_TRUE(QFile::link(secret, command)); },
        [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(command).constData(), 0600), 0); },
        [&] {
            QFile big(command);
            ASSERT_TRUE(big.open(QIODevice::WriteOnly));
            ASSERT_TRUE(big.resize(Quill10::kMaxExchangeFileBytes + 1));
        },
        [&] { Write("Command.Quill", "GotoRecord\r\n" + QByteArray(2 << 20, '7') + "\r\n"); },
    };
    for (const auto& make : makers) {
        make();
        Write("CommandReady.Quill");
        server.Poll();
        EXPECT_EQ(Read("Response.Quill"), "");
        EXPECT_TRUE(Exists("ResponseReady.Quill"));
        EXPECT_FALSE(QFileInfo(command).exists() || QFileInfo(command).isSymLink());
        QFile::remove(File("ResponseReady.Quill"));
    }
    EXPECT_TRUE(g_seen.isEmpty());
    QFile kept(secret);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "GotoRecord\r\n99\r\n");
}

// A folder that others could have prepared turns the interface off, said once; nothing in it
// is touched.
TEST_F(QuillServerTest, AnOpenOrLinkedFolderTurnsTheInterfaceOff) {
    static QStringList warnings;
    warnings.clear();
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    QTemporaryDir outside;
    const QString open = home.File(QStringLiteral("open"));
    const QString linked = home.File(QStringLiteral("linked"));
    ASSERT_TRUE(QDir().mkdir(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    ASSERT_TRUE(QFile::link(outside.path(), linked));
    for (const QString& folder : {open, linked}) {
        SCOPED_TRACE(folder.toStdString());
        warnings.clear();
        Quill_10 refused(folder);
        QFile request(QDir(folder).filePath(QStringLiteral("ConnectRequest.Quill")));
        ASSERT_TRUE(request.open(QIODevice::WriteOnly));
        request.write("1.0\r\n");
        request.close();
        refused.DeleteCommandFiles();
        refused.Poll();
        refused.Poll();
        EXPECT_FALSE(refused.Connected());
        EXPECT_TRUE(request.exists());
        EXPECT_FALSE(
            QFile::exists(QDir(folder).filePath(QStringLiteral("ConnectionAccepted.Quill"))));
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("The command interface is off")));
    }
    // A folder opened to others while a client is connected ends the connection.
    Connect();
    server.NoteClientGroupOpened();
    const QByteArray folder = QFile::encodeName(home.Path());
    ASSERT_EQ(::chmod(folder.constData(), 0770), 0);
    server.Poll();
    EXPECT_FALSE(server.Connected());
    EXPECT_FALSE(server.TakeClientGroup());
    EXPECT_EQ(timer.interval(), 250);
    ASSERT_EQ(::chmod(folder.constData(), 0700), 0);
    qInstallMessageHandler(previous);
}

// The files an earlier run left (written before this process started) go, and nothing else; a
// connect request written since the start is a client waiting for this run, and stays.
TEST_F(QuillServerTest, DeleteCommandFilesRemovesAllEightAndNoOtherFile) {
    const QDateTime earlierRun = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const char* name :
         {"ConnectRequest.Quill", "DisconnectRequest.Quill", "Response.Quill", "Command.Quill",
          "ResponseReady.Quill", "CommandReady.Quill", "ConnectionAccepted.Quill",
          "TimeOutQuery.Quill", "Output Formats.ini"}) {
        Write(name);
        QFile file(File(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(earlierRun, QFileDevice::FileModificationTime));
    }
    server.DeleteCommandFiles();
    EXPECT_EQ(QDir(home.Path()).entryList(QDir::Files), QStringList{"Output Formats.ini"});

    Write("ConnectRequest.Quill", "1.0\r\n");
    Write("Response.Quill");
    server.DeleteCommandFiles();
    EXPECT_EQ(QDir(home.Path()).entryList(QDir::Files),
              (QStringList{"ConnectRequest.Quill", "Output Formats.ini"}));

    // A request written just after the start can carry a stamp a little before it, since file
    // stamps come from the kernel's coarse clock: it stays too.
    const std::optional<qint64> started = TarnIndex::ProcessStartNs();
    ASSERT_TRUE(started);
    const qint64 stamp = *started - 5000000;
    const timespec times[2] = {{stamp / 1000000000, stamp % 1000000000},
                               {stamp / 1000000000, stamp % 1000000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(File("ConnectRequest.Quill")).constData(),
                          times, 0),
              0);
    server.DeleteCommandFiles();
    EXPECT_TRUE(Exists("ConnectRequest.Quill"));
}

// The command reader against damaged command files: bit flips, cuts, inserted CR, LF and TAB,
// bad UTF-8, huge numbers and long lines. Each file gets one reply, and the changing command
// either applies whole or changes nothing.
TEST_F(QuillServerTest, DamagedCommandFilesGetOneReplyEachAndNothingHalfApplied) {
    Connect();
    const QList<QByteArray> seeds = {
        "GroupOnRecNos\r\n1,2,3\r\n",     "GotoRecord\r\n12\r\n", "SetFilter\r\n[LABEL]=2,4\r\n",
        "AddRow\r\nCats\tWild\r\n12\r\n", "ClearFilter\r\n",      "GetLabel\r\n",
    };
    tests::CommandMutations mutations(seeds, true);
    for (int round = 0; round < 2000; ++round) {
        const QByteArray file = mutations.Next();
        const QList<qint32> before = g_model;
        const QByteArray reply = Send(file);
        ASSERT_NE(reply, "<none>") << round;
        ASSERT_LE(reply.count('\n'), 6) << round;
        // The model is as before or holds exactly what the argument said.
        if (g_model != before) {
            const QStringList lines = Quill10::CommandLines(Quill10::DecodeExchangeText(file));
            ASSERT_EQ(lines.value(0), QStringLiteral("GroupOnRecNos")) << round;
            ASSERT_EQ(Quill10::ParseWholeNumberList(lines.value(1)), g_model) << round;
        }
        ASSERT_FALSE(Exists("Command.Quill"));
    }
    EXPECT_TRUE(server.Connected());
}

} // namespace
