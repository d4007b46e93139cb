#include "tests/app/commands/CommandFixture.h"

#include "app/commands/SpellCheckRecords.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/BusyState.h"
#include "platform/runtime/Error.h"

#include <map>

namespace tests {
namespace {

using namespace TarnIndex;

// A spell checker scripted by the test: each text it is given is answered from a table
// (unknown texts are left alone), and it notes what it saw and whether its session is open.
class SpellCheckRecordsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        Services().SpellCheckSession = [this](bool running) {
            sessions.push_back(running);
            EXPECT_TRUE(!running || Application::IsBusy());
        };
        Services().SpellCheckText = [this](const QString& locator, const QString& text,
                                           bool isPage) {
            seen << (isPage ? QStringLiteral("page ") : QString()) + text + u'@' + locator;
            if (text == failOn) platform::Raise(platform::errObjectNotSet, QStringLiteral("spell"));
            SpellCheckOutcome outcome;
            outcome.Text = text;
            if (const auto it = corrections.find(text); it != corrections.end()) {
                outcome.Text = it->second;
                outcome.Changed = true;
            }
            outcome.Stopped = text == stopOn;
            return outcome;
        };
    }
    void Run() {
        SpellCheckRecords([this] {
            ++viewChanges;
            host->paneMode = vmSlave;
            return true;
        });
    }

    std::map<QString, QString> corrections;
    QString stopOn, failOn;
    QStringList seen;
    std::vector<bool> sessions;
    int viewChanges = 0;
};

TEST_F(SpellCheckRecordsTest, HeadingsAndCrossReferencesAreCheckedAndCorrectedInOneGroup) {
    host->paneMode = vmSlave;
    const auto numbers = Records({"brids / nets | 12", "cats | See also brids", "owls / eyes | 3"});
    corrections = {{QStringLiteral("brids\tnets\t"), QStringLiteral("birds\tnets\t")},
                   {QStringLiteral("See also brids"), QStringLiteral("See also birds")}};
    prompts.ExpectMessage();
    CheckUndo(*db, QStringLiteral("Spell Check"), [&] { Run(); });
    EXPECT_EQ(Text(numbers[0]), QStringLiteral("birds / nets | 12"));
    EXPECT_EQ(Text(numbers[1]), QStringLiteral("cats | See also birds"));
    EXPECT_EQ(seen, QStringList({QStringLiteral("brids\tnets\t@12"),
                                 QStringLiteral("cats\t@See also brids"),
                                 QStringLiteral("page See also brids@See also brids"),
                                 QStringLiteral("owls\teyes\t@3")}));
    EXPECT_EQ(sessions, std::vector<bool>({true, false}));
    EXPECT_EQ(prompts.Messages().at(0).prompt, QStringLiteral("Spell check is complete."));
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), QStringLiteral("Undo Spell Check"));
    EXPECT_EQ(viewChanges, 0);
}

TEST_F(SpellCheckRecordsTest, StoppingKeepsTheCorrectionsMadeSoFar) {
    host->paneMode = vmSlave;
    const auto numbers = Records({"brids | 1", "cats | 2", "dogs | 3"});
    corrections = {{QStringLiteral("brids\t"), QStringLiteral("birds\t")}};
    stopOn = QStringLiteral("cats\t");
    prompts.ExpectMessage();
    Run();
    EXPECT_EQ(Text(numbers[0]), QStringLiteral("birds | 1"));
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(prompts.Messages().at(0).prompt, QStringLiteral("Spell check has been cancelled."));
    EXPECT_EQ(sessions, std::vector<bool>({true, false}));
}

TEST_F(SpellCheckRecordsTest, EditViewAsksFirst) {
    host->paneMode = vmMaster;
    Records({"cats | 1"});
    prompts.ExpectMessage(platform::vbNo);
    Run();
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_TRUE(sessions.empty());
    EXPECT_EQ(prompts.Messages().at(0).prompt,
              QStringLiteral("You must be in Data Entry Mode to perform the spell check. "
                             "Clicking Yes will change Tarn Index to Data Entry Mode. Continue?"));
    prompts.ExpectMessage(platform::vbYes);
    prompts.ExpectMessage();
    Run();
    EXPECT_EQ(viewChanges, 1);
    EXPECT_EQ(seen.size(), 1);
}

// A failure used to leave the undo group open, the grid recognising line breaks, the layout
// flag up and the window shown; now the run's window and settings are put back, the action is
// rolled back whole and the index is no longer held busy.
TEST_F(SpellCheckRecordsTest, AFailurePutsEverythingBack) {
    host->paneMode = vmSlave;
    Records({"brids | 1", "cats | 2"});
    corrections = {{QStringLiteral("brids\t"), QStringLiteral("birds\t")}};
    failOn = QStringLiteral("cats\t");
    const QString before = DumpRecordTable(*db);
    EXPECT_THROW(Run(), platform::Error);
    EXPECT_EQ(sessions, std::vector<bool>({true, false}));
    EXPECT_FALSE(Application::IsBusy());
    EXPECT_EQ(App::UndoObject().GroupDepth(), 0);
    EXPECT_EQ(DumpRecordTable(*db), before);
}

TEST_F(SpellCheckRecordsTest, WithoutACheckerTheServiceIsReportedMissing) {
    Services().SpellCheckText = {};
    prompts.ExpectMessage();
    Run();
    EXPECT_TRUE(prompts.Messages().at(0).prompt.contains(QStringLiteral("spell checker")));
}

} // namespace
} // namespace tests
