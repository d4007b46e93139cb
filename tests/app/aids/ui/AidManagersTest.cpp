#include "app/aids/ui/frmAcronymManager.h"
#include "app/aids/ui/frmAutoCompleteManager.h"
#include "app/aids/ui/frmAutoEntryManager.h"
#include "app/aids/ui/frmMacroManager.h"
#include "app/aids/ui/frmTranslationManager.h"
#include "app/config/ConfigValues.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "platform/db/Transaction.h"
#include "platform/jet/FakeJetDatabase.h"
#include "tests/app/aids/ManagerFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/WordProcessor.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

using namespace TarnIndex;

// Prints the dialog's list into a PDF file and reads it back with pdftotext: its text, or
// nothing when pdftotext is missing and external checks may be skipped.
std::optional<std::string> Printed(AidManager& dialog, const QString& pdf) {
    AidManager::SetPrintFile(pdf);
    dialog.cmdPrint_Click();
    return tests::PdfText(pdf);
}

class AcronymManagerTest : public tests::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        Execute(
            {QStringLiteral("INSERT INTO Acronyms (Acronym, Expansion) VALUES ('ny', 'New York')"),
             QStringLiteral("INSERT INTO Acronyms (Acronym, Expansion) VALUES ('ca', 'Café')")});
    }
    std::string Rows() {
        return Dump(QStringLiteral(
            "SELECT Acronym, Expansion FROM Acronyms ORDER BY Acronym COLLATE BINARY, ID"));
    }
};

TEST_F(AcronymManagerTest, RevertCancelAndOkKeepOrRestoreTheTable) {
    const std::string opened = "ca|Café\nny|New York\n";
    {
        frmAcronymManager dialog;
        Show(dialog);
        EXPECT_EQ(dialog.Grid().ColValue(2).toString().toStdString(), "ca");
        Type(dialog, 3, QStringLiteral("California"));
        EXPECT_TRUE(dialog.Changed());
        EXPECT_EQ(Rows(), "ca|California\nny|New York\n");
        dialog.cmdRevert_Click();
        EXPECT_EQ(Rows(), opened);
        EXPECT_TRUE(dialog.Changed()); // Revert leaves the flag set, so Cancel still asks

        Type(dialog, 3, QStringLiteral("Canada"));
        prompts.ExpectMessage(platform::vbNo);
        dialog.cmdCancel_Click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Rows(), "ca|Canada\nny|New York\n");
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].title.toStdString(), "Are you sure?");
        EXPECT_EQ(prompts.Messages()[0].prompt.toStdString(),
                  "Are you sure you want to abandon all changes/additions?");

        prompts.ExpectMessage(platform::vbYes);
        dialog.cmdCancel_Click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Rows(), opened);
        EXPECT_EQ(bars.FindTool(QStringLiteral("acronym_ca")), nullptr); // no rebuild on Cancel
    }
    {
        frmAcronymManager dialog;
        Show(dialog);
        Type(dialog, 3, QStringLiteral("Canada"));
        dialog.cmdOK_Click();                                            // no question
        EXPECT_NE(bars.FindTool(QStringLiteral("acronym_ca")), nullptr); // the bar is rebuilt
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.Changed());
        EXPECT_EQ(Rows(), "ca|Canada\nny|New York\n");
    }
    {
        frmAcronymManager dialog; // nothing changed: Cancel closes at once
        Show(dialog);
        dialog.cmdCancel_Click();
        EXPECT_FALSE(dialog.isVisible());
    }
}

// The editing commands follow the grid that has the focus; a closed manager's grid must not
// keep them.
TEST_F(AcronymManagerTest, ClosingHandsTheEditingCommandsBackToTheMainGrid) {
    frmAcronymManager dialog;
    Show(dialog);
    dialog.activateWindow();
    dialog.Grid().SetFocus();
    QCoreApplication::processEvents();
    Application::ActiveGrid() = 1; // as the grid's focus sets it
    dialog.cmdOK_Click();
    EXPECT_EQ(Application::ActiveGrid(), 0);
}

TEST_F(AcronymManagerTest, ExportThenImportCarriesTheRowsInUtf8AndReadsWindows1252) {
    frmAcronymManager dialog;
    Show(dialog);
    const QString list = home.File(QStringLiteral("list.acr"));
    prompts.ExpectSaveFile(list);
    prompts.ExpectMessage();
    dialog.cmdExport_Click();
    ASSERT_EQ(prompts.SaveRequests().size(), 1u);
    EXPECT_EQ(prompts.SaveRequests()[0].title.toStdString(), "Save Acronyms");
    EXPECT_EQ(prompts.Messages().back().prompt.toStdString(), "Export Complete");
    EXPECT_EQ(ReadFile(list).toStdString(), "ca\tCaf\xc3\xa9\r\nny\tNew York\r\n");

    Execute({QStringLiteral("DELETE FROM Acronyms")});
    prompts.ExpectOpenFile(list);
    prompts.ExpectMessage();
    dialog.cmdImport_Click();
    EXPECT_EQ(prompts.Messages().back().prompt.toStdString(), "2 acronyms were imported.");
    EXPECT_EQ(Rows(), "ca|Café\nny|New York\n");
    EXPECT_TRUE(dialog.Changed());

    // A file of the Windows version: Windows-1252, acronyms in capitals (lower-cased, a space
    // kept).
    const QString old =
        WriteFile(QStringLiteral("old.acr"), "NB\tNota bene \x96 na\xefve\r\nA B\tab\r\n");
    prompts.ExpectOpenFile(old);
    prompts.ExpectMessage();
    dialog.cmdImport_Click();
    EXPECT_EQ(Rows(), "a b|ab\nnb|Nota bene – naïve\n");

    prompts.ExpectMessage(platform::vbYes); // the imports are abandoned
    dialog.cmdCancel_Click();
    EXPECT_EQ(Rows(), "ca|Café\nny|New York\n");
}

// "Export Complete" stood also after an export that wrote nothing.
TEST_F(AcronymManagerTest, AnExportThatWritesNothingSaysSo) {
    const QString blocked = home.File(QStringLiteral("no such folder/list.acr"));
    struct Case {
        const char* name;
        bool empty;
        QString path;
    } cases[] = {{"empty table", true, home.File(QStringLiteral("empty.acr"))},
                 {"unwritable file", false, blocked}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.empty) Execute({QStringLiteral("DELETE FROM Acronyms")});
        frmAcronymManager dialog;
        Show(dialog);
        prompts.ExpectSaveFile(c.path);
        prompts.ExpectMessage();
        dialog.cmdExport_Click();
        EXPECT_NE(prompts.Messages().back().prompt.toStdString(), "Export Complete");
        EXPECT_EQ(prompts.Messages().back().buttons & 0x70, platform::vbExclamation);
        EXPECT_FALSE(QFile::exists(c.path));
        dialog.cmdOK_Click();
        Execute({QStringLiteral("INSERT INTO Acronyms (Acronym, Expansion) VALUES ('ny', 'x')")});
    }
}

TEST_F(AcronymManagerTest, MergeAddsOnlyAbsentAcronymsAndLeavesTheFlag) {
    frmAcronymManager dialog;
    Show(dialog);
    const QString list = WriteFile(QStringLiteral("more.acr"), "ny\tNot taken\r\ntx\tTexas\r\n");
    prompts.ExpectOpenFile(list);
    prompts.ExpectMessage();
    dialog.cmdMerge_Click();
    EXPECT_EQ(prompts.FileRequests().back().title.toStdString(), "Select File to Merge");
    EXPECT_EQ(prompts.Messages().back().prompt.toStdString(),
              "Merge Complete.\r\n\r\n1 records were merged");
    EXPECT_EQ(Rows(), "ca|Café\nny|New York\ntx|Texas\n");
    EXPECT_FALSE(dialog.Changed());

    prompts.ExpectOpenFile(std::nullopt);
    prompts.ExpectMessage();
    dialog.cmdMerge_Click();
    EXPECT_EQ(prompts.Messages().back().prompt.toStdString(),
              "Merge Complete.\r\n\r\n0 records were merged");
}

TEST_F(AcronymManagerTest, PrintsTheListUnderItsTitle) {
    frmAcronymManager dialog;
    Show(dialog);
    const auto printed = Printed(dialog, home.File(QStringLiteral("acronyms.pdf")));
    if (!printed) GTEST_SKIP() << "pdftotext is not installed";
    const std::string& text = *printed;
    EXPECT_NE(text.find("Acronyms for Birds.tr7"), std::string::npos) << text;
    EXPECT_NE(text.find("ca Café"), std::string::npos) << text;
    EXPECT_LT(text.find("ca Café"), text.find("ny New York")) << text;
}

TEST_F(AcronymManagerTest, TypedAcronymsAreLowerCaseWithoutSpaces) {
    frmAcronymManager dialog;
    Show(dialog);
    struct Case {
        const char* typed;
        const char* stored;
        bool message;
    } cases[] = {{"N Y C", "nyc", true}, {"USA", "usa", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QVariant value = QString::fromUtf8(c.typed);
        const size_t before = prompts.Messages().size();
        if (c.message) prompts.ExpectMessage();
        dialog.ExitEdit(2, value);
        EXPECT_EQ(value.toString().toStdString(), c.stored);
        EXPECT_EQ(prompts.Messages().size(), before + (c.message ? 1 : 0));
    }
    QVariant expansion = QStringLiteral("A B");
    dialog.ExitEdit(3, expansion);
    EXPECT_EQ(expansion.toString().toStdString(), "A B");
}

TEST_F(AcronymManagerTest, ColourKeysWorkOnlyInTheExpansion) {
    frmAcronymManager dialog;
    Show(dialog);
    dialog.Grid().MoveMarqueeToField(2);
    int key = 'K', shift = 2;
    dialog.KeyDown(key, shift);
    EXPECT_EQ(key, 'K'); // not taken in the acronym column
    EXPECT_FALSE(dialog.Changed());

    dialog.Grid().MoveMarqueeToField(3);
    bool cancel = false;
    dialog.Grid().OpenEditBox(cancel, -1, -1);
    dialog.Grid().SetSelStart(0);
    dialog.Grid().SetSelLength(4);
    dialog.KeyDown(key, shift);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(dialog.Grid().SelColor(), 1);
    EXPECT_TRUE(dialog.Changed());
    key = 'K';
    dialog.KeyDown(key, shift);
    EXPECT_EQ(dialog.Grid().SelColor(), 0);
    key = 'S';
    dialog.KeyDown(key, shift);
    EXPECT_EQ(key, 'S'); // Ctrl+S does nothing in the expansion column
}

// ---- The auto-completion manager

class AutoCompleteManagerTest : public tests::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        AutoComplete& list = App::AutoCompleteObj();
        list.AddWithoutCheck(QStringLiteral("Apples"), 3, Now());
        list.AddWithoutCheck(QStringLiteral("/b1Birds/b0"), 1, Now());
    }
    double Now() const { return platform::ToDateSerial(clock); }
    std::string Rows() {
        return Dump(QStringLiteral("SELECT Text, Frequency, SearchKey FROM AutoComplete ORDER BY "
                                   "SearchKey COLLATE BINARY"));
    }
};

TEST_F(AutoCompleteManagerTest, TheSearchKeyFollowsTheTextAndOnlyTextAndFrequencyShow) {
    frmAutoCompleteManager dialog;
    Show(dialog);
    Ledger::Ledger& grid = dialog.Grid();
    EXPECT_EQ(grid.GetVisibleColumns().toStdString(), "0;-1;-1;0;0"); // Text and Freq.
    EXPECT_EQ(grid.GetFields().Item(2)->Name().toStdString(), "Text");
    EXPECT_EQ(grid.GetFields().Item(3)->Name().toStdString(), "Freq.");

    Type(dialog, 2, QStringLiteral("Cherries"));
    EXPECT_TRUE(dialog.Changed());
    Type(dialog, 3, QStringLiteral("7"));
    EXPECT_EQ(Rows(), "/b1Birds/b0|1|birds\nCherries|7|cherries\n");
    EXPECT_TRUE(App::AutoCompleteObj().ExactMatch(QStringLiteral("Cherries"), false));

    dialog.cmdRevert_Click(); // gives back the list and clears the flag: Cancel asks nothing
    EXPECT_FALSE(dialog.Changed());
    dialog.cmdCancel_Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Rows(), "Apples|3|apples\n/b1Birds/b0|1|birds\n");
}

// Row positions were 16-bit: rows past 32,767 could not be reached. A stale bookmark is not
// found and leaves no failure behind.
TEST_F(AutoCompleteManagerTest, ReachesRowsPast32767AndPassesOverStaleBookmarks) {
    {
        platform::db::Transaction transaction;
        for (int n = 0; n < 33000; ++n)
            App::AutoCompleteObj().AddWithoutCheck(QStringLiteral("h%1").arg(n, 5, 10, QChar(u'0')),
                                                   1, Now());
        transaction.Commit();
    }
    frmAutoCompleteManager dialog;
    Show(dialog);
    qint64 index = 32900, at = -1;
    dialog.DBGotoAbsolutePosition(index);
    dialog.DBQueryAbsolutePosition(at);
    EXPECT_EQ(at, 32900);
    QVariant text;
    dialog.DBQueryField(2, text);
    EXPECT_EQ(text.toString().toStdString(), "h32898"); // after "Apples" and "Birds"

    bool found = false;
    dialog.DBGotoBookmark(0x7fffffff, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(PendingError().Number, 0);
}

// An import left the flag unset, so Cancel kept the imported list without asking.
TEST_F(AutoCompleteManagerTest, AnImportIsAbandonedByCancelAfterTheQuestion) {
    frmAutoCompleteManager dialog;
    Show(dialog);
    const QString list = WriteFile(QStringLiteral("list.acl"), "Zebras\t2\t\r\n");
    prompts.ExpectOpenFile(list);
    prompts.ExpectMessage();
    dialog.cmdImport_Click();
    EXPECT_EQ(prompts.Messages().back().prompt.toStdString(),
              "1 AutoComplete entries were imported.");
    EXPECT_EQ(Rows(), "Zebras|2|zebras\n"); // the search key set by the resort
    EXPECT_TRUE(dialog.Changed());
    prompts.ExpectMessage(platform::vbYes);
    dialog.cmdCancel_Click();
    EXPECT_EQ(Rows(), "Apples|3|apples\n/b1Birds/b0|1|birds\n");
}

TEST_F(AutoCompleteManagerTest, MergeCountsEveryLineAndLeavesOutUnreadableOnes) {
    frmAutoCompleteManager dialog;
    Show(dialog);
    const QString date = DateTimeText(clock);
    const QString list =
        WriteFile(QStringLiteral("more.acl"),
                  (QStringLiteral("Apples\t2\t%1\r\nCherries\t1\t%1\r\nDates\r\nEggs\tmany\t%1\r\n"
                                  "Figs\t1\tyesterday\r\n")
                       .arg(date))
                      .toUtf8());
    prompts.ExpectOpenFile(list);
    qint32 skipped = 0;
    EXPECT_EQ(dialog.Merge(&skipped), 5);
    EXPECT_EQ(skipped, 2);
    EXPECT_EQ(Rows(), "Apples|5|apples\n/b1Birds/b0|1|birds\nCherries|1|cherries\nDates|0|dates\n");
    EXPECT_FALSE(dialog.Changed());

    prompts.ExpectOpenFile(list);
    prompts.ExpectMessage();
    dialog.cmdMerge_Click();
    EXPECT_EQ(prompts.Messages().back().prompt.toStdString(),
              "Merge Complete.\r\n\r\n5 records were merged\r\n\r\n2 lines were left out "
              "because their frequency or date did not read.");
}

TEST_F(AutoCompleteManagerTest, PrintsTextFrequencyAndLastUse) {
    frmAutoCompleteManager dialog;
    Show(dialog);
    const auto printed = Printed(dialog, home.File(QStringLiteral("list.pdf")));
    if (!printed) GTEST_SKIP() << "pdftotext is not installed";
    const std::string& text = *printed;
    for (const char* expected : {"AutoComplete list for Birds.tr7", "Text", "Freq.", "Last Use",
                                 "Apples", "Birds", "3 5 Mar 2024 10:30:00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
}

// ---- The automatic-entry manager

class AutoEntryManagerTest : public tests::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        Execute({QStringLiteral("INSERT INTO AutoEntry (Heading, Action, PromoteChar) VALUES "
                                "('Smith', 0, ', '), ('Smith', 1, ' '), ('', 0, ', ')")});
    }
    std::string Rows() {
        return Dump(QStringLiteral("SELECT Heading, Action, PromoteChar FROM AutoEntry ORDER BY "
                                   "Heading COLLATE BINARY, Action"));
    }
    const std::string opened = "|0|, \nSmith|0|, \nSmith|1| \n";
};

// Restoring through the add-or-change routine merged the rows that share a heading and dropped
// the one without a heading.
TEST_F(AutoEntryManagerTest, RevertAndCancelRestoreTheRowsExactly) {
    frmAutoEntryManager dialog;
    Show(dialog);
    Type(dialog, 1, QStringLiteral("Jones"));
    EXPECT_TRUE(dialog.Changed());
    dialog.cmdRevert_Click();
    EXPECT_EQ(Rows(), opened);
    EXPECT_FALSE(dialog.Changed()); // Cancel right after Revert closes without asking

    Type(dialog, 1, QStringLiteral("Jones"));
    prompts.ExpectMessage(platform::vbYes);
    dialog.cmdCancel_Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Rows(), opened);
}

TEST_F(AutoEntryManagerTest, ExportedRulesReadBackByImport) {
    frmAutoEntryManager dialog;
    Show(dialog);
    const QString list = home.File(QStringLiteral("rules.ae"));
    prompts.ExpectSaveFile(list);
    prompts.ExpectMessage();
    dialog.cmdExport_Click();
    EXPECT_EQ(prompts.SaveRequests().back().title.toStdString(), "Save AutoEntry");
    Execute({QStringLiteral("DELETE FROM AutoEntry")});
    prompts.ExpectOpenFile(list);
    prompts.ExpectMessage();
    dialog.cmdImport_Click();
    EXPECT_EQ(prompts.Messages().back().prompt.toStdString(), "3 automatic entries were imported.");
    EXPECT_EQ(Rows(), opened);
    EXPECT_TRUE(dialog.Changed());
}

TEST_F(AutoEntryManagerTest, PrintsTheProgramWideRules) {
    frmAutoEntryManager dialog;
    Show(dialog);
    const auto printed = Printed(dialog, home.File(QStringLiteral("rules.pdf")));
    if (!printed) GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"AutoEntry list for Birds.tr7", "Promote Char",
                                 "Duplicate, Swap, and Promote", "[comma+space]", "[space]"})
        EXPECT_NE(printed->find(expected), std::string::npos) << expected << " in " << *printed;
}

// ---- The translation manager

class TranslationManagerTest : public tests::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        Execute(
            {QStringLiteral("INSERT INTO Translations ([Text], Translation, [In Entry Fields], "
                            "[In Page Field], [Allow RTF]) VALUES ('~e', 'é', 1, 0, 0), "
                            "('~x', '', 1, 1, 0), ('', 'lost', 1, 1, 0), ('~a', 'à', 0, 1, 0)")});
    }
    std::string Rows() {
        return Dump(QStringLiteral("SELECT [Text], Translation, [In Entry Fields] <> 0, [In Page "
                                   "Field] <> 0, [Allow RTF] <> 0 FROM Translations "
                                   "ORDER BY ID"));
    }
    const std::string kept = "~e|é|1|0|0\n~a|à|0|1|0\n";
};

TEST_F(TranslationManagerTest, HalfFilledRowsGoAndCancelRestoresWithoutAsking) {
    frmTranslationManager dialog;
    Show(dialog);
    EXPECT_EQ(Rows(), kept);
    Type(dialog, 3, QStringLiteral("e-acute"));
    EXPECT_TRUE(dialog.Changed());
    dialog.cmdCancel_Click(); // no question
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Changed());
    EXPECT_EQ(Rows(), kept);
}

TEST_F(TranslationManagerTest, OkKeepsTheChangedFlagForTheOpeningCommand) {
    frmTranslationManager dialog;
    Show(dialog);
    Type(dialog, 3, QStringLiteral("e-acute"));
    dialog.cmdOK_Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Changed());
    EXPECT_EQ(Rows(), "~e|e-acute|1|0|0\n~a|à|0|1|0\n");
}

// A translation added from the Unicode generator left the flag unset, so Cancel kept it.
TEST_F(TranslationManagerTest, AnAddedUnicodeTranslationIsTakenBackByCancel) {
    frmTranslationManager dialog;
    Show(dialog);
    dialog.AddUnicodeTranslation(QStringLiteral("no tab here"));
    EXPECT_FALSE(dialog.Changed());
    dialog.AddUnicodeTranslation(QStringLiteral("{20AC}\t{\\u8364 ?}"));
    EXPECT_TRUE(dialog.Changed());
    EXPECT_EQ(Rows(), kept + "{20AC}|{\\u8364 ?}|1|1|1\n");
    dialog.cmdCancel_Click();
    EXPECT_EQ(Rows(), kept);
}

TEST_F(TranslationManagerTest, ReservedTriggersAreRefused) {
    const struct {
        const char* text;
        bool reserved;
    } cases[] = {{"b1", true},  {"/y2", true},  {"3", true},  {"/f0", true},
                 {"B1", false}, {"b1x", false}, {"4", false}, {"/y4", false}};
    for (const auto& c : cases)
        EXPECT_EQ(frmTranslationManager::ReservedTrigger(QString::fromLatin1(c.text)), c.reserved)
            << c.text;

    frmTranslationManager dialog;
    Show(dialog);
    dialog.Grid().MoveMarqueeToField(2);
    dialog.Grid().SetCellValue(QStringLiteral("/y2"));
    bool cancel = false;
    prompts.ExpectMessage();
    dialog.ExitCell(cancel, 2);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(prompts.Messages().back().title.toStdString(), "Illegal Translation Text");
}

// An RTF translation with unpaired braces broke every file the index was written to.
TEST_F(TranslationManagerTest, AnRtfTranslationWithUnpairedBracesIsRefused) {
    frmTranslationManager dialog;
    Show(dialog);
    Ledger::Ledger& grid = dialog.Grid();
    grid.SetColValue(6, true);
    const struct {
        const char* translation;
        bool refused;
    } cases[] = {{"{\\b bold", true}, {"{\\b bold}", false}, {"\\{ literal", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation);
        grid.SetColValue(3, QString::fromLatin1(c.translation));
        if (c.refused) prompts.ExpectMessage();
        bool cancel = false;
        dialog.ExitCell(cancel, 3);
        EXPECT_EQ(cancel, c.refused);
    }
}

TEST_F(TranslationManagerTest, ARowInNeitherFieldKindIsPutInEntries) {
    frmTranslationManager dialog;
    Show(dialog);
    Ledger::Ledger& grid = dialog.Grid();
    grid.SetColValue(4, false);
    grid.SetColValue(5, false);
    prompts.ExpectMessage();
    bool cancel = false;
    dialog.BeforeRowChange(0, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(grid.ColValue(4).toBool());
    EXPECT_EQ(prompts.Messages().back().prompt.toStdString(),
              "You cannot leave both 'In Entries' and 'In Page' unchecked. 'In Entries' has been "
              "checked for you.");
}

// ---- The macro manager

class MacroManagerTest : public tests::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        saved = ProgramPreferences();
        TarnIndex::Macros& macros = App::MacrosObj();
        macros.SetMacro(1, QStringLiteral("alpha"));
        macros.SetMacro(2, QStringLiteral("beta"));
        macros.SetHint(2, QStringLiteral("B hint"));
        macros.SetHint(3, QStringLiteral("orphan"));
    }
    void TearDown() override {
        ProgramPreferences() = saved;
        ManagerFixture::TearDown();
    }
    // The shortcuts with a macro or a hint, as "key=macro/hint", and the number of rows.
    std::string Shortcuts() {
        return Dump(QStringLiteral("SELECT FuncKey || '=' || ifnull(Macro, '') || '/' || "
                                   "ifnull(Hint, '') FROM Macros WHERE ifnull(Macro, '') <> '' OR "
                                   "ifnull(Hint, '') <> '' ORDER BY ID")) +
               Dump(QStringLiteral("SELECT count(*) FROM Macros NOT INDEXED"));
    }
    const std::string opened =
        "Alt+Shift+A=alpha/\nAlt+Shift+B=beta/B hint\nAlt+Shift+C=/orphan\n26\n";
    ProgramSettings saved;
};

TEST_F(MacroManagerTest, ATypedMacroGetsAHintProposed) {
    frmMacroManager dialog;
    Show(dialog);
    Ledger::Ledger& grid = dialog.Grid();
    bool cancel = false;
    grid.SetColValue(4, QString());
    dialog.ExitCell(cancel, 3);
    EXPECT_EQ(grid.ColValue(4).toString().toStdString(), "Macro Alt+Shift+A");
    grid.SetColValue(4, QStringLiteral("mine"));
    dialog.ExitCell(cancel, 3);
    EXPECT_EQ(grid.ColValue(4).toString().toStdString(), "mine");
}

// Shortcuts were row positions: deleting a row moved the later macros to earlier shortcuts.
TEST_F(MacroManagerTest, DeletingARowClearsItsMacroAndShiftsNothing) {
    frmMacroManager dialog;
    Show(dialog);
    bool current = true;
    dialog.Grid().DeleteSelectedRecords(current);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shortcuts(), "Alt+Shift+B=beta/B hint\nAlt+Shift+C=/orphan\n26\n");
    EXPECT_TRUE(dialog.Changed());
}

TEST_F(MacroManagerTest, RevertAndCancelBringBackTheOpeningMacros) {
    frmMacroManager dialog;
    Show(dialog);
    Type(dialog, 3, QStringLiteral("changed"));
    EXPECT_TRUE(dialog.Changed());
    dialog.cmdRevert_Click();
    EXPECT_EQ(Shortcuts(), opened);
    Type(dialog, 3, QStringLiteral("changed"));
    dialog.cmdCancel_Click(); // no question
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Shortcuts(), opened);
}

TEST_F(MacroManagerTest, OkClearsTheHintsOfEmptyMacros) {
    frmMacroManager dialog;
    Show(dialog);
    dialog.cmdOK_Click();
    EXPECT_EQ(Shortcuts(), "Alt+Shift+A=alpha/\nAlt+Shift+B=beta/B hint\n26\n");
}

// A short ".mac" file left fewer than 26 rows, and OK read past the last one.
TEST_F(MacroManagerTest, AMacFilePlacesEachLineByItsShortcut) {
    frmMacroManager dialog;
    Show(dialog);
    const QString list = WriteFile(QStringLiteral("short.mac"),
                                   "alt+shift+z\tzed\tZ hint\r\nF5\tnot a shortcut\t\r\n"
                                   "Alt+Shift+C\tsee\t\r\n");
    prompts.ExpectOpenFile(list);
    prompts.ExpectMessage();
    dialog.cmdImport_Click();
    EXPECT_EQ(prompts.FileRequests().back().filters.toStdString(),
              "TN7 Macros:*.mac\tTN6 Macros:*.trx;*.tpl");
    EXPECT_EQ(prompts.Messages().back().prompt.toStdString(),
              "2 Macros were imported.\r\n\r\n1 lines were refused because they name no "
              "shortcut from Alt+Shift+A to Alt+Shift+Z.");
    EXPECT_EQ(Shortcuts(), "Alt+Shift+C=see/\nAlt+Shift+Z=zed/Z hint\n26\n");
    dialog.cmdOK_Click(); // no message about shortcuts out of range
    EXPECT_EQ(Shortcuts(), "Alt+Shift+C=see/\nAlt+Shift+Z=zed/Z hint\n26\n");
}

TEST_F(MacroManagerTest, VersionSixMacrosFillTheFirstTwentyShortcuts) {
    frmMacroManager dialog;
    QStringList macros, hints;
    for (int i = 1; i <= 20; ++i) {
        macros << QStringLiteral("m%1").arg(i);
        if (i <= 2) hints << QStringLiteral("h%1").arg(i);
    }
    platform::FakeJetDatabase v6;
    v6.AddTable(QStringLiteral("Index_Configuration"),
                {platform::JetColumn{QStringLiteral("Data"), platform::JetType::Memo, 0}});
    v6.AddRow(QStringLiteral("Index_Configuration"),
              {platform::JetValue::OfText(QStringLiteral("[Macros]\r\nMacros=") +
                                          macros.join(u'\t') + QStringLiteral("\r\nHints=") +
                                          hints.join(u'\t') + QStringLiteral("\r\n"))});
    ASSERT_TRUE(dialog.GetV6Macros(v6));
    const QList<MacroRecord> records = SplitMacroList(ProgramPreferences().Macros);
    EXPECT_EQ(records[0], (MacroRecord{QStringLiteral("m1"), QStringLiteral("h1")}));
    EXPECT_EQ(records[2], (MacroRecord{QStringLiteral("m3"), QString()}));
    EXPECT_EQ(records[19].Macro.toStdString(), "m20");
    EXPECT_EQ(records[20], MacroRecord{});
}

// A file that is no version-6 database, or one without its configuration table, is refused
// and left as it was.
TEST_F(MacroManagerTest, AFileWithoutVersionSixMacrosIsRefusedUnchanged) {
    const QString before = ProgramPreferences().Macros;
    const QString notJet = WriteFile(QStringLiteral("notes.trx"), "just text\r\n");
    const QString jetCopy = home.File(QStringLiteral("other.tpl"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARN_TEST_DATA "/jet/testV1997.mdb"), jetCopy));
    const QByteArray jetBytes = ReadFile(jetCopy);
    for (const QString& file : {notJet, jetCopy}) {
        SCOPED_TRACE(file.toStdString());
        frmMacroManager dialog;
        Show(dialog);
        const int beeps = prompts.Beeps();
        prompts.ExpectOpenFile(file);
        prompts.ExpectMessage();
        dialog.cmdImport_Click();
        EXPECT_EQ(prompts.Beeps(), beeps + 1);
        EXPECT_EQ(prompts.Messages().back().prompt.toStdString(),
                  "Tarn Index was unable to import your macros.");
        EXPECT_EQ(ProgramPreferences().Macros, before);
        EXPECT_EQ(Shortcuts(), opened);
        dialog.cmdCancel_Click();
    }
    EXPECT_EQ(ReadFile(jetCopy), jetBytes);
}

} // namespace
