#include "tests/controls/grid/GridFixture.h"

#include "controls/grid/CellFormat.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Numbers.h"

#include <QListWidget>
#include <QTest>

namespace {

using namespace tests;
using ::Ledger::Bookmark;

class GridEditing : public GridTest {
protected:
    void Type(const QString& text) {
        QWidget* target = grid->Editing() ? QApplication::focusWidget() : grid->picGrid();
        if (grid->Editing()) target = &grid->EditBox()->CurrentRichTextBox();
        QTest::keyClicks(target, text);
    }
    void EditorKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&grid->EditBox()->CurrentRichTextBox(), key, modifiers);
    }
    // Moves to the new row below the last record.
    void StartNewRow() {
        grid->LastRow();
        Key(Qt::Key_Down);
        ASSERT_TRUE(grid->Appending());
        host.ClearLog();
    }
};

// One column of each type the grid edits.
const std::vector<GridTestHost::Column> Typed = {
    {"Yes", 1}, {"Byte", 2}, {"Int", 3},  {"Long", 4},  {"Money", 5},
    {"Sgl", 6}, {"Dbl", 7},  {"When", 8}, {"Text", 10}, {"Memo", 12},
};

TEST_F(GridEditing, TheCheckOfAnEditedValueByFieldType) {
    Init(1, Typed);
    const QString date = platform::UserLocale().toString(QDate(2024, 1, 5), QLocale::ShortFormat);
    const struct {
        int field;
        QString value;
        bool passes;
    } cases[] = {
        {1, "True", true},  {1, "0", true},         {1, "maybe", false},    {2, "12", true},
        {3, "12a", false},  {3, "-5", false},       {3, "", true},          {4, "99999", true},
        {4, "1 2", false},  {5, "$1,234.50", true}, {5, "(5)", true},       {5, "five", false},
        {6, "1.5", true},   {6, "1e300", false},    {7, "1e300", true},     {7, "x", false},
        {8, "12:30", true}, {8, "9:05:30", true},   {8, "123", false},      {8, "1::2", false},
        {8, "1.25", false}, {8, date, true},        {10, "anything", true}, {12, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString() + " in field " + std::to_string(c.field));
        grid->SetFieldNo(c.field);
        EXPECT_EQ(grid->ValidateEditText(c.value), c.passes);
    }
}

TEST_F(GridEditing, TypingOpensTheEditorWhenTheCharacterSuitsTheCell) {
    Init(3, {{"Long", 4}, {"Text", 10}, {"Yes", 1}});
    grid->SetAllowEdit(true);
    ScriptedPrompts prompts;
    Type("x");
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(prompts.Beeps(), 1);
    Type("7");
    ASSERT_TRUE(grid->Editing());
    EXPECT_EQ(grid->EditBox()->Text(), QStringLiteral("7"));
    EXPECT_EQ(grid->EditBox()->SelStart(), 1);
    EXPECT_EQ(F(1).Buffer().toString(), QStringLiteral("7"));
    Type("a");
    EXPECT_EQ(grid->EditBox()->Text(), QStringLiteral("7")) << "a letter is refused in the editor";
    EXPECT_EQ(prompts.Beeps(), 2);
    Type("2");
    EditorKey(Qt::Key_Tab);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(F(1).Buffer().toString(), QStringLiteral("72"));
    EXPECT_TRUE(grid->RowModified());

    // A yes/no cell: y and t set it, n and f clear it, space toggles, capitals beep.
    Key(Qt::Key_Tab);
    ASSERT_EQ(grid->CellField(), 3);
    const struct {
        const char* typed;
        bool value;
        int beeps;
    } keys[] = {{"y", true, 0}, {" ", false, 0}, {"t", true, 0}, {"Y", true, 1}, {"f", false, 0}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.typed);
        const int before = prompts.Beeps();
        Type(QString::fromLatin1(k.typed));
        EXPECT_EQ(::Ledger::TruthValue(F(3).Buffer().toString()), k.value);
        EXPECT_EQ(prompts.Beeps() - before, k.beeps);
        EXPECT_FALSE(grid->Editing());
    }
}

TEST_F(GridEditing, OpeningAndClosingTheEditor) {
    Init(3, {{"Text", 10}, {"Int", 3}, {"Locked", 10}});
    host.SetValue(1, 2, 42);
    grid->InitFromUserDB();
    grid->SetAllowEdit(true);
    F(3).SetAllowEdit(false);
    ScriptedPrompts prompts;

    // The host's change of the value in EnterEdit is not used; closing unchanged raises no
    // ExitEdit and leaves Modified alone.
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    EXPECT_EQ(grid->EditBox()->Text(), QStringLiteral("r1f1"));
    EXPECT_EQ(grid->EditBox()->SelStart(), 4);
    EditorKey(Qt::Key_F2);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(host.Count(QStringLiteral("ExitEdit")), 0);
    EXPECT_FALSE(F(1).Modified());
    EXPECT_FALSE(grid->RowModified());

    // The host's value in ExitEdit goes into the buffer.
    host.onExitEdit = [](QVariant& value) { value = value.toString().toUpper(); };
    Key(Qt::Key_F2);
    Type("x");
    EXPECT_EQ(host.Count(QStringLiteral("CellChange(1)")), 1);
    EditorKey(Qt::Key_F2);
    EXPECT_EQ(host.log.filter(QStringLiteral("ExitEdit")),
              QStringList{QStringLiteral("ExitEdit(1)=r1f1x")});
    EXPECT_EQ(F(1).Buffer().toString(), QStringLiteral("R1F1X"));
    EXPECT_TRUE(F(1).Modified());

    // A value that does not fit the type keeps the editor open.
    Key(Qt::Key_Tab);
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    grid->EditBox()->SetText(QStringLiteral("12a"));
    const int beeps = prompts.Beeps();
    bool cancel = false;
    grid->CloseEditBox(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(grid->Editing());
    EXPECT_EQ(prompts.Beeps(), beeps + 1);

    // Committing gives the refused cell its stored value back and saves the rest of the row.
    host.ClearLog();
    grid->CommitAll();
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(host.values[1][0].toString(), QStringLiteral("R1F1X"));
    EXPECT_EQ(host.values[1][1].toString(), QStringLiteral("42"));

    // A field that may not be edited beeps; the grid's own AllowEdit off opens nothing quietly.
    Key(Qt::Key_Tab);
    ASSERT_EQ(grid->CellField(), 3);
    const int before = prompts.Beeps();
    Key(Qt::Key_F2);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(prompts.Beeps(), before + 1);
    grid->SetAllowEdit(false);
    Key(Qt::Key_Home);
    Key(Qt::Key_F2);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(prompts.Beeps(), before + 1);
}

// The host passes Right and Left on to the grid while the editor is open.
TEST_F(GridEditing, ArrowKeysLeaveTheEditorOnlyAtTheEdgesOfItsText) {
    Init(3);
    grid->SetAllowEdit(true);
    const auto hostKey = [this](int code) {
        int shift = 0;
        grid->KeyDown(code, shift);
        return code;
    };
    Key(Qt::Key_F2);
    grid->EditBox()->SetSelStart(2);
    EXPECT_EQ(hostKey(39), 39) << "left to the editor";
    EXPECT_TRUE(grid->Editing());
    EXPECT_EQ(grid->GridCol(), 1);
    grid->EditBox()->SetSelStart(1);
    grid->EditBox()->SetSelLength(2);
    EXPECT_EQ(hostKey(37), 0);
    EXPECT_TRUE(grid->Editing());
    EXPECT_EQ(grid->EditBox()->SelStart(), 1);
    EXPECT_EQ(grid->EditBox()->SelLength(), 0) << "the selection collapses";
    grid->EditBox()->SetSelStart(4);
    EXPECT_EQ(hostKey(39), 0);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->GridCol(), 2);
    Key(Qt::Key_F2);
    EditorKey(Qt::Key_Down);
    EXPECT_FALSE(grid->Editing()) << "a single-line editor leaves down";
    EXPECT_EQ(grid->RowBookmark(), 2);
}

TEST_F(GridEditing, OpeningTheEditorOnTheNewRowAddsTheRecordFirst) {
    Init(3, {{"Text", 10}, {"Number", 4}, {"Counter", 4}});
    grid->SetAllowEdit(true);
    F(3).SetAutoIncrement(true);
    StartNewRow();
    EXPECT_EQ(F(2).Buffer().toString(), QStringLiteral("0"));
    EXPECT_EQ(F(3).Buffer().toString(), QStringLiteral("0")) << "an empty default is no Null";
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    EXPECT_EQ(Events(), (QStringList{"KeyDown(113,0)", "EnterEdit(1)", "BeforeAppend",
                                     "DBAppendBlank", "NewRecordCount(0)",
                                     "DBSaveField(1)=", "DBSaveField(2)=0", "NewRecordCount(1)"}));
    EXPECT_FALSE(grid->Appending());
    EXPECT_EQ(grid->RowBookmark(), 4);
    EXPECT_EQ(grid->LastRowBookmark(), 4);
    EXPECT_EQ(grid->GridRow(), 4);
}

TEST_F(GridEditing, ANewRowsDefaults) {
    Init(1, {{"Text", 10}, {"Number", 4}, {"Counter", 4}, {"Yes", 1}});
    F(1).SetDefaultValue(QStringLiteral("untitled"));
    F(3).SetAutoIncrement(true);
    F(3).SetDefaultValue(QVariant::fromValue(nullptr));
    F(4).SetDefaultValue(QStringLiteral("True"));
    StartNewRow();
    EXPECT_EQ(F(1).Buffer().toString(), QStringLiteral("untitled"));
    EXPECT_EQ(F(2).Buffer().toString(), QStringLiteral("0"));
    EXPECT_EQ(F(3).Buffer().toString(), QStringLiteral("?"));
    EXPECT_EQ(F(4).Buffer().toString(), QStringLiteral("True"));
}

TEST_F(GridEditing, AnEmptyTextIsSavedAsASpaceWhereTheSourceRefusesIt) {
    Init(1);
    grid->SetAllowEdit(true);
    host.allowZeroLength = false;
    StartNewRow();
    bool cancel = false;
    grid->CommitNewRow(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(host.values[2][0].toString(), QStringLiteral(" "));
}

// A host that refuses the record while the new row is added gets nothing saved, not even into
// its current record; the row stays new and no editor opens.
TEST_F(GridEditing, ARefusedAppendSavesNothing) {
    Init(3);
    grid->SetAllowEdit(true);
    StartNewRow();
    host.cancel = QStringList{"BeforeAppend"};
    ScriptedPrompts prompts;
    Key(Qt::Key_F2);
    EXPECT_FALSE(grid->Editing());
    EXPECT_TRUE(grid->Appending());
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(host.Count(QStringLiteral("DBSaveField")), 0);
    EXPECT_EQ(host.order.size(), 3u);
    EXPECT_EQ(host.values[3][0].toString(), QStringLiteral("r3f1"));
    bool cancel = false;
    grid->CommitNewRow(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(host.Count(QStringLiteral("DBSaveField")), 0);
}

// A new row changed without the editor is added as a record of its own when it is committed,
// never written into the record that was current before it.
TEST_F(GridEditing, ANewRowChangedWithoutTheEditorBecomesItsOwnRecord) {
    const struct {
        const char* name;
        std::function<void(TestLedger&)> change;
        std::function<void(TestLedger&)> leave;
    } cases[] = {
        {"a value from outside, committed",
         [](TestLedger& g) { g.SetColValue(2, QStringLiteral("outside")); },
         [](TestLedger& g) { g.CommitAll(); }},
        {"a current-cell value, another row clicked",
         [](TestLedger& g) { g.SetCellValue(QStringLiteral("outside")); },
         [](TestLedger& g) { g.SelectCell(1, 1, 1); }},
        {"a cleared cell, committed",
         [](TestLedger& g) {
             int key = 46, shift = 0; // Delete
             g.KeyDown(key, shift);
         },
         [](TestLedger& g) { g.CommitAll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Init(3);
        grid->SetAllowEdit(true);
        F(1).SetDefaultValue(QStringLiteral("default"));
        StartNewRow();
        c.change(*grid);
        EXPECT_TRUE(grid->RowModified());
        c.leave(*grid);
        EXPECT_FALSE(grid->Appending());
        ASSERT_EQ(host.order.size(), 4u) << "the new row was added";
        EXPECT_EQ(host.values[3], (QVector<QVariant>{"r3f1", "r3f2", "r3f3"}))
            << "the record current before is untouched";
        EXPECT_EQ(host.Count(QStringLiteral("DBSaveField")), 3) << "each field saved once";
    }
    EXPECT_EQ(host.values[4][0].toString(), QString()) << "the cleared cell, not its default";
}

TEST_F(GridEditing, FieldsSavedWithTheNewRowAreNotSavedAgain) {
    Init(3);
    grid->SetAllowEdit(true);
    StartNewRow();
    grid->SetColValue(2, QStringLiteral("before the editor"));
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    Type("x");
    host.ClearLog();
    Key(Qt::Key_Up);
    EXPECT_EQ(host.log.filter(QStringLiteral("DBSaveField")),
              QStringList{QStringLiteral("DBSaveField(1)=x")});
    EXPECT_EQ(host.values[4][1].toString(), QStringLiteral("before the editor"));
    EXPECT_EQ(grid->RowBookmark(), 3);
}

// A cancel while the append leaves the old row keeps the old row current, with no new row.
TEST_F(GridEditing, ACancelledAppendLeavesNoNewRow) {
    for (const char* cancelled : {"ExitCell", "BeforeRowChange"}) {
        SCOPED_TRACE(cancelled);
        Init(3);
        grid->LastRow();
        host.cancel = QStringList{QString::fromLatin1(cancelled)};
        Key(Qt::Key_Down);
        EXPECT_FALSE(grid->Appending());
        EXPECT_EQ(grid->RowBookmark(), 3);
        EXPECT_EQ(grid->GridRow(), 3);
        host.cancel.clear();
        grid->SetColValue(1, QStringLiteral("kept"));
        grid->CommitAll();
        EXPECT_EQ(host.values[3][0].toString(), QStringLiteral("kept"));
        EXPECT_EQ(host.order.size(), 3u);
    }
}

TEST_F(GridEditing, TheHostCannotRedirectTheSaveOfAField) {
    Init(3);
    host.onBeforeSaveField = [](Bookmark& bookmark, int& field) {
        bookmark = 2;
        field = 99;
    };
    grid->SetColValue(1, QStringLiteral("one"));
    grid->SetColValue(3, QStringLiteral("three"));
    host.ClearLog();
    grid->CommitAll();
    EXPECT_EQ(Events(), (QStringList{"BeforeSaveField(1,1)", "DBSaveField(1)=one",
                                     "BeforeSaveField(1,3)", "DBSaveField(3)=three"}));
    EXPECT_EQ(host.values[1], (QVector<QVariant>{"one", "r1f2", "three"}));
    EXPECT_EQ(host.values[2], (QVector<QVariant>{"r2f1", "r2f2", "r2f3"}));
    EXPECT_FALSE(grid->RowModified());
}

TEST_F(GridEditing, CommitOnAnUntouchedNewRowMovesUpAndAddsNothing) {
    Init(3);
    StartNewRow();
    grid->CommitAll();
    EXPECT_FALSE(grid->Appending());
    EXPECT_EQ(grid->RowBookmark(), 3);
    EXPECT_EQ(host.order.size(), 3u);
}

TEST_F(GridEditing, WritesBeforeTheGridIsSetUpDoNothing) {
    TestLedger fresh;
    fresh.SetRowModified(true);
    fresh.SetCellValue(QStringLiteral("x"));
    fresh.SetColValue(1, QStringLiteral("x"));
    EXPECT_FALSE(fresh.RowModified());
}

class GridLookup : public GridEditing {
protected:
    void SetUpLookup(const std::vector<std::pair<QVariant, QString>>& pairs, QVariant buffer) {
        Init(2, {{"Text", 10}, {"Kind", 4}});
        F(2).SetIsLookup(true);
        F(2).Lookup_Clear();
        for (const auto& [key, value] : pairs)
            F(2).AddLookupValue(key, value);
        grid->SetColValue(2, buffer);
        grid->SetRowModified(false);
        F(2).SetModified(false);
        grid->SetGridCol(2);
    }
};

TEST_F(GridLookup, AltDownOpensTheListOnTheMatchingEntry) {
    SetUpLookup({{5, "five"}, {6, "a much longer value"}, {5, "five again"}}, QStringLiteral("5"));
    ScriptedPrompts prompts;
    Key(Qt::Key_F2);
    EXPECT_FALSE(grid->Editing()) << "without a press on the drop-down button";
    Type("a");
    EXPECT_EQ(prompts.Beeps(), 1) << "typing on a lookup cell beeps";
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(grid->Editing());
    QListWidget* list = grid->List();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 2) << "the later of two matching keys";
    EXPECT_EQ(list->width(), grid->TextWidth(QString(19, u'_')));
    EXPECT_EQ(host.Count(QStringLiteral("EnterEdit(2)")), 1);

    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(grid->Editing());
    EXPECT_FALSE(list->isVisible());
    // Enter then moves on as the grid's own Enter, which commits the chosen key.
    EXPECT_EQ(grid->RowBookmark(), 2);
    EXPECT_EQ(host.values[1][1].toInt(), 6);
    EXPECT_EQ(host.log.filter(QStringLiteral("DBSaveField")),
              QStringList{QStringLiteral("DBSaveField(2)=6")});
}

TEST_F(GridLookup, EscClosesTheListAndKeepsTheValue) {
    SetUpLookup({{1, "one"}, {2, "two"}}, 2);
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(grid->List()->isVisible());
    grid->List()->setCurrentRow(0);
    QTest::keyClick(grid->List(), Qt::Key_Escape);
    EXPECT_FALSE(grid->Editing());
    EXPECT_FALSE(grid->List()->isVisible());
    EXPECT_EQ(grid->ColValue(2).toString(), QStringLiteral("r1f2")) << "the stored value";
    EXPECT_FALSE(F(2).Modified());
    EXPECT_FALSE(grid->RowModified());
}

TEST_F(GridLookup, AChoiceInAnEmptyListDoesNothing) {
    SetUpLookup({}, QStringLiteral("kept"));
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(grid->List()->isVisible());
    EXPECT_EQ(grid->List()->count(), 0);
    grid->SaveListChoice();
    EXPECT_EQ(grid->ColValue(2).toString(), QStringLiteral("kept"));
    EXPECT_FALSE(F(2).Modified());
    EXPECT_FALSE(grid->RowModified());
}

} // namespace

namespace {

using namespace tests;

using GridFormatting = GridEditing;

TEST_F(GridFormatting, AnAttributeOnTheWholeCodedText) {
    Init(1);
    const struct {
        const char* attribute;
        int index;
        const char* text;
        ::Ledger::eSelStates state;
        const char* result;
    } cases[] = {
        {"Bold", 0, "word", ::Ledger::ssOn, "/b1word/b0"},
        {"Bold", 0, "/b1word/b0", ::Ledger::ssOff, "word"},
        {"Bold", 0, "/b1wo/b0rd", ::Ledger::ssToggle, "word"},
        {"Italic", 0, "wo/i1rd/i0", ::Ledger::ssToggle, "/i1word/i0"},
        {"Font", 2, "word", ::Ledger::ssToggle, "word"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + " on " + c.text);
        QString result;
        grid->ApplyCellFormat(QString::fromLatin1(c.attribute), c.index,
                              QString::fromLatin1(c.text), c.state, result);
        EXPECT_EQ(result, QString::fromLatin1(c.result));
    }
    // A colour toggles back to the default colour.
    QString coloured, back;
    grid->ApplyCellFormat(QStringLiteral("Color"), 4, QStringLiteral("word"), ::Ledger::ssToggle,
                          coloured);
    EXPECT_NE(coloured, QStringLiteral("word"));
    grid->ApplyCellFormat(QStringLiteral("Color"), 4, coloured, ::Ledger::ssToggle, back);
    EXPECT_EQ(back, QStringLiteral("word"));
    EXPECT_FALSE(grid->RowModified()) << "a given text leaves the cell alone";
}

TEST_F(GridFormatting, FormattingKeysOnTheClosedGrid) {
    Init(2, {{"Styled", 10}, {"Plain", 10}});
    F(1).SetAllowRTF(true);
    grid->SetActOnStyleKeys(true);
    grid->SetActOnColorKeys(true);
    grid->SetActOnFontKeys(true);
    const auto key = [this](int code, int shift) {
        grid->KeyDown(code, shift);
        return code;
    };
    EXPECT_EQ(key('B', 2), 0);
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("/b1r1f1/b0"));
    EXPECT_TRUE(F(1).Modified());
    EXPECT_EQ(key(114, 2), 114) << "Ctrl+F3 colours and leaves the key to the host";
    EXPECT_NE(grid->CellValue().toString(), QStringLiteral("/b1r1f1/b0"));
    EXPECT_EQ(key(114, 4), 0) << "Alt+F3 is used up";
    EXPECT_EQ(key(121, 4), 0);
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("r1f1")) << "Alt+F10: plain";

    grid->SetGridCol(2);
    EXPECT_EQ(key('B', 2), 0) << "used up in a plain column too";
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("r1f2"));
}

// Every style setter honours switch-on and switch-off as well as toggle, both on the open
// editor's selection and on the whole current cell.
struct StyleSetterCase {
    const char* name;
    void (::Ledger::Ledger::*set)(::Ledger::eSelStates);
    QString on, off; // the setter's codes around the word "ab"
};

class GridStyleSetter : public GridEditing,
                        public ::testing::WithParamInterface<StyleSetterCase> {};

TEST_P(GridStyleSetter, HonoursOnOffAndToggle) {
    const StyleSetterCase& c = GetParam();
    const QString styled = c.on + QStringLiteral("ab") + c.off;
    Init(1);
    F(1).SetAllowRTF(true);
    struct Step {
        ::Ledger::eSelStates state;
        QString before, after;
    };
    const Step steps[] = {
        {::Ledger::ssOn, styled, styled},
        {::Ledger::ssOn, QStringLiteral("ab"), styled},
        {::Ledger::ssOff, styled, QStringLiteral("ab")},
        {::Ledger::ssOff, QStringLiteral("ab"), QStringLiteral("ab")},
        {::Ledger::ssToggle, styled, QStringLiteral("ab")},
        {::Ledger::ssToggle, QStringLiteral("ab"), styled},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.before.toStdString() + " state " + std::to_string(int(s.state)));
        grid->SetCellValue(s.before);
        (grid.get()->*c.set)(s.state);
        EXPECT_EQ(grid->CellValue().toString(), s.after) << "whole cell";

        grid->SetCellValue(s.before);
        grid->SetAllowEdit(true);
        Key(Qt::Key_F2);
        ASSERT_TRUE(grid->Editing());
        grid->EditBox()->SetSelStart(0);
        grid->EditBox()->SetSelLength(2);
        (grid.get()->*c.set)(s.state);
        EXPECT_EQ(grid->EditBox()->TextTarn(), s.after) << "editor";
        EditorKey(Qt::Key_F2);
        ASSERT_FALSE(grid->Editing());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, GridStyleSetter,
    ::testing::Values(
        StyleSetterCase{"Bold", &::Ledger::Ledger::SetSelBold, "/b1", "/b0"},
        StyleSetterCase{"Italic", &::Ledger::Ledger::SetSelItalic, "/i1", "/i0"},
        StyleSetterCase{"Underline", &::Ledger::Ledger::SetSelUnderline, "/u1", "/u0"},
        StyleSetterCase{"StrikeOut", &::Ledger::Ledger::SetSelStrikeOut, "/k1", "/k0"},
        StyleSetterCase{"Superscript", &::Ledger::Ledger::SetSelSuperscript, "/p1", "/p0"},
        StyleSetterCase{"Subscript", &::Ledger::Ledger::SetSelSubscript, "/s1", "/s0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridEditing, SelectionPassthroughActsOnlyWhileEditing) {
    Init(1);
    grid->SetAllowEdit(true);
    grid->SetSelText(QStringLiteral("lost"));
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("r1f1"));
    EXPECT_EQ(grid->SelLength(), 0);
    EXPECT_EQ(grid->SelText(), QString());

    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    grid->SetSelStart(1);
    grid->SetSelLength(2);
    EXPECT_EQ(grid->SelText(), QStringLiteral("1f"));
    EXPECT_EQ(grid->SelStartTarn(), 1);
    grid->SetSelText(QStringLiteral("XYZ"));
    EXPECT_EQ(grid->EditBox()->Text(), QStringLiteral("rXYZ1"));
    EXPECT_EQ(grid->SelStart(), 1);
    EXPECT_EQ(grid->SelLength(), 3) << "the inserted text stays selected";
}

TEST(GridTextToDate, ReadsSerialsTimesAndLocaleDatesAndNothingElse) {
    const QLocale locale = platform::UserLocale();
    const QString date = locale.toString(QDate(2024, 1, 5), QLocale::ShortFormat);
    const QString time = locale.toString(QTime(12, 30), QLocale::ShortFormat);
    const QDateTime none;
    const struct {
        QString text;
        QDateTime when;
    } cases[] = {
        {"", none},
        {"x", none},
        {"2", QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
        {time, QDateTime(QDate(1899, 12, 30), QTime(12, 30))},
        {date, QDate(2024, 1, 5).startOfDay()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(::Ledger::TextToDate(c.text), c.when) << c.text.toStdString();
}

// The same text read again, in another locale or after another text, reads as that locale
// reads it then.
TEST(GridTextToDate, ReadsEachTextInTheLocaleOfTheMoment) {
    const QLocale saved = platform::UserLocale();
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QString text = uk.toString(QDate(2024, 2, 1), QLocale::ShortFormat);
    const QDateTime inUk = QDate(2024, 2, 1).startOfDay();
    platform::SetUserLocale(us);
    const QDateTime inUs = ::Ledger::TextToDate(text);
    ASSERT_NE(inUs, inUk) << "the locales must read the text apart";
    const QString other = us.toString(QDate(1923, 7, 9), QLocale::ShortFormat);
    const struct {
        const QLocale& locale;
        QString text;
        QDateTime when;
    } reads[] = {
        {uk, text, inUk},
        {uk, text, inUk},
        {us, text, inUs},
        {uk, text, inUk},
        {us, other, QDate(1923, 7, 9).startOfDay()},
        {us, text, inUs},
    };
    for (const auto& r : reads) {
        platform::SetUserLocale(r.locale);
        EXPECT_EQ(::Ledger::TextToDate(r.text), r.when) << r.locale.name().toStdString();
    }
    platform::SetUserLocale(saved);
}

TEST(GridRemoveCodes, StripsEveryCodeAndKeepsTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"/b1Word/b0", "Word"},   {"~/b1x", "~x"}, {"ab", "ab"},
        {"/y3a/f2b/y0/f0", "ab"}, {"/b/b1", "/b"}, {"", ""},
    };
    for (const auto& [coded, plain] : cases)
        EXPECT_EQ(::Ledger::RemoveCodes(QString::fromUtf8(coded)), QString::fromUtf8(plain))
            << coded;
}

TEST_F(GridEditing, PlainTextStripsTheCellOrTheMarkedColumnButNotMarkedRows) {
    Init(3);
    host.SetValue(1, 1, QStringLiteral("/b1r1/b0"));
    host.SetValue(2, 2, QStringLiteral("/i1two/i0"));
    grid->InitFromUserDB();

    // Marked rows: nothing changes.
    grid->GetSelectedRecords().SetSelType(::Ledger::srMarkKeyboard);
    grid->SelPlain();
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("/b1r1/b0"));

    // The current cell, in a column without coded text too.
    grid->GetSelectedRecords().SetSelType(::Ledger::srMarkNone);
    grid->SelPlain();
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("r1"));

    // A marked column is stripped in every record when it holds coded text.
    F(2).SetSelected(true);
    grid->GetSelectedRecords().SetSelType(::Ledger::srMarkColumn);
    grid->SelPlain();
    EXPECT_EQ(host.values.value(2).value(1).toString(), QStringLiteral("/i1two/i0"));
    F(2).SetAllowRTF(true);
    grid->SelPlain();
    EXPECT_EQ(host.values.value(2).value(1).toString(), QStringLiteral("two"));
    EXPECT_EQ(host.Count("DBSaveField"), 3);
}

} // namespace

namespace {

using namespace tests;
using ::Ledger::ssOff;
using ::Ledger::ssOn;

using GridFormattingState = GridEditing;

// The state of a closed cell is the state of its first run; marks or a column without coded
// text read as off.
TEST_F(GridFormattingState, ACellReadsTheStyleOfItsBeginning) {
    Init(2, {{"Styled", 10}, {"Plain", 10}});
    F(1).SetAllowRTF(true);
    using L = ::Ledger::Ledger;
    const struct {
        const char* text;
        ::Ledger::eSelStates (L::*read)() const;
        ::Ledger::eSelStates expected;
    } cases[] = {
        {"/b1wo/b0rd", &L::SelBold, ssOn},
        {"wo/b1rd/b0", &L::SelBold, ssOff},
        {"/i1word/i0", &L::SelItalic, ssOn},
        {"/u1word/u0", &L::SelUnderline, ssOn},
        {"/k1word/k0", &L::SelStrikeOut, ssOn},
        {"/p1word/p0", &L::SelSuperscript, ssOn},
        {"/p1word/p0", &L::SelSubscript, ssOff},
        {"/s1word/s0", &L::SelSubscript, ssOn},
        {"", &L::SelBold, ssOff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        grid->SetCellValue(QString::fromLatin1(c.text));
        EXPECT_EQ((grid.get()->*c.read)(), c.expected);
    }
    grid->SetCellValue(QStringLiteral("/y3/f2word/f0/y0"));
    EXPECT_EQ(grid->SelColor(), 3);
    EXPECT_EQ(grid->SelFont(), 2);
    grid->SetCellValue(QString());
    EXPECT_EQ(grid->SelColor(), 0);

    grid->SetCellValue(QStringLiteral("/b1word/b0"));
    grid->GetSelectedRecords().SetSelType(::Ledger::srMarkKeyboard);
    EXPECT_EQ(grid->SelBold(), ssOff) << "a row is marked";
    grid->GetSelectedRecords().SetSelType(::Ledger::srMarkNone);
    EXPECT_EQ(grid->SelBold(), ssOn);
    grid->SetGridCol(2);
    grid->SetCellValue(QStringLiteral("/b1word/b0"));
    EXPECT_EQ(grid->SelBold(), ssOff) << "no coded text in this column";
}

TEST_F(GridFormattingState, TheOpenEditorReadsItsSelection) {
    Init(1);
    F(1).SetAllowRTF(true);
    grid->SetAllowEdit(true);
    grid->SetCellValue(QStringLiteral("/p1up/p0 /y4/f3col/f0/y0"));
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    grid->SetSelStart(0);
    grid->SetSelLength(2);
    EXPECT_EQ(grid->SelSuperscript(), ssOn);
    EXPECT_EQ(grid->SelSubscript(), ssOff);
    EXPECT_EQ(grid->SelColor(), 0);
    grid->SetSelStart(3);
    grid->SetSelLength(3);
    EXPECT_EQ(grid->SelSuperscript(), ssOff);
    EXPECT_EQ(grid->SelColor(), 4);
    EXPECT_EQ(grid->SelFont(), 3);
}

class GridCaseChange : public GridEditing {
protected:
    QString Stored(Bookmark record, int field) const {
        return host.values.value(record).value(field - 1).toString();
    }
};

// Marked rows: every text column in view of each marked record, straight to the source; a
// record the source no longer finds is skipped, not converted in its place.
TEST_F(GridCaseChange, MarkedRowsConvertTheirTextColumnsInView) {
    Init(4, {{"Heading", 10}, {"Sub", 12}, {"Page", 10}, {"Count", 4}});
    host.SetValue(3, 4, 7);
    grid->SetLeftCol(2);
    ASSERT_EQ(grid->LeftCol(), 2);
    for (const Bookmark b : {1, 3, 4})
        grid->SelectedRecs_Add(b);
    grid->GetSelectedRecords().SetSelType(::Ledger::srMarkMouse);
    host.Remove(4);
    host.ClearLog();
    grid->SelUppercase();
    EXPECT_EQ(Events().filter(u"DBSaveField"),
              (QStringList{"DBSaveField(2)=R1F2", "DBSaveField(3)=R1F3", "DBSaveField(2)=R3F2",
                           "DBSaveField(3)=R3F3"}));
    EXPECT_EQ(Stored(1, 1), QStringLiteral("r1f1")) << "scrolled out of view";
    EXPECT_EQ(Stored(2, 2), QStringLiteral("r2f2")) << "not marked";
    EXPECT_EQ(grid->ColValue(2).toString(), QStringLiteral("R1F2")) << "the current row";
    EXPECT_EQ(host.Count("BeforeSaveField"), 0);
    EXPECT_EQ(grid->SelectedRecs_Count(), 3) << "the marks stay";

    // A current cell that holds no text changes nothing, marks or not.
    host.ClearLog();
    grid->SetGridCol(grid->ColumnGivenFieldNo(4));
    grid->SelLowercase();
    EXPECT_EQ(host.Count("DBSaveField"), 0);
}

TEST_F(GridCaseChange, AMarkedColumnConvertsEveryRecord) {
    Init(3);
    F(2).SetSelected(true);
    grid->GetSelectedRecords().SetSelType(::Ledger::srMarkColumn);
    host.SetValue(2, 2, QStringLiteral("R2F2"));
    host.ClearLog();
    grid->SelUppercase();
    EXPECT_EQ(Events(), (QStringList{"DBSaveField(2)=R1F2", "DBSaveField(2)=R3F2"}))
        << "no batch events; an unchanged text is not saved";
}

TEST_F(GridCaseChange, TheEditorConvertsItsSelectionAndKeepsItSelected) {
    Init(1);
    grid->SetAllowEdit(true);
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    grid->SetSelStart(1);
    grid->SetSelLength(2);
    grid->SelUppercase();
    EXPECT_EQ(grid->EditBox()->Text(), QStringLiteral("r1F1"));
    EXPECT_EQ(grid->SelStart(), 1);
    EXPECT_EQ(grid->SelLength(), 2);
    EditorKey(Qt::Key_F2);
    EXPECT_TRUE(F(1).Modified());

    // The closed cell: the whole of it, through the row's edit buffer.
    grid->SelUppercase();
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("R1F1"));
    grid->SelFirstToLower();
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("r1F1"));
    EXPECT_TRUE(grid->RowModified());
    EXPECT_EQ(host.Count("DBSaveField"), 0) << "saved with the row";
}

// Each case command with the text routine it stands for; title case leaves the ignored words
// after the first in lower case.
TEST_F(GridCaseChange, EachCommandChangesTheCaseItNames) {
    struct Case {
        void (::Ledger::Ledger::*command)();
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {&::Ledger::Ledger::SelFirstToLower, "The APPLE", "the APPLE"},
        {&::Ledger::Ledger::SelFirstToUpper, "the apple", "The apple"},
        {&::Ledger::Ledger::SelSwapCase, "The APPLE", "tHE apple"},
        {&::Ledger::Ledger::SelUppercase, "the apple", "THE APPLE"},
        {&::Ledger::Ledger::SelLowercase, "The APPLE", "the apple"},
        {&::Ledger::Ledger::SelTitleCase, "the apple of pie", "The Apple of Pie"},
    };
    Init(1);
    F(1).SetSelected(true);
    grid->GetSelectedRecords().SetSelType(::Ledger::srMarkColumn);
    for (const Case& c : cases) {
        host.SetValue(1, 1, QString::fromUtf8(c.text));
        (grid.get()->*c.command)();
        EXPECT_EQ(Stored(1, 1), QString::fromUtf8(c.result)) << c.text;
    }
}

} // namespace
