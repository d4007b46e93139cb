// The client library as a client program uses it: this process links the library alone and
// drives the real program, started offscreen on a fixture index in a temporary home.
#include "client/Quill10.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

using namespace Quill10;

namespace {

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("TARN_HOME", home.path().toUtf8());
        index = home.filePath("Birds.tr7");
        ASSERT_EQ(QProcess::execute(QStringLiteral(QUILL_FIXTURE), {"make", index}), 0);
    }
    void TearDown() override { Stop(); }

    // Starts the program on File, under a German locale so that its own texts follow it. A
    // prompt that nobody answers ends the program instead of holding the test.
    void Start(const QString& File, QProcess::ProcessChannelMode Channels) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("TARN_HOME", home.path());
        environment.insert("LANG", "de_DE.UTF-8");
        environment.insert("LC_ALL", "de_DE.UTF-8");
        environment.insert("TARN_EXIT_ON_PROMPT", "1");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(Channels);
        program.start(QStringLiteral(TARN_PROGRAM), {File});
        ASSERT_TRUE(program.waitForStarted());
    }
    void Start() { Start(index, QProcess::ForwardedChannels); }
    void Stop() {
        if (program.state() == QProcess::NotRunning) return;
        program.kill();
        program.waitForFinished();
    }
    // Connects once the program serves commands (it may still be starting), within 30 s.
    bool Connect(Interface& client) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            if (client.RequestConnection() && client.Subheadings() > 0) return true;
            if (program.state() == QProcess::NotRunning) return false;
        }
        return false;
    }
    QString Folder() const { return Interface::GetLocalAppDirectory(); }
    // The heading path of the current record without the empty levels the program adds.
    static QString Entry(Interface& client) {
        QString entry = client.GetEntry();
        while (entry.endsWith(u'\t'))
            entry.chop(1);
        return entry;
    }

    QTemporaryDir home;
    QString index;
    QProcess program;
};

TEST_F(EndToEnd, DrivesTheProgram) {
    Start();
    Interface client;
    ASSERT_TRUE(Connect(client));

    const qint32 added = client.AddRow("Zebras\tstriped", "44");
    EXPECT_GT(added, 5);
    EXPECT_TRUE(client.GotoRecord(added));
    EXPECT_EQ(Entry(client), "Zebras\tstriped");
    const QString foreign = QStringLiteral("Ångström – ½ 東京");
    EXPECT_TRUE(client.PutEntry(foreign));
    EXPECT_EQ(Entry(client), foreign);
    EXPECT_FALSE(client.PutLabel(10));
    const double created = Interface::ConvertTimeToDouble(client.CurRowDateCreated());
    EXPECT_GT(created, 20000101000000.0);

    ASSERT_TRUE(client.LoadIndexRows());
    IndexRows& rows = client.IndexRows();
    ASSERT_EQ(rows.Count(), 6);
    rows.Item("2")->SetMain("Great apes");
    rows.Item("4")->SetDeleted(true);
    EXPECT_TRUE(client.CommitRowChanges("Client edit"));
    ASSERT_EQ(rows.Count(), 5);
    EXPECT_EQ(rows.Item("2")->Main(), "Great apes");
    EXPECT_THROW(rows.Item("4"), std::out_of_range);
    EXPECT_EQ(rows.Item(QString::number(added))->Main(), foreign);

    EXPECT_TRUE(client.SetSortOrder(soSorted, false));
    EXPECT_EQ(client.GetSortOrder(), soSorted);
    EXPECT_TRUE(client.SetSortOrder(soAsEntered, false));
    EXPECT_EQ(client.GetSortOrder(), soAsEntered);
    EXPECT_TRUE(client.GroupOnRecNos("1,2"));

    const QString generated = client.GenerateIndex();
    ASSERT_FALSE(generated.isEmpty());
    QFile output(generated);
    ASSERT_TRUE(output.open(QIODevice::ReadOnly)) << generated.toStdString();
    EXPECT_TRUE(output.read(5).startsWith("{\\rtf"));

    // "Backup" copies the index through the File menu and reopens it, asking nothing; the copy
    // is a sound index file and the program goes on answering. A path naming a file that
    // exists, no path, or the index itself makes no backup.
    const QString copy = home.filePath("Copy.tr7");
    EXPECT_EQ(client.Backup(copy), copy);
    EXPECT_EQ(QProcess::execute(QStringLiteral(QUILL_FIXTURE), {"check", copy}), 0);
    EXPECT_EQ(client.Backup(copy), QString());
    EXPECT_EQ(client.Backup(QString()), QString());
    EXPECT_EQ(client.Backup(index), QString());
    EXPECT_TRUE(client.GotoRecord(added));
    EXPECT_EQ(Entry(client), foreign);
    EXPECT_EQ(program.state(), QProcess::Running);

    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(client.TimeoutTest(), 0);
    EXPECT_LT(waited.elapsed(), 15000);
    EXPECT_TRUE(client.CloseConnection());
}

// Each finished index is made from the records stored when it is generated, however they came:
// in an open index of 1,000 records, a row added one by one, a heading changed and a record
// deleted through the bulk update each show in the next generated file, in their sorted place.
TEST_F(EndToEnd, GeneratedIndexHoldsTheRecordsStoredThen) {
    ASSERT_EQ(QProcess::execute(QStringLiteral(QUILL_FIXTURE), {"make", index, "1000"}), 0);
    Start();
    Interface client;
    ASSERT_TRUE(Connect(client));
    const auto generated = [&] {
        QFile output(client.GenerateIndex());
        return output.open(QIODevice::ReadOnly) ? QString::fromLatin1(output.readAll()) : QString();
    };
    ASSERT_TRUE(generated().contains("Heading 0500"));

    EXPECT_EQ(client.AddRow("Zzyzx probe", "999"), 1001);
    QString text = generated();
    EXPECT_TRUE(text.contains("Zzyzx probe"));
    EXPECT_GT(text.indexOf("Zzyzx probe"), text.indexOf("Heading 1000"));

    ASSERT_TRUE(client.LoadIndexRows());
    client.IndexRows().Item("500")->SetMain("Aardvarks");
    ASSERT_TRUE(client.CommitRowChanges("Rename"));
    text = generated();
    EXPECT_FALSE(text.contains("Heading 0500"));
    ASSERT_TRUE(text.contains("Aardvarks"));
    EXPECT_LT(text.indexOf("Aardvarks"), text.indexOf("Apes"));

    client.IndexRows().Item("1001")->SetDeleted(true);
    ASSERT_TRUE(client.CommitRowChanges("Delete"));
    text = generated();
    EXPECT_TRUE(text.contains("Heading 1000"));
    EXPECT_FALSE(text.contains("Zzyzx"));
    EXPECT_TRUE(client.CloseConnection());
}

// A prompt that the test did not answer ends the program at once, non-zero, with the prompt's
// caption and text on standard error, rather than leaving the test waiting.
TEST_F(EndToEnd, AnUnansweredPromptEndsTheProgram) {
    const QString missing = home.filePath("Missing.tr7");
    Start(missing, QProcess::SeparateChannels);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 3);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(said.contains("Notice: The file: '" + missing + "' does not exist."))
        << said.toStdString();
}

// The program dies in the middle of a command: its empty reply a little more than 4 s later.
TEST_F(EndToEnd, ProgramKilledMidCommand) {
    Start();
    Interface client;
    ASSERT_TRUE(Connect(client));
    const qint64 pid = program.processId();
    std::thread killer([pid] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::kill(pid_t(pid), SIGKILL);
    });
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(client.TimeoutTest(), 0);
    killer.join();
    EXPECT_GE(waited.elapsed(), 3000);
    EXPECT_LT(waited.elapsed(), 8000);
}

// A client killed while connected leaves the next one to connect at once; files left from an
// earlier session do not confuse a new start; the index keeps what a client wrote when it is
// opened again.
TEST_F(EndToEnd, KilledClientStaleFilesAndReopenedIndex) {
    Start();
    {
        Interface writer;
        ASSERT_TRUE(Connect(writer));
        ASSERT_TRUE(writer.GotoRecord(2));
        ASSERT_TRUE(writer.PutEntry("Gorillas"));
        ASSERT_TRUE(writer.CloseConnection());
    }
    QProcess held;
    held.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-connection")});
    ASSERT_TRUE(held.waitForReadyRead(30000));
    ASSERT_EQ(held.readAll().trimmed(), "connected");
    held.kill();
    held.waitForFinished();
    Interface next;
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(next.RequestConnection());
    EXPECT_LT(waited.elapsed(), 2000);
    Stop();

    for (const char* name : {"Response.Quill", "ResponseReady.Quill", "ConnectionAccepted.Quill"}) {
        QFile stale(QDir(Folder()).filePath(name));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("999\r\n");
    }
    Start();
    Interface again;
    ASSERT_TRUE(Connect(again));
    EXPECT_TRUE(again.GotoRecord(2));
    EXPECT_EQ(Entry(again), "Gorillas");
    EXPECT_TRUE(again.CloseConnection());
}

// A connect request written while the program starts, before it clears the files of an earlier
// run, is answered once the program serves; a client-library connect made then either succeeds
// or gives up within its limit, and the next one connects.
TEST_F(EndToEnd, ARequestMadeWhileTheProgramStartsIsAnswered) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QDir folder(Folder());
    Start();
    {
        QFile request(folder.filePath("ConnectRequest.Quill.new"));
        ASSERT_TRUE(request.open(QIODevice::WriteOnly));
        request.write("1.0\r\n");
    }
    ASSERT_TRUE(QFile::rename(folder.filePath("ConnectRequest.Quill.new"),
                              folder.filePath("ConnectRequest.Quill")));
    QElapsedTimer waited;
    waited.start();
    while (!folder.exists("ConnectionAccepted.Quill") && waited.elapsed() < 120000 &&
           program.state() == QProcess::Running)
        QThread::msleep(20);
    EXPECT_TRUE(folder.exists("ConnectionAccepted.Quill"));
    Stop();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Start();
        Interface client;
        waited.restart();
        const bool connected = client.RequestConnection();
        EXPECT_LT(waited.elapsed(), 7000);
        if (connected) {
            EXPECT_GT(client.Subheadings(), 0);
        } else {
            ASSERT_TRUE(Connect(client));
        }
        EXPECT_TRUE(client.GotoRecord(2));
        EXPECT_TRUE(client.CloseConnection());
        Stop();
    }
}

// A second client's connect request that comes while the first client's command runs does not
// drop that command: the first client gets its reply, and the second client's connect either
// succeeds or gives up within its limit, after which the next one connects.
TEST_F(EndToEnd, AConnectRequestWhileACommandRunsLeavesItsReply) {
    Start();
    Interface first;
    ASSERT_TRUE(Connect(first));
    std::atomic<bool> answered{false};
    // "TimeoutTest" keeps the program busy for five seconds before it replies; probes are
    // answered meanwhile, so a reply dropped would leave the first client waiting for ever.
    std::thread running([&] {
        first.TimeoutTest();
        answered = true;
    });
    QThread::msleep(500);
    Interface second;
    QElapsedTimer waited;
    waited.start();
    const bool connected = second.RequestConnection();
    EXPECT_LT(waited.elapsed(), 7000);
    if (!connected) EXPECT_TRUE(second.RequestConnection());
    waited.restart();
    while (!answered && waited.elapsed() < 15000)
        QThread::msleep(20);
    EXPECT_TRUE(answered) << "the first client's command got no reply";
    // A program that no longer answers probes ends the wait of a client left without a reply.
    if (!answered) Stop();
    running.join();
    if (answered) EXPECT_GT(second.Subheadings(), 0);
}

// SIGTERM, as a desktop session that ends sends it, SIGINT (Ctrl+C in the terminal that started
// it) and SIGHUP (that terminal closed) each close the program as closing its window does: it
// ends normally, its undo journal and the journal's lock are gone, and the index holds every
// record a client added.
TEST_F(EndToEnd, TerminationClosesTheIndexWhole) {
    const struct {
        int signal;
        const char* name;
    } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    int added = 0;
    for (const auto& s : cases) {
        SCOPED_TRACE(s.name);
        Start();
        {
            Interface client;
            ASSERT_TRUE(Connect(client));
            for (const char* heading : {"Zebras", "Yaks", "Xerus"})
                EXPECT_GT(client.AddRow(QString::fromUtf8(heading), "5"), 5);
            added += 3;
            ASSERT_EQ(::kill(pid_t(program.processId()), s.signal), 0);
            ASSERT_TRUE(program.waitForFinished(60000));
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_FALSE(QFile::exists(home.filePath("Birds.undo")));
        EXPECT_FALSE(QFile::exists(home.filePath("Birds.undo.lock")));
        EXPECT_EQ(QProcess::execute(QStringLiteral(QUILL_FIXTURE), {"check", index}), 0);
    }

    Start();
    Interface again;
    ASSERT_TRUE(Connect(again));
    ASSERT_TRUE(again.LoadIndexRows());
    EXPECT_EQ(again.IndexRows().Count(), 5 + added);
    EXPECT_TRUE(again.CloseConnection());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The client that the test kills while it is connected.
    if (app.arguments().value(1) == u"--hold-connection") {
        Interface client;
        if (!client.RequestConnection()) return 1;
        std::puts("connected");
        std::fflush(stdout);
        QThread::sleep(60);
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
