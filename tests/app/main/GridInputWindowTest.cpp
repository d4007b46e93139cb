// The grid's input answers, the wheel and the label panel through the real main window over an
// index file, as an indexer uses them.
#include "app/commands/CommandServices.h"
#include "app/controls/GaugeControl.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "controls/grid/LedgerHost.h"
#include "platform/system/VirtualKeys.h"
#include "tests/app/main/MainWindowFixture.h"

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

} // namespace
