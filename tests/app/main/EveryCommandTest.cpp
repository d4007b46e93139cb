// Every tool of the main window run through the real window over a real index file: each entry
// of the program's dispatch table and each item of its menus reaches a command that runs, and
// each command, run on an empty index and on one of three records, in the data-entry and the edit
// view, answers through the program's prompts, leaves no prompt or undo group open, and shows no
// box but those the program means to show.
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/Undo.h"
#include "app/frame/BusyState.h"
#include "app/frame/ui/frmDataEntryTip.h"
#include "app/main/CommandDispatch.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"
#include "tests/app/main/ProgramWindowFixture.h"
#include "tests/support/RawSql.h"
#include "tests/support/Utf8Text.h"

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <map>
#include <set>

namespace {

using TarnIndex::DispatchEntry;
using TarnIndex::TheDispatchTable;

// What one command showed: its message boxes (title and text), input boxes, file dialogs and
// modal dialogs, each answered as a cautious user would (Cancel, No, else OK; nothing chosen).
struct Shown {
    QStringList boxes;   // "title: text"
    QStringList dialogs; // titles of modal dialogs, through the program's prompts or not
    QStringList outside; // titles of modal windows that bypassed the program's prompts
    QStringList tips;    // titles of the data-entry tips, closed as the indexer closes them
    int questions = 0;   // input boxes and file, colour and printer dialogs
};

class CautiousPrompts : public platform::PromptHandler {
public:
    explicit CautiousPrompts(Shown& shown) : m_shown(shown) {}
    int MessageBox(const platform::MessageRequest& request) override {
        m_shown.boxes << request.title + Q(": ") + request.prompt;
        const QList<int> buttons = platform::ButtonsOf(request.buttons);
        for (int cautious : {platform::vbCancel, platform::vbNo, platform::vbAbort})
            if (buttons.contains(cautious)) return cautious;
        return platform::vbOK;
    }
    std::optional<QString> InputBox(const platform::InputRequest&) override {
        ++m_shown.questions;
        return std::nullopt;
    }
    std::optional<QString> OpenFile(const platform::FileRequest&) override {
        ++m_shown.questions;
        return std::nullopt;
    }
    std::optional<QString> SaveFile(const platform::FileRequest&) override {
        ++m_shown.questions;
        return std::nullopt;
    }
    std::optional<quint32> ChooseColor(const platform::ColorRequest&) override {
        ++m_shown.questions;
        return std::nullopt;
    }
    std::optional<platform::PrinterChoice> ChoosePrinter(const platform::PrinterRequest&) override {
        ++m_shown.questions;
        return std::nullopt;
    }

private:
    Shown& m_shown;
};

// Closes every modal window that opens without going through the program's prompts, noting it.
class ModalCloser : public QObject {
public:
    explicit ModalCloser(Shown& shown) : m_shown(shown) { qApp->installEventFilter(this); }
    ~ModalCloser() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal() || window->property("scripted").toBool())
            return false;
        m_shown.outside << window->windowTitle();
        QTimer::singleShot(0, window, [window] {
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        });
        return false;
    }

private:
    Shown& m_shown;
};

// The texts of the boxes that commands show on these indexes by design (a part of each).
const QStringList kMeantBoxes = {
    // Record commands with no record or no heading to act on.
    Q("Could not locate record 0 to create Undo Record."),
    Q("Could not find specified record: 0"),
    Q("text in the main heading."),
    Q("Executing this function will cause loss of data. The lowest subheading field is not empty."),
    Q("Can't paste. You must copy a heading first."),
    // Heading commands that need more subheading levels than the index has.
    Q("Tarn Index must increase the number of subheadings. Click OK to procede or Cancel to "
      "cancel the operation."),
    Q("subheading levels and only 1 are available."),
    Q("Adding a new subentry would exceed the index's currently configured limit."),
    Q("This function requires a cross-reference in the Page field. None could be found."),
    Q("You must select one or more records to use this function."),
    Q("You must select the records containing the page numbers to change in order to use this "
      "tool."),
    // Commands of one view run in the other.
    Q("You must be in Data Entry View to use this function"),
    Q("This tool can only be used in Data Entry View."),
    Q("You must be in Data Entry Mode to perform the spell check."),
    // Searches, groups and labels that find nothing.
    Q("The end of the index has been reached and there were no records that matched your search "
      "criteria."),
    Q("The beginning of the index has been reached and there were no records that matched your "
      "search criteria."),
    Q("The requested group contains no records."),
    Q("There are no records in the current view that are marked with the Active label."),
    Q("0 duplicates were found and removed."),
    // Reports of work done or asked about.
    Q("Spell check is complete."),
    Q("Compaction was successful."),
    Q("require that Tarn Index resort your database."),
    Q("You have changed the number of columns in the grid. Would you like to automatically adjust "
      "the column widths?"),
    Q("is already open. Please use your desktop's task bar or window list to work with this "
      "index."),
    // What this home lacks: a word processor, the user's guide, a browser and the tips file.
    Q("No word processor has been specified."),
    Q("The User's Guide could not be located."),
    Q("Tarn Index was not able to launch your web browser."),
    Q(": File not found"),
    Q("Tarn Index could not find the 'Tips of the day' database."),
};

bool Meant(const QString& box) {
    for (const QString& meant : kMeantBoxes)
        if (box.contains(meant)) return true;
    return false;
}

class EveryCommand : public ProgramWindowFixture {
protected:
    void SetUp() override {
        ProgramWindowFixture::SetUp();
        master = home.File(Q("Master.tr7"));
        previous = platform::SetPromptHandler(std::make_shared<CautiousPrompts>(shown));
        previousDialogs = platform::SetDialogHandler([this](QDialog& dialog) {
            if (qobject_cast<TarnIndex::frmDataEntryTip*>(&dialog))
                shown.tips << dialog.windowTitle();
            else
                shown.dialogs << dialog.windowTitle();
            dialog.setProperty("scripted", true);
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override {
        platform::SetDialogHandler(std::move(previousDialogs));
        platform::SetPromptHandler(std::move(previous));
        ProgramWindowFixture::TearDown();
    }

    // The index the commands start from: empty, or three records.
    void MakeMaster(bool records) {
        if (records)
            AddRecords({{"Cats|wild", "12"}, {"Apes", "see Cats"}, {"Dogs", "9-11"}});
        else
            WriteIndex([](TarnIndex::TNP7Recordset&) {});
        ASSERT_TRUE(tests::StoreProgramRevision(path));
        QFile::remove(master);
        ASSERT_TRUE(QFile::copy(path, master));
    }
    // The window open on a fresh copy of the index, in the view asked for.
    void Reopen(bool editView) {
        if (!window || !window->isVisible()) {
            window.reset();
            StartProgram({});
        }
        if (window->mDB()->IsOpen()) window->CloseIndex();
        // A copy of its own each time, so that nothing a command left of the last one is found.
        path = home.File(QStringLiteral("Copy%1.tr7").arg(++copies));
        ASSERT_TRUE(QFile::copy(master, path));
        window->OpenIndex(path);
        ASSERT_TRUE(window->mDB()->IsOpen());
        if (editView) ClickTool("miMode");
        ASSERT_EQ(window->Preview()->Mode() == Galley::vmMaster, editView);
        shown = {};
    }
    void ClickTool(const QString& tool) { emit window->Toolbars()->ToolClick(tool); }
    // Closes what a command left shown beside the window: modeless dialogs and panes.
    void CloseOtherWindows() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window.get() && top->isVisible() && !qobject_cast<QMenu*>(top)) top->close();
        QApplication::processEvents();
    }
    // Something the command changed that the next command should not start from.
    bool Changed(bool editView, qint32 undoPosition, qint64 records) {
        const auto& db = window->mDB();
        return !window->isVisible() || !db->IsOpen() || RecordCount() != records ||
               QFileInfo(db->FullPath()) != QFileInfo(path) ||
               (window->Preview()->Mode() == Galley::vmMaster) != editView ||
               TarnIndex::App::UndoObject().UndoPosition() != undoPosition ||
               TarnIndex::App::UndoObject().RedoPosition() != 0 || db->Grouped();
    }

    // The records that the file holds, as a reader beside the program sees them.
    qint64 RecordCount() { return tests::RawInteger(path, "SELECT count(*) FROM Index_70"); }

    // Runs every tool of the table in one configuration.
    void RunAll(bool records, bool editView) {
        MakeMaster(records);
        Reopen(editView);
        const std::string where = std::string(records ? "three records" : "empty") +
                                  (editView ? ", edit view" : ", data-entry view");
        for (const DispatchEntry& entry : TheDispatchTable().Entries()) {
            SCOPED_TRACE(where + ", " + entry.Identifier.toStdString());
            if (entry.Action == DispatchEntry::Kind::Nothing) continue;
            if (entry.Action == DispatchEntry::Kind::PopupBand) {
                EXPECT_NE(window->Toolbars()->FindBand(entry.Target), nullptr);
                continue;
            }
            EXPECT_TRUE(entry.Slot)
                << "no command is registered for " << entry.TargetName().toStdString();
            const qint32 undoPosition = TarnIndex::App::UndoObject().UndoPosition();
            const qint64 records = RecordCount();
            shown = {};
            ClickTool(entry.Identifier);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a prompt is left open";
            EXPECT_EQ(TarnIndex::App::UndoObject().GroupDepth(), 0) << "an undo group is left open";
            EXPECT_FALSE(TarnIndex::Application::IsBusy());
            EXPECT_TRUE(shown.outside.isEmpty())
                << "modal windows outside the prompts: " << shown.outside.join(u'|').toStdString();
            for (const QString& box : shown.boxes) {
                EXPECT_FALSE(box.startsWith(Q("Unexpected Error"))) << box.toStdString();
                EXPECT_FALSE(box.contains(Q("which is not available"))) << box.toStdString();
                EXPECT_TRUE(Meant(box)) << "box no command means to show: " << box.toStdString();
            }
            CloseOtherWindows();
            if (Changed(editView, undoPosition, records)) Reopen(editView);
        }
    }

    Shown shown;
    QString master;
    int copies = 0;
    std::shared_ptr<platform::PromptHandler> previous;
    platform::DialogHandler previousDialogs;
};

TEST_F(EveryCommand, EmptyIndexDataEntryView) {
    ModalCloser closer(shown);
    RunAll(false, false);
}

TEST_F(EveryCommand, EmptyIndexEditView) {
    ModalCloser closer(shown);
    RunAll(false, true);
}

TEST_F(EveryCommand, ThreeRecordsDataEntryView) {
    ModalCloser closer(shown);
    RunAll(true, false);
}

TEST_F(EveryCommand, ThreeRecordsEditView) {
    ModalCloser closer(shown);
    RunAll(true, true);
}

// Every item the main window's menus show runs a command of the table: none is left without one.
TEST_F(EveryCommand, EveryMenuItemHasACommand) {
    StartProgram({path});
    platform::CommandBars& bars = *window->Toolbars();
    std::set<QString> noCommand, walked;
    const std::function<void(platform::Band&)> walk = [&](platform::Band& band) {
        if (!walked.insert(band.Name()).second) return;
        for (int i = 0; i < band.Count(); ++i) {
            platform::Tool& tool = band.ToolAt(i);
            if (tool.Separator() || !tool.Visible()) continue;
            if (!tool.SubBand().isEmpty()) {
                if (platform::Band* sub = bars.FindBand(tool.SubBand())) walk(*sub);
                continue;
            }
            const DispatchEntry* entry = TheDispatchTable().Find(tool.Name());
            if (!entry || (entry->Action == DispatchEntry::Kind::Command && !entry->Slot))
                noCommand.insert(tool.Name());
        }
    };
    for (int i = 0; i < bars.BandCount(); ++i)
        if (bars.BandAt(i).Type() == platform::BandType::MenuBar) walk(bars.BandAt(i));
    EXPECT_GT(walked.size(), 10u);
    EXPECT_TRUE(noCommand.empty())
        << QStringList(noCommand.begin(), noCommand.end()).join(u' ').toStdString();
}

} // namespace
