// The Format and Tools commands and the page keys through the real main window over an index
// file, their dialogs answered by scripts.
#include "app/commands/ui/FormatMenu.h"
#include "app/commands/ui/PageSteppingGrid.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/commands/ui/frmEnterLocator.h"
#include "app/commands/ui/frmPrefixSuffix.h"
#include "app/commands/ui/frmSelectField.h"
#include "app/config/ProgramSettings.h"
#include "app/data/Undo.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace Qt::Literals::StringLiterals;

class FormatToolsWindow : public MainWindowFixture {
protected:
    void Open(int levels) {
        Start({path});
        window->mDB()->SetSubheadingLevels(qint16(levels));
    }
    bool Clicks(const char* tool) {
        platform::CommandBars& bars = *window->Toolbars();
        return bars.Click(bars.ToolByName(QLatin1String(tool)));
    }
    void Mark(std::initializer_list<qint32> records) {
        Ledger::Ledger& grid = *window->Grid();
        grid.SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
        grid.SelectedRecs_Clear();
        for (qint32 record : records)
            grid.SelectedRecs_Add(record);
    }
    // The heading path ("/" between levels) and locator of a record.
    QString Stored(qint32 record) {
        TarnIndex::TNP7Recordset& rs = *window->mDB()->PreviewRS();
        if (!rs.FindRecord(record)) return {};
        QString entry = rs.Entry();
        entry.chop(1);
        return entry.replace(u'\t', u'/') + u" | "_s + rs.Page();
    }
    static QString Toggled(const QString& text, TarnTextbox::TextAttributes attr) {
        TarnTextbox::TarnText coded;
        coded.SetTarnText(text);
        coded.ToggleTextAttribute(attr, 1, 0);
        return coded.GetTarnText();
    }
    tests::ScriptedDialogs dialogs;
};

// Note text on marked records asks for the field; typing "s" completes it to Sub1.
TEST_F(FormatToolsWindow, FormatOnMarkedRecordsAsksForTheFieldByTypeAhead) {
    AddRecords({{"Cats|Siamese", "12"}, {"Dogs|Beagles", "3"}, {"Eels", "4"}});
    Open(2);
    Mark({1, 2});
    dialogs.Expect([](QDialog& dialog) {
        auto& select = dynamic_cast<TarnIndex::frmSelectField&>(dialog);
        QStringList items;
        for (int i = 0; i < select.cboField()->count(); ++i)
            items << select.cboField()->itemText(i);
        EXPECT_EQ(items, (QStringList{u"Main"_s, u"Sub1"_s, u"Sub2"_s, u"Page"_s}));
        select.cboField()->lineEdit()->clear();
        QTest::keyClicks(select.cboField()->lineEdit(), u"s"_s);
        EXPECT_EQ(select.cboField()->currentText(), u"Sub1"_s);
        EXPECT_EQ(select.cboField()->lineEdit()->selectedText(), u"ub1"_s);
        select.cmdOK()->click();
    });
    ASSERT_TRUE(Clicks("miNote"));
    EXPECT_EQ(Stored(1), u"Cats/"_s + Toggled(u"Siamese"_s, TarnTextbox::taNote) + u" | 12"_s);
    EXPECT_EQ(Stored(2), u"Dogs/"_s + Toggled(u"Beagles"_s, TarnTextbox::taNote) + u" | 3"_s);
    EXPECT_EQ(Stored(3), u"Eels | 4"_s);
    TarnIndex::App::UndoObject().Undo_();
    EXPECT_EQ(StoredRecords(), "1|Cats/Siamese/|12\n2|Dogs/Beagles/|3\n3|Eels/|4\n");
}

// Cancelling the field choice, or closing the dialog, changes nothing and journals nothing.
TEST_F(FormatToolsWindow, ACancelledFieldChoiceLeavesNoStep) {
    AddRecords({{"Cats|Siamese", "12"}, {"Dogs", "3"}});
    Open(1);
    Mark({1, 2});
    const std::string before = StoredRecords();
    dialogs.Expect([](QDialog& dialog) {
        dynamic_cast<TarnIndex::frmSelectField&>(dialog).cmdCancel()->click();
    });
    // Closed by the window: its Tag stays "Cancel", which is no field either.
    dialogs.Expect([](QDialog& dialog) { dialog.reject(); });
    const int steps = TarnIndex::App::UndoObject().CurrentStep();
    ASSERT_TRUE(Clicks("miBold"));
    ASSERT_TRUE(Clicks("miBold"));
    EXPECT_EQ(StoredRecords(), before);
    EXPECT_EQ(TarnIndex::App::UndoObject().CurrentStep(), steps);
}

// A comma cannot be typed into the Enter Locator box; Cancel makes no copies.
TEST_F(FormatToolsWindow, EnterLocatorRefusesACommaAndCancelCopiesNothing) {
    AddRecords({{"Cats", "12"}, {"Dogs", "3"}});
    Open(0);
    Mark({1, 2});
    const std::string before = StoredRecords();
    dialogs.Expect([this](QDialog& dialog) {
        auto& enter = dynamic_cast<TarnIndex::frmEnterLocator&>(dialog);
        QWidget* box = &enter.txtLocator()->CurrentRichTextBox();
        prompts.ExpectMessage();
        QTest::keyClicks(box, u"4,5"_s);
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
            u"You cannot have a comma as part of a locator."_s));
        EXPECT_EQ(enter.TextTarn(), u"45"_s);
        enter.CancelButton()->click();
    });
    TarnIndex::PageSteppingGrid::DuplicateWithNewLocator(*window->Grid());
    EXPECT_EQ(StoredRecords(), before);

    dialogs.Expect([](QDialog& dialog) {
        auto& enter = dynamic_cast<TarnIndex::frmEnterLocator&>(dialog);
        QTest::keyClicks(&enter.txtLocator()->CurrentRichTextBox(), u"45"_s);
        enter.OKButton()->click();
    });
    TarnIndex::PageSteppingGrid::DuplicateWithNewLocator(*window->Grid());
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n2|Dogs/|3\n3|Cats/|45\n4|Dogs/|45\n");
}

// The page keys step every marked record in one step, and the marks stay.
TEST_F(FormatToolsWindow, PageStepsOfMarkedRowsAreOneStep) {
    AddRecords({{"Cats", "12"}, {"Dogs", "12-15"}, {"Eels", "see Fish"}});
    Open(0);
    Mark({1, 2, 3});
    TarnIndex::PageSteppingGrid::IncDecPage(*window->Grid(), *window->Preview(), 0);
    EXPECT_EQ(StoredRecords(), "1|Cats/|13\n2|Dogs/|13-15\n3|Eels/|see Fish\n");
    EXPECT_EQ(window->Grid()->SelectedRecs_Count(), 3);
    TarnIndex::App::UndoObject().Undo_();
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n2|Dogs/|12-15\n3|Eels/|see Fish\n");
}

// A suffix on Sub1 of the marked records; the combo's type-ahead and an invalid field.
TEST_F(FormatToolsWindow, SuffixDialogAddsToTheChosenLevel) {
    AddRecords({{"Cats|Siamese", "12"}, {"Dogs", "3"}, {"Eels|x", "4"}});
    Open(2);
    Mark({1, 2});
    dialogs.Expect([this](QDialog& dialog) {
        auto& suffix = dynamic_cast<TarnIndex::frmSuffixPrefix&>(dialog);
        EXPECT_EQ(suffix.windowTitle(), u"Add Suffix"_s);
        suffix.cboField()->lineEdit()->clear();
        QTest::keyClicks(suffix.cboField()->lineEdit(), u"q"_s);
        prompts.ExpectMessage();
        suffix.cmdOK()->click();
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].prompt, u"You have not selected a valid field."_s);
        suffix.cboField()->lineEdit()->clear();
        QTest::keyClicks(suffix.cboField()->lineEdit(), u"s"_s);
        EXPECT_EQ(suffix.cboField()->currentText(), u"Sub1"_s);
        suffix.txtPrefix()->setText(u"!"_s);
        suffix.cmdOK()->click();
    });
    ASSERT_TRUE(Clicks("miAddSuffix"));
    EXPECT_EQ(StoredRecords(), "1|Cats/Siamese!/|12\n2|Dogs/!/|3\n3|Eels/x/|4\n");
    TarnIndex::App::UndoObject().Undo_();
    EXPECT_EQ(StoredRecords(), "1|Cats/Siamese/|12\n2|Dogs/|3\n3|Eels/x/|4\n");
}

// The prefix box and the field list select their whole text whenever they get the focus other
// than by the mouse (Qt itself selects only on Tab); a mouse press leaves the caret where put.
TEST_F(FormatToolsWindow, PrefixDialogFieldsSelectTheirTextWhenEnteredByTheKeyboard) {
    AddRecords({{"Cats", "12"}});
    Open(0);
    Mark({1});
    dialogs.Expect([](QDialog& dialog) {
        auto& prefix = dynamic_cast<TarnIndex::frmSuffixPrefix&>(dialog);
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        const auto enter = [](QWidget* field, Qt::FocusReason reason) {
            field->setFocus(reason);
            QCoreApplication::processEvents();
        };
        prefix.txtPrefix()->setText(u"abc"_s);
        enter(prefix.cboField(), Qt::OtherFocusReason);
        EXPECT_EQ(prefix.cboField()->lineEdit()->selectedText(), u"Main"_s);
        enter(prefix.txtPrefix(), Qt::OtherFocusReason);
        EXPECT_EQ(prefix.txtPrefix()->selectedText(), u"abc"_s);
        enter(prefix.cboField(), Qt::OtherFocusReason);
        QTest::mouseClick(prefix.txtPrefix(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(prefix.txtPrefix()->hasFocus());
        EXPECT_EQ(prefix.txtPrefix()->selectedText(), QString());
        prefix.cmdCancel()->click();
    });
    ASSERT_TRUE(Clicks("miAddPrefix"));
}

// Without marks, Add Suffix only says so; in edit view Change Page Number only says so.
TEST_F(FormatToolsWindow, ToolsRefuseWithoutMarksOrOutsideDataEntry) {
    AddRecords({{"Cats", "12"}});
    Open(0);
    prompts.ExpectMessage();
    ASSERT_TRUE(Clicks("miAddSuffix"));
    prompts.ExpectMessage();
    window->Preview()->SetMode(Galley::vmMaster);
    Mark({1});
    ASSERT_TRUE(Clicks("miChangePageNo"));
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              u"You must select one or more records to use this function."_s);
    EXPECT_EQ(prompts.Messages()[1].prompt, u"This tool can only be used in Data Entry View."_s);
    EXPECT_EQ(dialogs.Shown(), 0);
}

// With "Format Replaces Page", Bold on the empty-looking locator cell empties it and types bold;
// Small Caps does nothing in the cell editor.
TEST_F(FormatToolsWindow, FormatReplacesThePageOfTheCurrentRow) {
    AddRecords({{"Cats", "12"}});
    Open(0);
    TarnIndex::ProgramSettings& prefs = TarnIndex::ProgramPreferences();
    const bool saved = prefs.FormatReplacesPage;
    prefs.FormatReplacesPage = true;
    Ledger::Ledger& grid = *window->Grid();
    grid.SetColumnOrder(u"2;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"_s);
    grid.SetVisibleColumns(u"0;-1;0;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"_s);
    grid.SetRowBookmark(1);
    grid.FirstCell();
    // The menus have no Small Caps tool; the command is the Format menu's.
    TarnIndex::FormatMenuObj().ToggleAttribute(TarnTextbox::taSmallCaps);
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n");
    grid.NextCell(true);
    ASSERT_EQ(grid.FieldNo(), 12);
    ASSERT_TRUE(Clicks("miBold"));
    EXPECT_TRUE(grid.Editing());
    QTest::keyClicks(&grid.EditBox()->CurrentRichTextBox(), u"7"_s);
    grid.CommitAll();
    prefs.FormatReplacesPage = saved;
    // A typed key's writes reach the file together once control returns to the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(StoredRecords(), "1|Cats/|/b17/b0\n");
}

// The Select Field dialog: an unknown level is refused and the dialog stays; Promote offers the
// preference's joining text, Combine always one space.
TEST_F(FormatToolsWindow, SelectFieldRefusesUnknownLevelsAndGivesTheJoiningText) {
    Open(3);
    TarnIndex::ProgramSettings& prefs = TarnIndex::ProgramPreferences();
    const QString saved = prefs.PromoteSeparator;
    prefs.PromoteSeparator = u"; "_s;
    dialogs.Expect([this](QDialog& dialog) {
        auto& select = dynamic_cast<TarnIndex::frmSelectField&>(dialog);
        EXPECT_EQ(select.Tag(), u"Cancel"_s);
        EXPECT_TRUE(select.txtPromoteWith()->isVisible());
        EXPECT_EQ(select.txtPromoteWith()->text(), u"; "_s);
        // A fifth letter is taken back with a beep when its key is released.
        select.cboField()->lineEdit()->clear();
        QTest::keyClicks(select.cboField()->lineEdit(), u"sub1x"_s);
        EXPECT_EQ(select.cboField()->currentText(), u"Sub1"_s);
        EXPECT_EQ(prompts.Beeps(), 1);
        select.cboField()->setEditText(u"Sub7"_s);
        prompts.ExpectMessage();
        select.cmdOK()->click();
        EXPECT_TRUE(select.isVisible());
        EXPECT_EQ(prompts.Messages().back().title, u"Invalid Entry"_s);
        select.cboField()->setEditText(u"sub2"_s);
        select.cmdOK()->click();
    });
    QString joining;
    EXPECT_EQ(TarnIndex::AskForField(u"Promote"_s, window.get(), &joining), 3);
    EXPECT_EQ(joining, u"; "_s);
    dialogs.Expect([](QDialog& dialog) {
        auto& select = dynamic_cast<TarnIndex::frmSelectField&>(dialog);
        EXPECT_FALSE(select.txtPromoteWith()->isVisible());
        select.cboField()->setEditText(u"PAGE"_s);
        select.cmdOK()->click();
    });
    EXPECT_EQ(TarnIndex::AskForField(u"All"_s, window.get(), &joining), 11);
    dialogs.Expect(
        [](QDialog& dialog) { dynamic_cast<TarnIndex::frmSelectField&>(dialog).cmdOK()->click(); });
    EXPECT_EQ(TarnIndex::AskForField(u"Combine"_s, window.get(), &joining), 2);
    EXPECT_EQ(joining, u" "_s);
    prefs.PromoteSeparator = saved;
}

// Change Page Number asks for the page, leaves the cross-reference and says so.
TEST_F(FormatToolsWindow, ChangePageNumberOfMarkedRecords) {
    AddRecords({{"Cats", "see also Dogs"}, {"Dogs", "12-15"}, {"Eels", "4"}});
    Open(0);
    Mark({1, 2});
    prompts.ExpectInput(u"0"_s);
    ASSERT_TRUE(Clicks("miChangePageNo"));
    prompts.ExpectInput(u"7"_s);
    prompts.ExpectMessage();
    ASSERT_TRUE(Clicks("miChangePageNo"));
    EXPECT_EQ(StoredRecords(), "1|Cats/|see also Dogs\n2|Dogs/|7\n3|Eels/|4\n");
    EXPECT_EQ(prompts.Messages().back().prompt,
              u"There were cross-references in your selection which were not modified."_s);
}

// Remove Duplicate Records from the menu; the Spell Check tool is off while a check runs.
TEST_F(FormatToolsWindow, RemoveDuplicatesAndTheSpellCheckFlag) {
    AddRecords({{"Cats", "12"}, {"Cats", "12"}, {"Dogs", "3"}});
    Open(0);
    prompts.ExpectMessage();
    ASSERT_TRUE(Clicks("miRemDuplicateRecs"));
    EXPECT_EQ(prompts.Messages().back().prompt, u"1 duplicates were found and removed."_s);
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n3|Dogs/|3\n");
    TarnIndex::ToolsMenu& tools = TarnIndex::ToolsMenuObj();
    platform::CommandBars& bars = *window->Toolbars();
    tools.SetSpellChecking(true);
    EXPECT_FALSE(bars.ToolByName(u"miSpellCheck"_s).Enabled());
    tools.SetSpellChecking(false);
    EXPECT_TRUE(bars.ToolByName(u"miSpellCheck"_s).Enabled());
}

// On the grid's new row with a row marked, the page keys only report the misuse.
TEST_F(FormatToolsWindow, PageStepOnTheNewRowWithMarksIsRefused) {
    Open(0);
    ASSERT_TRUE(window->Grid()->Appending());
    Mark({1});
    prompts.ExpectMessage();
    const qint32 step = TarnIndex::App::UndoObject().CurrentStep();
    TarnIndex::PageSteppingGrid::IncDecPage(*window->Grid(), *window->Preview(), 0);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, u"Command Misuse"_s);
    EXPECT_EQ(StoredRecords(), "");
    EXPECT_EQ(TarnIndex::App::UndoObject().CurrentStep(), step);
}

// Without marks the page keys step the current row's locator through the grid.
TEST_F(FormatToolsWindow, PageStepOfTheCurrentRow) {
    AddRecords({{"Cats", "xii"}, {"Dogs", "3"}});
    Open(0);
    Ledger::Ledger& grid = *window->Grid();
    grid.SetRowBookmark(1);
    TarnIndex::PageSteppingGrid::IncDecPage(grid, *window->Preview(), 2);
    grid.CommitAll();
    EXPECT_EQ(StoredRecords(), "1|Cats/|xii-xiii\n2|Dogs/|3\n");
    TarnIndex::App::UndoObject().Undo_();
    EXPECT_EQ(StoredRecords(), "1|Cats/|xii\n2|Dogs/|3\n");
}

} // namespace
