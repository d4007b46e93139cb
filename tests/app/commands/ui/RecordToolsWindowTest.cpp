// The locator tools through the real main window over a real index file: the Tools menu opens
// each dialog, which a hook works as the indexer would.
#include "app/aids/SpellChecking.h"
#include "app/commands/CommandServices.h"
#include "app/commands/ui/ToolDialog.h"
#include "app/commands/ui/frmRenumberPages.h"
#include "app/commands/ui/frmRepaginate.h"
#include "app/commands/ui/frmVolumeLabels.h"
#include "app/controls/GaugeControl.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/system/ModalDialogs.h"
#include "tests/app/main/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using namespace TarnIndex;

class RecordToolsWindow : public MainWindowFixture {
protected:
    void TearDown() override {
        platform::SetDialogHandler({});
        MainWindowFixture::TearDown();
    }
    // Opens the index and recognises volume labels in it.
    void StartOn(const std::vector<std::pair<const char*, const char*>>& records) {
        AddRecords(records);
        Start({path});
        ASSERT_TRUE(window->mDB()->IsOpen());
        window->mDB()->LocatorsObj()->Section(1)->SetEnabled(true);
    }
    // Clicks a tool; the hook works the dialog it opens, which must be of type D.
    template <typename D> void Run(const char* tool, const std::function<void(D&)>& work) {
        int shown = 0;
        const auto answer = [&](QDialog& dialog) {
            ++shown;
            // Shown modally, as the modal loop would, so only the dialog takes input.
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            auto* form = qobject_cast<D*>(&dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_NE(form->template findChild<QWidget*>(QStringLiteral("HelpButton1")), nullptr);
            work(*form);
        };
        platform::SetDialogHandler([&](QDialog& dialog) {
            answer(dialog);
            return dialog.result();
        });
        emit window->Toolbars()->ToolClick(QString::fromLatin1(tool));
        EXPECT_EQ(shown, 1) << tool;
    }
    Undo& undo() { return App::UndoObject(); }
};

TEST_F(RecordToolsWindow, RenumberPagesByItsDialog) {
    StartOn({{"Cats", "12-15"}, {"Apes", "3"}, {"Dogs", "see Cats"}, {"Owls", "/B20/b"}});
    const std::string before = StoredRecords();
    Run<frmRenumberPages>("miRenumberPages", [](frmRenumberPages& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Renumber Pages"));
        EXPECT_EQ(dialog.cboActUpon()->count(), 10);
        EXPECT_EQ(dialog.txtEndPage()->text(), QStringLiteral("9999"));
        dialog.cboAction()->setCurrentIndex(1);
        EXPECT_EQ(dialog.lblIncrement()->text(), QStringLiteral("Decrement by:"));
        dialog.txtStartPage()->setText(QStringLiteral("10"));
        dialog.txtIncrement()->setText(QStringLiteral("2"));
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.isEnabled());
    });
    EXPECT_EQ(StoredRecords(), "1|Cats/|10-13\n2|Apes/|3\n3|Dogs/|see Cats\n4|Owls/|/B18/b\n");
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Renumber Pages"));
    undo().Undo_();
    EXPECT_EQ(StoredRecords(), before);
}

// A refusal keeps the dialog open for other settings; Cancel then closes it with nothing done.
TEST_F(RecordToolsWindow, RenumberRefusalKeepsTheDialogOpen) {
    StartOn({{"Cats", "2"}});
    const std::string before = StoredRecords();
    prompts.ExpectMessage();
    Run<frmRenumberPages>("miRenumberPages", [](frmRenumberPages& dialog) {
        dialog.cboAction()->setCurrentIndex(1);
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(dialog.isEnabled());
        QTest::mouseClick(dialog.cmdCancel(), Qt::LeftButton);
    });
    EXPECT_EQ(StoredRecords(), before);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
}

TEST_F(RecordToolsWindow, RepaginateByItsDialog) {
    StartOn({{"Cats", "1;23"}, {"Apes", "2;5"}, {"Dogs", "I:2;5"}});
    window->mDB()->LocatorsObj()->Section(2)->SetEnabled(true);
    window->mDB()->LocatorsObj()->Section(2)->SetInputDelim(QStringLiteral(";"));
    window->mDB()->LocatorsObj()->Section(2)->SetOutputDelim(QStringLiteral(";"));
    const std::string before = StoredRecords();
    Run<frmRepaginate>("miRepaginate", [](frmRepaginate& dialog) {
        EXPECT_TRUE(dialog.optOneSection()->isChecked());
        dialog.optWholeIndex()->setChecked(true);
        dialog.chkOneSided()->setChecked(true);
        dialog.txtStartingPage()->setText(QStringLiteral("101"));
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    });
    EXPECT_EQ(StoredRecords(), "1|Cats/|123\n2|Apes/|128\n3|Dogs/|I:2;5\n");
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Repaginate"));
    undo().Undo_();
    EXPECT_EQ(StoredRecords(), before);
}

// Cancel clicked while the labels are being added stops the run after the record in hand: the
// dialog stays alive until the run has ended, the records done keep their label, and one Undo
// takes them back.
TEST_F(RecordToolsWindow, VolumeLabelsCancelledMidRun) {
    StartOn({{"Apes", "1"}, {"Bats", "2"}, {"Cats", "3"}, {"Dogs", "4"}});
    const std::string before = StoredRecords();
    Run<frmVolumeLabels>("miAddRemVolChpLbls", [this](frmVolumeLabels& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Volume/Chapter Labels"));
        dialog.optRemove()->setChecked(true);
        EXPECT_FALSE(dialog.txtLabel()->isEnabled());
        dialog.optAdd()->setChecked(true);
        EXPECT_TRUE(dialog.txtLabel()->isEnabled());
        dialog.txtLabel()->setText(QStringLiteral("II"));
        // Cancel is clicked as soon as the status bar's gauge shows the first record.
        auto* gauge = window->findChild<GaugeControl*>(QStringLiteral("Gauge"));
        ASSERT_NE(gauge, nullptr);
        auto* watch = new QTimer(&dialog);
        QObject::connect(watch, &QTimer::timeout, &dialog, [&dialog, gauge, watch] {
            if (gauge->Value() < 1) return;
            watch->stop();
            EXPECT_TRUE(dialog.pnlCancel()->isVisible());
            EXPECT_EQ(dialog.lblCancel()->text(),
                      QStringLiteral("Tarn Index is adding your volume label."));
            QTest::mouseClick(dialog.cmdCancel(), Qt::LeftButton);
        });
        watch->start(0);
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    });
    const std::string after = StoredRecords();
    EXPECT_EQ(after.substr(0, after.find('\n') + 1), "1|Apes/|II:1\n");
    EXPECT_NE(after.find("2|Bats/|2\n"), std::string::npos) << after;
    EXPECT_FALSE(Application::EscapePressed());
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Add Volume/Chapter Label"));
    undo().Undo_();
    EXPECT_EQ(StoredRecords(), before);
}

// Answers every message box with OK after running a probe.
class ProbePrompts : public platform::PromptHandler {
public:
    explicit ProbePrompts(std::function<void()> probe) : m_probe(std::move(probe)) {}
    int MessageBox(const platform::MessageRequest&) override {
        m_probe();
        return platform::vbOK;
    }
    std::optional<QString> InputBox(const platform::InputRequest&) override { return {}; }

private:
    std::function<void()> m_probe;
};

// The dialog used to read "Act Upon:" for every record and let Cancel close it under its
// running loop; now it reads its settings once and takes no input until the run has ended.
TEST_F(RecordToolsWindow, RenumberDialogTakesNoInputWhileItRuns) {
    StartOn({{"Cats", "mmmmmmmmmcmxcix"}, {"Apes", "ii"}});
    Run<frmRenumberPages>("miRenumberPages", [](frmRenumberPages& dialog) {
        dialog.chkRomanNumerals()->setChecked(true);
        // The report of the page left alone comes while the run still holds the dialog.
        bool enabled = true;
        auto previous = platform::SetPromptHandler(std::make_shared<ProbePrompts>([&] {
            enabled = dialog.isEnabled();
            dialog.cboActUpon()->setCurrentIndex(2);
            static_cast<QDialog&>(dialog).reject();
        }));
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
        platform::SetPromptHandler(previous);
        EXPECT_FALSE(enabled);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_EQ(StoredRecords(), "1|Cats/|mmmmmmmmmcmxcix\n2|Apes/|iii\n");
}

// The checks that data entry runs before the grid appends a row read the row just finished.
TEST_F(RecordToolsWindow, MaidenNameAndAutomaticEntriesFromTheGridRow) {
    StartOn({{"Smith|Mary @Jones@|wedding", "12"}});
    Ledger::Ledger& grid = *window->Grid();
    ASSERT_NE(grid.RowBookmark(), 0);
    QStringList fields;
    ASSERT_TRUE(Services().ParseMaidenNameEntry);
    EXPECT_TRUE(Services().ParseMaidenNameEntry(fields));
    EXPECT_EQ(fields, QStringList({QStringLiteral("Jones"), QStringLiteral("Mary"),
                                   QStringLiteral("wedding"), QStringLiteral("12")}));
    EXPECT_EQ(grid.ColValue(3).toString(), QStringLiteral("Mary (Jones)"));
    fields.clear();
    EXPECT_FALSE(Services().ParseMaidenNameEntry(fields));
    // No automatic-entry rule can be read (the index has none open), and an entry being added
    // makes none.
    EXPECT_FALSE(Services().CheckAutoEntry(false, fields));
    EXPECT_FALSE(Services().CheckAutoEntry(true, fields));
}

// Notes whether the index was held busy when a word was asked about, and stops the check.
class BusyProbe : public SpellCheckHandler {
public:
    SpellAnswer Ask(const QString&, int, int, const QStringList&) override {
        busy = Application::IsBusy();
        return {SpellAnswer::Cancel, {}};
    }
    bool busy = false;
};

// The spell check lets the window's messages run between records; the index could be closed
// under it, so the run holds the busy guard until it ends.
TEST_F(RecordToolsWindow, SpellCheckHoldsTheIndexBusy) {
    StartOn({{"Brids", "1"}});
    BusyProbe probe;
    SetSpellCheckHandler(&probe);
    prompts.ExpectMessage();
    emit window->Toolbars()->ToolClick(QStringLiteral("miSpellCheck"));
    SetSpellCheckHandler(nullptr);
    EXPECT_TRUE(probe.busy);
    EXPECT_FALSE(Application::IsBusy());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt, QStringLiteral("Spell check has been cancelled."));
}

} // namespace
