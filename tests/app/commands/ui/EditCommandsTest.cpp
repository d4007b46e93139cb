// The Edit and Utilities commands through the real main window over a real index file: their
// tools, the level question of marked rows, and one undoable action per command in both views.
#include "app/commands/CommandServices.h"
#include "app/commands/ui/EditMenu.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/commands/ui/UtilitiesMenu.h"
#include "app/commands/ui/frmEnterLocator.h"
#include "app/commands/ui/frmPrefixSuffix.h"
#include "app/commands/ui/frmSelectField.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/RecordColumns.h"
#include "app/data/Undo.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/CommandDispatch.h"
#include "app/search/ui/frmFind.h"
#include "app/search/ui/frmLabelSelector.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/draw/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/SystemColors.h"
#include "tests/app/commands/UndoCheck.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/RecordingPrompts.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

using namespace TarnIndex;

// The record table without the sort keys and the marked flags: a restored record gets its key
// made again, and a marked row comes back marked.
QString Records(TNP7DB& db) {
    QStringList lines = tests::DumpRecordTable(db).split(u'\n');
    for (QString& line : lines) {
        QStringList fields = line.split(u'|');
        if (fields.size() > 5) {
            fields[3].clear();
            fields[5].clear();
        }
        line = fields.join(u'|');
    }
    return lines.join(u'\n');
}

class EditCommandsWindow : public MainWindowFixture {
protected:
    void StartOn(std::initializer_list<std::pair<const char*, const char*>> records) {
        AddRecords(records);
        Start({path});
        ASSERT_TRUE(window->mDB()->IsOpen());
        // Three subheading levels, which the index menu resorts with a notice.
        prompts.ExpectMessage();
        Click("mi3");
        // The record number, Main, Sub1 to Sub3 and Page columns.
        const auto fields = [](std::initializer_list<int> shown, const char* rest) {
            QStringList list;
            for (int field : shown)
                list << QString::number(field);
            while (list.size() < 20)
                list << QString::fromLatin1(rest);
            return list.join(u';');
        };
        grid().SetColumnOrder(fields({1, 2, 3, 4, 5, 12}, "-1"));
        QStringList visible = fields({}, "0").split(u';');
        for (int field : {1, 2, 3, 4, 5, 12})
            visible[field - 1] = QStringLiteral("-1");
        grid().SetVisibleColumns(visible.join(u';'));
    }
    // Four records with a subheading each; the first three are the marked rows of the tests.
    void StartOnFourRows() {
        StartOn({{"cats|diseases, treatment", "12"},
                 {"dogs|food, dry", "3"},
                 {"apes|care, daily", "5"},
                 {"bats|caves, deep", "7"}});
    }
    // The four records once Sub1 of the first three is promoted.
    static constexpr const char* kFourRowsSub1Promoted =
        "1|cats, diseases/treatment/|12\n2|dogs, food/dry/|3\n3|apes, care/daily/|5\n"
        "4|bats/caves, deep/|7\n";
    Ledger::Ledger& grid() { return *window->Grid(); }
    Galley::GalleyPane& pane() { return *window->Preview(); }
    TarnIndex::Undo& undo() { return TarnIndex::App::UndoObject(); }

    // Clicks a tool as the menu does.
    void Click(const char* tool) {
        Application::GetToolbars().Click(
            Application::GetToolbars().ToolByName(QString::fromLatin1(tool)));
        QApplication::processEvents();
    }
    // The grid on a record, at a heading level's column, with the given rows marked.
    void GridOn(qint32 record, int level, const std::vector<qint32>& marked = {}) {
        grid().UnSelectAll(true);
        grid().SetRowBookmark(record);
        grid().SetCurrentColumn(grid().ColumnGivenIndexHeadingLevel(level));
        if (!marked.empty()) {
            grid().SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
            grid().SetSelectedRecs_Direction(Ledger::srForward);
            for (qint32 row : marked)
                grid().SelectedRecs_Add(row);
        }
    }
    // The Select Field dialog answered with its entry named Field and OK.
    void AnswerField(const QString& field) {
        dialogs.Expect([field](QDialog& dialog) {
            auto& select = dynamic_cast<frmSelectField&>(dialog);
            select.cboField()->setCurrentIndex(select.cboField()->findText(field));
            select.cmdOK_Click();
        });
    }

    tests::ScriptedDialogs dialogs;
};

// Promote on Sub1 of the current row, from its tool: one undoable action that Undo takes back.
TEST_F(EditCommandsWindow, PromoteOnTheCurrentRowIsOneUndoableAction) {
    StartOn({{"cats|diseases, treatment", "12"}});
    const std::string before = StoredRecords();
    GridOn(1, 1);
    Click("miPromote");
    EXPECT_EQ(StoredRecords(), "1|cats, diseases/treatment/|12\n");
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Promote"));
    Click("miUndo");
    EXPECT_EQ(StoredRecords(), before);
}

// Three marked rows, Promote, Sub1 chosen: every marked record changes in one step, which one
// Undo takes back; the unmarked record stays.
TEST_F(EditCommandsWindow, PromoteOnThreeMarkedRowsIsOneStep) {
    StartOnFourRows();
    const std::string before = StoredRecords();
    GridOn(1, 0, {1, 2, 3});
    AnswerField(QStringLiteral("Sub1"));
    Click("miPromote");
    EXPECT_EQ(StoredRecords(), kFourRowsSub1Promoted);
    EXPECT_EQ(grid().SelectedRecs_Count(), 3);
    const qint32 step = undo().CurrentStep();
    Click("miUndo");
    EXPECT_EQ(StoredRecords(), before);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
    EXPECT_NE(step, 0);
}

// Shift Right over marked rows is refused before any change when one of them would lose its
// lowest level, and no undo action is left behind.
TEST_F(EditCommandsWindow, ShiftRightOnMarkedRowsRefusesDataLoss) {
    StartOn({{"cats|a", "1"}, {"dogs|b|c|d", "2"}});
    const std::string before = StoredRecords();
    GridOn(1, 0, {1, 2});
    AnswerField(QStringLiteral("Main"));
    prompts.ExpectMessage();
    Click("miShiftRight");
    EXPECT_EQ(StoredRecords(), before);
    EXPECT_EQ(prompts.Messages().back().prompt,
              "Executing this function will cause loss of data. The lowest subheading field is "
              "not empty.");
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
    EXPECT_EQ(undo().GroupDepth(), 0);
}

// Consume Subheadings in the record-number or locator column gives the level notice and leaves
// every heading as it was (it used to empty the view's headings from the record-number column).
TEST_F(EditCommandsWindow, ConsumeSubheadingsOutsideTheHeadingColumnsChangesNothing) {
    StartOn({{"cats|a", "1"}, {"cats|b", "2"}, {"dogs|c", "3"}});
    const std::string before = StoredRecords();
    for (const int field : {1, 12}) {
        GridOn(1, 0);
        grid().SetCurrentColumn(grid().ColumnGivenFieldNo(field));
        ASSERT_EQ(grid().CellField(), field);
        prompts.ExpectMessage();
        UtilitiesMenuObj().ConsumeSubheadings();
        EXPECT_EQ(StoredRecords(), before);
        EXPECT_EQ(undo().GroupDepth(), 0);
    }
}

// A command that fails part way abandons its whole undo action: the copies it made are gone, no
// group stays open and the journal is as it was; the failure is reported.
TEST_F(EditCommandsWindow, AFailingCommandAbandonsItsUndoAction) {
    StartOn({{"cats|fleas", "1"}, {"dogs", "2"}});
    const std::string before = StoredRecords();
    const QString undoBefore = undo().NextUndoActionDescription();
    const auto grouping = Services().GroupOnSelected;
    Services().GroupOnSelected = [](const RecordList&) {
        platform::Raise(3021, QStringLiteral("DAO"), QStringLiteral("No current record"));
    };
    GridOn(1, 0, {1, 2});
    prompts.ExpectMessage();
    Click("miDupAndGroup");
    Services().GroupOnSelected = grouping;
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Unexpected Error"));
    EXPECT_EQ(StoredRecords(), before);
    EXPECT_EQ(undo().GroupDepth(), 0);
    EXPECT_EQ(undo().NextUndoActionDescription(), undoBefore);
}

// Copy Locators collects the locator fields of the heading at the grid's column, leaving out the
// cross-references; Paste Locators adds one record per locator the current entry lacks, in one
// step "Paste Pages", and a second paste adds nothing.
TEST_F(EditCommandsWindow, LocatorsAreCopiedAndPastedOntoAnotherEntry) {
    StartOn({{"cats", "12"}, {"cats", "see felines"}, {"cats", "15-18"}, {"dogs", "12"}});
    GridOn(1, 0);
    Click("miCollectPages");
    EXPECT_EQ(LocatorBuffer(), QStringLiteral("12,15-18"));
    EXPECT_EQ(grid().SelectedRecs_Count(), 3);
    GridOn(4, 0);
    const std::string before = StoredRecords();
    Click("miPastePages");
    EXPECT_EQ(StoredRecords(), before + "5|dogs/|15-18\n");
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Paste Pages"));
    const std::string pasted = StoredRecords();
    // The paste leaves the grid on its last row; the journal takes the paste back whole.
    undo().Undo_();
    EXPECT_EQ(StoredRecords(), before);
    undo().Redo();
    GridOn(4, 0);
    Click("miPastePages");
    EXPECT_EQ(StoredRecords(), pasted);
}

// Select Heading marks the records of the heading at the grid's column, replacing earlier marks;
// in the locator column it gives its notice and marks nothing.
TEST_F(EditCommandsWindow, SelectHeadingMarksTheHeadingAtTheColumn) {
    StartOn({{"cats|fleas", "1"}, {"cats|fleas", "2"}, {"cats|toys", "3"}, {"dogs|fleas", "4"}});
    GridOn(1, 0, {4});
    Click("miSelectHeading");
    EXPECT_EQ(GridMarkedRecords(grid()), (RecordList{1, 2, 3}));
    GridOn(1, 1);
    Click("miSelectHeading");
    EXPECT_EQ(GridMarkedRecords(grid()), (RecordList{1, 2}));
    GridOn(1, -1);
    prompts.ExpectMessage();
    Click("miSelectHeading");
    EXPECT_EQ(prompts.Messages().back().prompt,
              "The grid Marquee cannot be in Page field when selecting a heading.");
    EXPECT_EQ(grid().SelectedRecs_Count(), 0);
}

// In the edit view the restructuring tools work on the pane's heading: Demote of "cats, diseases"
// gives "cats / diseases", and Undo takes it back.
TEST_F(EditCommandsWindow, EditViewDemotesThePaneHeading) {
    StartOn({{"cats, diseases", "12"}});
    const std::string before = StoredRecords();
    pane().SetMode(Galley::vmMaster);
    qint32 level = 0;
    pane().GotoRecord(1, level, true, true);
    Click("miDemote");
    EXPECT_EQ(StoredRecords(), "1|cats/diseases/|12\n");
    Click("miUndo");
    EXPECT_EQ(StoredRecords(), before);
}

// Every Edit and Utilities tool, in data-entry view without marks and with three marks and in
// edit view: whatever it does to the records is one undoable action that Undo takes back whole,
// and no undo group stays open.
TEST_F(EditCommandsWindow, EveryToolIsOneUndoableActionInEveryView) {
    StartOn({{"cats|diseases, treatment", "12"},
             {"cats|fleas", "14"},
             {"dogs", "see also cats"},
             {"apes|care", "3"}});
    auto any = std::make_shared<tests::RecordingPrompts>();
    const auto previous = platform::SetPromptHandler(any);
    // The level question answered with its first entry.
    const auto previousDialogs = platform::SetDialogHandler([](QDialog& dialog) {
        if (auto* select = dynamic_cast<frmSelectField*>(&dialog)) {
            select->show();
            select->cmdOK_Click();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    const QStringList skipped = {// the journal's own commands
                                 QStringLiteral("miUndo"), QStringLiteral("miRedo")};
    TNP7DB& db = *window->mDB();
    struct View {
        const char* name;
        Galley::gleViewModes mode;
        std::vector<qint32> marked;
    } const views[] = {{"data entry", Galley::vmSlave, {}},
                       {"data entry, three marked", Galley::vmSlave, {1, 2, 4}},
                       {"edit view", Galley::vmMaster, {}}};
    for (const View& view : views) {
        for (const DispatchEntry& entry : TheDispatchTable().Entries()) {
            if ((entry.Target != u"EditMenu" && entry.Target != u"UtilitiesMenu") ||
                skipped.contains(entry.Identifier))
                continue;
            const std::string what = std::string(view.name) + " " + entry.Identifier.toStdString();
            SCOPED_TRACE(what);
            Application::ActiveGrid() = 0;
            pane().SetMode(view.mode);
            qint32 level = 1;
            pane().GotoRecord(1, level, true, true);
            GridOn(1, 1, view.marked);
            const QString before = Records(db);
            const qint32 step = undo().CurrentStep();
            ASSERT_TRUE(entry.Slot);
            entry.Slot(entry.Arguments);
            QApplication::processEvents();
            EXPECT_EQ(undo().GroupDepth(), 0) << "a group was left open";
            bool cancel = false;
            if (grid().Editing()) grid().CloseEditBox(cancel);
            if (pane().Editing()) pane().HideInPlaceEditor();
            if (undo().CurrentStep() == step) {
                EXPECT_EQ(Records(db), before) << "changed without a step";
                continue;
            }
            undo().Undo_();
            EXPECT_EQ(Records(db), before) << "Undo did not restore the records";
            EXPECT_EQ(tests::IntegrityCheck(db), QStringLiteral("ok"));
        }
    }
    platform::SetDialogHandler(previousDialogs);
    platform::SetPromptHandler(previous);
}

// The same commands from their keys, pressed into the focused window as an indexer presses them.
class KeyedEditCommandsWindow : public EditCommandsWindow {
protected:
    void Focus() { FocusGrid(); }
    // Edit view on record 1, with the pane focused.
    void FocusPaneInEditView() {
        pane().SetMode(Galley::vmMaster);
        qint32 level = 0;
        pane().GotoRecord(1, level, true, true);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        pane().setFocus();
        QApplication::processEvents();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QTest::qWait(20); // the key's writes reach the disk once the event loop runs
    }
};

// F5 on Sub1 of "cats / diseases, treatment" promotes it; Undo takes it back.
TEST_F(KeyedEditCommandsWindow, F5PromotesTheCurrentRowsLevel) {
    StartOn({{"cats|diseases, treatment", "12"}});
    const std::string before = StoredRecords();
    GridOn(1, 1);
    Focus();
    Press(Qt::Key_F5);
    EXPECT_EQ(StoredRecords(), "1|cats, diseases/treatment/|12\n");
    Click("miUndo");
    EXPECT_EQ(StoredRecords(), before);
}

// Three marked rows, F5, Sub1 chosen: one step for all three.
TEST_F(KeyedEditCommandsWindow, F5OnThreeMarkedRowsIsOneStep) {
    StartOnFourRows();
    const std::string before = StoredRecords();
    GridOn(1, 0, {1, 2, 3});
    Focus();
    AnswerField(QStringLiteral("Sub1"));
    Press(Qt::Key_F5);
    EXPECT_EQ(StoredRecords(), kFourRowsSub1Promoted);
    Click("miUndo");
    EXPECT_EQ(StoredRecords(), before);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
}

// In edit view F6 demotes the pane's heading.
TEST_F(KeyedEditCommandsWindow, F6InEditViewDemotesThePaneHeading) {
    StartOn({{"cats, diseases", "12"}});
    FocusPaneInEditView();
    Press(Qt::Key_F6);
    EXPECT_EQ(StoredRecords(), "1|cats/diseases/|12\n");
}

// "," typed into the Page cell of page 12 keeps the row and opens an empty Page cell on a copy of
// its headings.
TEST_F(KeyedEditCommandsWindow, CommaInThePageCellOpensAnEmptyPageCellOnACopy) {
    StartOn({{"cats|diseases", "12"}});
    GridOn(1, -1);
    Focus();
    bool cancel = false;
    grid().OpenEditBox(cancel, -1, -1);
    Press(Qt::Key_Comma);
    EXPECT_TRUE(grid().Editing());
    EXPECT_EQ(grid().CellField(), int(gfPage));
    EXPECT_EQ(grid().CellValue().toString(), QString());
    EXPECT_EQ(grid().ColValue(gfMain).toString(), QStringLiteral("cats"));
    EXPECT_EQ(grid().ColValue(gfMain + 1).toString(), QStringLiteral("diseases"));
    EXPECT_NE(grid().ColValue(gfRecord).toInt(), 1);
    EXPECT_EQ(StoredRecords().substr(0, 19), "1|cats/diseases/|12");
}

// A row edited and not yet left, then Duplicate from the Edit menu or with Ctrl+D, with no row
// marked or every row marked (Edit > Select All): each copy equals its record as read back from
// the file, the pending edit included, and the status bar counts the records of the file.
TEST_F(KeyedEditCommandsWindow, DuplicateCopiesTheRecordsWithTheRowsPendingEdit) {
    StartOn({{"Herring", "5"}, {"Mackerel", "7"}, {"Sprat", "9"}});
    // The records of the file in the order they were made, "Main/Sub1/|Page" each.
    const auto stored = [this] {
        return QString::fromStdString(
                   tests::SqliteDump(path, QStringLiteral("SELECT replace(Entry, char(9), '/') || "
                                                          "'|' || Page FROM Index_70 ORDER BY "
                                                          "Record")))
            .split(u'\n', Qt::SkipEmptyParts);
    };
    const auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    struct Case {
        const char* edit;
        bool key;
        bool marked;
    };
    const Case cases[] = {{", red", false, false},
                          {", smoked", true, false},
                          {", salted", false, true},
                          {", kippered", true, true}};
    QString herring = QStringLiteral("Herring");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + (c.key ? " Ctrl+D" : " Edit > Duplicate") +
                     (c.marked ? " marked" : ""));
        const qsizetype before = stored().size();
        GridOn(1, 0);
        Focus();
        tests::PressKey(Qt::Key_F2);
        tests::PressKey(Qt::Key_End);
        tests::TypeKeys(QString::fromLatin1(c.edit));
        tests::PressKey(Qt::Key_Tab);
        if (c.marked) {
            ChooseMenuItem(QStringLiteral("&Edit"), QStringLiteral("miSelectAll"));
            ActivateWindow();
        }
        if (c.key)
            tests::PressKey(Qt::Key_D, QStringLiteral("\x04"), Qt::ControlModifier);
        else
            ChooseMenuItem(QStringLiteral("&Edit"), QStringLiteral("miDuplicate"));
        herring += QString::fromLatin1(c.edit);
        const QStringList after = stored();
        ASSERT_EQ(after.size(), c.marked ? 2 * before : before + 1);
        EXPECT_EQ(after.front(), herring + QStringLiteral("/|5"));
        const QStringList sources = c.marked ? after.mid(0, before) : after.mid(0, 1);
        EXPECT_EQ(sorted(after.mid(before)), sorted(sources));
        const auto* count = window->statusBar()->findChild<QLabel*>(QStringLiteral("lblRecords"));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->text().trimmed(), QString::number(after.size()));
    }
}

// Replace All from the grid's second row; then, with the grid and the pane moved on, Edit > Undo
// and Edit > Redo each end with the grid and the formatted index on the record the replacements
// started from, the pane's highlight drawn on that record's line.
TEST_F(KeyedEditCommandsWindow, UndoOfReplaceAllShowsTheRestoredRecordInBothPanes) {
    StartOn(
        {{"Cats|wild", "12"}, {"Apes", "3"}, {"Bobcats", "7"}, {"Dogs", "9"}, {"Cattle", "20"}});
    const std::string before = StoredRecords();
    GridOn(2, 0);
    Focus();
    frmFind& dialog = window->FindDialog();
    dialog.tabsFind()->SetStartupTab(2);
    dialog.SetMode(1);
    dialog.show();
    QApplication::processEvents();
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {dialog.FindCtrl()->Line(0)->TextBox(), "cat"},
        {dialog.ReplaceCtrl()->Line(0)->TextBox(), "dog"}};
    for (const auto& [box, text] : boxes) {
        QTest::mouseClick(box, Qt::LeftButton);
        tests::TypeKeys(QString::fromLatin1(text));
    }
    QTest::mouseClick(dialog.cmdFind(), Qt::LeftButton);
    prompts.ExpectMessage();
    QTest::mouseClick(dialog.cmdReplaceAll(), Qt::LeftButton);
    const std::string replaced = StoredRecords();
    ASSERT_EQ(replaced, "1|Dogs/wild/|12\n2|Apes/|3\n3|Bobdogs/|7\n4|Dogs/|9\n5|Dogtle/|20\n");
    QTest::mouseClick(dialog.cmdClose(), Qt::LeftButton);
    ActivateWindow();

    // The records of the pane's lines drawn on the highlight colour.
    const auto lit = [this] {
        const Galley::GalleyState& state = pane().Engine().State();
        const QImage& picture = pane().PreviewImage();
        const qreal ratio = picture.devicePixelRatio();
        std::vector<qint32> records;
        for (qint32 i = 1; i <= state.mLineCount && i < qint32(state.mPreview.size()); ++i) {
            const Galley::LineRecord& line = state.mPreview.at(size_t(i));
            const QPoint probe(int(2 * ratio), int((line.TextTop + line.TextBottom) / 2 * ratio));
            if (platform::FromQColor(picture.pixelColor(probe)) ==
                platform::ResolveColor(platform::vbHighlight))
                records.push_back(line.RecNo);
        }
        return records;
    };
    for (const auto& [tool, stored] : {std::pair{"miUndo", before}, {"miRedo", replaced}}) {
        SCOPED_TRACE(tool);
        // The indexer moves on two rows, and the pane follows.
        tests::PressKey(Qt::Key_Down);
        tests::PressKey(Qt::Key_Down);
        const qint32 row = qint32(grid().RowBookmark());
        ASSERT_NE(row, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lit() == std::vector<qint32>{row}; }));
        ChooseMenuItem(QStringLiteral("&Edit"), QString::fromLatin1(tool));
        ActivateWindow();
        EXPECT_EQ(StoredRecords(), stored);
        EXPECT_EQ(grid().RowBookmark(), 1);
        EXPECT_EQ(lit(), std::vector<qint32>{1});
    }
}

// In edit view Ctrl+N starts a new heading in the pane.
TEST_F(KeyedEditCommandsWindow, CtrlNInEditViewStartsANewHeading) {
    StartOn({{"cats, diseases", "12"}});
    FocusPaneInEditView();
    ASSERT_FALSE(pane().Editing());
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(pane().Editing());
}

// A selection in the heading being edited, split off by Utilities > Split in either view.
struct SplitCase {
    const char* name;
    const char* heading;   // the main heading of record 1, page 43
    const char* separator; // the "Split Separator" preference
    int caret;             // Right presses after Home; -1 selects the whole heading
    int selected;          // Shift+Right presses after them
    const char* after;     // the records afterwards, read back from the index file
    const char* inPane;    // the records afterwards in edit view, when they differ
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitSelections : public KeyedEditCommandsWindow,
                        public ::testing::WithParamInterface<std::tuple<SplitCase, bool>> {
protected:
    void SetUp() override {
        KeyedEditCommandsWindow::SetUp();
        savedSeparator = ProgramPreferences().SplitSeparator;
    }
    void TearDown() override {
        ProgramPreferences().SplitSeparator = savedSeparator;
        KeyedEditCommandsWindow::TearDown();
    }
    // Every record's number, levels down to the last filled one, and locator field.
    std::string Headings() {
        return tests::SqliteDump(path, QStringLiteral("SELECT Record, rtrim(replace(Entry, "
                                                      "char(9), '/'), '/'), Page FROM Index_70"));
    }
    QString savedSeparator;
};

// Only a selection that leaves text in the record and moves text to the new one splits: a
// blank or the separator alone, the whole heading without a separator, and the caret at the end
// leave the index as it was, so no record is left without a main heading and no character of a
// heading is lost.
TEST_P(SplitSelections, NoRecordLosesItsHeading) {
    const auto& [c, editView] = GetParam();
    StartOn({{c.heading, "43"}, {"Apes", "3"}});
    ProgramPreferences().SplitSeparator = QString::fromLatin1(c.separator);
    if (editView) {
        pane().SetEditInPlace(true);
        FocusPaneInEditView();
        Press(Qt::Key_F2);
        ASSERT_TRUE(pane().Editing());
    } else {
        GridOn(1, 0);
        Focus();
        bool cancel = false;
        grid().OpenEditBox(cancel, -1, -1);
        ASSERT_TRUE(grid().Editing());
    }
    Press(Qt::Key_Home);
    if (c.caret < 0) Press(Qt::Key_End, Qt::ShiftModifier);
    for (int i = 0; i < c.caret; ++i)
        Press(Qt::Key_Right);
    for (int i = 0; i < c.selected; ++i)
        Press(Qt::Key_Right, Qt::ShiftModifier);
    Click("miSplit");
    bool cancel = false;
    if (grid().Editing()) grid().CloseEditBox(cancel);
    EXPECT_EQ(Headings(), editView && c.inPane ? c.inPane : c.after);
}

// The pane's split moves a whole heading, selected or after the caret at its start, to a new
// record and leaves "<Edit Me>" to be named in its place; the grid's split keeps text in the
// record or does nothing.
const char* const kWholeHeadingMoved = "1|<Edit Me>|43\n2|Apes|3\n3|Eggs clutch size|43\n";

const SplitCase kSplitCases[] = {
    {"SpaceOnly", "Eggs clutch size", ", ", 4, 1, "1|Eggs clutch size|43\n2|Apes|3\n", nullptr},
    {"SeparatorOnly", "Eggs, clutch size", ",", 4, 1, "1|Eggs, clutch size|43\n2|Apes|3\n",
     nullptr},
    {"WordAndItsSpace", "Eggs clutch size", ", ", 5, 7, "1|Eggs size|43\n2|Apes|3\n3|clutch|43\n",
     nullptr},
    {"WholeHeading", "Eggs clutch size", ", ", -1, 0, "1|Eggs clutch size|43\n2|Apes|3\n",
     kWholeHeadingMoved},
    {"CaretAtTheStart", "Eggs clutch size", ", ", 0, 0, "1|Eggs clutch size|43\n2|Apes|3\n",
     kWholeHeadingMoved},
    {"NoneCaretAtTheEnd", "Eggs clutch size", ", ", 16, 0, "1|Eggs clutch size|43\n2|Apes|3\n",
     nullptr},
};

// The whole of a heading split off in edit view: its record keeps its locator under "<Edit Me>",
// which the in-place editor then offers selected for overtyping, and one Undo restores the file.
TEST_F(SplitSelections, WholeHeadingInEditViewLeavesEditMeToName) {
    StartOn({{"Eggs clutch size", "43"}, {"Apes", "3"}});
    pane().SetEditInPlace(true);
    FocusPaneInEditView();
    Press(Qt::Key_F2);
    ASSERT_TRUE(pane().Editing());
    Press(Qt::Key_Home);
    Press(Qt::Key_End, Qt::ShiftModifier);
    Click("miSplit");
    EXPECT_EQ(Headings(), kWholeHeadingMoved);

    // F2 opens the in-place editor on the placeholder, selected whole.
    Press(Qt::Key_F2);
    ASSERT_TRUE(pane().Editing());
    ASSERT_NE(pane().ActiveEditBoxObj(), nullptr);
    EXPECT_EQ(pane().ActiveEditBoxObj()->Text(), QStringLiteral("<Edit Me>"));
    EXPECT_EQ(pane().EditSelStart(), 0);
    EXPECT_EQ(pane().EditSelLength(), 9);

    // The split and the new record are one undoable action.
    Press(Qt::Key_Escape);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Split Heading"));
    Click("miUndo");
    EXPECT_EQ(Headings(), "1|Eggs clutch size|43\n2|Apes|3\n");
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
}

INSTANTIATE_TEST_SUITE_P(EditViewAndGrid, SplitSelections,
                         ::testing::Combine(::testing::ValuesIn(kSplitCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<SplitCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "InEditView" : "InTheGrid");
                         });

// A row edited and not yet left, then rows marked and a command given to them as an indexer
// gives it: the command's menu item, toolbar tool or key.
struct PendingEditCase {
    const char* name;
    const char* menu; // the menu's title; nullptr for a toolbar tool or a key
    const char* tool; // the menu item or the toolbar tool
    Qt::Key key;      // otherwise the key pressed into the focus, with its text and modifiers
    const char* text;
    Qt::KeyboardModifiers modifiers;
    // The command's dialog answered in advance; Palette gives the command itself, a click on
    // the label palette's bar of the label numbered by the reply.
    enum Answer { None, Field, Prefix, Page, Locator, Palette } answer;
    const char* reply; // the field chosen, the prefix, the page number, the locator or the label
    const char* after; // the records afterwards: number, levels, locator field, label
    // Undo steps of the command itself, and whether the save of the row is inside its undo group
    // (one Undo takes back both) or a step of its own before it.
    int steps;
    bool saveInGroup;
    // Every row (Edit > Select All), a column, or no mark: the command acts on the edited row.
    enum Marks { AllRows, MainColumn, Sub1Column, NoMarks } marks = AllRows;
    const char* const* records = nullptr; // Main|Sub1 and locator pairs; the fish by default
};

void PrintTo(const PendingEditCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
// The records of the cases: Main|Sub1 and locator field, pair by pair.
const char* const kFish[] = {"Herring|kippered, smoked", "5",
                             "Mackerel|salted, dry", "7",
                             "Sprat", "9", nullptr};
const char* const kSeeAlso[] = {"Herring", "see also Sprat",
                                "Mackerel", "see Sprat",
                                "Sprat", "see also Herring", nullptr};
const char* const kMains[] = {"Herring", "5", "Mackerel", "7", "Sprat", "9", nullptr};
const char* const kAcronyms[] = {"Herring|North Sea (NS)", "5",
                                 "Mackerel|Atlantic (AT)", "7",
                                 "Sprat|Baltic (BS)", "9", nullptr};

using C = PendingEditCase;
const PendingEditCase kPendingEditCases[] = {
    {"FormatBold", "Fo&rmat", "miBold", {}, "", {}, C::Field, "Main",
     "1|/b1Herring, red/b0/kippered, smoked/|5|0\n2|/b1Mackerel/b0/salted, dry/|7|0\n3|/b1Sprat/b0/|9|0\n",
     1, false},
    {"FormatItalic", "Fo&rmat", "miItalic", {}, "", {}, C::Field, "Main",
     "1|/i1Herring, red/i0/kippered, smoked/|5|0\n2|/i1Mackerel/i0/salted, dry/|7|0\n3|/i1Sprat/i0/|9|0\n",
     1, false},
    {"FormatUnderline", "Fo&rmat", "miUnderline", {}, "", {}, C::Field, "Main",
     "1|/u1Herring, red/u0/kippered, smoked/|5|0\n2|/u1Mackerel/u0/salted, dry/|7|0\n3|/u1Sprat/u0/|9|0\n",
     1, false},
    {"FormatStrikeout", "Fo&rmat", "miStrikethru", {}, "", {}, C::Field, "Main",
     "1|/k1Herring, red/k0/kippered, smoked/|5|0\n2|/k1Mackerel/k0/salted, dry/|7|0\n3|/k1Sprat/k0/|9|0\n",
     1, false},
    {"FormatSubscript", "Fo&rmat", "miSubscript", {}, "", {}, C::Field, "Main",
     "1|/s1Herring, red/s0/kippered, smoked/|5|0\n2|/s1Mackerel/s0/salted, dry/|7|0\n3|/s1Sprat/s0/|9|0\n",
     1, false},
    {"FormatSuperscript", "Fo&rmat", "miSuperscript", {}, "", {}, C::Field, "Main",
     "1|/p1Herring, red/p0/kippered, smoked/|5|0\n2|/p1Mackerel/p0/salted, dry/|7|0\n3|/p1Sprat/p0/|9|0\n",
     1, false},
    {"FormatPlain", "Fo&rmat", "miPlain", {}, "", {}, C::Field, "Main",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n",
     1, false},
    {"FormatIgnoreText", "Fo&rmat", "miIgnoretext", {}, "", {}, C::Field, "Main",
     "1|/y1Herring, red/y0/kippered, smoked/|5|0\n2|/y1Mackerel/y0/salted, dry/|7|0\n3|/y1Sprat/y0/|9|0\n",
     1, false},
    {"FormatHideTextTool", nullptr, "miHidetext", {}, "", {}, C::Field, "Main",
     "1|/y2Herring, red/y0/kippered, smoked/|5|0\n2|/y2Mackerel/y0/salted, dry/|7|0\n3|/y2Sprat/y0/|9|0\n",
     1, false},
    {"FormatNoteTool", nullptr, "miNote", {}, "", {}, C::Field, "Main",
     "1|/y3Herring, red/y0/kippered, smoked/|5|0\n2|/y3Mackerel/y0/salted, dry/|7|0\n3|/y3Sprat/y0/|9|0\n",
     1, false},
    {"FormatLowercaseTool", nullptr, "miLowercase", {}, "", {}, C::Field, "Main",
     "1|herring, red/kippered, smoked/|5|0\n2|mackerel/salted, dry/|7|0\n3|sprat/|9|0\n",
     1, false},
    {"FormatUppercaseTool", nullptr, "miUppercase", {}, "", {}, C::Field, "Main",
     "1|HERRING, RED/kippered, smoked/|5|0\n2|MACKEREL/salted, dry/|7|0\n3|SPRAT/|9|0\n",
     1, false},
    {"FormatChangeCaseTool", nullptr, "miChangecase", {}, "", {}, C::Field, "Main",
     "1|hERRING, RED/kippered, smoked/|5|0\n2|mACKEREL/salted, dry/|7|0\n3|sPRAT/|9|0\n",
     1, false},
    {"FormatTitleCaseTool", nullptr, "miTitlecase", {}, "", {}, C::Field, "Main",
     "1|Herring, Red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n",
     1, false},
    {"FormatFirstToLowerTool", nullptr, "miFirstToLower", {}, "", {}, C::Field, "Main",
     "1|herring, red/kippered, smoked/|5|0\n2|mackerel/salted, dry/|7|0\n3|sprat/|9|0\n",
     1, false},
    {"FormatFirstToUpperTool", nullptr, "miFirstToUpper", {}, "", {}, C::Field, "Main",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n",
     1, false},
    {"FormatBoldOnMainColumn", "Fo&rmat", "miBold", {}, "", {}, C::None, "",
     "1|/b1Herring, red/b0/kippered, smoked/|5|0\n2|/b1Mackerel/b0/salted, dry/|7|0\n3|/b1Sprat/b0/|9|0\n",
     1, false, C::MainColumn},
    {"FormatUppercaseOnSub1Column", nullptr, "miUppercase", {}, "", {}, C::None, "",
     "1|Herring, red/KIPPERED, SMOKED/|5|0\n2|Mackerel/SALTED, DRY/|7|0\n3|Sprat/|9|0\n",
     1, false, C::Sub1Column},
    {"ToolsAddPrefix", "&Tools", "miAddPrefix", {}, "", {}, C::Prefix, "Big ",
     "1|Big Herring, red/kippered, smoked/|5|0\n2|Big Mackerel/salted, dry/|7|0\n3|Big Sprat/|9|0\n",
     1, false},
    {"ToolsAddSuffix", "&Tools", "miAddSuffix", {}, "", {}, C::Prefix, " fish",
     "1|Herring, red fish/kippered, smoked/|5|0\n2|Mackerel fish/salted, dry/|7|0\n3|Sprat fish/|9|0\n",
     1, false},
    {"ToolsChangePageNumber", "&Tools", "miChangePageNo", {}, "", {}, C::Page, "20",
     "1|Herring, red/kippered, smoked/|20|0\n2|Mackerel/salted, dry/|20|0\n3|Sprat/|20|0\n",
     1, false},
    {"PageStepPlus", nullptr, nullptr, Qt::Key_Plus, "+", {}, C::None, "",
     "1|Herring, red/kippered, smoked/|6|0\n2|Mackerel/salted, dry/|8|0\n3|Sprat/|10|0\n",
     1, false},
    {"PageStepMinus", nullptr, nullptr, Qt::Key_Minus, "-", {}, C::None, "",
     "1|Herring, red/kippered, smoked/|4|0\n2|Mackerel/salted, dry/|6|0\n3|Sprat/|8|0\n",
     1, false},
    {"PageStepKeypadPlus", nullptr, nullptr, Qt::Key_Plus, "+", Qt::KeypadModifier, C::None, "",
     "1|Herring, red/kippered, smoked/|6|0\n2|Mackerel/salted, dry/|8|0\n3|Sprat/|10|0\n",
     1, false},
    {"PageStepKeypadMinus", nullptr, nullptr, Qt::Key_Minus, "-", Qt::KeypadModifier, C::None, "",
     "1|Herring, red/kippered, smoked/|4|0\n2|Mackerel/salted, dry/|6|0\n3|Sprat/|8|0\n",
     1, false},
    {"PageStepCtrlFullStop", nullptr, nullptr, Qt::Key_Period, "", Qt::ControlModifier, C::None, "",
     "1|Herring, red/kippered, smoked/|6|0\n2|Mackerel/salted, dry/|8|0\n3|Sprat/|10|0\n",
     1, false},
    {"PageStepCtrlEquals", nullptr, nullptr, Qt::Key_Equal, "", Qt::ControlModifier, C::None, "",
     "1|Herring, red/kippered, smoked/|6|0\n2|Mackerel/salted, dry/|8|0\n3|Sprat/|10|0\n",
     1, false},
    {"PageStepCtrlComma", nullptr, nullptr, Qt::Key_Comma, "", Qt::ControlModifier, C::None, "",
     "1|Herring, red/kippered, smoked/|4|0\n2|Mackerel/salted, dry/|6|0\n3|Sprat/|8|0\n",
     1, false},
    {"PageStepAltFullStop", nullptr, nullptr, Qt::Key_Period, "", Qt::AltModifier, C::None, "",
     "1|Herring, red/kippered, smoked/|5-6|0\n2|Mackerel/salted, dry/|7-8|0\n3|Sprat/|9-10|0\n",
     1, false},
    {"PageStepAltComma", nullptr, nullptr, Qt::Key_Comma, "", Qt::AltModifier, C::None, "",
     "1|Herring, red/kippered, smoked/|4-5|0\n2|Mackerel/salted, dry/|6-7|0\n3|Sprat/|8-9|0\n",
     1, false},
    {"CommaDuplicatesWithANewLocator", nullptr, nullptr, Qt::Key_Comma, ",", {}, C::Locator, "45",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n4|Herring, red/kippered, smoked/|45|0\n5|Mackerel/salted, dry/|45|0\n6|Sprat/|45|0\n",
     2, true},
    {"LabelToggleLabeling", "&Label", "miToggleLabeling", {}, "", {}, C::None, "",
     "1|Herring, red/kippered, smoked/|5|1\n2|Mackerel/salted, dry/|7|1\n3|Sprat/|9|1\n",
     1, false},
    {"LabelThreeFromTheMenu", "&Label", "miLabel3", {}, "", {}, C::None, "",
     "1|Herring, red/kippered, smoked/|5|3\n2|Mackerel/salted, dry/|7|3\n3|Sprat/|9|3\n",
     1, false},
    {"LabelFiveFromThePalette", nullptr, nullptr, {}, "", {}, C::Palette, "5",
     "1|Herring, red/kippered, smoked/|5|5\n2|Mackerel/salted, dry/|7|5\n3|Sprat/|9|5\n",
     1, false},
    {"LabelToggleLabelingOnTheEditedRow", "&Label", "miToggleLabeling", {}, "", {}, C::None, "",
     "1|Herring, red/kippered, smoked/|5|1\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n",
     1, false, C::NoMarks},
    {"EditSwap", "&Edit", "miSwap", {}, "", {}, C::Field, "Sub1",
     "1|kippered, smoked/Herring, red/|5|0\n2|salted, dry/Mackerel/|7|0\n3|/Sprat/|9|0\n",
     1, true},
    {"EditSwapF4", nullptr, nullptr, Qt::Key_F4, "", {}, C::Field, "Sub1",
     "1|kippered, smoked/Herring, red/|5|0\n2|salted, dry/Mackerel/|7|0\n3|/Sprat/|9|0\n",
     1, true},
    {"EditPromote", "&Edit", "miPromote", {}, "", {}, C::Field, "Sub1",
     "1|Herring, red, kippered/smoked/|5|0\n2|Mackerel, salted/dry/|7|0\n3|Sprat/|9|0\n",
     1, true},
    {"EditPromoteF5", nullptr, nullptr, Qt::Key_F5, "", {}, C::Field, "Sub1",
     "1|Herring, red, kippered/smoked/|5|0\n2|Mackerel, salted/dry/|7|0\n3|Sprat/|9|0\n",
     1, true},
    {"EditDemote", "&Edit", "miDemote", {}, "", {}, C::Field, "Main",
     "1|Herring/red, kippered, smoked/|5|0\n2|<Edit Me>/Mackerel, salted, dry/|7|0\n3|<Edit Me>/Sprat/|9|0\n",
     1, true},
    {"EditCombine", "&Edit", "miCombine", {}, "", {}, C::Field, "Sub1",
     "1|Herring, red kippered, smoked/|5|0\n2|Mackerel salted, dry/|7|0\n3|Sprat/|9|0\n",
     1, true},
    {"EditShiftLeft", "&Edit", "miShiftLeft", {}, "", {}, C::Field, "Sub1",
     "1|kippered, smoked/|5|0\n2|salted, dry/|7|0\n3|/|9|0\n",
     1, true},
    {"EditShiftRight", "&Edit", "miShiftRight", {}, "", {}, C::Field, "Main",
     "1|<Edit Me>/Herring, red/|5|0\n2|<Edit Me>/Mackerel/|7|0\n3|<Edit Me>/Sprat/|9|0\n",
     1, true, C::AllRows, kMains},
    {"EditShiftLeftToMain", "&Edit", "miShiftLeftToMain", {}, "", {}, C::Field, "Sub1",
     "1|kippered, smoked/|5|0\n2|salted, dry/|7|0\n3|/|9|0\n",
     1, true},
    {"EditDuplicate", "&Edit", "miDuplicate", {}, "", {}, C::None, "",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n4|Herring, red/kippered, smoked/|5|0\n5|Mackerel/salted, dry/|7|0\n6|Sprat/|9|0\n",
     1, true},
    {"EditDuplicateAndSwap", "&Edit", "miDuplicateAndSwap", {}, "", {}, C::Field, "Sub1",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n4|kippered, smoked/Herring, red/|5|0\n5|salted, dry/Mackerel/|7|0\n6|/Sprat/|9|0\n",
     1, true},
    {"SwapAndCombineTool", nullptr, "miSwapAndCombine", {}, "", {}, C::Field, "Sub1",
     "1|kippered, smoked Herring, red/|5|0\n2|salted, dry Mackerel/|7|0\n3|Sprat/|9|0\n",
     1, true},
    {"DupSwapAndCombineTool", nullptr, "miDupSwapAndCombine", {}, "", {}, C::Field, "Sub1",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n4|kippered, smoked Herring, red/|5|0\n5|salted, dry Mackerel/|7|0\n6|Sprat/|9|0\n",
     1, true},
    {"DupAndSwapSub1Tool", nullptr, "miDupAndSwapSub1", {}, "", {}, C::None, "",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n4|kippered, smoked/Herring, red/|5|0\n5|salted, dry/Mackerel/|7|0\n6|/Sprat/|9|0\n",
     1, true},
    {"DupAndPromoteTool", nullptr, "miDupAndPromote", {}, "", {}, C::Field, "Sub1",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n4|Herring, red, kippered/smoked/|5|0\n5|Mackerel, salted/dry/|7|0\n6|Sprat/|9|0\n",
     1, true},
    {"DupPromoteAndGroupTool", nullptr, "miDupPromoteAndGroup", {}, "", {}, C::Field, "Sub1",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n4|Herring, red, kippered/smoked/|5|0\n5|Mackerel, salted/dry/|7|0\n6|Sprat/|9|0\n",
     1, true},
    {"UtilitiesSwapAcronym", "&Utilities", "miSwapAcronym", {}, "", {}, C::Field, "Sub1",
     "1|Herring, red/NS (North Sea)/|5|0\n2|Mackerel/AT (Atlantic)/|7|0\n3|Sprat/BS (Baltic)/|9|0\n",
     1, true, C::AllRows, kAcronyms},
    {"UtilitiesToggleSeeSeeAlso", "&Utilities", "miToggleSeeSeeAlso", {}, "", {}, C::None, "",
     "1|Herring, red/|see Sprat|0\n2|Mackerel/|see also Sprat|0\n3|Sprat/|see Herring|0\n",
     1, true, C::AllRows, kSeeAlso},
    {"UtilitiesCreateReciprocalXref", "&Utilities", "miCreateReciprocalXref", {}, "", {}, C::None, "",
     "1|Herring, red/|see also Sprat|0\n2|Mackerel/|see Sprat|0\n3|Sprat/|see also Herring|0\n4|Sprat/|see also Herring, red|0\n5|Mackerel/|see Sprat|0\n6|Herring/|see also Sprat|0\n",
     2, false, C::AllRows, kSeeAlso},
    {"UtilitiesSplit", "&Utilities", "miSplit", {}, "", {}, C::Field, "Sub1",
     "1|Herring, red/kippered/|5|0\n2|Mackerel/salted/|7|0\n3|Sprat/|9|0\n4|Herring, red/smoked/|5|0\n5|Mackerel/dry/|7|0\n",
     1, true},
    {"EditDelete", "&Edit", "miDelete", {}, "", {}, C::None, "",
     "",
     1, false},
    {"DelKey", nullptr, nullptr, Qt::Key_Delete, "\x7f", {}, C::None, "",
     "",
     1, false},
    {"EditCut", "&Edit", "miCut", {}, "", {}, C::None, "",
     "",
     1, false},
    {"EditCopy", "&Edit", "miCopy", {}, "", {}, C::None, "",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n",
     0, false},
    {"DelOnTheMarkedSub1Column", nullptr, nullptr, Qt::Key_Delete, "\x7f", {}, C::None, "",
     "1|Herring, red/|5|0\n2|Mackerel/|7|0\n3|Sprat/|9|0\n",
     1, false, C::Sub1Column},
    {"EditDuplicateEntry", "&Edit", "miDuplicateEntry", {}, "", {}, C::None, "",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n4|Herring, red/kippered, smoked/|5|0\n",
     1, true},
    {"EditDuplicateHeading", "&Edit", "miDuplicateHeading", {}, "", {}, C::None, "",
     "1|Herring, red/kippered, smoked/|5|0\n2|Mackerel/salted, dry/|7|0\n3|Sprat/|9|0\n4|Herring, red/kippered, smoked/|5|0\n",
     1, true},
};
// clang-format on

class PendingEditWithMarkedRows : public KeyedEditCommandsWindow,
                                  public ::testing::WithParamInterface<PendingEditCase> {
protected:
    std::string Records() {
        return tests::SqliteDump(path, QStringLiteral("SELECT Record, replace(Entry, char(9), "
                                                      "'/'), Page, ifnull(Label, 0) FROM "
                                                      "Index_70 ORDER BY Record"));
    }
    void Undo(int times) {
        for (int i = 0; i < times; ++i) {
            ChooseMenuItem(QStringLiteral("&Edit"), QStringLiteral("miUndo"));
            ActivateWindow();
        }
    }
    void Redo(int times) {
        for (int i = 0; i < times; ++i) {
            ChooseMenuItem(QStringLiteral("&Edit"), QStringLiteral("miRedo"));
            ActivateWindow();
        }
    }
    // A click on the heading of a field's column.
    void ClickColumnHead(int field) {
        const QPoint point = tests::GridCellPoint(grid(), field, 1);
        QTest::mouseClick(grid().picGrid(), Qt::LeftButton, Qt::NoModifier,
                          {point.x(), grid().HeadHeight() / 2});
        QApplication::processEvents();
    }
    void Answer(const PendingEditCase& c) {
        const QString reply = QString::fromLatin1(c.reply);
        switch (c.answer) {
        case PendingEditCase::None:
        case PendingEditCase::Palette:
            break;
        case PendingEditCase::Field:
            AnswerField(reply);
            break;
        case PendingEditCase::Prefix:
            dialogs.Expect([reply](QDialog& dialog) {
                auto& prefix = dynamic_cast<frmSuffixPrefix&>(dialog);
                prefix.cboField()->setCurrentIndex(
                    prefix.cboField()->findText(QStringLiteral("Main")));
                prefix.txtPrefix()->setText(reply);
                prefix.cmdOK()->click();
            });
            break;
        case PendingEditCase::Page:
            prompts.ExpectInput(reply);
            break;
        case PendingEditCase::Locator:
            dialogs.Expect([reply](QDialog& dialog) {
                auto& enter = dynamic_cast<frmEnterLocator&>(dialog);
                QTest::keyClicks(&enter.txtLocator()->CurrentRichTextBox(), reply);
                enter.OKButton()->click();
            });
            break;
        }
    }
};

// F2 on Main of the first row, End, a suffix typed, Tab; then Edit > Select All (or a click on a
// column's heading, or no mark for a command on the edited row) and the command. Read back from the file, the typed text is in its
// record and the command has changed every marked record. Undo takes the command back and, where
// the save is a step of its own, leaves the typed text until a second Undo; where the command's
// undo group holds the save one Undo takes back both. Redo brings everything back and Undo ends at
// the start.
TEST_P(PendingEditWithMarkedRows, NothingTypedIsLostAndEveryMarkedRecordChanges) {
    const PendingEditCase& c = GetParam();
    std::vector<std::pair<const char*, const char*>> records;
    for (const char* const* r = c.records ? c.records : kFish; *r; r += 2)
        records.emplace_back(r[0], r[1]);
    AddRecords(records);
    StartOn({});
    const std::string start = Records();
    // The file with the typed text saved and nothing else changed.
    const qsizetype heading = QString::fromLatin1(records.front().first).section(u'|', 0, 0).size();
    std::string edited = start;
    edited.insert(size_t(2 + heading), ", red");

    GridOn(1, 0);
    Focus();
    tests::PressKey(Qt::Key_F2);
    tests::PressKey(Qt::Key_End);
    tests::TypeKeys(QStringLiteral(", red"));
    tests::PressKey(Qt::Key_Tab);
    ASSERT_EQ(Records(), start) << "the row is saved only when it is left";
    switch (c.marks) {
    case PendingEditCase::AllRows:
        ChooseMenuItem(QStringLiteral("&Edit"), QStringLiteral("miSelectAll"));
        ActivateWindow();
        break;
    case PendingEditCase::MainColumn:
    case PendingEditCase::Sub1Column:
        // The main window's grid is made without column marking; the commands serve a marked
        // column all the same.
        grid().SetAllowColSelect(true);
        ClickColumnHead(c.marks == PendingEditCase::MainColumn ? gfMain : gfMain + 1);
        ASSERT_EQ(grid().SelectedRecs_SelectType(), Ledger::srMarkColumn);
        break;
    case PendingEditCase::NoMarks:
        break;
    }
    Answer(c);
    if (c.answer == PendingEditCase::Palette) {
        Click("miLabelSelector");
        auto* palette = window->findChild<frmLabelSelector*>();
        ASSERT_NE(palette, nullptr);
        QWidget* bar = palette->picColor(QString::fromLatin1(c.reply).toInt());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->rect().center());
        QApplication::processEvents();
        palette->close();
        ActivateWindow();
    } else if (c.menu) {
        ChooseMenuItem(QString::fromLatin1(c.menu), QString::fromLatin1(c.tool));
        ActivateWindow();
    } else if (c.tool) {
        Click(c.tool);
        ActivateWindow();
    } else {
        tests::PressKey(c.key, QString::fromLatin1(c.text), c.modifiers);
    }
    EXPECT_EQ(Records(), c.after);
    if (c.tool && QString::fromLatin1(c.tool) == u"miCopy") {
        // The records on the record clipboard are the marked ones as typed.
        QFile copied(grid().ClipboardFileName());
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(copied.readAll()).contains(u"Herring, red"));
    }

    const int total = c.steps + (c.saveInGroup ? 0 : 1);
    Undo(total - 1);
    if (!c.saveInGroup) EXPECT_EQ(Records(), edited) << "Undo of the command alone";
    Undo(1);
    EXPECT_EQ(Records(), start) << "Undo of the command and the typed text";
    Redo(total);
    EXPECT_EQ(Records(), c.after) << "Redo";
    Undo(total);
    EXPECT_EQ(Records(), start) << "Undo after Redo";
}

INSTANTIATE_TEST_SUITE_P(Commands, PendingEditWithMarkedRows,
                         ::testing::ValuesIn(kPendingEditCases),
                         [](const ::testing::TestParamInfo<PendingEditCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
