// The keyboard handler's key tables over a recording stand-in of the main window, and the
// typing aids on a text box.
#include "app/commands/ui/KeyboardHandler.h"
#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/commands/ui/TypingAids.h"
#include "app/config/PreferenceStore.h"
#include "app/frame/ui/MenuChecks.h"
#include "controls/textbox/TarnTextbox.h"
#include "tests/app/aids/AidFixture.h"

#include <gtest/gtest.h>

namespace {

using TarnIndex::IsPaneKey;
using TarnIndex::KeyboardAndMenuHandler;

// Records what the handler runs as "Name(args)" entries.
class RecordingTargets : public TarnIndex::KeyTargets {
public:
    int mode = 1;
    bool gridEditing = false;
    int gridField = 2;
    QString page = QStringLiteral("12");
    int marked = 0;
    bool paneEditing = true;
    bool editInPlace = false;
    int paneLevel = 0;
    bool seekRunning = false;
    bool macroPending = false;
    bool centering = false;
    TarnTextbox::TarnTextbox paneBox;
    TarnTextbox::TarnTextbox gridBox;
    QStringList calls;

    void log(const QString& call) { calls << call; }

    int ViewMode() const override { return mode; }
    bool DatabaseOpen() const override { return true; }
    int ActiveGridNumber() const override { return 0; }
    bool SeekRunning() const override { return seekRunning; }
    void PaneKeyDown(int& KeyCode, int& Shift) override {
        log(QStringLiteral("PaneKeyDown(%1,%2)").arg(KeyCode).arg(Shift));
    }
    void PaneKeyUp(int& KeyCode, int& Shift) override {
        log(QStringLiteral("PaneKeyUp(%1,%2)").arg(KeyCode).arg(Shift));
    }
    void PaneKeyPress(int& KeyAscii) override {
        log(QStringLiteral("PaneKeyPress(%1)").arg(QChar(KeyAscii)));
    }
    bool PaneEditing() const override { return paneEditing; }
    bool PaneEditInPlace() const override { return editInPlace; }
    int PaneLevel() const override { return paneLevel; }
    TarnTextbox::TarnTextbox* PaneEditBox() override { return &paneBox; }
    bool PaneEditBoxIsCrossReference() const override { return false; }
    void CenterPane() override { log(QStringLiteral("CenterPane")); }
    bool GridEditing() const override { return gridEditing; }
    int GridField() const override { return gridField; }
    QString GridPageText() const override { return page; }
    int MarkedCount() const override { return marked; }
    bool GridFocused() const override { return true; }
    TarnTextbox::TarnTextbox* GridEditBox() override { return &gridBox; }
    void CommitGrid() override { log(QStringLiteral("CommitGrid")); }
    void CommitCellAndMoveDown() override { log(QStringLiteral("CommitCellAndMoveDown")); }
    void DuplicateIntoPageCell(const QString& Text) override {
        log(QStringLiteral("DuplicateIntoPageCell(%1)").arg(Text));
    }
    void DuplicateMarkedWithNewLocator() override {
        log(QStringLiteral("DuplicateMarkedWithNewLocator"));
    }
    void StartCellEdit(int& KeyAscii) override {
        log(QStringLiteral("StartCellEdit(%1)").arg(QChar(KeyAscii)));
        KeyAscii = 0;
    }
    void GridNextThenLastCell() override { log(QStringLiteral("GridNextThenLastCell")); }
    void AutoCapsKeyPress(TarnTextbox::TarnTextbox&, int Field, int& KeyAscii) override {
        log(QStringLiteral("AutoCaps(%1,%2)").arg(Field).arg(QChar(KeyAscii)));
    }
    void AutoCompleteKeyDown(TarnTextbox::TarnTextbox*, int& KeyCode, int) override {
        log(QStringLiteral("AutoCompleteKeyDown(%1)").arg(KeyCode));
    }
    void AutoCompleteKeyUp(TarnTextbox::TarnTextbox&, bool Locator) override {
        log(QStringLiteral("AutoCompleteKeyUp(%1)").arg(Locator));
    }
    bool AutoCompleteOn(int) const override { return true; }
    bool AutoCompleteXrefs() const override { return false; }
    void StepPage(int Code) override { log(QStringLiteral("StepPage(%1)").arg(Code)); }
    void AppendNew() override { log(QStringLiteral("AppendNew")); }
    void SelectAll() override { log(QStringLiteral("SelectAll")); }
    void CopyFieldFromPreviousRecord(bool MoveNext) override {
        log(QStringLiteral("CopyFieldFromPreviousRecord(%1)").arg(MoveNext));
    }
    void ShowGridContextMenu() override { log(QStringLiteral("ShowGridContextMenu")); }
    void PropagateEdit() override { log(QStringLiteral("PropagateEdit")); }
    void CloseIndex() override { log(QStringLiteral("CloseIndex")); }
    void SeekSameLocator(bool Backward) override {
        log(QStringLiteral("SeekSameLocator(%1)").arg(Backward));
    }
    void GotoTopRecordOfSeek() override { log(QStringLiteral("GotoTopRecordOfSeek")); }
    void IncrementalSeek(const QString& Text, bool Quiet) override {
        log(QStringLiteral("IncrementalSeek(%1,%2)").arg(Text).arg(Quiet));
    }
    void EndSeek() override { log(QStringLiteral("EndSeek")); }
    void UpdateLabelStatus(bool ShowActive) override {
        log(QStringLiteral("UpdateLabelStatus(%1)").arg(ShowActive));
    }
    void PlayPendingMacro() override { log(QStringLiteral("PlayPendingMacro")); }
    bool MacroPending() const override { return macroPending; }
    bool TakeCenteringPending() override { return std::exchange(centering, false); }
};

class KeyboardHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        handler.SetTargets(&targets);
        handler.SetIndexIsOpen(true);
        handler.SetIgnoreAll(false);
        TarnIndex::Application::Browse() = {};
        TarnIndex::ProgramPreferences().AssignCtrlAToAddNew = false;
    }
    void TearDown() override {
        TarnIndex::Application::Browse() = {};
        TarnIndex::ProgramPreferences().AssignCtrlAToAddNew = false;
    }
    int Down(int key, int shift) {
        int code = key, mask = shift;
        handler.KeyDown(code, mask);
        return code;
    }
    int Press(QChar ch) {
        int ascii = ch.unicode();
        handler.KeyPress(ascii);
        return ascii;
    }

    RecordingTargets targets;
    KeyboardAndMenuHandler handler;
};

TEST(IsPaneKeyTest, KeepsBackTheKeysOfMenusAndCommandsPerMask) {
    struct Case {
        int key;
        int shift;
        bool pane;
    };
    const Case cases[] = {
        // No modifier: all but the Edit menu's function keys.
        {'A', 0, true},
        {113, 0, true},
        {27, 0, true},
        {114, 0, true},
        {115, 0, false},
        {118, 0, false},
        {119, 0, true},
        {120, 0, true},
        {121, 0, false},
        {123, 0, false},
        // Shift: only moving keys and Tab.
        {9, 1, true},
        {38, 1, true},
        {40, 1, true},
        {33, 1, true},
        {34, 1, true},
        {'A', 1, false},
        {37, 1, false},
        // Ctrl: the menu letters, F4 to F7, F10 to F12, minus, semicolon and Insert stay back.
        {'A', 2, false},
        {'N', 2, false},
        {'Z', 2, false},
        {'C', 2, true},
        {'V', 2, true},
        {'X', 2, true},
        {'S', 2, true},
        {'D', 2, true},
        {189, 2, false},
        {109, 2, false},
        {186, 2, false},
        {45, 2, false},
        {190, 2, true},
        {188, 2, true},
        {116, 2, false},
        {119, 2, true},
        {13, 2, true},
        // Ctrl+Shift.
        {'C', 3, false},
        {'N', 3, false},
        {'X', 3, false},
        {'A', 3, true},
        {113, 3, true},
        {114, 3, false},
        {187, 3, false},
        {13, 3, true},
        // Alt never, Alt+Shift always, Ctrl+Alt only S, Ctrl+Alt+Shift only moves.
        {'A', 4, false},
        {190, 4, false},
        {'A', 5, true},
        {'S', 6, true},
        {'T', 6, false},
        {190, 6, false},
        {33, 7, true},
        {36, 7, true},
        {35, 7, true},
        {40, 7, true},
        {'A', 7, false},
        {187, 7, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsPaneKey(c.key, c.shift), c.pane) << c.key << " mask " << c.shift;
}

struct KeyDownCase {
    const char* name;
    int mode;
    int key;
    int shift;
    bool assignCtrlA;
    QStringList calls;
    bool swallowed;
};

class KeyDownTableTest : public KeyboardHandlerTest,
                         public ::testing::WithParamInterface<KeyDownCase> {};

TEST_P(KeyDownTableTest, RunsTheKeysCommandOrHandsItToThePane) {
    const KeyDownCase& c = GetParam();
    TarnIndex::ProgramPreferences().AssignCtrlAToAddNew = c.assignCtrlA;
    Down(17, 2); // Ctrl first, in data-entry view: the label shows once
    targets.mode = c.mode;
    targets.calls.clear();
    const int code = Down(c.key, c.shift);
    EXPECT_EQ(targets.calls, c.calls);
    EXPECT_EQ(code == 0, c.swallowed);
}

const QString kAC = QStringLiteral("AutoCompleteKeyDown(%1)");

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownTableTest,
    ::testing::Values(
        KeyDownCase{"F2DataEntry", 1, 113, 0, false, {}, false},
        KeyDownCase{"F2EditView", 0, 113, 0, false, {"PaneKeyDown(113,0)"}, false},
        // F5 in edit view stays from the pane; only completion sees it (the tool runs it).
        KeyDownCase{"F5EditView", 0, 116, 0, false, {kAC.arg(116)}, false},
        KeyDownCase{"EscapeEditView", 0, 27, 0, false, {"PaneKeyDown(27,0)"}, false},
        KeyDownCase{"AppsKey", 1, 93, 0, false, {"ShowGridContextMenu"}, false},
        KeyDownCase{"Backslash", 1, 220, 0, false, {"CommitCellAndMoveDown"}, true},
        KeyDownCase{"CtrlFullStop", 1, 190, 2, false, {"StepPage(0)"}, true},
        KeyDownCase{"CtrlFullStopEditView", 0, 190, 2, false, {"PaneKeyDown(190,2)"}, false},
        KeyDownCase{"CtrlEquals", 1, 187, 2, false, {"StepPage(0)"}, true},
        KeyDownCase{"CtrlPadPlus", 1, 107, 2, false, {"StepPage(0)"}, true},
        KeyDownCase{"CtrlComma", 1, 188, 2, false, {"StepPage(1)"}, true},
        KeyDownCase{"CtrlPadMinusEditView", 0, 109, 2, false, {"StepPage(1)", kAC.arg(0)}, true},
        KeyDownCase{"CtrlTabNotEditing", 1, 9, 2, false, {}, false},
        KeyDownCase{"CtrlSemicolon", 0, 186, 2, false, {"AppendNew", kAC.arg(0)}, true},
        KeyDownCase{"CtrlInsert", 1, 45, 2, false, {"AppendNew"}, true},
        KeyDownCase{"CtrlInsertAssigned", 1, 45, 2, true, {"SelectAll"}, true},
        KeyDownCase{"CtrlInsertAssignedEditView", 0, 45, 2, true, {kAC.arg(0)}, true},
        KeyDownCase{"CtrlPad0", 1, 96, 2, false, {"AppendNew"}, true},
        KeyDownCase{"CtrlEnter", 1, 13, 2, false, {"CopyFieldFromPreviousRecord(1)"}, true},
        KeyDownCase{"CtrlShiftEnter", 1, 13, 3, false, {"CopyFieldFromPreviousRecord(0)"}, true},
        KeyDownCase{"AltFullStop", 1, 190, 4, false, {"StepPage(2)"}, true},
        KeyDownCase{"AltComma", 0, 188, 4, false, {"StepPage(3)", kAC.arg(0)}, true},
        KeyDownCase{"AltEnter", 1, 13, 4, false, {"GridNextThenLastCell"}, true},
        KeyDownCase{"CtrlAltEnter", 0, 13, 6, false, {"PropagateEdit", kAC.arg(0)}, true},
        KeyDownCase{"CtrlAltF4", 1, 115, 6, false, {"CloseIndex"}, true},
        KeyDownCase{"CtrlAltLeftBracket", 1, 219, 6, false, {"SeekSameLocator(1)"}, true},
        KeyDownCase{"CtrlAltRightBracket", 1, 221, 6, false, {"SeekSameLocator(0)"}, true},
        KeyDownCase{"CtrlAltShiftLetter", 1, 'K', 7, false, {"IncrementalSeek(k,0)"}, true},
        KeyDownCase{"CtrlAltShiftEqualsNoSeek", 1, 187, 7, false, {}, true},
        KeyDownCase{"ShiftLetter", 1, 'A', 1, false, {}, false},
        KeyDownCase{"AltShiftMacroKey", 1, 'A', 5, false, {}, false}),
    [](const ::testing::TestParamInfo<KeyDownCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardHandlerTest, EscapeIsRecordedInDataEntryViewOnlyWhileAnIndexIsOpen) {
    targets.mode = 0;
    Down(27, 0);
    EXPECT_FALSE(handler.EscapePressed());
    targets.mode = 1;
    handler.SetIndexIsOpen(false);
    Down(27, 0);
    EXPECT_FALSE(handler.EscapePressed());
    handler.SetIndexIsOpen(true);
    EXPECT_NE(Down(27, 0), 0); // the grid still gets Escape
    EXPECT_TRUE(handler.EscapePressed());
    handler.ClearEscapePressed();
    EXPECT_FALSE(handler.EscapePressed());
}

TEST_F(KeyboardHandlerTest, BrowsePaneShownOnlyRecordsTheModifiers) {
    TarnIndex::Application::Browse().ShowBrowsePane = true;
    EXPECT_EQ(Down(190, 2), 190);
    EXPECT_TRUE(handler.CtrlIsDown());
    EXPECT_EQ(Press(u','), u',');
    int code = 17, shift = 0;
    handler.KeyUp(code, shift);
    EXPECT_TRUE(targets.calls.isEmpty());
    EXPECT_TRUE(handler.CtrlIsDown()); // key-up stops before storing its mask
}

TEST_F(KeyboardHandlerTest, LabelShowsFromTheFirstCtrlKeyUntilCtrlIsReleased) {
    Down(17, 2);
    Down('C', 2);
    int code = 'C', shift = 2;
    handler.KeyUp(code, shift);
    code = 17, shift = 0;
    handler.KeyUp(code, shift);
    EXPECT_EQ(targets.calls.filter(QStringLiteral("UpdateLabelStatus")),
              QStringList({"UpdateLabelStatus(1)", "UpdateLabelStatus(0)"}));
    EXPECT_EQ(handler.CtrlState(), 0);
}

struct KeyPressCase {
    const char* name;
    int mode;
    bool gridEditing;
    int field;
    const char* page;
    int marked;
    QChar ch;
    QStringList calls;
    int result; // the character after the handler
};

class KeyPressTableTest : public KeyboardHandlerTest,
                          public ::testing::WithParamInterface<KeyPressCase> {};

TEST_P(KeyPressTableTest, RunsTheCharacterCommandsAndAids) {
    const KeyPressCase& c = GetParam();
    targets.mode = c.mode;
    targets.gridEditing = c.gridEditing;
    targets.gridField = c.field;
    targets.page = QString::fromLatin1(c.page);
    targets.marked = c.marked;
    targets.paneLevel = 1;
    EXPECT_EQ(Press(c.ch), c.result);
    EXPECT_EQ(targets.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, KeyPressTableTest,
    ::testing::Values(
        // Data-entry view, editing the Page cell.
        KeyPressCase{"CommaInPage",
                     1,
                     true,
                     12,
                     "12",
                     0,
                     u',',
                     {"CommitGrid", "DuplicateIntoPageCell()"},
                     0},
        KeyPressCase{
            "CommaInCrossReference", 1, true, 12, "See cats", 0, u',', {"PaneKeyPress(,)"}, ','},
        KeyPressCase{"SemicolonAfterSeeAlso",
                     1,
                     true,
                     12,
                     "see also dogs",
                     0,
                     u';',
                     {"CommitGrid", "DuplicateIntoPageCell(see also )"},
                     0},
        KeyPressCase{"SemicolonAfterSee",
                     1,
                     true,
                     12,
                     "see dogs",
                     0,
                     u';',
                     {"CommitGrid", "DuplicateIntoPageCell(see )"},
                     0},
        KeyPressCase{"SemicolonInPage", 1, true, 12, "12", 0, u';', {"PaneKeyPress(;)"}, ';'},
        KeyPressCase{"CommaInHeading", 1, true, 3, "12", 0, u',', {"PaneKeyPress(,)"}, ','},
        KeyPressCase{"LetterInHeading",
                     1,
                     true,
                     3,
                     "12",
                     0,
                     u'c',
                     {"AutoCaps(3,c)", "PaneKeyPress(c)"},
                     'c'},
        KeyPressCase{"BackslashEditing", 1, true, 3, "12", 0, u'\\', {}, 0},
        KeyPressCase{"TabEditing", 1, true, 3, "12", 0, u'\t', {}, '\t'},
        KeyPressCase{"EnterEditing", 1, true, 3, "12", 0, u'\r', {}, '\r'},
        KeyPressCase{"EscapeEditing",
                     1,
                     true,
                     3,
                     "12",
                     0,
                     QChar(27),
                     {"AutoCaps(3,\x1b)", "PaneKeyPress(\x1b)"},
                     0},
        // Data-entry view, no cell open.
        KeyPressCase{"Minus", 1, false, 5, "12", 0, u'-', {"StepPage(1)"}, 0},
        KeyPressCase{"Plus", 1, false, 5, "12", 0, u'+', {"StepPage(0)"}, 0},
        KeyPressCase{"Comma", 1, false, 3, "12", 0, u',', {"DuplicateIntoPageCell()"}, 0},
        KeyPressCase{
            "CommaMarked", 1, false, 3, "12", 3, u',', {"DuplicateMarkedWithNewLocator"}, 0},
        KeyPressCase{"SemicolonSeeAlso",
                     1,
                     false,
                     12,
                     "see also x",
                     0,
                     u';',
                     {"DuplicateIntoPageCell(see also )"},
                     0},
        KeyPressCase{"SemicolonPlainPage", 1, false, 12, "12", 0, u';', {}, 0},
        KeyPressCase{"Letter", 1, false, 2, "12", 0, u'k', {"StartCellEdit(k)"}, 0},
        // Edit view while the pane edits a heading: aids, then the pane once.
        KeyPressCase{"EditViewLetter",
                     0,
                     false,
                     2,
                     "12",
                     0,
                     u'k',
                     {"AutoCaps(3,k)", "PaneKeyPress(k)"},
                     'k'},
        KeyPressCase{"EditViewBackslash", 0, false, 2, "12", 0, u'\\', {}, 0},
        KeyPressCase{"EditViewEnter", 0, false, 2, "12", 0, u'\r', {}, '\r'}),
    [](const ::testing::TestParamInfo<KeyPressCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(KeyboardHandlerTest, EditViewTypingOverThePaneSeeks) {
    targets.mode = 0;
    targets.paneEditing = false;
    targets.editInPlace = true;
    EXPECT_EQ(Press(u'S'), 0);
    EXPECT_EQ(Press(QChar(8)), 0);
    EXPECT_EQ(Press(QChar(13)), 0); // a control character passes, then Enter is swallowed
    EXPECT_EQ(targets.calls, QStringList({"IncrementalSeek(s,0)", "IncrementalSeek(\b,0)"}));
}

TEST_F(KeyboardHandlerTest, NothingIsTypedWhileTheIndexOpens) {
    handler.SetIgnoreAll(true);
    EXPECT_EQ(Press(u','), u',');
    EXPECT_TRUE(targets.calls.isEmpty());
}

TEST_F(KeyboardHandlerTest, KeyUpEndsTheSeekPlaysTheMacroAndCentresThePane) {
    targets.macroPending = true;
    targets.centering = true;
    int code = 17, shift = 4; // Ctrl let go, Alt still held
    handler.KeyUp(code, shift);
    EXPECT_EQ(targets.calls, QStringList({"EndSeek", "CenterPane", "PaneKeyUp(17,4)"}));
    targets.calls.clear();
    code = 18, shift = 0;
    handler.KeyUp(code, shift);
    EXPECT_EQ(targets.calls, QStringList({"PlayPendingMacro", "PaneKeyUp(18,0)"}));
    // Edit view: the pane, then completion at the pane's heading level.
    targets.calls.clear();
    targets.macroPending = false;
    targets.mode = 0;
    code = 'a', shift = 0;
    handler.KeyUp(code, shift);
    EXPECT_EQ(targets.calls, QStringList({"PaneKeyUp(97,0)", "AutoCompleteKeyUp(0)"}));
}

// Acronyms of an index file typed into a text box and at the end of a finished text.
class AcronymTest : public tests::AidFixture {
protected:
    void SetUp() override {
        AidFixture::SetUp();
        TarnIndex::Acronyms& acronyms = TarnIndex::App::AcronymsObj();
        ASSERT_TRUE(acronyms.Initialize(path));
        acronyms.AddNew(QStringLiteral("usa"), QStringLiteral("/i1United States/i0"));
        acronyms.AddNew(QStringLiteral("UK"), QStringLiteral("United Kingdom"));
    }
    void TearDown() override {
        TarnIndex::App::AcronymsObj().CloseDataSource();
        AidFixture::TearDown();
    }
    // Types Text, then the character, into a box with the caret at the end.
    int Type(TarnTextbox::TarnTextbox& box, const QString& text, QChar ch) {
        box.SetText(text);
        box.SetSelStart(int(text.size()));
        int key = ch.unicode();
        TarnIndex::Application::ExpandAcronymAtCursor(box, key);
        return key;
    }
};

TEST_F(AcronymTest, AnAcronymTypedBeforeASpaceHyphenOrFullStopExpands) {
    struct Case {
        const char* name;
        QString text;
        QChar ch;
        QString result; // the box's plain text afterwards
        bool expanded;
    };
    const Case cases[] = {
        {"Space", "born in usa", u' ', "born in United States ", true},
        {"FullStop", "usa", u'.', "United States", true},
        {"HyphenKeepsTheAcronym", "usa", u'-', "usa ", true},
        {"NotAfterASpace", "busa", u' ', "busa", false},
        {"CaretAfterSpace", "usa ", u' ', "usa ", false},
        // Only acronyms stored in lower case match what is typed.
        {"StoredInCapitals", "uk", u' ', "uk", false},
        {"TypedInCapitals", "USA", u' ', "United States ", true},
    };
    for (const Case& c : cases) {
        TarnTextbox::TarnTextbox box;
        const int key = Type(box, c.text, c.ch);
        EXPECT_EQ(box.Text(), c.result) << c.name;
        EXPECT_EQ(key == 0, c.expanded) << c.name;
    }
}

TEST_F(AcronymTest, TheExpansionKeepsItsItalicAndTheSpaceFollowsPlain) {
    TarnTextbox::TarnTextbox box;
    Type(box, QStringLiteral("usa"), u' ');
    EXPECT_EQ(box.Text(), QStringLiteral("United States "));
    EXPECT_EQ(box.TextTarn().trimmed(), QStringLiteral("/i1United States/i0"));
    box.SetSelStart(int(box.Text().size()));
    box.SetSelText(QStringLiteral("x"));
    EXPECT_EQ(box.TextTarn(), QStringLiteral("/i1United States/i0 x"));
}

TEST_F(AcronymTest, AFinishedTextExpandsItsLastWordWithItsCodes) {
    using TarnIndex::Application::ExpandTrailingAcronym;
    EXPECT_EQ(ExpandTrailingAcronym(QStringLiteral("  born in usa ")),
              QStringLiteral("born in /i1United States/i0"));
    EXPECT_EQ(ExpandTrailingAcronym(QStringLiteral("usa")), QStringLiteral("/i1United States/i0"));
    EXPECT_EQ(ExpandTrailingAcronym(QStringLiteral("usage")), QStringLiteral("usage"));
    EXPECT_EQ(ExpandTrailingAcronym(QString()), QString());
}

} // namespace
