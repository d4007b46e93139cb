// The go-to dialogs, the page list, the Labels menu and the label palette through the real main
// window over an index file.
#include "tests/app/main/MainWindowFixture.h"

#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/search/ui/LabelsMenu.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "app/search/ui/frmGoto.h"
#include "app/search/ui/frmGotoLocator.h"
#include "app/search/ui/frmGotoRecord.h"
#include "app/search/ui/frmLabelManager.h"
#include "app/search/ui/frmLabelSelector.h"
#include "app/search/ui/frmPages.h"
#include "core/text/TarnIndexColors.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/draw/Conversions.h"
#include "platform/system/SystemColors.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

class LabelsWindow : public MainWindowFixture {
protected:
    bool Click(const QString& tool) {
        platform::CommandBars& bars = *window->Toolbars();
        return bars.Click(bars.ToolByName(tool));
    }
    qint32 GridRecord() { return qint32(window->Grid()->RowBookmark()); }
    // The View menu's palette tool, in its Toolbars pop-up.
    platform::Tool& Selector() {
        return *window->Toolbars()
                    ->BandByName(QStringLiteral("menuToolbars"))
                    .FindTool(QStringLiteral("miLabelSelector"));
    }
    void Undo() { TarnIndex::App::UndoObject().Undo_(); }
    TarnTextbox::TarnIndexColors& Colors() { return *TarnIndex::Application::Views().Colors; }
    // The labels of records 1, 2, ... as the sqlite3 program reads them from the file.
    std::string StoredLabels() {
        return tests::SqliteDump(
            path, QStringLiteral("SELECT group_concat(Label, '') FROM (SELECT Label FROM "
                                 "Index_70 ORDER BY Record)"));
    }
    // Gives the records the labels, in record order.
    void SetLabels(const std::vector<int>& labels) {
        WriteIndex([&](TarnIndex::TNP7Recordset& grid) {
            for (size_t i = 0; i < labels.size(); ++i)
                if (grid.FindRecord(qint32(i + 1))) grid.SetLabelID(qint16(labels[i]));
        });
    }
    void Mark(std::initializer_list<int> records) {
        Ledger::Ledger* grid = window->Grid();
        for (int record : records)
            grid->SelectedRecs_Add(record);
        grid->SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
    }
    tests::ScriptedDialogs dialogs;
};

} // namespace

// Goto Record: a number the view holds moves the grid; a text that is not a record number keeps
// the dialog open with its message, a number past 32 bits included (cut to 32 bits it would be
// record 1); a number the view lacks is reported after the dialog closes.
TEST_F(LabelsWindow, GotoRecord) {
    AddAnimals();
    Start({path});
    window->Grid()->SetRowBookmark(5);
    struct Case {
        const char* text;
        const char* message; // "" when the text is a record number
    } refused[] = {{"12a", "12a is not a valid record number."},
                   {"", " is not a valid record number."},
                   {"-3", "-3 is not a valid record number."},
                   {"4294967297", "4294967297 is not a valid record number."},
                   {"99999999999999999999999", "99999999999999999999999 is not a valid record "
                                               "number."}};
    for (const Case& c : refused) {
        dialogs.Expect([&](QDialog& d) {
            auto& dialog = dynamic_cast<TarnIndex::frmGotoRecord&>(d);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Goto Record"));
            dialog.txtRecord()->setText(QString::fromUtf8(c.text));
            prompts.ExpectMessage();
            dialog.cmdOK()->click();
            EXPECT_TRUE(dialog.isVisible()) << c.text;
            EXPECT_EQ(prompts.Messages().back().prompt, QString::fromUtf8(c.message));
            EXPECT_EQ(prompts.Messages().back().buttons, platform::vbExclamation);
            EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
            dialog.cmdCancel()->click();
        });
        ASSERT_TRUE(Click(QStringLiteral("miGotoRecord")));
        EXPECT_EQ(GridRecord(), 5) << c.text;
    }
    EXPECT_EQ(TarnIndex::frmGotoRecord::RecordNumber(QStringLiteral("2147483647")), 2147483647);
    EXPECT_FALSE(TarnIndex::frmGotoRecord::RecordNumber(QStringLiteral("2147483648")));

    dialogs.Expect([](QDialog& d) {
        auto& dialog = dynamic_cast<TarnIndex::frmGotoRecord&>(d);
        dialog.txtRecord()->setText(QStringLiteral("3"));
        dialog.cmdOK()->click();
    });
    ASSERT_TRUE(Click(QStringLiteral("miGotoRecord")));
    EXPECT_EQ(GridRecord(), 3);

    dialogs.Expect([this](QDialog& d) {
        auto& dialog = dynamic_cast<TarnIndex::frmGotoRecord&>(d);
        dialog.txtRecord()->setText(QStringLiteral("99"));
        prompts.ExpectMessage();
        dialog.cmdOK()->click();
    });
    ASSERT_TRUE(Click(QStringLiteral("miGotoRecord")));
    EXPECT_TRUE(prompts.Messages().back().prompt.startsWith(
        QStringLiteral("The requested record does not exist in the currently displayed")));
    EXPECT_EQ(GridRecord(), 3);
}

// Goto: the rows of the levels the index uses; the typed path, trailing empty levels dropped,
// moves the grid in the data-entry view and the pane in the edit view.
TEST_F(LabelsWindow, GotoHeadingPath) {
    AddRecords({{"Apples|green", "1"}, {"Apples|red", "2"}, {"Bananas", "3"}, {"Apples", "4"}});
    Start({path});
    window->mDB()->SetSubheadingLevels(2);
    const auto go = [this](const QStringList& levels) {
        dialogs.Expect([levels](QDialog& d) {
            auto& dialog = dynamic_cast<TarnIndex::frmGoto&>(d);
            EXPECT_EQ(dialog.lblField(2)->text(), QStringLiteral("Sub&2:"));
            EXPECT_FALSE(dialog.txtField(2)->isHidden());
            EXPECT_TRUE(dialog.txtField(3)->isHidden());
            EXPECT_TRUE(dialog.lblField(6)->isHidden());
            for (int level = 0; level < levels.size(); ++level)
                dialog.txtField(level)->setText(levels.at(level));
            dialog.cmdOK()->click();
        });
        ASSERT_TRUE(Click(QStringLiteral("miGoto")));
    };
    go({"Apples", "red"});
    EXPECT_EQ(GridRecord(), 2);
    go({"Bananas", "", ""});
    EXPECT_EQ(GridRecord(), 3);

    prompts.ExpectMessage();
    go({"Cherries"});
    EXPECT_EQ(prompts.Messages().back().prompt, QStringLiteral("No Match was found."));
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Notice"));
    EXPECT_EQ(GridRecord(), 3);

    window->Preview()->SetMode(Galley::vmMaster);
    go({"Apples", "red"});
    EXPECT_EQ(window->Preview()->CurBookmark(), 2);
    window->Preview()->SetMode(Galley::vmSlave);
}

// Goto Locator in the current view: the first record whose first page is the number typed
// (none: a page without a number); the option chosen is remembered when asked.
TEST_F(LabelsWindow, GotoLocator) {
    AddRecords({{"Cats", "3"}, {"Dogs", "12-14"}, {"Apes", "see Cats"}, {"Birds", "12"}});
    Start({path});
    const auto go = [this](const char* page,
                           const std::function<void(TarnIndex::frmGotoLocator&)>& more = {}) {
        dialogs.Expect([page, more](QDialog& d) {
            auto& dialog = dynamic_cast<TarnIndex::frmGotoLocator&>(d);
            dialog.txtPage()->setText(QString::fromUtf8(page));
            if (more) more(dialog);
            dialog.cmdOK()->click();
        });
        ASSERT_TRUE(Click(QStringLiteral("miGotoLocator")));
    };
    go("12");
    EXPECT_EQ(GridRecord(), 2);
    go("");
    EXPECT_EQ(GridRecord(), 3);
    prompts.ExpectMessage();
    go("40");
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("The specified locator was not found."));
    EXPECT_EQ(prompts.Messages().back().buttons, platform::vbInformation);
    EXPECT_EQ(GridRecord(), 3);

    // Remembered: the next opening selects the same option.
    go("3", [](TarnIndex::frmGotoLocator& dialog) {
        EXPECT_TRUE(dialog.optCurrent()->isChecked());
        dialog.optCurrent()->setChecked(true);
        dialog.chkRememberOptions()->setChecked(true);
    });
    EXPECT_EQ(GridRecord(), 1);
    EXPECT_TRUE(TarnIndex::ProgramPreferences().SaveGotoLocOptions);
    EXPECT_EQ(TarnIndex::ProgramPreferences().GotoLocOption, 0);
    go("3", [](TarnIndex::frmGotoLocator& dialog) {
        EXPECT_TRUE(dialog.chkRememberOptions()->isChecked());
        EXPECT_TRUE(dialog.optCurrent()->isChecked());
        dialog.chkRememberOptions()->setChecked(false);
    });
    EXPECT_FALSE(TarnIndex::ProgramPreferences().SaveGotoLocOptions);
}

// The page list: "<Cancel>" and the heading's pages, the grid's page selected on opening;
// choosing a page moves the grid to its record, "<Cancel>" and Escape leave it.
TEST_F(LabelsWindow, PageList) {
    AddRecords(
        {{"Birds", "4"}, {"Birds", ""}, {"Birds", "2"}, {"Birds|nests", "8"}, {"Bees", "1"}});
    Start({path});
    Galley::GalleyPane& pane = *window->Preview();
    const auto open = [&](std::function<void(TarnIndex::frmPages&)> act) {
        window->Grid()->SetRowBookmark(3);
        pane.RedisplayRecord(3, Galley::hlMainLevel);
        dialogs.Expect([act](QDialog& d) { act(dynamic_cast<TarnIndex::frmPages&>(d)); });
        ASSERT_TRUE(Click(QStringLiteral("miFindAllPages")));
    };
    open([](TarnIndex::frmPages& window) {
        QListWidget& list = *window.lstPages();
        ASSERT_GE(list.count(), 2);
        EXPECT_EQ(list.item(0)->text(), QStringLiteral("<Cancel>"));
        EXPECT_EQ(window.Tag(), QStringLiteral("2"));
        ASSERT_GE(list.currentRow(), 1);
        EXPECT_EQ(list.currentItem()->text(), QStringLiteral("2"));
        // Enter on "<Cancel>" closes without moving.
        list.setCurrentRow(0);
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(GridRecord(), 3);
    open([](TarnIndex::frmPages& window) {
        QTest::keyClick(window.lstPages(), Qt::Key_Escape);
        EXPECT_EQ(window.result(), QDialog::Rejected);
    });
    EXPECT_EQ(GridRecord(), 3);
    qint32 chosen = 0;
    open([&chosen](TarnIndex::frmPages& window) {
        QListWidget& list = *window.lstPages();
        for (int i = 1; i < list.count(); ++i)
            if (list.item(i)->text() == QStringLiteral("<empty>")) list.setCurrentRow(i);
        chosen = list.currentItem()->data(Qt::UserRole).toInt();
        window.lstPages_DblClick();
    });
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(GridRecord(), 2);

    // Outside the data-entry view the command only beeps.
    pane.SetMode(Galley::vmMaster);
    const int beeps = prompts.Beeps();
    ASSERT_TRUE(Click(QStringLiteral("miFindAllPages")));
    EXPECT_EQ(prompts.Beeps(), beeps + 1);
    pane.SetMode(Galley::vmSlave);
}

// The pane's label strip below the last line after a filter leaves fewer lines shows its face
// alone, no mark of a line the view no longer holds; probed in the grabbed pane.
TEST_F(LabelsWindow, FilteringClearsTheLabelStripBelowTheLastLine) {
    AddAnimals();
    // Cats and Bobcats carry label 3, Dogs and Cattle, last in the pane, label 5.
    SetLabels({3, 0, 3, 5, 5});
    Start({path});
    Galley::GalleyPane& pane = *window->Preview();
    const Galley::GalleyState& state = pane.Engine().State();
    const qint32 linesBefore = state.mLineCount;
    dialogs.Expect([](QDialog& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("chkFilterOnLabeled"))->setChecked(true);
        dialog.findChild<QCheckBox*>(QStringLiteral("chkLabel(3)"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    ASSERT_TRUE(Click(QStringLiteral("miFiltered")));
    QApplication::processEvents();
    ASSERT_LT(state.mLineCount, linesBefore);
    ASSERT_GT(state.mLineCount, 0);
    const qint32 bottom = state.mPreview.at(size_t(state.mLineCount)).BotY;
    const QImage shot = pane.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const quint32 face = platform::ResolveColor(platform::vbButtonFace);
    int marked = 0;
    // The strip runs down beside the text area, as far as its scroll bar.
    const int height = pane.findChild<QWidget*>(QStringLiteral("scrPreview"))->height();
    for (int y = bottom; y < height; ++y)
        for (int x = 0; x < 22; ++x)
            if (platform::FromQColor(shot.pixelColor(int(x * ratio), int(y * ratio))) != face)
                ++marked;
    EXPECT_EQ(marked, 0) << "pixels off the strip's face below y " << bottom;
}

// Label toggling in the data-entry view: one row, or every marked row by the current row's
// label; each toggle is one undo step; the stored labels are read back by sqlite3.
TEST_F(LabelsWindow, ToggleLabelOnCurrentAndMarkedRows) {
    AddAnimals();
    SetLabels({0, 4, 7, 4, 0});
    Start({path});
    Ledger::Ledger* grid = window->Grid();

    grid->SetRowBookmark(2);
    ASSERT_TRUE(Click(QStringLiteral("miLabel4")));
    EXPECT_EQ(StoredLabels(), "00740\n");
    grid->SetRowBookmark(3);
    ASSERT_TRUE(Click(QStringLiteral("miLabel4")));
    EXPECT_EQ(StoredLabels(), "00440\n");
    Undo();
    Undo();
    EXPECT_EQ(StoredLabels(), "04740\n");

    // Rows 1, 3 and 4 (labels 0, 7 and 4) marked: the current row's label decides; rows 2 and
    // 5 keep theirs.
    struct Case {
        int current;
        const char* after;
    } cases[] = {{4, "04000\n"}, {1, "44440\n"}, {3, "44440\n"}};
    for (const Case& c : cases) {
        grid->SetRowBookmark(c.current);
        Mark({1, 3, 4});
        ASSERT_TRUE(Click(QStringLiteral("miLabel4")));
        EXPECT_EQ(StoredLabels(), c.after) << c.current;
        Undo();
        EXPECT_EQ(StoredLabels(), "04740\n") << "one undo restores every marked row";
        grid->SelectedRecs_Clear();
        grid->SetSelectedRecs_SelectType(Ledger::srMarkNone);
    }

    // In the sorted order the marked rows are found alike.
    TarnIndex::TheViewsAndGrouping().SetViewMode(TarnIndex::vmSorted, QString(), false);
    grid->SetRowBookmark(5);
    Mark({2, 5});
    ASSERT_TRUE(Click(QStringLiteral("miLabel4")));
    EXPECT_EQ(StoredLabels(), "04744\n");
    Undo();
    EXPECT_EQ(StoredLabels(), "04740\n");
    grid->SelectedRecs_Clear();
    grid->SetSelectedRecs_SelectType(Ledger::srMarkNone);

    // The active label, and a number outside 1 to 9 takes the label off.
    Colors().SetActiveLabelIndex(7);
    grid->SetRowBookmark(1);
    ASSERT_TRUE(Click(QStringLiteral("miToggleLabeling")));
    EXPECT_EQ(StoredLabels(), "74740\n");
    TarnIndex::TheLabelsMenu().ToggleLabel(12);
    EXPECT_EQ(StoredLabels(), "04740\n");
}

// Next Labeled Record: the next carrier of the active label in the view, from the first record
// again past the end; the only carrier being the current record stays; none gives the notice.
TEST_F(LabelsWindow, NextLabeledRecordWrapsAndReportsNone) {
    AddAnimals();
    SetLabels({3, 0, 5, 3, 0});
    Start({path});
    Ledger::Ledger* grid = window->Grid();
    Colors().SetActiveLabelIndex(3);
    grid->SetRowBookmark(2);
    for (int expected : {4, 1, 4}) {
        ASSERT_TRUE(Click(QStringLiteral("miNextLabeledRecord")));
        EXPECT_EQ(GridRecord(), expected);
    }
    Colors().SetActiveLabelIndex(5);
    ASSERT_TRUE(Click(QStringLiteral("miNextLabeledRecord")));
    EXPECT_EQ(GridRecord(), 3);
    ASSERT_TRUE(Click(QStringLiteral("miNextLabeledRecord")));
    EXPECT_EQ(GridRecord(), 3);

    Colors().SetActiveLabelIndex(8);
    prompts.ExpectMessage();
    ASSERT_TRUE(Click(QStringLiteral("miNextLabeledRecord")));
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("There are no records in the current view that are marked with the "
                             "Active label."));
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Label Not Found"));
    EXPECT_EQ(prompts.Messages().back().buttons, platform::vbInformation);
    EXPECT_EQ(GridRecord(), 3);
}

// The label tools are captioned from the names; an "&" in a name shows as itself.
TEST_F(LabelsWindow, LabelToolCaptionsAndTheLabelManager) {
    AddAnimals();
    Start({path});
    EXPECT_EQ(TarnIndex::LabelToolCaption(3, QStringLiteral("Urgent")),
              QStringLiteral("&3  Toggle Urgent"));
    EXPECT_EQ(TarnIndex::LabelToolCaption(2, QStringLiteral("R&D")),
              QStringLiteral("&2  Toggle R&&D"));

    dialogs.Expect([](QDialog& d) {
        auto& dialog = dynamic_cast<TarnIndex::frmLabelManager&>(d);
        dialog.txtLabelName(2)->setText(QStringLiteral("R&D"));
        dialog.optActiveLabel(6)->setChecked(true);
        dialog.cmdOK()->click();
    });
    ASSERT_TRUE(Click(QStringLiteral("miSetActiveLabel")));
    EXPECT_EQ(Colors().LabelName(2), QStringLiteral("R&D"));
    EXPECT_EQ(Colors().ActiveLabelIndex(), 6);
    TarnIndex::TheLabelsMenu().UpdateMenus();
    platform::CommandBars& bars = *window->Toolbars();
    EXPECT_EQ(bars.BandByName(QStringLiteral("LabelBand"))
                  .FindTool(QStringLiteral("miLabel2"))
                  ->Caption(),
              QStringLiteral("&2  Toggle R&&D"));
}

// The palette: ticked while loaded; a bar press toggles its label on the current row, any
// button; Ctrl makes the label active and moves the sunken bar; the close box unticks the tool
// and switches the preference off.
TEST_F(LabelsWindow, LabelSelectorPalette) {
    AddAnimals();
    Start({path});
    TarnIndex::ShowLabelSelector(window.get());
    TarnIndex::frmLabelSelector* palette = TarnIndex::LabelSelector();
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(palette->parentWidget(), window.get());
    EXPECT_EQ(palette->size(), QSize(118, 201));
    EXPECT_EQ(palette->picColor(9)->geometry(), QRect(6, 6 + 21 * 8, 103, 17));
    EXPECT_TRUE(Selector().Checked());

    window->Grid()->SetRowBookmark(2);
    QTest::mouseClick(palette->picColor(4), Qt::RightButton);
    EXPECT_EQ(StoredLabels(), "04000\n");
    QTest::mouseClick(palette->picColor(4), Qt::LeftButton);
    EXPECT_EQ(StoredLabels(), "00000\n");

    QTest::mouseClick(palette->picColor(7), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Colors().ActiveLabelIndex(), 7);
    EXPECT_EQ(palette->ActiveLabel(), 7);
    EXPECT_EQ(StoredLabels(), "00000\n");

    TarnIndex::ProgramPreferences().ShowLabelSelector = true;
    palette->close();
    QApplication::processEvents();
    EXPECT_FALSE(TarnIndex::LabelSelector());
    EXPECT_FALSE(Selector().Checked());
    EXPECT_FALSE(TarnIndex::ProgramPreferences().ShowLabelSelector);
}

// Group on Active Label groups on "Label = n" as one undoable step; the grid's view holds
// exactly the records that the sqlite3 program counts with that label.
TEST_F(LabelsWindow, GroupOnActiveLabelAgreesWithSqlite) {
    AddAnimals();
    SetLabels({5, 0, 5, 2, 5});
    Start({path});
    const std::shared_ptr<TarnIndex::TNP7DB>& db = window->mDB();
    for (int label : {5, 2}) {
        Colors().SetActiveLabelIndex(label);
        ASSERT_TRUE(Click(QStringLiteral("miGroupOnLabel")));
        EXPECT_TRUE(db->Grouped()) << label;
        EXPECT_EQ(db->GroupSQL(), QStringLiteral("Label = %1").arg(label));
        const std::string counted = tests::SqliteDump(
            path, QStringLiteral("SELECT count(*) FROM Index_70 WHERE Label = %1").arg(label));
        EXPECT_EQ(std::to_string(db->GridRS()->RecordCount()) + "\n", counted) << label;
        Undo();
        EXPECT_FALSE(db->Grouped()) << "one undo restores the grouping before it";
        EXPECT_EQ(db->GridRS()->RecordCount(), 5);
    }
    // No record carries label 9: the views are not grouped.
    Colors().SetActiveLabelIndex(9);
    prompts.ExpectMessage();
    ASSERT_TRUE(Click(QStringLiteral("miGroupOnLabel")));
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("The requested group contains no records."));
    EXPECT_FALSE(db->Grouped());
}

// Goto Locator switches the view order first when asked, and the order stays.
TEST_F(LabelsWindow, GotoLocatorSwitchesTheOrder) {
    AddRecords({{"Cats", "12"}, {"Apes", "12"}, {"Dogs", "3"}});
    Start({path});
    const std::shared_ptr<TarnIndex::TNP7DB>& db = window->mDB();
    TarnIndex::TheViewsAndGrouping().SetViewMode(TarnIndex::vmSorted, QString(), false);
    ASSERT_EQ(db->SortMethod(), TarnIndex::vmSorted);
    dialogs.Expect([](QDialog& d) {
        auto& dialog = dynamic_cast<TarnIndex::frmGotoLocator&>(d);
        dialog.txtPage()->setText(QStringLiteral("12"));
        dialog.optAsEntered()->setChecked(true);
        dialog.cmdOK()->click();
    });
    ASSERT_TRUE(Click(QStringLiteral("miGotoLocator")));
    EXPECT_EQ(db->SortMethod(), TarnIndex::vmAsEntered);
    EXPECT_EQ(GridRecord(), 1);
}

// An escaped code in a locator is text before its page: Goto Locator 5 lands on "~/b1 5", and the
// Page Ordered view shows it between 3 and 7, and "~/f2 12" after 7.
TEST_F(LabelsWindow, GotoLocatorAndPageOrderReadAnEscapedCodeAsText) {
    AddRecords({{"Loc", "3"}, {"Loc", "~/b1 5"}, {"Loc", "~/f2 12"}, {"Loc", "7"}});
    Start({path});
    dialogs.Expect([](QDialog& d) {
        auto& dialog = dynamic_cast<TarnIndex::frmGotoLocator&>(d);
        dialog.txtPage()->setFocus();
        tests::TypeKeys(QStringLiteral("5"));
        EXPECT_EQ(dialog.txtPage()->text(), QStringLiteral("5"));
        dialog.cmdOK()->click();
    });
    ASSERT_TRUE(Click(QStringLiteral("miGotoLocator")));
    EXPECT_EQ(GridRecord(), 2);

    ASSERT_TRUE(Click(QStringLiteral("miPageOrdered")));
    QApplication::processEvents();
    Ledger::Ledger& grid = *window->Grid();
    std::vector<qint32> shown;
    for (int row = 1; row <= 4; ++row)
        shown.push_back(qint32(grid.RowBookmarkGivenRowNumber(row)));
    EXPECT_EQ(shown, (std::vector<qint32>{1, 2, 4, 3}));
}

// End to end: three rows marked, palette bar 4 pressed, grouped on the active label (4), then
// ungrouped; two undos bring back the labels and the grouping as they were.
TEST_F(LabelsWindow, PaletteGroupUngroupAndUndoTwice) {
    AddAnimals();
    SetLabels({0, 7, 0, 0, 2});
    Start({path});
    const std::shared_ptr<TarnIndex::TNP7DB>& db = window->mDB();
    const std::string labelsBefore = StoredLabels();
    Colors().SetActiveLabelIndex(4);
    window->Grid()->SetRowBookmark(1);
    Mark({1, 2, 4});
    TarnIndex::ShowLabelSelector(window.get());
    QTest::mouseClick(TarnIndex::LabelSelector()->picColor(4), Qt::LeftButton);
    EXPECT_EQ(StoredLabels(), "44042\n");

    ASSERT_TRUE(Click(QStringLiteral("miGroupOnLabel")));
    EXPECT_TRUE(db->Grouped());
    EXPECT_EQ(db->GridRS()->RecordCount(), 3);
    ASSERT_TRUE(Click(QStringLiteral("miUngroup")));
    EXPECT_FALSE(db->Grouped());
    EXPECT_EQ(db->GridRS()->RecordCount(), 5);

    Undo(); // the ungrouping
    EXPECT_TRUE(db->Grouped());
    EXPECT_EQ(db->GridRS()->RecordCount(), 3);
    Undo(); // the grouping
    EXPECT_FALSE(db->Grouped());
    EXPECT_EQ(db->GridRS()->RecordCount(), 5);
    EXPECT_EQ(StoredLabels(), "44042\n");
    Undo(); // the toggle
    EXPECT_EQ(StoredLabels(), labelsBefore);
    TarnIndex::UnloadLabelSelector();
}
