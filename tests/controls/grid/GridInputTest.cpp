#include "tests/controls/grid/GridFixture.h"

#include "controls/grid/CellFormat.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QWheelEvent>

namespace {

using namespace tests;

class GridInput : public GridTest {
protected:
    // The centre of a data cell.
    QPoint Cell(int row, int col) {
        const ::Ledger::Field& field = F(grid->ColOrder(col));
        return {int(field.Left() + field.Width() / 2), grid->RowTop(row) + grid->RowHeight() / 2};
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(grid->picGrid(), button, Qt::NoModifier, at);
        QTest::mouseRelease(grid->picGrid(), button, Qt::NoModifier, at);
    }
    void Wheel(int delta) {
        QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->picGrid(), &event);
    }
    void PressStrip(int button, bool release = true) {
        const QPoint at(button * grid->HeadWidth() + 3, 5);
        QTest::mousePress(grid->picHorz(), Qt::LeftButton, Qt::NoModifier, at);
        if (release) QTest::mouseRelease(grid->picHorz(), Qt::LeftButton, Qt::NoModifier, at);
    }
    platform::RichTextBox& Editor() { return grid->EditBox()->CurrentRichTextBox(); }
};

// Smooth wheels and touchpads send parts of a step: they add up to whole steps of three rows.
TEST_F(GridInput, WheelDeltasAddUpToWholeSteps) {
    Init(30);
    const struct {
        int delta;
        ::Ledger::Bookmark top;
    } steps[] = {{-60, 1}, {-60, 4}, {-240, 10}, {90, 10}, {30, 7}, {-40, 7}, {160, 4}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.delta);
        Wheel(s.delta);
        EXPECT_EQ(grid->TopRowBookmark(), s.top);
    }
    grid->SetReactToScrollWheel(false);
    Wheel(-120);
    EXPECT_EQ(grid->TopRowBookmark(), 4);
}

TEST_F(GridInput, NavigationButtonsMoveAndRepeatWhileHeld) {
    Init(30);
    PressStrip(2);
    EXPECT_EQ(grid->RowBookmark(), 1) << "no buttons without ShowVCR";
    grid->SetShowVCR(true);
    PressStrip(2, false);
    EXPECT_EQ(grid->RowBookmark(), 2);
    grid->NavigationTick();
    grid->NavigationTick();
    EXPECT_EQ(grid->RowBookmark(), 4) << "the held button repeats";
    QTest::mouseRelease(grid->picHorz(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 5));
    grid->NavigationTick();
    EXPECT_EQ(grid->RowBookmark(), 4) << "the release stops the repeat";
    PressStrip(1, false);
    grid->NavigationTick();
    EXPECT_EQ(grid->RowBookmark(), 2);
    QTest::mouseRelease(grid->picHorz(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    PressStrip(3);
    EXPECT_EQ(grid->RowBookmark(), 30);
    grid->NavigationTick();
    EXPECT_EQ(grid->RowBookmark(), 30) << "first and last move once";
    PressStrip(0);
    EXPECT_EQ(grid->RowBookmark(), 1);
}

TEST_F(GridInput, APressOnADataCell) {
    Init(5, {{"Text", 10}, {"Skipped", 10}, {"Yes", 1}});
    host.SetValue(3, 3, false);
    grid->InitFromUserDB();
    grid->SetAllowEdit(true);
    F(2).SetSkip(true);
    ScriptedPrompts prompts;

    Press(Cell(2, 2));
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(grid->RowBookmark(), 1) << "a skipped column takes no press";

    Press(Cell(3, 3));
    EXPECT_EQ(grid->RowBookmark(), 3);
    EXPECT_EQ(grid->CellField(), 3);
    EXPECT_TRUE(::Ledger::TruthValue(F(3).Buffer().toString())) << "toggled at once";
    EXPECT_TRUE(grid->RowModified());

    Press(Cell(3, 1));
    EXPECT_FALSE(grid->Editing());
    Press(Cell(3, 1));
    EXPECT_TRUE(grid->Editing()) << "a press on the current cell opens the editor";
}

TEST_F(GridInput, RightPressesAskForTheContextMenu) {
    Init(5);
    host.ClearLog();
    Press(Cell(2, 3), Qt::RightButton);
    EXPECT_EQ(host.Count(QStringLiteral("ShowContextMenu(3,2)")), 1);
    EXPECT_EQ(grid->RowBookmark(), 2) << "the pressed cell becomes current";
    EXPECT_EQ(host.Count(QStringLiteral("MouseDown(2,0)")), 1);

    // On a record selector the row becomes current instead.
    host.ClearLog();
    Press(QPoint(5, Cell(4, 1).y()), Qt::RightButton);
    EXPECT_EQ(grid->RowBookmark(), 4);
    EXPECT_EQ(host.Count(QStringLiteral("SelectEntry")), 1);
    EXPECT_EQ(host.Count(QStringLiteral("ShowContextMenu")), 0);

    // In the editor: the current cell's column and row.
    grid->SetAllowEdit(true);
    QTest::keyClick(grid->picGrid(), Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    host.ClearLog();
    QTest::mousePress(Editor().viewport(), Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(Events(), (QStringList{"MouseDown(2,0)", "ShowContextMenu(3,4)"}));
}

TEST_F(GridInput, APressOnTheNewRecordRowAppendsAndMovesAlongIt) {
    Init(3);
    Press(Cell(4, 2));
    EXPECT_TRUE(grid->Appending());
    EXPECT_EQ(grid->GridRow(), 4);
    EXPECT_EQ(host.Count(QStringLiteral("BeforeAppend")), 1);
    Press(Cell(4, 3));
    EXPECT_EQ(grid->GridCol(), 3);
    EXPECT_EQ(host.Count(QStringLiteral("BeforeAppend")), 1) << "no second append";
}

TEST_F(GridInput, TheEditorsKeys) {
    Init(3, {{"Short", 10}, {"Styled", 10}});
    grid->SetAllowEdit(true);
    F(1).SetSize(5);
    F(2).SetAllowRTF(true);
    ScriptedPrompts prompts;
    QTest::keyClick(grid->picGrid(), Qt::Key_F2);
    Editor().SetText(QString());
    QTest::keyClicks(&Editor(), QStringLiteral("abcdef"));
    EXPECT_EQ(grid->EditBox()->Text(), QStringLiteral("abcde"));
    EXPECT_EQ(prompts.Beeps(), 1);

    // Shift+Tab closes the editor keeping the text, then moves back.
    QTest::keyClick(&Editor(), Qt::Key_Tab);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->GridCol(), 2);
    QTest::keyClick(grid->picGrid(), Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    Editor().SetSelStart(0);
    Editor().SetSelLength(2);
    QTest::keyClick(&Editor(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(grid->EditBox()->SelBold());
    // Colour keys act once, as the grid's: a second press gives the default colour back.
    grid->SetActOnColorKeys(true);
    const quint32 plain = grid->EditBox()->SelColor();
    QTest::keyClick(&Editor(), Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(grid->EditBox()->SelColor(), grid->EditBox()->GetColorGivenColorIndex(3));
    QTest::keyClick(&Editor(), Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(grid->EditBox()->SelColor(), plain);
    QTest::keyClick(&Editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->GridCol(), 1);
    EXPECT_TRUE(F(2).Buffer().toString().startsWith(QStringLiteral("/b1"))) << "kept, styled";
    EXPECT_EQ(F(1).Buffer().toString(), QStringLiteral("abcde"));
}

} // namespace

namespace {

using namespace tests;

class GridSizing : public GridInput {
protected:
    void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent event(QEvent::MouseMove, at, grid->picGrid()->mapToGlobal(at), Qt::NoButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(grid->picGrid(), &event);
    }
};

TEST_F(GridSizing, DraggingAColumnEdgeSetsItsWidthNeverBelowTheLeast) {
    Init(5);
    const ::Ledger::Field& first = F(1);
    const QPoint edge(int(first.Right()), grid->HeadHeight() / 2);
    Move(edge);
    EXPECT_EQ(grid->picGrid()->cursor().shape(), Qt::ArrowCursor) << "sizing is off";
    grid->SetAllowColSizing(true);
    Move(QPoint(edge.x(), Cell(1, 1).y()));
    EXPECT_EQ(grid->picGrid()->cursor().shape(), Qt::ArrowCursor) << "below the heading row";
    Move(edge);
    EXPECT_EQ(grid->picGrid()->cursor().shape(), Qt::SizeHorCursor);

    host.ClearLog();
    const QPoint narrow(int(first.Left()) + 2, edge.y());
    QTest::mousePress(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, edge);
    EXPECT_EQ(grid->DragType(), ::Ledger::eDragColSizing);
    Move(narrow, Qt::LeftButton);
    QTest::mouseRelease(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, narrow);
    EXPECT_EQ(F(1).Width(), 6);
    EXPECT_EQ(grid->DragType(), ::Ledger::eDragNone);
    EXPECT_EQ(host.Count(QStringLiteral("AfterColumnResize")), 1);

    const QPoint wide(int(F(1).Left()) + 80, edge.y());
    Move(QPoint(int(F(1).Right()), edge.y()));
    QTest::mousePress(grid->picGrid(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(F(1).Right()), edge.y()));
    QTest::mouseRelease(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, wide);
    EXPECT_EQ(F(1).Width(), 80);
}

TEST_F(GridSizing, DraggingARowEdgeSetsWholeLines) {
    Init(5);
    grid->SetAllowRowSizing(true);
    const int line = grid->RowHeight();
    const QPoint edge(4, grid->HeadHeight() + line);
    Move(QPoint(Cell(1, 1).x(), edge.y()));
    EXPECT_EQ(grid->picGrid()->cursor().shape(), Qt::ArrowCursor) << "outside the selectors";
    Move(edge);
    EXPECT_EQ(grid->picGrid()->cursor().shape(), Qt::SizeVerCursor);
    QTest::mousePress(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, edge);
    EXPECT_EQ(grid->DragType(), ::Ledger::eDragRowSizing);
    const QPoint twoLines(4, grid->HeadHeight() + 2 * line + 2);
    QTest::mouseRelease(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, twoLines);
    EXPECT_EQ(grid->RowHeight(), 2 * line);
    EXPECT_EQ(host.Count(QStringLiteral("AfterRowResize")), 1);
}

TEST_F(GridSizing, APressOnAHeadingMarksTheColumnWhereAllowed) {
    Init(5);
    const QPoint head(Cell(1, 2).x(), grid->HeadHeight() / 2);
    QTest::mousePress(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, head);
    EXPECT_EQ(grid->GetSelectedRecords().SelType(), ::Ledger::srMarkColumn);
    EXPECT_FALSE(F(2).Selected()) << "AllowColSelect is off";
    QTest::mouseRelease(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, head);
    grid->SetAllowColSelect(true);
    QTest::mousePress(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, head);
    EXPECT_TRUE(F(2).Selected());
}

} // namespace

namespace {

using namespace tests;

TEST_F(GridInput, ABusyGridTakesNoKeysOrPresses) {
    Init(5);
    grid->SetGridIsBusy(true);
    host.ClearLog();
    Key(Qt::Key_Down);
    Press(Cell(3, 2));
    EXPECT_EQ(grid->RowBookmark(), 1);
    EXPECT_TRUE(Events().isEmpty()) << "the host hears nothing either";
    grid->SetGridIsBusy(false);
    grid->SetIgnoreMouse(true);
    Press(Cell(3, 2));
    EXPECT_EQ(grid->RowBookmark(), 1) << "presses are ignored";
    grid->SetIgnoreMouse(false);
    Press(Cell(3, 2));
    EXPECT_EQ(grid->RowBookmark(), 3);
}

TEST_F(GridInput, AGridNeverSetUpStopsItsCommandTimer) {
    TestLedger fresh;
    auto* timer = fresh.findChild<QTimer*>(QStringLiteral("timCommand"));
    ASSERT_NE(timer, nullptr);
    timer->start();
    fresh.ExecutePendingCommand();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(GridInput, EscGivesTheCellItsStoredValueBack) {
    Init(3);
    grid->SetAllowEdit(true);
    Key(Qt::Key_F2);
    QTest::keyClicks(&Editor(), QStringLiteral("xyz"));
    QTest::keyClick(&Editor(), Qt::Key_Escape);
    EXPECT_TRUE(grid->Editing()) << "the editor stays open with the stored text";
    EXPECT_EQ(grid->EditBox()->Text(), QStringLiteral("r1f1"));
    EXPECT_EQ(grid->EditBox()->SelStart(), 4);
    QTest::keyClick(&Editor(), Qt::Key_Return);
    EXPECT_EQ(F(1).Buffer().toString(), QStringLiteral("r1f1"));
}

} // namespace

namespace {

using namespace tests;

class GridMarking : public GridSizing {
protected:
    QPoint Selector(int row) { return {4, Cell(row, 1).y()}; }
    QList<::Ledger::Bookmark> Marked() { return grid->GetSelectedRecords().SelectedRecs(); }
};

TEST_F(GridMarking, DraggingDownTheSelectorsMarksRows) {
    Init(30);
    grid->SetAllowRowSelect(true);
    grid->SetAllowMultiSelect(true);
    QTest::mousePress(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, Selector(2));
    EXPECT_EQ(grid->RowBookmark(), 2);
    EXPECT_EQ(grid->DragType(), ::Ledger::eDragRowMarking);
    EXPECT_EQ(Marked(), (QList<::Ledger::Bookmark>{2}));
    Move(Selector(5), Qt::LeftButton);
    EXPECT_EQ(Marked(), (QList<::Ledger::Bookmark>{2, 3, 4, 5}));
    EXPECT_EQ(grid->RowBookmark(), 5);
    Move(Selector(1), Qt::LeftButton);
    EXPECT_EQ(Marked(), (QList<::Ledger::Bookmark>{2, 1})) << "back past the anchor";

    // Below the rows the navigation timer scrolls towards later records and marks on.
    Move(QPoint(4, grid->RowTop(10) + 2), Qt::LeftButton);
    auto* timer = grid->findChild<QTimer*>(QStringLiteral("timNavigate"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    grid->NavigationTick();
    EXPECT_EQ(grid->TopRowBookmark(), 2);
    EXPECT_EQ(Marked().last(), 11);
    EXPECT_EQ(Marked().size(), 10);
    EXPECT_EQ(grid->RowBookmark(), 11);

    // Back into the rows: the scrolling stops, the anchor has moved up one row.
    Move(Selector(3), Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(Marked(), (QList<::Ledger::Bookmark>{2, 3, 4}));
    QTest::mouseRelease(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, Selector(3));
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(grid->DragType(), ::Ledger::eDragNone);

    // A press on a cell keeps the marks until the release, which selects the cell plainly.
    QTest::mousePress(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, Cell(6, 2));
    EXPECT_EQ(Marked().size(), 3);
    EXPECT_EQ(grid->RowBookmark(), 4);
    QTest::mouseRelease(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, Cell(6, 2));
    EXPECT_TRUE(Marked().isEmpty());
    EXPECT_EQ(grid->GetSelectedRecords().SelType(), ::Ledger::srMarkNone);
    EXPECT_EQ(grid->RowBookmark(), 7);
    EXPECT_EQ(grid->GridCol(), 2);
}

// Ctrl+press adds a record to the marking or takes it out, Shift+press marks from the current
// record to the pressed one; a pending edit is committed first, and a refused commit keeps
// everything as it was.
TEST_F(GridMarking, CtrlAndShiftPressesOnTheSelectors) {
    Init(30);
    grid->SetAllowRowSelect(true);
    grid->SetAllowMultiSelect(true);
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(grid->picGrid(), Qt::LeftButton, modifiers, Selector(row));
    };
    click(2, Qt::NoModifier);
    click(5, Qt::ControlModifier);
    EXPECT_EQ(Marked(), (QList<::Ledger::Bookmark>{2, 5}));
    EXPECT_EQ(grid->RowBookmark(), 5);
    click(2, Qt::ControlModifier);
    EXPECT_EQ(Marked(), (QList<::Ledger::Bookmark>{5}));
    EXPECT_EQ(grid->RowBookmark(), 2);

    click(4, Qt::ShiftModifier);
    EXPECT_EQ(Marked(), (QList<::Ledger::Bookmark>{2, 3, 4}));
    EXPECT_EQ(grid->RowBookmark(), 4);
    click(1, Qt::ShiftModifier);
    EXPECT_EQ(Marked(), (QList<::Ledger::Bookmark>{4, 3, 2, 1}));
    EXPECT_EQ(grid->GetSelectedRecords().SelDirection(), ::Ledger::srBackward);
    EXPECT_EQ(grid->RowBookmark(), 1);

    // A pending edit of the current record is saved before the Ctrl+press moves on.
    grid->SetColValue(2, QStringLiteral("edited"));
    host.cancel = QStringList{"BeforeRowChange"};
    click(6, Qt::ControlModifier);
    EXPECT_EQ(grid->RowBookmark(), 1) << "a refused commit keeps the row";
    EXPECT_EQ(Marked().size(), 4);
    host.cancel.clear();
    host.ClearLog();
    click(6, Qt::ControlModifier);
    EXPECT_EQ(host.log.filter(u"DBSaveField"), (QStringList{"DBSaveField(2)=edited"}));
    EXPECT_EQ(host.values.value(1).value(1).toString(), QStringLiteral("edited"));
    EXPECT_EQ(grid->RowBookmark(), 6);
    EXPECT_EQ(Marked(), (QList<::Ledger::Bookmark>{4, 3, 2, 1, 6}));
}

// A press on the corner above the selectors marks every record.
TEST_F(GridMarking, TheCornerMarksEveryRecord) {
    Init(12);
    QTest::mouseClick(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_TRUE(Marked().isEmpty()) << "row marking is off";
    grid->SetAllowRowSelect(true);
    grid->SetAllowMultiSelect(true);
    QTest::mouseClick(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(Marked().size(), 12);
    EXPECT_EQ(Marked().last(), 12);
    EXPECT_EQ(grid->GetSelectedRecords().SelType(), ::Ledger::srMarkKeyboard);
}

} // namespace

namespace {

using namespace tests;
using Marks = QList<::Ledger::Bookmark>;

class GridKeyboardMarking : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Init(30);
        grid->SetAllowRowSelect(true);
        grid->SetAllowMultiSelect(true);
    }
    // Plain Down presses to the record, from the first.
    void GoTo(int record) {
        for (int i = 1; i < record; ++i)
            Key(Qt::Key_Down);
    }
    void Keys(std::initializer_list<Qt::Key> keys,
              Qt::KeyboardModifiers modifiers = Qt::ShiftModifier) {
        for (Qt::Key key : keys)
            Key(key, modifiers);
    }
    Marks Marked() const { return grid->GetSelectedRecords().SelectedRecs(); }
    ::Ledger::srDirection Direction() const { return grid->GetSelectedRecords().SelDirection(); }
};

// Shift with the row keys grows the marking from its anchor, shrinks it on the way back and
// turns it round past the anchor; the set always runs from the anchor to the current record.
TEST_F(GridKeyboardMarking, ShiftMovesGrowShrinkAndTurnTheMarking) {
    using ::Ledger::srBackward;
    using ::Ledger::srForward;
    const Qt::Key Down = Qt::Key_Down, Up = Qt::Key_Up, PageUp = Qt::Key_PageUp;
    struct Case {
        const char* name;
        int start;
        std::vector<Qt::Key> keys;
        Marks marked;
        ::Ledger::srDirection direction;
    };
    const Case cases[] = {
        {"down three, up one", 5, {Down, Down, Down, Up}, {5, 6, 7}, srForward},
        {"down two, up three", 5, {Down, Down, Up, Up, Up}, {5, 4}, srBackward},
        {"up two, down one", 5, {Up, Up, Down}, {5, 4}, srBackward},
        // From view row 6 Page Up goes five rows up, three records past the anchor.
        {"down two, page up past the anchor", 4, {Down, Down, PageUp}, {4, 3, 2, 1}, srBackward},
        {"up at the first record", 1, {Up, Down}, {1, 2}, srForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->UnSelectAll(true);
        Key(Qt::Key_Home, Qt::ControlModifier);
        GoTo(c.start);
        for (Qt::Key key : c.keys)
            Key(key, Qt::ShiftModifier);
        EXPECT_EQ(Marked(), c.marked);
        EXPECT_EQ(Direction(), c.direction);
        EXPECT_EQ(grid->RowBookmark(), c.marked.last());
        EXPECT_EQ(grid->GetSelectedRecords().SelType(), ::Ledger::srMarkKeyboard);
    }
}

TEST_F(GridKeyboardMarking, ShiftWithCtrlMarksToTheFirstOrLastRecord) {
    GoTo(27);
    Key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Marked(), (Marks{27, 28, 29, 30}));
    EXPECT_EQ(grid->RowBookmark(), 30);
    Key(Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Marked().size(), 27);
    EXPECT_EQ(Marked().first(), 27);
    EXPECT_EQ(Marked().last(), 1);
    EXPECT_EQ(Direction(), ::Ledger::srBackward);
    EXPECT_EQ(grid->RowBookmark(), 1);
}

// The host hears of a marking as it starts and may refuse it; without multiple marks one Shift
// move still marks the record it leaves, and no more.
TEST_F(GridKeyboardMarking, TheHostAndTheOptionsLimitTheMarking) {
    GoTo(3);
    host.cancel = QStringList{"BeforeSelectRow"};
    host.ClearLog();
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(host.log.filter(u"SelectRow"), (QStringList{"BeforeSelectRow(3)"}));
    EXPECT_TRUE(Marked().isEmpty());
    EXPECT_EQ(grid->RowBookmark(), 4) << "the move itself goes on";

    host.cancel.clear();
    grid->SetAllowMultiSelect(false);
    host.ClearLog();
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(host.log.filter(u"SelectRow"), (QStringList{"BeforeSelectRow(4)", "AfterSelectRow"}));
    EXPECT_EQ(Marked(), (Marks{4}));
    EXPECT_EQ(grid->RowBookmark(), 5);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Marked(), (Marks{4}));
    EXPECT_EQ(grid->RowBookmark(), 5) << "a second Shift move is refused";

    grid->SetAllowRowSelect(false);
    grid->UnSelectAll(true);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_TRUE(Marked().isEmpty());
    EXPECT_EQ(grid->RowBookmark(), 5);
}

// A move without Shift ends a keyboard marking, even a Tab within the row; a mouse marking
// survives the Tab.
TEST_F(GridKeyboardMarking, ATabEndsAKeyboardMarkingButNotAMouseMarking) {
    GoTo(2);
    Keys({Qt::Key_Down, Qt::Key_Down});
    ASSERT_EQ(Marked().size(), 3);
    Key(Qt::Key_Tab);
    EXPECT_TRUE(Marked().isEmpty());
    EXPECT_EQ(grid->GetSelectedRecords().SelType(), ::Ledger::srMarkNone);

    const QPoint selector(4, grid->RowTop(2) + grid->RowHeight() / 2);
    QTest::mouseClick(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, selector);
    ASSERT_EQ(Marked(), (Marks{2}));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Marked(), (Marks{2}));
    EXPECT_EQ(grid->GetSelectedRecords().SelType(), ::Ledger::srMarkMouse);
    Key(Qt::Key_Down);
    EXPECT_TRUE(Marked().isEmpty()) << "a row move ends it";
}

TEST_F(GridKeyboardMarking, TheHostsViewOfTheSet) {
    Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    ASSERT_EQ(grid->SelectedRecs_Count(), 5);
    EXPECT_FALSE(grid->SelectedRecs_Bookmark(0).isValid());
    EXPECT_FALSE(grid->SelectedRecs_Bookmark(6).isValid());
    EXPECT_EQ(grid->SelectedRecs_Bookmark(5).toLongLong(), 5);
    grid->SelectedRecs_SetUpperBound(3);
    EXPECT_EQ(Marked(), (Marks{1, 2, 3}));
    grid->SelectedRecs_SetUpperBound(1);
    grid->SelectedRecs_SetUpperBound(3);
    EXPECT_EQ(Marked(), (Marks{1, 0, 0}));
    grid->SelectedRecs_SetUpperBound(-2);
    EXPECT_EQ(grid->SelectedRecs_Count(), 0);
    grid->SelectedRecs_Add(7);
    grid->SelectedRecs_Add(7);
    EXPECT_EQ(Marked(), (Marks{7, 7}));
    EXPECT_EQ(grid->SelectedRecs_SelectType(), ::Ledger::srMarkKeyboard) << "Add keeps the type";
    grid->SelectedRecs_Clear();
    EXPECT_EQ(grid->SelectedRecs_SelectType(), ::Ledger::srMarkKeyboard) << "so does Clear";
    grid->SetSelectedOffset(4);
    grid->ResetMarkedRecs();
    EXPECT_EQ(grid->SelectedRecs_SelectType(), ::Ledger::srMarkNone);
    EXPECT_EQ(grid->SelectedOffset(), 0);
}

// Without Force nothing is unmarked while Shift is recorded as down; Force always unmarks.
TEST_F(GridKeyboardMarking, UnSelectAllWithAndWithoutForce) {
    Key(Qt::Key_Down, Qt::ShiftModifier);
    // Shift is down at the last key: it is not released yet.
    int key = platform::vbKeyDown, shift = platform::vbShiftMask;
    grid->KeyDown(key, shift);
    ASSERT_EQ(Marked().size(), 3);
    grid->UnSelectAll(false);
    EXPECT_EQ(Marked().size(), 3);
    grid->UnSelectAll(true);
    EXPECT_TRUE(Marked().isEmpty());
    EXPECT_EQ(grid->GetSelectedRecords().SelType(), ::Ledger::srMarkNone);
}

} // namespace

namespace {

using namespace tests;

// Drags on the drawing surface. The test's drag loop hands the dragged data to `during`, which
// drags over and drops on the surface as the platform would.
class GridDragDrop : public GridMarking {
protected:
    // Drags `data` to `at`; the effect the grid gives there, dropping it when `drop`.
    Qt::DropAction DragTo(QPoint at, const QMimeData& data, bool drop,
                          Qt::KeyboardModifiers keys = Qt::NoModifier) {
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, keys);
        QApplication::sendEvent(grid->picGrid(), &enter);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, keys);
        QApplication::sendEvent(grid->picGrid(), &move);
        if (!move.isAccepted()) return Qt::IgnoreAction;
        if (!drop) return move.dropAction();
        QDropEvent dropped(at, offered, &data, Qt::NoButton, keys);
        dropped.ignore();
        QApplication::sendEvent(grid->picGrid(), &dropped);
        return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
    }
    // Presses on a cell and moves by (dx, dy) with the button held; whether a drag ran.
    bool PressAndMove(QPoint from, int dx, int dy,
                      const std::function<void(const QMimeData&)>& during = {}) {
        bool dragged = false;
        grid->onDrag = [&](const QMimeData& data) {
            dragged = true;
            if (during) during(data);
        };
        QTest::mousePress(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, from);
        Move(from + QPoint(dx, dy), Qt::LeftButton);
        if (!dragged) QTest::mouseRelease(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, from);
        grid->onDrag = nullptr;
        return dragged;
    }
    QPoint Heading(int col) { return {Cell(1, col).x(), grid->HeadHeight() / 2}; }
};

TEST_F(GridDragDrop, ACellDragStartsOnlyWhenAllowedAndFarEnough) {
    Init(5);
    EXPECT_FALSE(PressAndMove(Cell(2, 1), 10, 0)) << "AllowDragCell is off";
    grid->SetAllowDragCell(true);
    EXPECT_FALSE(PressAndMove(Cell(2, 1), 3, -3)) << "3 pixels are not enough";
    EXPECT_FALSE(PressAndMove(Selector(2), 40, 0)) << "the press was on no data cell";
    EXPECT_TRUE(PressAndMove(Cell(2, 1), 0, 4));
    EXPECT_EQ(grid->DragType(), ::Ledger::eDragNone) << "the drag ended with its drop";
}

// Every left press notes the view row under it (0 over the headings); the drag mode says that a
// drag started here is running only while it runs.
TEST_F(GridDragDrop, DragModeAndStartRowFollowThePressesAndTheDrag) {
    Init(5);
    grid->SetAllowDragCell(true);
    EXPECT_EQ(grid->DragMode(), ::Ledger::eDragNot);
    EXPECT_EQ(grid->DragStartRow(), 0);
    const struct {
        QPoint at;
        Qt::MouseButton button;
        int startRow;
    } presses[] = {
        {Cell(3, 2), Qt::LeftButton, 3},  {Selector(4), Qt::LeftButton, 4},
        {Cell(2, 1), Qt::RightButton, 4}, // the right button leaves it
        {Heading(2), Qt::LeftButton, 0},  {Cell(1, 1), Qt::LeftButton, 1},
    };
    for (const auto& p : presses) {
        QTest::mousePress(grid->picGrid(), p.button, Qt::NoModifier, p.at);
        EXPECT_EQ(grid->DragStartRow(), p.startRow) << p.at.x() << "," << p.at.y();
        EXPECT_EQ(grid->DragMode(), ::Ledger::eDragNot);
        QTest::mouseRelease(grid->picGrid(), p.button, Qt::NoModifier, p.at);
        grid->UnSelectAll(true);
    }
    ASSERT_TRUE(PressAndMove(Cell(2, 1), 0, 6, [&](const QMimeData&) {
        EXPECT_EQ(grid->DragMode(), ::Ledger::eDragMove);
        EXPECT_EQ(grid->DragStartRow(), 2);
    }));
    EXPECT_EQ(grid->DragMode(), ::Ledger::eDragNot);

    // A marking that the host ends (its drag type set back) marks nothing more as the mouse
    // moves on with the button held.
    grid->SetAllowRowSelect(true);
    grid->SetAllowMultiSelect(true);
    QTest::mousePress(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, Selector(2));
    ASSERT_EQ(grid->DragType(), ::Ledger::eDragRowMarking);
    grid->SetDragType(::Ledger::eDragNone);
    Move(Selector(4), Qt::LeftButton);
    EXPECT_EQ(Marked(), (QList<::Ledger::Bookmark>{2}));
    QTest::mouseRelease(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, Selector(4));
}

// Within its row a cell moves, to another row it is copied; Shift forces a move, Ctrl a copy.
// The host carries the drop out, given where the cell came from and where it fell.
TEST_F(GridDragDrop, ADraggedCellGoesToTheHost) {
    Init(5);
    grid->SetAllowDragCell(true);
    struct Over {
        QPoint at;
        Qt::KeyboardModifiers keys;
        Qt::DropAction effect;
    };
    std::vector<Qt::DropAction> effects;
    const std::vector<Over> overs = {
        {Cell(2, 3), Qt::NoModifier, Qt::MoveAction},
        {Cell(4, 2), Qt::NoModifier, Qt::CopyAction},
        {Cell(4, 2), Qt::ShiftModifier, Qt::MoveAction},
        {Cell(2, 2), Qt::ControlModifier, Qt::CopyAction},
        {Heading(2), Qt::NoModifier, Qt::IgnoreAction},
        {Selector(3), Qt::NoModifier, Qt::IgnoreAction},
    };
    host.ClearLog();
    ASSERT_TRUE(PressAndMove(Cell(2, 1), 0, 6, [&](const QMimeData& data) {
        EXPECT_EQ(grid->DragType(), ::Ledger::eDragCell);
        for (const Over& o : overs)
            effects.push_back(DragTo(o.at, data, false, o.keys));
        EXPECT_EQ(DragTo(Cell(4, 2), data, true), Qt::CopyAction);
    }));
    for (size_t i = 0; i < overs.size(); ++i)
        EXPECT_EQ(effects[i], overs[i].effect) << "over " << i;
    EXPECT_EQ(host.log.filter(u"HandleGridDragDrop"),
              (QStringList{"HandleGridDragDrop(2,1,r2f1,4,2,0)"}));

    // Onto the new-record row below the last record.
    host.ClearLog();
    ASSERT_TRUE(PressAndMove(Cell(3, 2), 0, 6, [&](const QMimeData& data) {
        EXPECT_EQ(DragTo(Cell(6, 1), data, true, Qt::ShiftModifier), Qt::MoveAction);
    }));
    EXPECT_EQ(host.log.filter(u"HandleGridDragDrop"),
              (QStringList{"HandleGridDragDrop(3,2,r3f2,-1,1,1)"}));
}

// Marked records leave with the host's data and are refused over their own grid; the press
// that started the drag selects no cell.
TEST_F(GridDragDrop, MarkedRecordsDragOutWithTheHostsData) {
    Init(5);
    grid->SetAllowRowSelect(true);
    grid->SetAllowMultiSelect(true);
    QTest::mouseClick(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, Selector(2));
    QTest::mouseClick(grid->picGrid(), Qt::LeftButton, Qt::ShiftModifier, Selector(3));
    host.ClearLog();
    ASSERT_TRUE(PressAndMove(Cell(4, 2), 8, 0, [&](const QMimeData& data) {
        EXPECT_EQ(data.text(), QStringLiteral("dragged records"));
        EXPECT_EQ(grid->DragType(), ::Ledger::eDragRows);
        EXPECT_EQ(DragTo(Cell(5, 2), data, false), Qt::IgnoreAction);
        EXPECT_EQ(DragTo(Cell(5, 2), data, true), Qt::IgnoreAction);
    }));
    EXPECT_EQ(host.Count("OLEStartDrag"), 1);
    EXPECT_EQ(host.Count("HandleGridDragDrop"), 0);
    QTest::mouseRelease(grid->picGrid(), Qt::LeftButton, Qt::NoModifier, Cell(4, 2));
    EXPECT_EQ(grid->GetSelectedRecords().SelectedRecs(), (QList<::Ledger::Bookmark>{2, 3}));
}

// Text from another program goes into the cell under it, taken from the dropped data: the
// user's clipboard keeps what it held.
TEST_F(GridDragDrop, TextFromOutsideIsPastedWithoutTouchingTheClipboard) {
    Init(5);
    grid->SetAllowEdit(true);
    F(2).SetAllowRTF(true);
    QApplication::clipboard()->setText(QStringLiteral("the user's"));
    QMimeData plain;
    plain.setText(QStringLiteral("dropped\ttext"));
    EXPECT_EQ(DragTo(Cell(3, 1), plain, false), Qt::CopyAction);
    EXPECT_EQ(DragTo(Cell(3, 1), plain, true), Qt::CopyAction);
    EXPECT_EQ(grid->RowBookmark(), 3);
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("dropped text"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's"));

    QMimeData styled;
    styled.setData(QStringLiteral("text/rtf"), "{\\rtf1\\ansi {\\i slanted}}");
    EXPECT_EQ(DragTo(Cell(4, 2), styled, true), Qt::CopyAction);
    EXPECT_EQ(grid->RowBookmark(), 4);
    EXPECT_EQ(grid->CellValue().toString(), QStringLiteral("/i1slanted/i0"));

    QMimeData nothing;
    nothing.setData(QStringLiteral("image/png"), "x");
    EXPECT_EQ(DragTo(Cell(2, 2), nothing, true), Qt::IgnoreAction);
    EXPECT_EQ(DragTo(Heading(2), plain, true), Qt::IgnoreAction);
    EXPECT_EQ(grid->RowBookmark(), 4);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's"));
}

} // namespace
