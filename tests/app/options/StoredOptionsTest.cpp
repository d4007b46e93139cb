// The options an index and the program keep, each set through its dialog in the running program,
// kept over an exit and a restart, and then obeyed by the command or the view that uses it.
#include "app/frame/frmTips.h"
#include "app/options/frmOptionsDataEntry.h"
#include "tests/app/main/ProgramFixture.h"
#include "tests/app/options/IndexOptionsFixture.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

namespace tests {
namespace {

class StoredOptions : public ProgramFixture {
protected:
    // Swaps the first record's main heading with its subheading from the Edit menu.
    void SwapFirstRecord() {
        Ledger::Ledger& grid = *window->Grid();
        grid.SetRowBookmark(1);
        grid.SetCurrentColumn(grid.ColumnGivenIndexHeadingLevel(0));
        Click("miSwap");
    }
    // Works a dialog that its tool opens, then presses its OK.
    void SetThrough(const char* tool, const std::function<void(QDialog&)>& Script) {
        ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            Script(shown);
            shown.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        Click(tool);
    }
    // Leaves a typed row that holds a cross-reference and tells whether its target was asked
    // about (the bad cross-reference dialog, cancelled).
    bool TypedCrossReferenceIsQuestioned(const QStringList& cells) {
        ScriptedDialogs dialogs;
        bool asked = false;
        platform::DialogHandler scripted = platform::SetDialogHandler([&](QDialog& shown) {
            asked = true;
            shown.reject();
            return int(QDialog::Rejected);
        });
        TypeRow(cells);
        platform::SetDialogHandler(std::move(scripted));
        return asked;
    }
};

// A new index made with File > New holds "Dogs / training of"; Swap moves "of" with the
// SmartSwap words every new index has, and the pane shows the swapped heading.
TEST_F(StoredOptions, ANewIndexSwapsWithItsSmartSwapWords) {
    Run();
    const QString fresh = home.File(QStringLiteral("Kennels.tr7"));
    prompts.ExpectSaveFile(fresh);
    Click("miNew");
    ASSERT_TRUE(window->mDB()->IsOpen());
    TypeRow({QStringLiteral("Dogs"), QStringLiteral("training of"), QStringLiteral("5")});
    SwapFirstRecord();
    EXPECT_EQ(SqliteDump(fresh, QStringLiteral("SELECT replace(Entry, char(9), '/'), Page FROM "
                                               "Index_70")),
              "training/of Dogs/|5\n");
    EXPECT_EQ(ShownLines().join(u'\n').toStdString(), "training, of Dogs, 5");
}

} // namespace
} // namespace tests
