// The Search menu's commands, the busy state of a running search, the saved-search manager and
// the choice of a previous search, through the real main window over an index file.
#include "tests/app/main/MainWindowFixture.h"

#include "app/data/AppGlobals.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/Folders.h"
#include "app/main/MainTimers.h"
#include "app/search/FindReplace.h"
#include "app/search/iSearchData.h"
#include "controls/findreplace/model/iFindData.h"
#include "platform/commandbars/CommandBars.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kBusyNotice =
    QStringLiteral("Tarn Index is busy with a long operation. Wait until it has finished, or "
                   "press Esc to stop it, and then try again.");

// Answers every message box with OK and keeps its text.
class RecordingPrompts : public platform::PromptHandler {
public:
    int MessageBox(const platform::MessageRequest& request) override {
        messages << request.prompt;
        return platform::vbOK;
    }
    std::optional<QString> InputBox(const platform::InputRequest&) override { return std::nullopt; }
    QStringList messages;
};

class SearchWindow : public MainWindowFixture {
protected:
    // Adds `count` records "Heading n" / "sub n mod 7" with page n, in one transaction.
    void AddNumberedRecords(int count) {
        WriteIndex([&](TarnIndex::TNP7Recordset& grid) {
            grid.StartTransaction();
            for (int n = 1; n <= count; ++n)
                grid.AddEntry(QStringLiteral("Heading %1\tsub %2").arg(n).arg(n % 7),
                              QString::number(n));
            grid.EndTransaction();
        });
    }

    std::string StoredDigest() {
        return tests::SqliteDump(path, QStringLiteral("SELECT count(*), sum(length(Entry)), "
                                                      "sum(length(Page)), max(Record) FROM "
                                                      "Index_70"));
    }
};

// While a search of 100,000 records runs, nothing the user or a client does reaches the index:
// every tool (each refused with the busy notice), Undo's key, typing into the grid, closing the
// main window and the command-interface poll. A click on the search's cancel control stops the
// search, and the index is unchanged.
TEST_F(SearchWindow, EverythingWaitsWhileASearchRunsAndCancelStopsIt) {
    AddNumberedRecords(100000);
    Start({path});
    const std::string before = StoredDigest();
    platform::CommandBars& bars = *window->Toolbars();

    QDialog findWindow;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &findWindow);
    cancel->setGeometry(0, 0, 80, 24);
    findWindow.show();
    TarnIndex::Application::SetSearchCancelControl(cancel);

    QStringList clicked;
    QObject::connect(&bars, &platform::CommandBars::ToolClick,
                     [&](const QString& tool) { clicked << tool; });
    const QString exchange = TarnIndex::Application::UserDataFolder;
    QDir().mkpath(exchange);
    const QString connect = QDir(exchange).filePath(QStringLiteral("ConnectRequest.Quill"));

    struct Outcome {
        bool ran = false;
        bool busy = false;
        bool closed = true;
        bool editing = true;
        bool pollWaited = false;
        bool stopped = false;
        int notices = 0;
        int toolsClicked = 0;
    } outcome;
    auto recorder = std::make_shared<RecordingPrompts>();
    // The progress display lets events run as it opens, before it lowers the Escape flag: the
    // attempts are made at the search's first yield after that.
    const auto attempts = [&] {
        outcome.ran = true;
        outcome.busy = TarnIndex::Application::SearchRunning();
        const auto previous = platform::SetPromptHandler(recorder);
        for (int i = 0; i < bars.ToolCount(); ++i) {
            platform::Tool& tool = bars.ToolAt(i);
            tool.SetEnabled(true);
            tool.SetVisible(true);
            bars.Click(tool);
        }
        platform::SetPromptHandler(previous);
        outcome.toolsClicked = int(clicked.size());
        outcome.notices = int(recorder->messages.count(kBusyNotice));

        QTest::keyClick(window->Grid()->picGrid(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClicks(window->Grid()->picGrid(), QStringLiteral("X"));
        outcome.editing = window->Grid()->Editing();
        outcome.closed = window->close();

        QFile request(connect);
        if (request.open(QIODevice::WriteOnly)) request.write("1.0\r\n");
        request.close();
        window->Timers().timCMD_Timer();
        outcome.pollWaited = QFile::exists(connect);

        QTest::mouseClick(cancel, Qt::LeftButton);
        outcome.stopped = TarnIndex::Application::EscapePressed();
    };
    QTimer::singleShot(0, [&] { QTimer::singleShot(0, attempts); });

    TarnIndex::iSearchData search;
    search.SetFindDataCount(1);
    search.FindData(1)->SetFindWhat(QStringLiteral("zyzzyva"));
    TarnIndex::FindReplace engine;
    EXPECT_FALSE(engine.Find(search, false, true));
    TarnIndex::Application::SetSearchCancelControl(nullptr);

    ASSERT_TRUE(outcome.ran) << "the search never yielded";
    EXPECT_TRUE(outcome.busy);
    EXPECT_GT(outcome.toolsClicked, 100);
    EXPECT_EQ(outcome.notices, outcome.toolsClicked);
    EXPECT_EQ(recorder->messages.size(), outcome.notices);
    EXPECT_FALSE(outcome.editing);
    EXPECT_FALSE(outcome.closed);
    EXPECT_TRUE(outcome.pollWaited);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_TRUE(engine.Cancelled());
    EXPECT_FALSE(TarnIndex::Application::SearchRunning());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(StoredDigest(), before);

    // Once the search has ended, the poll takes the client's request again.
    window->Timers().timCMD_Timer();
    EXPECT_FALSE(QFile::exists(connect));
}

// While a search runs, in the window of its cancel control only Escape and the control act:
// both raise the Escape flag, the dialog stays, and its other buttons are refused. Once the
// search ends the dialog's buttons act again.
TEST_F(SearchWindow, OnlyTheCancelControlAndEscapeActInTheSearchWindow) {
    Start({});
    QDialog findWindow;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &findWindow);
    auto* other = new QPushButton(QStringLiteral("Find"), &findWindow);
    cancel->setGeometry(0, 0, 80, 24);
    other->setGeometry(0, 40, 80, 24);
    int clicks = 0;
    for (QPushButton* button : {cancel, other})
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    findWindow.show();
    TarnIndex::Application::SetSearchCancelControl(cancel);
    {
        const TarnIndex::Application::SearchScope running;
        TarnIndex::Application::ClearEscapePressed();
        QTest::mouseClick(other, Qt::LeftButton);
        EXPECT_FALSE(TarnIndex::Application::EscapePressed());
        QTest::keyClick(other, Qt::Key_Escape);
        EXPECT_TRUE(TarnIndex::Application::EscapePressed());
        EXPECT_TRUE(findWindow.isVisible());
        TarnIndex::Application::ClearEscapePressed();
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_TRUE(TarnIndex::Application::EscapePressed());
        EXPECT_EQ(clicks, 0);
    }
    TarnIndex::Application::ClearEscapePressed();
    QTest::mouseClick(other, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(TarnIndex::Application::EscapePressed());
    TarnIndex::Application::SetSearchCancelControl(nullptr);
}

} // namespace
