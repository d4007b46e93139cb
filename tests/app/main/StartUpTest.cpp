// Starting the program in a new home: the prompts of a first start, run from outside as a user
// starts it, and the tip of the day read from the shared data shipped with the program.
#include "app/frame/ui/frmGetUsername.h"
#include "app/frame/ui/frmTips.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/SpecialFolders.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>

namespace {

// The shipped tips file's entry of a key ("Count", "1", ...), read as lines of text.
QString ShippedTip(const QString& key) {
    QFile file(QStringLiteral(TARN_RESOURCES "/Tips.ini"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n")))
        if (line.startsWith(key + u'=')) return line.mid(key.size() + 1);
    return {};
}

// The program started from outside in the test's home, offscreen, ending at any prompt.
class ProgramRun {
public:
    explicit ProgramRun(const QString& home, const QStringList& arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TARN_HOME"), home);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TARN_EXIT_ON_PROMPT"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(TARN_PROGRAM), arguments);
    }
    ~ProgramRun() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // Waits for the program to end by itself; false when it still runs after five minutes.
    bool Ended() { return m_process.waitForFinished(300000); }
    bool Running() const { return m_process.state() == QProcess::Running; }
    int ExitCode() const { return m_process.exitCode(); }
    // The prompts it reported on its standard error.
    QStringList Prompts() {
        m_error += m_process.readAllStandardError();
        QStringList prompts;
        for (const QString& line : QString::fromUtf8(m_error).split(u'\n'))
            if (line.startsWith(QStringLiteral("Unexpected prompt")) ||
                line.startsWith(QStringLiteral("Prompt refused")))
                prompts << line;
        return prompts;
    }
    // Connects through the command interface and asks for the rows of the grid's view until
    // the program serves `rows` of them: the start-up is over and the index is open. False when
    // the program ended first.
    bool ServesRows(int rows) {
        const QDir exchange(platform::TarnUserDataFolder());
        // The program keeps a request made while it starts, so it is made once: a second one
        // would replace the connection and drop the command sent on the first.
        bool requested = false;
        const auto accepted = [&] {
            if (!exchange.exists()) return false;
            if (exchange.exists(QStringLiteral("ConnectionAccepted.Quill"))) return true;
            if (!requested) write(exchange, "ConnectRequest.Quill", "1.0\r\n");
            requested = true;
            return false;
        };
        if (!await(accepted)) return false;
        QFile::remove(exchange.filePath(QStringLiteral("ConnectionAccepted.Quill")));
        for (;;) {
            write(exchange, "Command.Quill", "LoadIndexRows\r\n");
            write(exchange, "CommandReady.Quill", "");
            if (!await([&] { return exchange.exists(QStringLiteral("ResponseReady.Quill")); }))
                return false;
            QFile response(exchange.filePath(QStringLiteral("Response.Quill")));
            const QByteArray reply = response.open(QIODevice::ReadOnly) ? response.readAll() : "";
            response.close();
            QFile::remove(response.fileName());
            QFile::remove(exchange.filePath(QStringLiteral("ResponseReady.Quill")));
            if (reply.count("\r\n") == rows) return true;
        }
    }

private:
    // Polls until the test holds, while the program runs.
    template <typename Test> bool await(Test test) {
        while (!test()) {
            if (m_process.state() == QProcess::NotRunning) return test();
            m_process.waitForFinished(20);
        }
        return true;
    }
    // Written under another name and renamed, so the program never reads half a file.
    static void write(const QDir& folder, const char* name, const QByteArray& text) {
        QSaveFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        ASSERT_TRUE(file.commit());
    }

    QProcess m_process;
    QByteArray m_error;
};

// An empty home with the tips switched off: the first start stops at the user information and
// nothing else; once it is answered the program starts with no prompt at all, opens the index
// it is given and has copied the output-format presets for the user.
TEST(StartUp, AFirstStartAsksForTheUserInformationAndNothingElse) {
    tests::TempHome home;
    TarnIndex::WriteBoolean(QStringLiteral("Tips"), QStringLiteral("Show Tips"), false);
    {
        ProgramRun first(home.Path());
        ASSERT_TRUE(first.Ended());
        EXPECT_EQ(first.ExitCode(), platform::UnexpectedPromptExitStatus);
        const QStringList prompts = first.Prompts();
        ASSERT_EQ(prompts.size(), 1) << prompts.join(u'\n').toStdString();
        EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("Unexpected prompt: User Information: ")))
            << prompts[0].toStdString();
    }

    // As the dialog leaves them.
    TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Name"),
                         QStringLiteral("Ann Bell"));
    TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Initials"),
                         QStringLiteral("AB"));
    const QString index = home.File(QStringLiteral("Herons.tr7"));
    {
        TarnIndex::TNP7DB maker;
        qint32 error = 0;
        ASSERT_TRUE(maker.CreateIndexDatabase(index, error)) << error;
    }
    ASSERT_EQ(
        tests::WriteIndexFile(index,
                              [](TarnIndex::TNP7Recordset& grid) {
                                  grid.AddEntry(QStringLiteral("Herons"), QStringLiteral("4"));
                                  grid.AddEntry(QStringLiteral("Egrets"), QStringLiteral("9"));
                              }),
        0);
    ASSERT_TRUE(tests::StoreProgramRevision(index));
    ProgramRun second(home.Path(), {index});
    ASSERT_TRUE(second.ServesRows(2)) << second.Prompts().join(u'\n').toStdString();
    EXPECT_TRUE(second.Running());
    EXPECT_EQ(second.Prompts(), QStringList());
    const QByteArray copy =
        tests::FileBytes(platform::TarnUserDataFolder() + QStringLiteral("/Output Formats.ini"));
    EXPECT_FALSE(copy.isEmpty());
    EXPECT_EQ(copy, tests::FileBytes(QStringLiteral(TARN_RESOURCES "/Output Formats.ini")));
}

// With the tips on, the first prompt of a start is the tip of the day, its first tip: the
// shipped tips file was found and read, and the prompt reports the tip as it reads, its bold
// codes left out.
TEST(StartUp, TheTipOfTheDayIsTheFirstPromptOfAStart) {
    tests::TempHome home;
    tests::SeedPreferences();
    TarnIndex::WriteBoolean(QStringLiteral("Tips"), QStringLiteral("Show Tips"), true);
    ProgramRun run(home.Path());
    ASSERT_TRUE(run.Ended());
    EXPECT_EQ(run.ExitCode(), platform::UnexpectedPromptExitStatus);
    const QStringList prompts = run.Prompts();
    ASSERT_EQ(prompts.size(), 1) << prompts.join(u'\n').toStdString();
    QString tip = ShippedTip(QStringLiteral("1"));
    ASSERT_TRUE(tip.contains(QStringLiteral("/b1File > Backup/b0"))) << tip.toStdString();
    tip.remove(QStringLiteral("/b1")).remove(QStringLiteral("/b0"));
    EXPECT_EQ(prompts[0].toStdString(),
              ("Unexpected prompt: Tip of the Day #1: " + tip).toStdString());
}

// The first start in the main window, tips off: the user information is the one dialog, answered
// through the program's prompts as the user types it; the next start asks nothing.
TEST(StartUpWindow, TheUserInformationIsAskedOnceThroughThePrompts) {
    tests::TempHome home;
    tests::ScriptedPrompts prompts;
    TarnIndex::WriteBoolean(QStringLiteral("Tips"), QStringLiteral("Show Tips"), false);
    {
        tests::ScriptedDialogs dialogs;
        dialogs.Expect([](QDialog& dialog) {
            auto* user = qobject_cast<TarnIndex::frmGetUsername*>(&dialog);
            ASSERT_NE(user, nullptr) << dialog.windowTitle().toStdString();
            EXPECT_FALSE(user->cmdOK()->isEnabled());
            QTest::keyClicks(user->txtName(), QStringLiteral("Ann Bell"));
            user->txtInitials()->selectAll();
            QTest::keyClicks(user->txtInitials(), QStringLiteral("AB"));
            QTest::mouseClick(user->cmdOK(), Qt::LeftButton);
        });
        auto window = std::make_unique<TarnIndex::frmMain>(QStringList());
        window->show();
        QApplication::processEvents();
        EXPECT_EQ(dialogs.Shown(), 1);
    }
    EXPECT_EQ(TarnIndex::ProgramPreferences().IndexerName, QStringLiteral("Ann Bell"));
    EXPECT_EQ(TarnIndex::ProgramPreferences().Initials, QStringLiteral("AB"));
    // No script: any dialog of the second start fails the test.
    tests::ScriptedDialogs none;
    auto window = std::make_unique<TarnIndex::frmMain>(QStringList());
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(none.Shown(), 0);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The tips in the main window: the tip shown at start-up is the shipped file's next tip, drawn
// in its panel; every tip of the file is a coded text that reads whole.
class TipsAtStartUp : public MainWindowFixture {};

TEST_F(TipsAtStartUp, TheWindowShowsAShippedTipInItsPanel) {
    const qint16 count = ShippedTip(QStringLiteral("Count")).toShort();
    ASSERT_GT(count, 10);
    for (int tip = 1; tip <= count; ++tip)
        EXPECT_FALSE(ShippedTip(QString::number(tip)).trimmed().isEmpty()) << tip;
    TarnIndex::WriteBoolean(QStringLiteral("Tips"), QStringLiteral("Show Tips"), true);
    // The tip after the third is shown.
    TarnIndex::WriteText(QStringLiteral("Tips"), QStringLiteral("Last Tip"), QStringLiteral("3"));

    // The tip goes through the program's prompts, which the test answers.
    QString caption, text;
    QImage drawn, blank;
    tests::ScriptedDialogs dialogs;
    dialogs.Expect([&](QDialog& dialog) {
        auto* tips = qobject_cast<TarnIndex::frmTips*>(&dialog);
        ASSERT_NE(tips, nullptr) << dialog.windowTitle().toStdString();
        caption = tips->windowTitle();
        text = tips->TipText();
        drawn = tips->lblTip()->grab().toImage();
        const QString shown = tips->lblTip()->Text();
        tips->lblTip()->SetText({});
        blank = tips->lblTip()->grab().toImage();
        tips->lblTip()->SetText(shown);
        tips->cmdClose()->click();
    });
    Start({});
    QTest::qWaitFor([&] { return dialogs.Shown() == 1; }, 60000);
    ASSERT_EQ(dialogs.Shown(), 1);
    EXPECT_EQ(caption, QStringLiteral("Tip of the Day #4"));
    EXPECT_EQ(text, ShippedTip(QStringLiteral("4")));
    ASSERT_FALSE(drawn.isNull());
    EXPECT_NE(drawn, blank) << "the tip's text is not drawn";
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
