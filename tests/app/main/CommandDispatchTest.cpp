// The main window's tool clicks: which command each tool runs with which fixed arguments, with
// an index open and closed; commands not yet provided; the busy guard; add-ins; acronyms; the
// status-bar pop-ups.
#include "app/main/CommandDispatch.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/frame/Addins.h"
#include "app/frame/BusyState.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/MainBands.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Error.h"
#include "tests/app/data/IndexFixture.h"
#include "tests/controls/grid/GridTestHost.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <set>

// Texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

using TarnIndex::CommandArguments;
using TarnIndex::CommandDispatch;
using TarnIndex::DispatchEntry;
using TarnIndex::DispatchTable;

// What each tool calls, as the toolbar handler's tables give it. "{a-b}" in an identifier stands
// for the tools a to b, and "{n}" in the call for the tool's number. The tools of the first
// section run with or without an index, those of the second only with one open.
const char* const kAnyTime = R"(
miNew FileMenu.NewFile("", "")
miOpen FileMenu.OpenFile("")
miImport FileMenu.Import()
miPrintSetup FileMenu.PrintSetup()
miRecent{1-9} FileMenu.LastFile({n})
miExit FileMenu.ExitProgram()
miDeleteIndex FileManagementMenu.Delete()
miRename FileManagementMenu.Rename()
miRepair FileManagementMenu.Repair()
miRestore FileManagementMenu.Restore()
miPreferences OptionsMenu.Preferences()
miAbout HelpMenu.About()
miContents HelpMenu.Contents()
miSearchForHelpOn HelpMenu.Search()
miKeyboardShortcuts HelpMenu.KeyboardShortcuts()
miUser'sGuide HelpMenu.UsersGuide()
miCheckForUpdates HelpMenu.CheckForUpdates()
)";

const char* const kWithIndex = R"(
miClose FileMenu.CloseFile()
miSaveAs FileMenu.SaveAs()
miBackup FileMenu.Backup("")
miCompact FileMenu.Compact("")
miExport FileMenu.Export()
miPrintdraft FileMenu.PrintDraft()
miMerge FileManagementMenu.Merge()
miUndo EditMenu.Undo()
miRedo EditMenu.Redo()
miCut EditMenu.Cut()
miCopy EditMenu.Copy()
miPaste EditMenu.Paste()
miDelete EditMenu.Delete()
miCutHeading EditMenu.CutHeading()
miCopyHeading EditMenu.CopyHeading()
miPasteHeading EditMenu.PasteHeading()
miDeleteHeading EditMenu.DeleteHeading()
miCollectPages EditMenu.CopyLocators()
miPastePages EditMenu.PasteLocators()
miSelectRecord EditMenu.SelectRecord()
miSelectAll EditMenu.SelectAll()
miAppendNew EditMenu.AppendNew()
miNewHeading EditMenu.NewHeading()
miNewSubheading EditMenu.NewSubheading()
miDuplicate EditMenu.Duplicate(False)
miSwap EditMenu.Swap(-2, False, False, -2)
miPromote EditMenu.Promote(-2, False, False)
miDemote EditMenu.Demote(-2, False, False)
miCombine EditMenu.Combine(-2, False, False, -2)
miSelectHeading EditMenu.SelectHeading(False, False)
miSelectEntry EditMenu.SelectEntry(False, False, True)
miShiftLeftToMain EditMenu.ShiftLeftToMain(-2, False, False, True)
miShiftLeft EditMenu.Shiftleft(-2, False, False)
miShiftRight EditMenu.ShiftRight(-2, False, False)
miDuplicateAndSwap EditMenu.Swap(-2, True, False, -2)
miDupAndPromote EditMenu.Promote(-2, True, False)
miDupAndDemote EditMenu.Demote(-2, True, False)
miDupAndCombine EditMenu.Combine(-2, True, False, -2)
miDuplicateHeading EditMenu.DuplicateHeading(False)
miDuplicateEntry EditMenu.DuplicateEntry(False)
miDupAndShiftLeftToMain EditMenu.ShiftLeftToMain(-2, True, False, True)
miDupAndShiftLeft EditMenu.Shiftleft(-2, True, False)
miDupAndShiftRight EditMenu.ShiftRight(-2, True, False)
miDupSwapAndGroup EditMenu.Swap(-2, True, True, -2)
miDupPromoteAndGroup EditMenu.Promote(-2, True, True)
miDupDemoteAndGroup EditMenu.Demote(-2, True, True)
miDupCombineAndGroup EditMenu.Combine(-2, True, True, -2)
miDuplicateHeadingAndGroup EditMenu.DuplicateHeading(True)
miDuplicateEntryAndGroup EditMenu.DuplicateEntry(True)
miDupShiftLeftToMainAndGroup EditMenu.ShiftLeftToMain(-2, True, True, True)
miDupShiftLeftAndGroup EditMenu.Shiftleft(-2, True, True)
miDupShiftRightAndGroup EditMenu.ShiftRight(-2, True, True)
miSwapAndCombine EditMenu.SwapAndCombine(False, False)
miDupSwapAndCombine EditMenu.SwapAndCombine(True, False)
miDupSwapCombine EditMenu.SwapAndCombine(True, False)
miDupAndSwapSub1 EditMenu.DuplicateAndSwapSub1()
miDupAndGroup EditMenu.Duplicate(True)
miDupSwapCombineAndGroup EditMenu.SwapAndCombine(True, True)
miToggleEditTextMode EditMenu.ToggleEditTextMode()
miEnterTextEditMode EditMenu.EnterTextEditMode()
miSetActiveLabel LabelsMenu.ShowLabelManager()
miNextLabeledRecord LabelsMenu.NextActiveLabel()
miGroupOnLabel LabelsMenu.GroupOnActiveLabel()
miToggleLabeling LabelsMenu.ToggleLabel(-1)
miLabel{1-9} LabelsMenu.ToggleLabel({n})
miConsumeSubs UtilitiesMenu.ConsumeSubheadings()
miConvertXRef UtilitiesMenu.ConvertCrossReference()
miCreateReciprocalXref UtilitiesMenu.CreateReciprocalXref(-2, False, False, -2)
miNewChildTakeLocator UtilitiesMenu.NewChildTakeLocator()
miPropagateEdits UtilitiesMenu.PropagateEdit()
miSplit UtilitiesMenu.SplitHeading(-2, False, False, -2)
miSwapAcronym UtilitiesMenu.SwapAcronym(-2, False, False, -2)
miToggleSeeSeeAlso UtilitiesMenu.ToggleSeeSeeAlso(-2, False, False, -2)
miGotoBookmark UtilitiesMenu.GotoBookmark()
miFind SearchMenu.Find()
miFindCurrent SearchMenu.FindCurrent()
miReplace SearchMenu.Replace()
miFindNext SearchMenu.FindNext()
miFindPrevious SearchMenu.FindPrevious()
miFindAllPages SearchMenu.FindAllPagesForEntry()
miGoto SearchMenu.GotoEntry()
miGotoLocator SearchMenu.GotoLocator()
miGotoRecord SearchMenu.GotoRecord()
miBrowse SearchMenu.Browse()
miReturnToLast SearchMenu.ReturnToLastEdited()
miManageSavedSearches SearchMenu.ManageSearches()
miBold FormatMenu.ToggleBold()
miItalic FormatMenu.ToggleItalic()
miUnderline FormatMenu.ToggleUnderline()
miSuperscript FormatMenu.ToggleSuperscript()
miSubscript FormatMenu.ToggleSubscript()
miSmallCaps FormatMenu.ToggleSmallCaps()
miStrikethru FormatMenu.ToggleStrikethru()
miAltFont{1-3} FormatMenu.ToggleAltFont({n})
miPlain FormatMenu.TogglePlain()
miIgnoretext FormatMenu.ToggleIgnoreText()
miHidetext FormatMenu.ToggleHideText()
miNote FormatMenu.ToggleNote()
miLowercase FormatMenu.ToggleLowercase()
miUppercase FormatMenu.ToggleUppercase()
miChangecase FormatMenu.ToggleChangeCase()
miTitlecase FormatMenu.ToggleTitleCase()
miFirstToLower FormatMenu.ToggleFirstToLower()
miFirstToUpper FormatMenu.ToggleFirstToUpper()
miResort IndexMenu.Resort()
mi{0-6} IndexMenu.SubheadingLevels({n})
miGenerate IndexMenu.GenerateIndex(False)
miEdit/Print IndexMenu.EditPrint()
mImportWordIndex IndexMenu.ImportFormattedIndex("c:\IndexImportFile.doc")
miDocumentOptions OptionsMenu.DocumentOptions()
miIndexOptions OptionsMenu.IndexOptions()
miDataEntryOpts OptionsMenu.DataEntryOptions()
miImportIndexOpts OptionsMenu.LoadIndexOptions(False)
miExportIndexOpts OptionsMenu.ExportIndexOptions()
miMacros OptionsMenu.MacroManager()
miAcronyms OptionsMenu.AcronymManager()
miTranslations OptionsMenu.TranslationManager()
miAutoComplete OptionsMenu.AutoCompleteManager()
miAutoEntry OptionsMenu.AutoEntryManager()
miAddPrefix ToolsMenu.AddPrefix()
miAddSuffix ToolsMenu.AddSuffix()
miCharacterMap ToolsMenu.CharacterMap()
miErrorScan ToolsMenu.ErrorScan()
miProofingReport ToolsMenu.ProofingReport()
miRemDuplicateRecs ToolsMenu.RemoveDuplicateRecords()
miSpellCheck ToolsMenu.SpellCheck()
miStatistics ToolsMenu.Statistics()
miAddRemVolChpLbls ToolsMenu.AddRemoveChapterVolumeLabels()
miChangePageNo ToolsMenu.ChangePageNumber()
miRenumberPages ToolsMenu.RenumberPages()
miRepaginate ToolsMenu.Repaginate()
miTipoftheDay ToolsMenu.TipOfTheDay()
miUpdateAutoComplete ToolsMenu.UpdateAutoComplete()
miProcessMaidenNames ToolsMenu.ProcessMaidenNames()
miShowAcronyms ViewMenu.ShowAcronymsToolbar()
miShowMacros ViewMenu.ShowMacrosToolbar()
miShowSortbar ViewMenu.ShowSortToolbar()
miShowToolbar ViewMenu.ShowMainToolbar()
miShowEditToolbar ViewMenu.ShowEditToolbar()
miShowSavedSearches ViewMenu.ShowSearchesToolbar()
miLabelSelector ViewMenu.ShowLabelSelector()
miEqualColWidths ViewMenu.EqualColumnWidths()
miKeepEqualWidthCols ViewMenu.KeepEqualColumnWidths()
miRevealCodes ViewMenu.RevealCodes()
miRecordNumbers ViewMenu.RecordNumbers()
miCreator ViewMenu.Creator()
miEditor ViewMenu.Editor()
miDateCreated ViewMenu.DateCreated()
miDateEdited ViewMenu.DateEdited()
miAsEntered ViewMenu.AsEntered(False)
miPageOrdered ViewMenu.PageOrdered(False)
miSorted ViewMenu.Sorted(False)
miGrouped ViewMenu.Grouped()
miFiltered ViewMenu.Filtered()
miMode ViewMenu.ToggleEditView()
miRefresh ViewMenu.Refresh()
miViewAsEnteredKeepGroup ViewMenu.AsEntered(True)
miViewPageOrderedKeepGroup ViewMenu.PageOrdered(True)
miViewSortedKeepGroup ViewMenu.Sorted(True)
miGroup -
miGroupUsingFind GroupMenu.GroupUsingFind()
miGroupOnCurrent GroupMenu.GroupOnCurrent()
miGroupByText GroupMenu.GroupOnText("")
miGroupOnMainHeading ViewMenu.Grouped()
miGroupByLocator GroupMenu.GroupOnLocator()
miGroupOrphanSubs GroupMenu.GroupOrphanSubheadings()
miUngroup GroupMenu.Ungroup()
miRefreshGroup GroupMenu.RefreshGroup()
stNewMacro OptionsMenu.MacroManager()
stMacro{1-26} Application.PlayMacro({n})
stNewSearch SearchMenu.ManageSearches()
stSearch{1-20} SearchMenu.RunSavedSearch({n})
lblFiltered ViewMenu.Filtered()
lblRecords SearchMenu.GotoRecord()
lblSortMode -
lblViewMode -
miASCII Application.ChangeSortMethod(0, "", "", "", "")
miLetterCMS Application.ChangeSortMethod(1, "", "", "", "")
miLetterISO Application.ChangeSortMethod(2, "", "", "", "")
miWordCMS Application.ChangeSortMethod(3, "", "", "", "")
miWordISO Application.ChangeSortMethod(4, "", "", "", "")
stAcronym OptionsMenu.AcronymManager()
)";

// The tools that close or replace the open index.
QStringList TakeIndexAway() {
    QStringList tools = {"miNew",         "miOpen",   "miImport", "miExit",
                         "miDeleteIndex", "miRename", "miRepair", "miRestore",
                         "miClose",       "miSaveAs", "miBackup", "miCompact"};
    for (int n = 1; n <= 9; ++n)
        tools << QStringLiteral("miRecent%1").arg(n);
    return tools;
}

// Identifier -> expected call ("-" for a tool that runs no command).
std::map<QString, QString> Expected(const char* text) {
    std::map<QString, QString> calls;
    const QRegularExpression range(QStringLiteral("^(.*)\\{(\\d+)-(\\d+)\\}$"));
    for (const QString& line : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype space = line.indexOf(u' ');
        const QString id = line.left(space);
        const QString call = line.mid(space + 1);
        const QRegularExpressionMatch m = range.match(id);
        if (!m.hasMatch()) {
            calls[id] = call;
            continue;
        }
        for (int n = m.captured(2).toInt(); n <= m.captured(3).toInt(); ++n)
            calls[m.captured(1) + QString::number(n)] =
                QString(call).replace(QStringLiteral("{n}"), QString::number(n));
    }
    return calls;
}

std::map<QString, QString> ExpectedWithIndex() {
    std::map<QString, QString> calls = Expected(kWithIndex);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        calls[QStringLiteral("st") + QLatin1Char(letter)] =
            QStringLiteral("Application.IncrementalSeek(\"%1\", False, True)")
                .arg(QChar(letter).toLower());
    return calls;
}

// A call as the tables write it.
QString Describe(const QString& target, const CommandArguments& args) {
    QStringList parts;
    for (const QVariant& arg : args) {
        if (arg.typeId() == QMetaType::Bool)
            parts << (arg.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
        else if (arg.typeId() == QMetaType::QString)
            parts << u'"' + arg.toString() + u'"';
        else
            parts << arg.toString();
    }
    return target + u'(' + parts.join(QStringLiteral(", ")) + u')';
}

// An index in a temporary home that the dispatcher sees as the program's, a main window with
// its toolbars, and the refresh-skip counter, which the fixture sets to 7 so that each test
// sees the dispatcher clear it.
class DispatchTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
        TarnIndex::App::DB() = db;
        TarnIndex::Application::SetToolbars(&bars);
    }
    void TearDown() override {
        TarnIndex::Application::UnsetToolbars(&bars);
        TarnIndex::App::AcronymsObj().CloseDataSource();
        TarnIndex::App::DB().reset();
        IndexFixture::TearDown();
    }

    // A dispatcher over a copy of the program's table.
    CommandDispatch Dispatcher(Ledger::Ledger* grid = nullptr, Galley::GalleyPane* pane = nullptr) {
        return CommandDispatch(
            grid, pane, [this] { refreshSkip = 0; }, &table);
    }
    // Every command of the table records its call instead of running.
    void Record() {
        for (const DispatchEntry& entry : table.Entries())
            if (entry.Action == DispatchEntry::Kind::Command)
                table.SetCommand(entry.Target, entry.Method,
                                 [this, name = entry.TargetName()](const CommandArguments& args) {
                                     calls << Describe(name, args);
                                 });
    }
    // The clicks, each giving the call it made ("-" for none) and leaving the counter at 0.
    std::map<QString, QString> ClickAll(CommandDispatch& dispatch,
                                        const std::map<QString, QString>& tools) {
        std::map<QString, QString> made;
        for (const auto& tool : tools) {
            calls.clear();
            refreshSkip = 7;
            dispatch.ToolClick(tool.first);
            EXPECT_EQ(refreshSkip, 0) << tool.first.toStdString();
            EXPECT_LE(calls.size(), 1) << tool.first.toStdString();
            made[tool.first] = calls.isEmpty() ? QStringLiteral("-") : calls.first();
        }
        return made;
    }

    QMainWindow window;
    platform::CommandBars bars{&window};
    DispatchTable table = TarnIndex::TheDispatchTable();
    QStringList calls;
    qint16 refreshSkip = 7;
};

// With an index open every tool runs its call with its fixed arguments; with none only those of
// the first table do and the others do nothing. The table holds no other tool.
TEST_F(DispatchTest, EveryToolRunsItsCallWithTheIndexOpenAndOnlyTheFirstTableWithoutOne) {
    const std::map<QString, QString> anyTime = Expected(kAnyTime);
    const std::map<QString, QString> withIndex = ExpectedWithIndex();
    std::map<QString, QString> all = withIndex;
    all.insert(anyTime.begin(), anyTime.end());
    ASSERT_EQ(all.size(), anyTime.size() + withIndex.size());
    EXPECT_EQ(table.Entries().size(), all.size());

    Record();
    CommandDispatch dispatch = Dispatcher();
    EXPECT_EQ(ClickAll(dispatch, all), all);

    db->CloseDB();
    std::map<QString, QString> closed = all;
    for (auto& [id, call] : closed)
        if (!anyTime.count(id)) call = QStringLiteral("-");
    EXPECT_EQ(ClickAll(dispatch, closed), closed);

    // And with no database object at all, as before start-up made it.
    TarnIndex::App::DB().reset();
    EXPECT_EQ(ClickAll(dispatch, closed), closed);
}

// Every tool of the main window's layout runs the call the tables give it, with an index open
// and without one, or does nothing: the menu titles and separators, and the few tools no table
// names.
TEST_F(DispatchTest, EveryToolOfTheLayoutRunsItsCallOrNothing) {
    TarnIndex::MainBands::Build(bars);
    const std::map<QString, QString> anyTime = Expected(kAnyTime);
    std::map<QString, QString> all = ExpectedWithIndex();
    all.insert(anyTime.begin(), anyTime.end());
    std::map<QString, QString> open;
    std::map<QString, QString> closed;
    QStringList without;
    for (int i = 0; i < bars.ToolCount(); ++i) {
        const QString& name = bars.ToolAt(i).Name();
        const auto found = all.find(name);
        open[name] = found == all.end() ? QStringLiteral("-") : found->second;
        closed[name] = anyTime.count(name) ? open[name] : QStringLiteral("-");
        if (found == all.end()) without << name;
    }
    // Menu titles, separators, the pop-up's cancel item, the placeholder of the acronym bar
    // that opening an index replaces, the embedding tools, and the tools the tables leave out.
    const QStringList titles = {"miFile",    "miFileManagement", "miEdit",
                                "miFormat",  "miUtilities",      "miSearch",
                                "miLabels",  "miIndex",          "miSubheadingLevels",
                                "miOptions", "miTools",          "miAdvanced",
                                "miEmbed",   "miView",           "miToolbars",
                                "miHelp"};
    QStringList nothing = titles;
    nothing << "miSeparator"
            << "miRecentSep"
            << "miCancelSort"
            << "stNewAcronym"
            << "miOpenWordDoc"
            << "miCloseWordDoc"
            << "miAddTags"
            << "miRemoveTags"
            << "miAdd_XE_Tags"
            << "miExtract_XE_Tags"
            << "miImportWordDoc"
            << "miGroupOnHeadingText"
            << "miLabel"
            << "miDupSwapAndCombineSub1"
            << "lblStatus"
            << "ctrGauge"
            << "ctrLabelStatus";
    std::sort(without.begin(), without.end());
    std::sort(nothing.begin(), nothing.end());
    EXPECT_EQ(without, nothing);

    Record();
    CommandDispatch dispatch = Dispatcher();
    EXPECT_EQ(ClickAll(dispatch, open), open);
    db->CloseDB();
    EXPECT_EQ(ClickAll(dispatch, closed), closed);
}

// Identifiers are compared exactly: a name that differs in letter case, a layout tool that no
// table names and an empty name do nothing but clear the counter.
TEST_F(DispatchTest, UnknownNamesAndOtherLetterCaseDoNothing) {
    Record();
    CommandDispatch dispatch = Dispatcher();
    const std::map<QString, QString> none = {{"mipromote", "-"},    {"MIPROMOTE", "-"},
                                             {"miCancelSort", "-"}, {"miAddTags", "-"},
                                             {"miLabel", "-"},      {"", "-"}};
    EXPECT_EQ(ClickAll(dispatch, none), none);
}

const std::set<QString> kRecordTools = {QStringLiteral("ToolsMenu.RenumberPages"),
                                        QStringLiteral("ToolsMenu.Repaginate"),
                                        QStringLiteral("ToolsMenu.AddRemoveChapterVolumeLabels")};
// The Tools menu's report dialogs.
const std::set<QString> kReportCommands = {QStringLiteral("ToolsMenu.ProofingReport"),
                                           QStringLiteral("ToolsMenu.Statistics")};

// Until a subsystem provides it, a command says that it is not available; the Help menu's
// commands and the tip of the day are there already. Without an index the commands that need one
// say nothing.
TEST_F(DispatchTest, CommandsNotYetProvidedSayTheyAreNotAvailable) {
    const QStringList kToolsMenuRecordTools = {QStringLiteral("AddPrefix"),
                                               QStringLiteral("AddSuffix"),
                                               QStringLiteral("ChangePageNumber"),
                                               QStringLiteral("UpdateAutoComplete"),
                                               QStringLiteral("RemoveDuplicateRecords"),
                                               QStringLiteral("ProcessMaidenNames")};
    CommandDispatch dispatch = Dispatcher();
    const std::map<QString, QString> anyTime = Expected(kAnyTime);
    for (const bool open : {true, false}) {
        if (!open) db->CloseDB();
        for (const DispatchEntry& entry : table.Entries()) {
            const std::string id = entry.Identifier.toStdString();
            if (entry.Slot) {
                EXPECT_TRUE(entry.Target == QStringLiteral("HelpMenu") ||
                            entry.TargetName() == QStringLiteral("ToolsMenu.TipOfTheDay") ||
                            // Index menu and sort-method change.
                            entry.Target == QStringLiteral("IndexMenu") ||
                            entry.TargetName() == QStringLiteral("Application.ChangeSortMethod") ||
                            // The macro tools.
                            entry.TargetName() == QStringLiteral("Application.PlayMacro") ||
                            // The character map and the spell check, through the services the
                            // main window fills: without it they say they are not available.
                            entry.TargetName() == QStringLiteral("ToolsMenu.CharacterMap") ||
                            entry.TargetName() == QStringLiteral("ToolsMenu.SpellCheck") ||
                            // The locator tools, which open their dialogs.
                            kRecordTools.count(entry.TargetName()) ||
                            // The Format menu and the Tools menu's record tools.
                            entry.Target == QStringLiteral("FormatMenu") ||
                            kToolsMenuRecordTools.contains(entry.Method) ||
                            // The Edit and Utilities menus.
                            entry.Target == QStringLiteral("EditMenu") ||
                            entry.Target == QStringLiteral("UtilitiesMenu") ||
                            // The report dialogs.
                            kReportCommands.count(entry.TargetName()) ||
                            // The error scan's options dialog.
                            entry.TargetName() == QStringLiteral("ToolsMenu.ErrorScan") ||
                            // Search menu, the go-to dialogs among them.
                            entry.Target == QStringLiteral("SearchMenu") ||
                            // View menu and Group menu.
                            entry.Target == QStringLiteral("ViewMenu") ||
                            entry.Target == QStringLiteral("GroupMenu") ||
                            // Labels menu.
                            entry.Target == QStringLiteral("LabelsMenu"))
                    << id;
                if (entry.Target != QStringLiteral("ToolsMenu") ||
                    entry.Method == QStringLiteral("TipOfTheDay") ||
                    kRecordTools.count(entry.TargetName()) ||
                    kToolsMenuRecordTools.contains(entry.Method) ||
                    entry.Method == QStringLiteral("ErrorScan") ||
                    kReportCommands.count(entry.TargetName()))
                    continue;
            }
            const bool runs = entry.Action == DispatchEntry::Kind::Command &&
                              (open || anyTime.count(entry.Identifier));
            const size_t before = prompts.Messages().size();
            if (runs) prompts.ExpectMessage();
            dispatch.ToolClick(entry.Identifier);
            ASSERT_EQ(prompts.Messages().size(), before + (runs ? 1 : 0)) << id;
            if (!runs) continue;
            const platform::MessageRequest& shown = prompts.Messages().back();
            EXPECT_EQ(shown.prompt, QStringLiteral("This command needs %1, which is not available.")
                                        .arg(entry.TargetName()))
                << id;
            EXPECT_EQ(shown.title, QStringLiteral("Notice"));
        }
    }
    int provided = 0;
    for (const DispatchEntry& entry : table.Entries())
        provided += entry.Slot ? 1 : 0;
    // Help and tips, Index menu and sort methods, the aids' character map and spell check, the
    // locator tools, the Format menu and the Tools menu's record tools, Search menu (its 20
    // saved-search tools and 4 go-to tools among them), the Edit and Utilities menus, the error
    // scan, the report dialogs; the View menu's 27, the Group menu's 7 and the Labels menu's 13;
    // the 26 macro tools.
    EXPECT_EQ(provided, 7 + 16 + 2 + int(kRecordTools.size()) + 20 + 6 + 29 + 53 + 9 + 1 +
                            int(kReportCommands.size()) + 4 + 27 + 7 + 13 + 26);
}

// The commands the program has already run from their tools: here without the user's guide and
// without the tips file, which each says.
TEST_F(DispatchTest, ProvidedCommandsRun) {
    // A home with shared data of its own, which holds neither the guide nor the tips.
    ASSERT_TRUE(QDir().mkpath(home.File(QStringLiteral("shared"))));
    CommandDispatch dispatch = Dispatcher();
    // The tool, the messages it shows (the tips file's reader gives a notice of its own first)
    // and how the last one starts.
    const std::tuple<const char*, int, const char*> tools[] = {
        {"miUser'sGuide", 1, "The User's Guide could not be located."},
        {"miTipoftheDay", 2, "Tarn Index could not find the 'Tips of the day' database."}};
    for (const auto& [tool, count, start] : tools) {
        for (int i = 0; i < count; ++i)
            prompts.ExpectMessage();
        dispatch.ToolClick(QString::fromUtf8(tool));
        ASSERT_FALSE(prompts.Messages().empty()) << tool;
        EXPECT_TRUE(prompts.Messages().back().prompt.startsWith(QString::fromUtf8(start))) << tool;
    }
}

// While a long operation runs, the commands that close or replace the index are refused with a
// notice and never run; the others still run, and once the operation ends Close runs again.
TEST_F(DispatchTest, BusyGuardRefusesToTakeTheIndexAwayDuringALongOperation) {
    Record();
    CommandDispatch dispatch = Dispatcher();
    const QStringList guarded = TakeIndexAway();
    for (const DispatchEntry& entry : table.Entries())
        EXPECT_EQ(entry.TakesIndexAway, guarded.contains(entry.Identifier))
            << entry.Identifier.toStdString();
    {
        const TarnIndex::Application::BusyScope busy;
        for (const QString& id : guarded) {
            prompts.ExpectMessage();
            calls.clear();
            refreshSkip = 7;
            dispatch.ToolClick(id);
            EXPECT_TRUE(calls.isEmpty()) << id.toStdString();
            EXPECT_EQ(refreshSkip, 0);
            EXPECT_EQ(prompts.Messages().back().prompt,
                      QStringLiteral("Tarn Index is busy with a long operation. Wait until it has "
                                     "finished, or press Esc to stop it, and then try again."));
        }
        EXPECT_TRUE(db->IsOpen());
        calls.clear();
        dispatch.ToolClick(QStringLiteral("miPromote"));
        EXPECT_EQ(calls, QStringList{"EditMenu.Promote(-2, False, False)"});
    }
    calls.clear();
    dispatch.ToolClick(QStringLiteral("miClose"));
    EXPECT_EQ(calls, QStringList{"FileMenu.CloseFile()"});
}

// A command's escaping failure is reported as an unexpected error, and the counter is cleared.
TEST_F(DispatchTest, AFailureOfACommandIsReported) {
    table.SetCommand(QStringLiteral("EditMenu"), QStringLiteral("Promote"),
                     [](const CommandArguments&) {
                         platform::Raise(3021, QStringLiteral("DAO"),
                                         QStringLiteral("No current "
                                                        "record"));
                     });
    CommandDispatch dispatch = Dispatcher();
    prompts.ExpectMessage();
    dispatch.ToolClick(QStringLiteral("miPromote"));
    EXPECT_EQ(refreshSkip, 0);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Unexpected Error"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(QStringLiteral("Error number: 3021")));
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(QStringLiteral("Toolbars_ToolClick")));
}

// The status-bar panels only open their pop-up bands; the tools chosen there come back as
// clicks of their own.
TEST_F(DispatchTest, StatusPanelsPopUpTheirBands) {
    Record();
    TarnIndex::MainBands::Build(bars);
    window.show();
    CommandDispatch dispatch = Dispatcher();
    for (const char* name : {"SortMode", "ViewMode"}) {
        auto* menu = qobject_cast<QMenu*>(bars.BandByName(QString::fromLatin1(name)).Widget());
        ASSERT_NE(menu, nullptr);
        dispatch.ToolClick(QStringLiteral("lbl") + QString::fromLatin1(name));
        EXPECT_TRUE(menu->isVisible()) << name;
        menu->hide();
    }
    EXPECT_TRUE(calls.isEmpty());
}

// Answers every message box with OK and records whether the grid and the pane were enabled
// while it was shown.
class EnabledProbe : public platform::PromptHandler {
public:
    EnabledProbe(Ledger::Ledger& grid, Galley::GalleyPane& pane) : m_grid(grid), m_pane(pane) {}
    int MessageBox(const platform::MessageRequest& request) override {
        messages << request.prompt;
        enabledWhileShown << (m_grid.Enabled() || m_pane.Enabled());
        return platform::vbOK;
    }
    std::optional<QString> InputBox(const platform::InputRequest&) override { return {}; }
    QStringList messages;
    QList<bool> enabledWhileShown;

private:
    Ledger::Ledger& m_grid;
    Galley::GalleyPane& m_pane;
};

// Add-ins start from their tool's program, with the grid and the pane switched off meanwhile and
// back as they were afterwards; a failed start names its error code. Add-in clicks leave the
// refresh-skip counter alone, with or without an index.
TEST_F(DispatchTest, AddinsStartTheirProgramWithTheViewsSwitchedOff) {
    const QString folder = home.File(QStringLiteral("Addins"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString marker = home.File(QStringLiteral("ran.txt"));
    {
        QFile script(folder + QStringLiteral("/Counter"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho ran > '%1'\n").arg(marker).toUtf8());
    }
    QFile::setPermissions(folder + QStringLiteral("/Counter"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TarnIndex::TheAddins().ParseAddins(folder);
    bars.AddTool(1, QStringLiteral("addin_Counter")).SetTag(QStringLiteral("Counter"));
    bars.AddTool(2, QStringLiteral("addin_Gone")).SetTag(QStringLiteral("Gone"));

    Ledger::Ledger grid;
    Galley::GalleyPane pane;
    grid.SetEnabled(true);
    pane.SetEnabled(true);
    auto probe = std::make_shared<EnabledProbe>(grid, pane);
    const auto previous = platform::SetPromptHandler(probe);
    CommandDispatch dispatch = Dispatcher(&grid, &pane);

    dispatch.ToolClick(QStringLiteral("addin_Missing")); // no such tool: nothing at all
    dispatch.ToolClick(QStringLiteral("addin_Gone"));
    EXPECT_EQ(probe->messages, QStringList{"Tarn Index was not able to run the selected add-in. "
                                           "The error code was: 2"});
    EXPECT_EQ(probe->enabledWhileShown, QList<bool>{false});
    EXPECT_TRUE(grid.Enabled());
    EXPECT_TRUE(pane.Enabled());

    db->CloseDB();
    grid.SetEnabled(false); // as closing an index leaves it
    dispatch.ToolClick(QStringLiteral("addin_Counter"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
    EXPECT_EQ(probe->messages.size(), 1);
    EXPECT_FALSE(grid.Enabled());
    EXPECT_TRUE(pane.Enabled());
    EXPECT_EQ(refreshSkip, 7);
    platform::SetPromptHandler(previous);
}

// The acronym buttons insert their expansion: in edit view into the pane's active box in place
// of its selection, in data-entry view at the caret of the cell being edited or as the whole
// value of the current cell. The caret ends after the inserted text, counted without its codes.
class AcronymTest : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        TarnIndex::Acronyms& acronyms = TarnIndex::App::AcronymsObj();
        ASSERT_TRUE(acronyms.Initialize(path));
        acronyms.AddNew(QStringLiteral("EU"), QStringLiteral("European Union"));
        acronyms.AddNew(QStringLiteral("UN"), QStringLiteral("/b1United/b0 Nations"));
        host.Attach(grid);
        host.Fill({{"Heading", 10}, {"Page", 10}}, 2);
        grid.InitFromUserDB();
        grid.SetAllowEdit(true);
        grid.resize(400, 200);
        grid.show();
        pane.SetMode(Galley::vmSlave);
    }
    tests::GridTestHost host;
    Ledger::Ledger grid;
    Galley::GalleyPane pane;
};

TEST_F(AcronymTest, EditViewReplacesTheSelectionOfTheActiveBox) {
    pane.SetMode(Galley::vmMaster);
    pane.SetActiveEditBox(Galley::acHeading);
    TarnTextbox::TarnTextbox& box = *pane.ActiveEditBoxObj();
    box.SetTextTarn(QStringLiteral("Trade of the XX today"));
    box.SetSelStart(13);
    box.SetSelLength(2);
    CommandDispatch dispatch = Dispatcher(&grid, &pane);
    dispatch.ToolClick(QStringLiteral("acronym_EU"));
    EXPECT_EQ(box.TextTarn(), QStringLiteral("Trade of the European Union today"));
    EXPECT_EQ(box.SelStart(), 27);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(refreshSkip, 0);
}

TEST_F(AcronymTest, DataEntryViewInsertsAtTheCaretOfTheCellBeingEdited) {
    bool cancel = false;
    grid.OpenEditBox(cancel, 1, 1);
    ASSERT_TRUE(grid.Editing());
    TarnTextbox::TarnTextbox& box = *grid.EditBox();
    box.SetTextTarn(QStringLiteral("the  vote"));
    box.SetSelStart(4);
    CommandDispatch dispatch = Dispatcher(&grid, &pane);
    dispatch.ToolClick(QStringLiteral("acronym_UN"));
    EXPECT_EQ(box.TextTarn(), QStringLiteral("the /b1United/b0 Nations vote"));
    EXPECT_EQ(box.SelStart(), 18);
}

TEST_F(AcronymTest, DataEntryViewWithoutAnEditReplacesTheCell) {
    CommandDispatch dispatch = Dispatcher(&grid, &pane);
    ASSERT_FALSE(grid.Editing());
    dispatch.ToolClick(QStringLiteral("acronym_EU"));
    EXPECT_EQ(grid.CellValue().toString(), QStringLiteral("European Union"));
    dispatch.ToolClick(QStringLiteral("acronym_eu")); // not in the table: the cell is emptied
    EXPECT_EQ(grid.CellValue().toString(), QString());

    // Without an index an acronym button does nothing.
    grid.SetCellValue(QStringLiteral("kept"));
    db->CloseDB();
    refreshSkip = 7;
    dispatch.ToolClick(QStringLiteral("acronym_EU"));
    EXPECT_EQ(grid.CellValue().toString(), QStringLiteral("kept"));
    EXPECT_EQ(refreshSkip, 0);
}

} // namespace
