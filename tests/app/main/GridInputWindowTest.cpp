// The grid's input answers, the wheel and the label panel through the real main window over an
// index file, as an indexer uses them.
#include "app/commands/CommandServices.h"
#include "app/controls/GaugeControl.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "controls/grid/LedgerHost.h"
#include "platform/system/SystemColors.h"
#include "platform/system/VirtualKeys.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/controls/grid/GridTyping.h"

#include <QScreen>
#include <QWheelEvent>

namespace {

class GridInputWindow : public MainWindowFixture {
protected:
    void TearDown() override {
        TarnIndex::Services().ShowLabelManager = {};
        MainWindowFixture::TearDown();
    }
    // Turns the wheel over the grid's surface by `rotation`.
    void Wheel(int rotation) {
        QWidget* surface = window->Grid()->picGrid();
        const QPointF local = QRectF(surface->rect()).center();
        QWheelEvent event(local, surface->mapToGlobal(local), QPoint(), QPoint(0, rotation),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &event);
    }
};

// A row typed into the grid's new row becomes a record through the step "Append New Record";
// the row's edits are undone first, and undoing the append then takes the record away.
TEST_F(GridInputWindow, ARowTypedIntoTheNewRowIsUndoneDownToItsAppend) {
    Start({path});
    TypeCats12();
    QTest::keyClick(&window->Grid()->EditBox()->CurrentRichTextBox(), Qt::Key_Down);
    EXPECT_EQ(StoredRecords(), "1|Cats/|12\n");
    TarnIndex::Undo& undo = TarnIndex::App::UndoObject();
    const QString append = QStringLiteral("Undo Append New Record");
    for (int edits = 0; edits < 3 && undo.NextUndoActionDescription() != append; ++edits)
        undo.Undo_();
    ASSERT_EQ(undo.NextUndoActionDescription(), append);
    undo.Undo_();
    EXPECT_EQ(StoredRecords(), "");
}

// Ctrl+Alt+Down in the grid moves the formatted-index pane to the next entry; the grid stays on
// its row.
TEST_F(GridInputWindow, CtrlAltDownInTheGridMovesThePaneOnly) {
    AddRecords({{"Apes", "1"}, {"Birds", "2"}, {"Cats", "3"}});
    Start({path});
    Ledger::Ledger* grid = window->Grid();
    grid->SetRowBookmark(1);
    window->Preview()->UpdateNow(1, 0);
    QTest::keyClick(grid->picGrid(), Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window->Preview()->CurBookmark(), 2);
    EXPECT_EQ(grid->RowBookmark(), 1);
}

// One wheel notch over the grid scrolls it by three rows; two notches at once scroll nothing.
TEST_F(GridInputWindow, TheWheelScrollsTheGridByThreeRowsANotch) {
    std::vector<std::string> headings;
    for (int i = 0; i < 40; ++i)
        headings.push_back("Heading " + std::to_string(10 + i));
    std::vector<std::pair<const char*, const char*>> records;
    for (const std::string& heading : headings)
        records.emplace_back(heading.c_str(), "1");
    AddRecords(records);
    Start({path});
    Ledger::Ledger* grid = window->Grid();
    const Ledger::Bookmark top = grid->TopRowBookmark();
    Wheel(-240);
    EXPECT_EQ(grid->TopRowBookmark(), top);
    Wheel(-120);
    EXPECT_EQ(grid->TopRowBookmark(), top + 3);
    Wheel(120);
    EXPECT_EQ(grid->TopRowBookmark(), top);
}

TEST_F(GridInputWindow, TheLabelPanelOpensTheLabelManager) {
    Start({path});
    int shown = 0;
    TarnIndex::Services().ShowLabelManager = [&shown] { ++shown; };
    emit window->LabelStatus()->Click();
    EXPECT_EQ(shown, 1);
}

// The grid taking the focus while the browse pane is open hands it on to the browse pane;
// otherwise the grid keeps it.
TEST_F(GridInputWindow, FocusOnTheGridGoesOnToTheBrowsePaneWhileItIsOpen) {
    AddRecords({{"Apes", "1"}});
    Start({path});
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* surface = window->Grid()->picGrid();
    const auto focusIn = [](QWidget* container) {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == container || container->isAncestorOf(focus));
    };
    surface->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(focusIn(window->Grid()));
    window->Preview()->setFocus();
    TarnIndex::Application::Browse().ShowBrowsePane = true;
    window->pnlGridPreviewContainer_Resize();
    ASSERT_TRUE(window->BrowsePane()->isVisible());
    surface->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(focusIn(window->BrowsePane()));
}

// A Ctrl+click in a Page cell holding a cross-reference shows its target in the browse pane; a
// press on the grid closes the pane again.
TEST_F(GridInputWindow, CtrlClickFollowsACrossReferenceAndAPressClosesTheBrowsePane) {
    AddRecords({{"Apes", "see Birds"}, {"Birds", "2"}});
    Start({path});
    Ledger::Ledger* grid = window->Grid();
    grid->SetRowBookmark(1);
    ASSERT_TRUE(grid->MoveMarqueeToField(12));
    int button = 1, shift = platform::vbCtrlMask;
    float x = 1, y = 1;
    grid->Host()->MouseUp(button, shift, x, y);
    EXPECT_TRUE(TarnIndex::Application::Browse().ShowCrossReferenceTarget);
    EXPECT_TRUE(window->BrowsePane()->isVisible());
    shift = 0;
    grid->Host()->MouseDown(button, shift, x, y);
    EXPECT_FALSE(TarnIndex::Application::Browse().ShowCrossReferenceTarget);
    EXPECT_FALSE(window->BrowsePane()->isVisible());
}

// The grid of the real window worked with the keys as an X11 keyboard sends them: each key
// event carries the text the keyboard types with it.
class GridKeysWindow : public MainWindowFixture {
protected:
    void TearDown() override {
        MainWindowFixture::TearDown();
        // The next window opens its index in the order the records were entered.
        TarnIndex::TheViewsAndGrouping().InitCurrentViewMode(TarnIndex::vmAsEntered);
    }
    // Starts the window on the index of the birds in sorted view, with Main, Sub1 and Page shown
    // and the grid focused: Robins, Sparrows, Starlings, Swallows and Wrens on view rows 1 to 5
    // (records 3, 2, 5, 4 and 1).
    void StartOnBirds() {
        AddRecords({{"Wrens|winter", "12"},
                    {"Sparrows|house", "45"},
                    {"Robins|garden", "7"},
                    {"Swallows|cliff", "100"},
                    {"Starlings|roof", "30"}});
        Start({path});
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->Toolbars()->Click(window->Toolbars()->ToolByName(QStringLiteral("miSorted")));
        QApplication::processEvents();
        grid().SetColumnOrder(
            QStringLiteral("2;3;12;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1"));
        grid().SetVisibleColumns(QStringLiteral("0;-1;-1;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0"));
        grid().FirstRow(false);
        grid().picGrid()->setFocus();
        QApplication::processEvents();
    }
    Ledger::Ledger& grid() { return *window->Grid(); }

    // A key pressed and released on the control that has the focus, typing `text`.
    static void Press(Qt::Key key, const char* text, Qt::KeyboardModifiers modifiers = {}) {
        tests::PressKey(key, QString::fromLatin1(text), modifiers);
    }
    // A click on the record selector of a view row.
    void ClickSelector(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(
            grid().picGrid(), Qt::LeftButton, modifiers,
            QPoint(grid().HeadWidth() / 2,
                   grid().HeadHeight() + (row - 1) * grid().RowHeight() + grid().RowHeight() / 2));
        QApplication::processEvents();
    }

    // Every field of the records, as the sqlite3 program reads them from the file.
    std::string StoredFields(const QString& where = {}) {
        return tests::SqliteDump(path, "SELECT * FROM Index_70 " + where + " ORDER BY Record");
    }

    // The fields of the shown columns whose cell in the current row shows on the screen as the
    // current one: painted in the highlight, or under the open cell editor. The screen is read,
    // not the grid painted afresh, so a cell drawn but never put on the screen shows as it was.
    std::vector<int> ShownCurrent() {
        QApplication::processEvents();
        QWidget* surface = grid().picGrid();
        const QImage shown = surface->screen()
                                 ->grabWindow(surface->window()->winId(),
                                              surface->mapTo(surface->window(), QPoint()).x(),
                                              surface->mapTo(surface->window(), QPoint()).y(),
                                              surface->width(), surface->height())
                                 .toImage();
        const qreal ratio = shown.devicePixelRatio();
        const quint32 color = platform::ConvertSystemColor(grid().CellHiliteColor());
        const QRgb hilite =
            qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
        QWidget* editor = grid().EditBox();
        const QRect editorPlace(editor->mapTo(surface, QPoint()), editor->size());
        std::vector<int> current;
        for (const int field : {2, 3, 12}) {
            const QPoint probe(grid().GetFields().Item(field)->Left() + 2,
                               grid().HeadHeight() + (grid().GridRow() - 1) * grid().RowHeight() +
                                   2);
            const bool lit =
                (shown.pixel((QPointF(probe) * ratio).toPoint()) & 0xFFFFFF) == (hilite & 0xFFFFFF);
            const QPoint middle = tests::GridCellPoint(grid(), field, grid().GridRow());
            if (lit || (editor->isVisible() && editorPlace.contains(middle)))
                current.push_back(field);
        }
        return current;
    }
};

// The ways to mark records and delete them.
enum class Deletion {
    SelectorAndDelete,
    CtrlSAndDelete,
    CtrlSAndEditDelete,
    TwoSelectorsAndDelete
};

// Each way with the numbers of the records it deletes.
class DeleteRecordsWindow : public GridKeysWindow,
                            public ::testing::WithParamInterface<std::pair<Deletion, const char*>> {
};

// Delete on marked records deletes them and nothing else: the DEL character that the key types
// goes into no other record, and no cell editor is left open on the record after them.
TEST_P(DeleteRecordsWindow, DeletesTheMarkedRecordsAndChangesNoOther) {
    const auto [deletion, deleted] = GetParam();
    StartOnBirds();
    const std::string kept =
        StoredFields(QStringLiteral("WHERE Record NOT IN (%1)").arg(QLatin1String(deleted)));
    switch (deletion) {
    case Deletion::SelectorAndDelete:
        ClickSelector(2);
        break;
    case Deletion::CtrlSAndDelete:
    case Deletion::CtrlSAndEditDelete:
        tests::ClickGridCell(grid(), 12, 2);
        Press(Qt::Key_S, "\x13", Qt::ControlModifier);
        break;
    case Deletion::TwoSelectorsAndDelete:
        ClickSelector(2);
        ClickSelector(3, Qt::ShiftModifier);
        break;
    }
    if (deletion == Deletion::CtrlSAndEditDelete)
        window->Toolbars()->Click(window->Toolbars()->ToolByName(QStringLiteral("miDelete")));
    else
        Press(Qt::Key_Delete, "\x7f");
    EXPECT_FALSE(grid().Editing()) << grid().EditBox()->Text().toStdString();
    // Leaving the row stores whatever its cells hold.
    Press(Qt::Key_Down, "");
    grid().CommitAll();
    QTest::qWait(20);
    EXPECT_EQ(StoredFields(), kept);
}

INSTANTIATE_TEST_SUITE_P(Ways, DeleteRecordsWindow,
                         ::testing::Values(std::pair{Deletion::SelectorAndDelete, "2"},
                                           std::pair{Deletion::CtrlSAndDelete, "2"},
                                           std::pair{Deletion::CtrlSAndEditDelete, "2"},
                                           std::pair{Deletion::TwoSelectorsAndDelete, "2,5"}));

// In an open cell editor Delete deletes the character after the caret and Backspace the one
// before it; neither types a character.
TEST_F(GridKeysWindow, DeleteAndBackspaceInTheCellEditorDeleteOneCharacter) {
    StartOnBirds();
    tests::ClickGridCell(grid(), 2, 2);
    Press(Qt::Key_F2, "");
    ASSERT_TRUE(grid().Editing());
    Press(Qt::Key_Home, "");
    Press(Qt::Key_Delete, "\x7f");
    EXPECT_EQ(grid().EditBox()->Text(), QStringLiteral("parrows"));
    Press(Qt::Key_End, "");
    Press(Qt::Key_Backspace, "\b");
    EXPECT_EQ(grid().EditBox()->Text(), QStringLiteral("parrow"));
    Press(Qt::Key_Down, "");
    grid().CommitAll();
    QTest::qWait(20);
    EXPECT_EQ(tests::SqliteDump(path, QStringLiteral("SELECT replace(Entry, char(9), '/') FROM "
                                                     "Index_70 WHERE Record = 2")),
              "parrow/house/\n");
}

// Tab and Shift+Tab move the highlight with the current cell, on a closed cell and out of an open
// cell editor; the next letter typed goes into the cell that shows as current.
TEST_F(GridKeysWindow, TabAndShiftTabMoveTheHighlightWithTheCurrentCell) {
    StartOnBirds();
    tests::ClickGridCell(grid(), 3, 2);
    ASSERT_EQ(grid().FieldNo(), 3);
    EXPECT_EQ(ShownCurrent(), std::vector<int>{3});
    struct Step {
        const char* what;
        bool openEditor;
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        int field;
    };
    const Step steps[] = {
        {"Shift+Tab", false, Qt::Key_Backtab, "", Qt::ShiftModifier, 2},
        {"Tab", false, Qt::Key_Tab, "\t", {}, 3},
        {"Tab", false, Qt::Key_Tab, "\t", {}, 12},
        {"Shift+Tab", false, Qt::Key_Backtab, "", Qt::ShiftModifier, 3},
        {"Shift+Tab in the editor", true, Qt::Key_Backtab, "", Qt::ShiftModifier, 2},
        {"Tab in the editor", true, Qt::Key_Tab, "\t", {}, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.openEditor) {
            Press(Qt::Key_F2, "");
            ASSERT_TRUE(grid().Editing());
        }
        Press(step.key, step.text, step.modifiers);
        EXPECT_EQ(grid().FieldNo(), step.field);
        EXPECT_EQ(ShownCurrent(), std::vector<int>{step.field});
    }
    Press(Qt::Key_Z, "z");
    EXPECT_EQ(ShownCurrent(), std::vector<int>{3});
    EXPECT_EQ(grid().EditBox()->Text(), QStringLiteral("z"));
}

} // namespace
