// The options an index and the program keep, each set through its dialog in the running program,
// kept over a closing and a reopening (the index's) or an exit and a restart (the program's),
// and then obeyed by the command or the view that uses it.
#include "app/files/ui/IndexMenu.h"
#include "app/frame/ui/frmTips.h"
#include "app/options/frmOptionsDataEntry.h"
#include "app/options/frmOptionsDocument.h"
#include "tests/app/main/ProgramFixture.h"
#include "tests/app/options/IndexOptionsFixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QToolBar>

namespace tests {
namespace {

using TarnIndex::frmIndexOptions;
using TarnIndex::frmOptionsDocument;

class StoredOptions : public ProgramFixture {
public:
    using MainWindowFixture::path;
    using ProgramFixture::Click;
    using ProgramFixture::ToolbarOrder;
    using ProgramFixture::TypeRow;

    // Swaps a record's main heading with its subheading from the Edit menu.
    void SwapRecord(qint32 record) {
        Ledger::Ledger& grid = *window->Grid();
        grid.SetRowBookmark(record);
        grid.SetCurrentColumn(grid.ColumnGivenIndexHeadingLevel(0));
        Click("miSwap");
    }
    // Leaves a typed row that holds a cross-reference and tells whether its target was asked
    // about (the bad cross-reference dialog, cancelled).
    bool TypedCrossReferenceIsQuestioned(const QStringList& cells) {
        bool asked = false;
        platform::DialogHandler previous = platform::SetDialogHandler([&](QDialog& shown) {
            asked = true;
            shown.reject();
            return int(QDialog::Rejected);
        });
        TypeRow(cells);
        platform::SetDialogHandler(std::move(previous));
        // A questioned row is left in the grid's editor: the next check starts on a new row.
        if (window->Grid()->EditBox()->isVisible())
            QTest::keyClick(&window->Grid()->EditBox()->CurrentRichTextBox(), Qt::Key_Escape);
        return asked;
    }
    // The formatted index's lines without their codes, and with them.
    QStringList Lines() { return ShownLines(); }
    QStringList CodedLines() {
        ShownLines();
        return PaneLines();
    }
    // The line that starts with `start`, empty when none does.
    QString LineOf(const QString& start, bool coded = false) {
        for (const QString& line : coded ? CodedLines() : Lines())
            if (line.startsWith(start)) return line;
        return {};
    }

    bool ToolChecked(const char* tool) {
        return window->Toolbars()->ToolByName(QLatin1String(tool)).Checked();
    }

    // The titles of the dialogs that the last start showed, each closed.
    QStringList startDialogs;
    // The toolbars as they stood before the exit.
    QStringList toolbarsBefore;
};

// One stored option: the menu item whose dialog sets it, the tab of the dialog's strip that
// shows its controls, what the indexer does there before OK (none: the menu item alone sets
// it), whether OK gives the resort notice, whether the option is the program's (kept over an
// exit and a restart) rather than the index's (kept over File > Close and a reopening from the
// recent files), and what the reopened program then does.
struct StoredCase {
    const char* name;
    const char* tool;
    int tab;
    std::function<void(QDialog&)> work;
    bool resorts;
    bool program;
    std::function<void(StoredOptions&)> check;
};

// Sets the named controls of a dialog as the indexer leaves them: a check box or an option
// button clicked when it is not as wanted, other controls as the control table sets them.
std::function<void(QDialog&)> Controls(std::vector<std::pair<const char*, QVariant>> controls) {
    return [controls](QDialog& dialog) {
        for (const auto& [name, value] : controls) {
            auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
            if (button && button->isCheckable()) {
                if (button->isChecked() != value.toBool()) button->click();
                EXPECT_EQ(button->isChecked(), value.toBool()) << name;
            } else {
                SetControl(dialog, name, value);
            }
        }
    };
}

// The formatted index shows the line that starts as `start` as `line` (once the pane has
// followed the last change, which a busy machine may leave for a moment).
void ExpectLine(StoredOptions& test, const char* start, const char* line) {
    const QString begin = QString::fromUtf8(start);
    QTest::qWaitFor([&] { return test.LineOf(begin) == QString::fromUtf8(line); }, 5000);
    EXPECT_EQ(test.LineOf(begin).toStdString(), line)
        << "records:\n"
        << SqliteDump(test.path, QStringLiteral("SELECT ID, replace(Entry, char(9), '/'), Page "
                                                "FROM Index_70"))
        << "pane:\n"
        << test.CodedLines().join(u'\n').toStdString();
}
std::function<void(StoredOptions&)> ShowsLine(const char* start, const char* line) {
    return [start, line](StoredOptions& test) { ExpectLine(test, start, line); };
}

// Swap on a record shows its line as `line`.
std::function<void(StoredOptions&)> SwapShows(qint32 record, const char* start, const char* line) {
    return [=](StoredOptions& test) {
        test.SwapRecord(record);
        ExpectLine(test, start, line);
    };
}

const std::vector<StoredCase>& Cases() {
    constexpr int dataEntrySwap = 6;
    constexpr int dataEntryGeneral = 1;
    static const std::vector<StoredCase> cases = {
        {"SmartSwap off", "miDataEntryOpts", dataEntrySwap, Controls({{"chkUseSmartSwap", false}}),
         false, false, SwapShows(1, "training", "training of, Dogs, 5")},
        {"a word added to the SmartSwap list", "miDataEntryOpts", dataEntrySwap,
         [](QDialog& dialog) {
             auto& options = dynamic_cast<TarnIndex::frmOptionsDataEntry&>(dialog);
             options.cboSmartSwap->setEditText(QStringLiteral("versus"));
             options.cmdAutoSwapAdd->click();
         },
         false, false, SwapShows(2, "cats", "cats, versus Dogs, 6")},
        {"Adjust Caps", "miDataEntryOpts", dataEntryGeneral, Controls({{"chkAdjustCaps", true}}),
         false, false, SwapShows(3, "Nesting", "Nesting, birds, 8")},
        {"an ignored cross-reference word", "miIndexOptions", frmIndexOptions::tabCrossReferences,
         Controls({{"txtIgnoredXrefText", QStringLiteral("beneath")}}), true, false,
         [](StoredOptions& test) {
             EXPECT_FALSE(test.TypedCrossReferenceIsQuestioned(
                 {QStringLiteral("Pets"), QString(), QStringLiteral("see beneath Cats")}));
             // A new index's word is no longer passed over.
             EXPECT_TRUE(test.TypedCrossReferenceIsQuestioned(
                 {QStringLiteral("Kittens"), QString(), QStringLiteral("see under Cats")}));
         }},
        {"a general cross-reference word", "miIndexOptions", frmIndexOptions::tabCrossReferences,
         Controls({{"txtGeneralXrefText", QStringLiteral("specific")}}), true, false,
         [](StoredOptions& test) {
             EXPECT_FALSE(test.TypedCrossReferenceIsQuestioned(
                 {QStringLiteral("Pets"), QString(), QStringLiteral("see specific breeds")}));
             EXPECT_TRUE(test.TypedCrossReferenceIsQuestioned(
                 {QStringLiteral("Lynxes"), QString(), QStringLiteral("see Lions")}));
         }},
        {"main headings in upper case", "miIndexOptions", frmIndexOptions::tabHeadingStyle,
         Controls({{"optCapitalization2", true}}), false, false,
         ShowsLine("CATS", "CATS, 12, 20–25")},
        {"main headings in bold", "miIndexOptions", frmIndexOptions::tabHeadingStyle,
         Controls({{"chkBold", true}}), false, false,
         [](StoredOptions& test) {
             const QString line = test.LineOf(QStringLiteral("Cats"));
             EXPECT_EQ(line.toStdString(), "Cats, 12, 20–25");
             EXPECT_TRUE(test.LineOf(QStringLiteral("/b1Cats"), true).startsWith(u"/b1Cats"))
                 << test.CodedLines().join(u'\n').toStdString();
         }},
        {"the locator separator", "miIndexOptions", frmIndexOptions::tabLocators,
         Controls({{"txtPageSeparator", QStringLiteral("; ")}}), false, false,
         ShowsLine("Cats", "Cats, 12; 20–25")},
        {"the locator prefix", "miIndexOptions", frmIndexOptions::tabLocators,
         Controls({{"txtPagePrefix", QStringLiteral("p. ")}}), false, false,
         ShowsLine("Cats", "Cats, p. 12, p. 20–p. 25")},
        {"the locator suffix", "miIndexOptions", frmIndexOptions::tabLocators,
         Controls({{"txtPageSuffix", QStringLiteral(".")}}), false, false,
         ShowsLine("Cats", "Cats, 12., 20.–25.")},
        {"letter-by-letter sorting", "miIndexOptions", frmIndexOptions::tabSorting,
         Controls({{"cboSorting", 1}}), true, false,
         [](StoredOptions& test) {
             const QStringList lines = test.Lines();
             const auto at = [&](const char* start) {
                 for (qsizetype i = 0; i < lines.size(); ++i)
                     if (lines[i].startsWith(QLatin1String(start))) return i;
                 return qsizetype(-1);
             };
             EXPECT_LT(at("Newark"), at("New York")) << lines.join(u'\n').toStdString();
             EXPECT_GE(at("Newark"), 0);
         }},
        {"the output extension", "miDocumentOptions", frmOptionsDocument::tabOutputFormat,
         Controls({{"txtFilename", QStringLiteral("idx")}}), false, false,
         [](StoredOptions& test) {
             test.TypeRow({QStringLiteral("Wrens"), QString(), QStringLiteral("2")});
             test.Click("miGenerate");
             const QFileInfo index(test.path);
             const QString output =
                 index.path() + u'/' + index.completeBaseName() + QStringLiteral(".idx");
             EXPECT_TRUE(QFileInfo::exists(output)) << output.toStdString();
             EXPECT_TRUE(FileBytes(output).startsWith("{\\rtf"));
         }},
        {"the sort toolbar hidden", "miShowSortbar", 0, nullptr, false, true,
         [](StoredOptions& test) {
             EXPECT_EQ(test.ToolbarOrder(), test.toolbarsBefore);
             EXPECT_FALSE(test.toolbarsBefore.contains(QStringLiteral("tbQuickAccess")))
                 << test.toolbarsBefore.join(u' ').toStdString();
             EXPECT_FALSE(test.ToolChecked("miShowSortbar"));
             EXPECT_TRUE(test.ToolChecked("miShowMacros"));
         }},
        {"Show Tips", "miTipoftheDay", 0,
         [](QDialog& dialog) {
             auto& tips = dynamic_cast<TarnIndex::frmTips&>(dialog);
             tips.chkShowAgain()->setChecked(true);
             tips.cmdClose()->click();
         },
         false, true,
         [](StoredOptions& test) {
             ASSERT_EQ(test.startDialogs.size(), 1);
             EXPECT_TRUE(test.startDialogs[0].startsWith(QStringLiteral("Tip of the Day #")))
                 << test.startDialogs[0].toStdString();
         }},
    };
    return cases;
}

// Each option on an index of its own, in a home of its own: set through its dialog, kept, and
// obeyed after the reopening. The other options stay as a new index has them, so each row shows
// its own option's effect.
TEST_F(StoredOptions, EachOptionSetInItsDialogIsKeptAndObeyed) {
    int row = 0;
    for (const StoredCase& option : Cases()) {
        SCOPED_TRACE(option.name);
        {
            TempHome own;
            SeedPreferences();
            path = own.File(QStringLiteral("Options%1.tr7").arg(++row));
            {
                TarnIndex::TNP7DB maker;
                qint32 error = 0;
                ASSERT_TRUE(maker.CreateIndexDatabase(path, error)) << error;
            }
            AddRecords({{"Dogs|training of", "5"},
                        {"Dogs|cats versus", "6"},
                        {"Birds|nesting", "8"},
                        {"Newark", "3"},
                        {"New York", "4"},
                        {"Cats", "12"},
                        {"Cats", "20-25"}});
            RunOnIndex();

            const size_t messages = prompts.Messages().size();
            if (option.resorts) prompts.ExpectMessage();
            if (option.work) {
                ScriptedDialogs dialogs;
                dialogs.Expect([&](QDialog& shown) {
                    if (option.tab != 0) {
                        auto* strip = shown.findChild<TarnTabCtrl::Tarn_TabStrip*>(
                            QStringLiteral("tabOptions"));
                        if (!strip)
                            strip = shown.findChild<TarnTabCtrl::Tarn_TabStrip*>(
                                QStringLiteral("tabsOptions"));
                        ASSERT_NE(strip, nullptr);
                        strip->SetCurrentTab(qint16(option.tab));
                    }
                    option.work(shown);
                    if (shown.isVisible())
                        shown.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
                });
                Click(option.tool);
            } else {
                Click(option.tool);
            }

            EXPECT_EQ(prompts.Messages().size(), messages + (option.resorts ? 1 : 0));
            startDialogs.clear();
            toolbarsBefore = ToolbarOrder();
            if (option.program) {
                Exit();
                platform::DialogHandler previous =
                    platform::SetDialogHandler([this](QDialog& shown) {
                        startDialogs << shown.windowTitle();
                        shown.reject();
                        return int(QDialog::Rejected);
                    });
                Run({path});
                QTest::qWait(50);
                platform::SetDialogHandler(std::move(previous));
            } else {
                Click("miClose");
                ASSERT_FALSE(window->mDB()->IsOpen());
                Click("miRecent1");
            }
            ASSERT_TRUE(window->mDB()->IsOpen());
            if (!option.program) EXPECT_EQ(startDialogs, QStringList());
            option.check(*this);
            window.reset();
        }
    }
}

// A new index made with File > New holds "Dogs / training of"; Swap moves "of" with the
// SmartSwap words every new index has, and the pane shows the swapped heading.
TEST_F(StoredOptions, ANewIndexSwapsWithItsSmartSwapWords) {
    Run();
    const QString fresh = home.File(QStringLiteral("Kennels.tr7"));
    prompts.ExpectSaveFile(fresh);
    Click("miNew");
    ASSERT_TRUE(window->mDB()->IsOpen());
    TypeRow({QStringLiteral("Dogs"), QStringLiteral("training of"), QStringLiteral("5")});
    SwapRecord(1);
    EXPECT_EQ(SqliteDump(fresh, QStringLiteral("SELECT replace(Entry, char(9), '/'), Page FROM "
                                               "Index_70")),
              "training/of Dogs/|5\n");
    EXPECT_EQ(ShownLines().join(u'\n').toStdString(), "training, of Dogs, 5");
}

} // namespace
} // namespace tests
