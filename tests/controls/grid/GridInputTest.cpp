#include "tests/controls/grid/GridFixture.h"

#include "controls/grid/CellFormat.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/richtext/RichTextBox.h"

#include <QApplication>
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
