#include "client/Quill10.h"
#include "client/Quill10Private.h"
#include "platform/system/SpecialFolders.h"
#include "tests/client/FakeServer.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Quill10;
using tests::FakeServer;

namespace {

constexpr int kMsPerSecond = 40; // the injected clock runs 25 times faster than the wall clock

// A client in a temporary home whose clock counts one second every kMsPerSecond milliseconds.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = platform::MakeTarnUserDataFolder();
        ASSERT_FALSE(folder.isEmpty());
        client = std::make_unique<Interface>();
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        InterfaceAccess::Of(*client).Clock = [timer] { return timer->elapsed() / kMsPerSecond; };
    }
    InterfaceAccess::Impl& Impl() { return InterfaceAccess::Of(*client); }
    qint64 Now() { return Impl().Clock(); }
    QStringList Files() const { return QDir(folder).entryList(QDir::Files | QDir::System); }
    bool Has(ExchangeFile file) const { return ExchangeFolder(folder).Exists(file); }
    std::unique_ptr<FakeServer> Serve(FakeServer::Behaviour how, QStringList reply = {"True"}) {
        return std::make_unique<FakeServer>(folder, how,
                                            [reply](const QStringList&) { return reply; });
    }

    tests::TempHome home;
    QString folder;
    std::unique_ptr<Interface> client;
};

} // namespace

TEST_F(ClientTest, FoldersAreTheProgramsOwn) {
    EXPECT_EQ(Interface::GetLocalAppDirectory(), platform::TarnUserDataFolder() + u'/');
    EXPECT_EQ(Interface::GetSpecialFolderPath(28),
              platform::SpecialFolder(platform::Folder::UserData));
    EXPECT_EQ(Interface::GetSpecialFolderPath(5),
              platform::SpecialFolder(platform::Folder::Documents));
    EXPECT_EQ(Interface::GetSpecialFolderPath(36), QString());
}

// With no program running the request gives up after more than 4 whole seconds and is taken
// back, so a program started later does not connect a client that gave up.
TEST_F(ClientTest, NoServerGivesUpAfterFiveSecondsAndLeavesNoRequest) {
    const qint64 start = Now();
    EXPECT_FALSE(client->RequestConnection());
    const qint64 waited = Now() - start;
    EXPECT_GE(waited, 5);
    EXPECT_LE(waited, 6);
    EXPECT_TRUE(Files().isEmpty()) << Files().join(u',').toStdString();
}

TEST_F(ClientTest, RefusesAnUnsafeFolder) {
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOther);
    auto server = Serve({});
    EXPECT_FALSE(client->RequestConnection());
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(ClientTest, ConnectsSendsAndCloses) {
    auto server = Serve({}, {"42"});
    ASSERT_TRUE(client->RequestConnection());
    EXPECT_FALSE(Has(ExchangeFile::ConnectionAccepted));
    EXPECT_EQ(client->Subheadings(), 42);
    EXPECT_TRUE(client->CloseConnection());
    EXPECT_TRUE(Files().isEmpty()) << Files().join(u',').toStdString();
    EXPECT_EQ(server->Commands(), QList<QStringList>{{"Subheadings"}});
}

// An acceptance left by an earlier session is not taken for the server's answer.
TEST_F(ClientTest, StaleAcceptanceDoesNotConnect) {
    ExchangeFolder(folder).Write(ExchangeFile::ConnectionAccepted, {});
    EXPECT_FALSE(client->RequestConnection());
    EXPECT_TRUE(Files().isEmpty());
}

// An acceptance that comes while the client's own request still waits answers an earlier
// request, accepted after its client gave up: it connects nothing (the server would drop the
// commands sent on it when it takes the waiting request), and a server that takes the request
// connects the client.
TEST_F(ClientTest, AnAcceptanceBeforeTheRequestIsTakenDoesNotConnect) {
    std::atomic<bool> stop{false};
    std::thread lateServer([&] {
        const ExchangeFolder exchange(folder);
        while (!stop && !exchange.Exists(ExchangeFile::ConnectRequest))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        exchange.Write(ExchangeFile::ConnectionAccepted, {});
    });
    EXPECT_FALSE(client->RequestConnection());
    stop = true;
    lateServer.join();
    EXPECT_TRUE(Files().isEmpty()) << Files().join(u',').toStdString();
    EXPECT_EQ(client->Subheadings(), 0);

    auto server = Serve({}, {"3"});
    ASSERT_TRUE(client->RequestConnection());
    EXPECT_EQ(client->Subheadings(), 3);
}

// A reply left by an abandoned command is not taken for the next command's.
TEST_F(ClientTest, StaleReplyIsNotTakenForTheAnswer) {
    auto server = Serve({}, {"7"});
    ASSERT_TRUE(client->RequestConnection());
    ExchangeFolder(folder).WriteLines(ExchangeFile::Response, {"99"});
    ExchangeFolder(folder).Write(ExchangeFile::ResponseReady, {});
    EXPECT_EQ(client->CurRowRecNo(), 7);
}

TEST_F(ClientTest, CommandWhileDisconnectedTouchesNothing) {
    EXPECT_EQ(client->GetEntry(), QString());
    EXPECT_FALSE(client->GotoRecord(3));
    EXPECT_EQ(client->CurRowRecNo(), 0);
    EXPECT_EQ(client->GetSortOrder(), soAsEntered);
    EXPECT_FALSE(client->LoadIndexRows());
    EXPECT_TRUE(Files().isEmpty());
}

// A server that answers every probe keeps the command waiting past the 2 s of the probe, and the
// late reply arrives.
TEST_F(ClientTest, LateReplyWhileProbesAreAnswered) {
    FakeServer::Behaviour how;
    how.ReplyDelayMs = 10 * kMsPerSecond;
    auto server = Serve(how, {"Main\tSub"});
    ASSERT_TRUE(client->RequestConnection());
    EXPECT_EQ(client->GetEntry(), QStringLiteral("Main\tSub"));
    EXPECT_GE(server->Probes(), 2);
}

// A server that stops in the middle of a command: the empty reply a little more than 4 seconds
// after the command began, and the connection stays for the next command.
TEST_F(ClientTest, ServerDyingMidCommandGivesTheEmptyReply) {
    FakeServer::Behaviour how;
    how.DieOnCommand = true;
    auto server = Serve(how);
    ASSERT_TRUE(client->RequestConnection());
    const qint64 start = Now();
    EXPECT_EQ(client->GetLocator(), QString());
    const qint64 waited = Now() - start;
    EXPECT_GE(waited, 6);
    EXPECT_LE(waited, 8);
    EXPECT_TRUE(Has(ExchangeFile::TimeOutQuery));
}

// The server answers probes but never replies: each probe starts the wait anew.
TEST_F(ClientTest, ProbesAnsweredKeepTheCommandWaiting) {
    FakeServer::Behaviour how;
    how.Reply = false;
    auto server = Serve(how);
    ASSERT_TRUE(client->RequestConnection());
    // The server stops after a while, and with it the answers to the probe.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(12 * kMsPerSecond));
        server.reset();
    });
    const qint64 start = Now();
    EXPECT_EQ(client->TimeoutTest(), 0);
    stopper.join();
    EXPECT_GE(Now() - start, 12);
}

// A line break in an argument would arrive as two lines: such a command is not sent.
TEST_F(ClientTest, LineBreakInAnArgumentSendsNothing) {
    auto server = Serve({});
    ASSERT_TRUE(client->RequestConnection());
    for (const char* text : {"a\r\nb", "a\nb", "a\rb"})
        EXPECT_FALSE(client->PutEntry(QString::fromLatin1(text))) << text;
    EXPECT_TRUE(server->Commands().isEmpty());
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(ClientTest, CommandLines) {
    auto server = Serve({});
    ASSERT_TRUE(client->RequestConnection());
    client->GotoRecord(-5);
    client->SetSortOrder(soUndefined, false);
    client->AddRow("Main\tSub", "12");
    client->PutLabel(10);
    client->Backup("/tmp/a b.tr7");
    EXPECT_EQ(server->Commands(), (QList<QStringList>{{"GotoRecord", "-5"},
                                                      {"SetSortOrder", "-1", "False"},
                                                      {"AddRow", "Main\tSub", "12"},
                                                      {"PutLabel", "10"},
                                                      {"Backup", "/tmp/a b.tr7"}}));
}

TEST_F(ClientTest, PrivateUndoRequests) {
    auto server = Serve({});
    ASSERT_TRUE(client->RequestConnection());
    EXPECT_TRUE(Impl().BeginUndo(undoDelete, "Delete", 12));
    EXPECT_TRUE(Impl().BeginGroupUndo("Group"));
    EXPECT_FALSE(Impl().BeginUndo(UndoTypes(5), "x", 1));
    EXPECT_EQ(server->Commands(), (QList<QStringList>{{"BeginUndo", "D", "Delete", "12"},
                                                      {"BeginGroupUndo", "Group"}}));
}

// A command started from an event handler while another waits returns at once and writes
// nothing; the waiting command gets its own reply.
TEST_F(ClientTest, CommandFromAnEventHandlerWhileWaiting) {
    FakeServer::Behaviour how;
    how.ReplyDelayMs = 3 * kMsPerSecond;
    auto server = Serve(how, {"5"});
    ASSERT_TRUE(client->RequestConnection());
    qint32 nested = -1;
    QTimer::singleShot(kMsPerSecond, [&] { nested = client->CurRowRecNo(); });
    EXPECT_EQ(client->GetLabel(), 5);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(server->Commands(), QList<QStringList>{{"GetLabel"}});
}

TEST(Quill10Replies, Conversions) {
    const struct {
        const char* reply;
        bool boolean;
        qint32 number;
    } cases[] = {
        {"True", true, 0},       {"False", false, 0},  {"", false, 0},
        {"-1", true, -1},        {"0", false, 0},      {"12", true, 12},
        {"2.5", true, 2},        {"3.5", true, 4},     {"abc", false, 0},
        {"4294967296", true, 0}, {"7 rows", false, 7}, {"-2147483648", true, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplyBoolean(QString::fromLatin1(c.reply)), c.boolean) << c.reply;
        EXPECT_EQ(ReplyLong(QString::fromLatin1(c.reply)), c.number) << c.reply;
    }
}

TEST(Quill10Times, ConvertTimeToString) {
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"7/4/2006 3:05:09 PM", "20060704150509"},
        {"12/31/2006 12:00:00 AM", "20061231000000"},
        {"12/31/2006 12:30:00 PM", "20061231123000"},
        {"12/31/2006 12:30:00 AM", "20061231003000"},
        {"1/1/2006", "19000101000000"},
        {"7/4/2006  3:05:09 PM", "19000101000000"},
        {"7/4/2006 3:05:09PM xx", "19000101000000"},
        {"7-4-2006 3:05:09 PM", "19000101000000"},
        {"7/4/2006 3.05.09 PM", "19000101000000"},
        {"a/4/2006 3:05:09 PM", "19000101000000"},
        {"", "19000101000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Interface::ConvertTimeToString(QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.key))
            << c.text;
        EXPECT_EQ(Interface::ConvertTimeToDouble(QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.key).toDouble())
            << c.text;
    }
}
