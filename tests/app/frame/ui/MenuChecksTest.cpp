#include "app/frame/ui/MenuChecks.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/TabStripSurround.h"
#include "app/frame/ui/ToolbarBands.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/MainBands.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DBEngine.h"
#include "tests/app/undo/UndoFixture.h"
#include "tests/support/ErrorNumberOf.h"
#include "tests/support/ListPane.h"

#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <gtest/gtest.h>
#include <numeric>

using namespace TarnIndex;
using platform::Band;
using platform::CommandBars;

namespace {

// The main window's menus and toolbars, registered as the program's control.
class MenuFixture {
protected:
    MenuFixture() {
        ProgramPreferences() = ProgramSettings{};
        MainBands::Build(bars);
        Application::SetToolbars(&bars);
    }
    ~MenuFixture() { Application::UnsetToolbars(&bars); }

    Band& band(const char* name) { return bars.BandByName(QString::fromLatin1(name)); }
    bool checked(const QString& item) { return bars.ToolByName(item).Checked(); }
    // The items of the list that are checked.
    QStringList checkedOf(const QStringList& items) {
        QStringList result;
        for (const QString& item : items)
            if (checked(item)) result << item;
        return result;
    }
    // Whether every tool of the band is enabled (1), none is (0), or some are (-1).
    int enabledState(const char* name) {
        Band& b = band(name);
        int enabled = 0;
        for (int i = 0; i < b.Count(); ++i)
            enabled += b.ToolAt(i).Enabled() ? 1 : 0;
        return enabled == b.Count() ? 1 : enabled == 0 ? 0 : -1;
    }

    QMainWindow window;
    CommandBars bars{&window};
};

class MenuChecks : public MenuFixture, public ::testing::Test {};

// The two fixed toolbars follow their preference when an index opens; the seek bar is usable
// while an index is open, shown or not, and not at all once it is closed.
TEST_F(MenuChecks, FixedToolbarsFollowTheirPreferenceAndTheSeekBarTheOpenIndex) {
    for (bool showToolbar : {true, false})
        for (bool showSortbar : {true, false}) {
            SCOPED_TRACE(testing::Message() << showToolbar << showSortbar);
            ProgramPreferences().ShowToolbar = showToolbar;
            ProgramPreferences().ShowSortbar = showSortbar;
            // The index opens.
            Initializers::BuildStandardToolbar();
            Initializers::BuildQuickAccessToolbar();
            Application::EnableToolbarBand(QStringLiteral("tbQuickAccess"), false);
            EXPECT_EQ(band("tbStandard").Visible(), showToolbar);
            EXPECT_EQ(checked(QStringLiteral("miShowToolbar")), showToolbar);
            EXPECT_EQ(band("tbQuickAccess").Visible(), showSortbar);
            EXPECT_EQ(checked(QStringLiteral("miShowSortbar")), showSortbar);
            EXPECT_EQ(enabledState("tbQuickAccess"), 1);
            // The index closes.
            Application::EnableToolbarBand(QStringLiteral("tbQuickAccess"), true);
            EXPECT_EQ(enabledState("tbQuickAccess"), 0);
            EXPECT_EQ(band("tbQuickAccess").Visible(), showSortbar);
        }
    // A band with no tools changes nothing; an unknown band fails.
    bars.AddBand(QStringLiteral("tbEmpty"), platform::BandType::Toolbar);
    EXPECT_EQ(tests::ErrorNumberOf(
                  [] { Application::EnableToolbarBand(QStringLiteral("tbEmpty"), true); }),
              0);
    EXPECT_EQ(tests::ErrorNumberOf(
                  [] { Application::EnableToolbarBand(QStringLiteral("tbMissing"), true); }),
              platform::errInvalidProcedureCall);
}

TEST_F(MenuChecks, ToolbarItemsAreCheckedFromTheirPreferences) {
    ProgramSettings& p = ProgramPreferences();
    p.ShowAcronyms = p.ShowSortbar = p.ShowEditToolbar = p.ShowLabelSelector = true;
    bars.ToolByName(QStringLiteral("miShowMacros")).SetChecked(true);
    Application::SyncToolbarMenuItems();
    QStringList items;
    for (const ToolbarVisibility& row : ToolbarVisibilities())
        items << QString::fromLatin1(row.CheckItem);
    EXPECT_EQ(checkedOf(items), QStringList({"miShowAcronyms", "miShowSortbar", "miShowEditToolbar",
                                             "miLabelSelector"}));
    // The items are those of the View menu's toolbar list.
    for (const QString& item : items)
        EXPECT_GE(band("menuToolbars").IndexOf(item), 0) << item.toStdString();
}

// The View menu's column items and the Index menu's level items follow the grid's columns.
TEST_F(MenuChecks, TheGridsContextMenuPopsUp) {
    QWidget* menu = band("GridContextMenu").Widget();
    Application::ShowGridContextMenu();
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

TEST_F(MenuChecks, ColumnAndLevelItemsFollowTheGridsColumns) {
    const QStringList columnItems = {"miRecordNumbers", "miCreator", "miEditor", "miDateCreated",
                                     "miDateEdited"};
    const QStringList levelItems = {"mi0", "mi1", "mi2", "mi3", "mi4", "mi5", "mi6"};
    struct Case {
        std::vector<int> shownFields;
        QStringList columns;
        QStringList level;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 9}, {"miRecordNumbers"}, {"mi3"}},
        {{2, 3, 5, 9}, {}, {"mi3"}},
        {{2, 9, 17, 18, 19, 20},
         {"miCreator", "miEditor", "miDateCreated", "miDateEdited"},
         {"mi0"}},
        {{2, 3, 4, 5, 6, 7, 8}, {}, {"mi6"}},
        {{9}, {}, {}},
    };
    for (const Case& c : cases) {
        Ledger::Ledger grid;
        Ledger::Fields& fields = grid.GetFields();
        fields.Clear();
        for (int n = 1; n <= 20; ++n) {
            auto field = fields.Add(QStringLiteral("Field%1").arg(n), 10);
            field->SetAllowSelectCol(true);
        }
        for (int n : c.shownFields)
            fields.Item(n)->SetVisible(true);
        for (const QString& item : columnItems + levelItems)
            bars.ToolByName(item).SetChecked(true);

        Initializers::UpdateGridColumnMenu(grid);
        EXPECT_EQ(checkedOf(columnItems), c.columns);
        EXPECT_EQ(checkedOf(levelItems), c.level);
        // A shown column is skipped and cannot be selected whole; hidden ones keep their state.
        for (int n : {1, 17, 18, 19, 20}) {
            const bool shown = fields.Item(n)->Visible();
            EXPECT_EQ(fields.Item(n)->Skip(), shown) << n;
            EXPECT_EQ(fields.Item(n)->AllowSelectCol(), !shown) << n;
        }
    }
}

TEST_F(MenuChecks, ViewOrderItemsFollowTheIndexsViewOrder) {
    const QStringList items = {"miAsEntered", "miSorted",   "miPageOrdered",
                               "miGrouped",   "miFiltered", "miKeepEqualWidthCols"};
    struct Case {
        qint32 sortMode;
        bool equalWidths;
        QStringList checked;
    };
    const Case cases[] = {
        {0, false, {"miAsEntered"}},         {1, true, {"miSorted", "miKeepEqualWidthCols"}},
        {2, false, {"miPageOrdered"}},       {-1, false, {}},
        {3, true, {"miKeepEqualWidthCols"}},
    };
    Ledger::Ledger grid;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortMode);
        for (const QString& item : items)
            bars.ToolByName(item).SetChecked(true);
        IndexSettings settings;
        settings.SortMode = c.sortMode;
        settings.KeepEqualWidthCols = c.equalWidths;
        Initializers::UpdateViewModeMenu(grid, settings);
        EXPECT_EQ(checkedOf(items), c.checked);
        EXPECT_EQ(grid.KeepEqualColWidth(), c.equalWidths);
    }
}

// A window whose view-mode panel is counted.
struct PanelHost : DataViewHost {
    void UpdateViewModePanel() override { ++panelUpdates; }
    int panelUpdates = 0;
};

TEST_F(MenuChecks, EveryMenuRefreshesInOrderUnlessTheBrowsePaneIsOpen) {
    std::vector<int> refreshed;
    for (int menu = 0; menu < Application::MenuClassCount; ++menu)
        if (menu != int(Application::MenuClass::HelpMenu)) // an entry not filled yet
            Application::SetMenuRefresh(Application::MenuClass(menu),
                                        [&refreshed, menu] { refreshed.push_back(menu); });
    auto host = std::make_shared<PanelHost>();
    App::SetViewHost(host);

    Application::UpdateMenusAndViewMode();
    EXPECT_EQ(refreshed, std::vector<int>({0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(host->panelUpdates, 1);

    for (bool crossReference : {false, true}) {
        refreshed.clear();
        Application::Browse().ShowBrowsePane = !crossReference;
        Application::Browse().ShowCrossReferenceTarget = crossReference;
        Application::UpdateAllMenus();
        EXPECT_TRUE(refreshed.empty());
        Application::UpdateEditMenu();
        EXPECT_EQ(refreshed, std::vector<int>{int(Application::MenuClass::EditMenu)});
    }
    Application::Browse() = {};
    for (int menu = 0; menu < Application::MenuClassCount; ++menu)
        Application::SetMenuRefresh(Application::MenuClass(menu), {});
    App::SetViewHost(nullptr);
}

TEST(TabStripSurround, TheStripSitsOnThePicturesTopEdge) {
    struct Case {
        QRect picture;
        QSize strip;
        qint32 style;
        QPoint expected;
    };
    const Case cases[] = {
        // tsFlat, centred: 100 + (1000 - 4 - 300) / 2; 60 - 24 / 2.
        {{100, 60, 1000, 400}, {300, 24}, 0, {448, 48}},
        // Halves go to the even number: 447.5 up, 446.5 down; 38.5 down.
        {{100, 50, 1000, 400}, {301, 23}, 0, {448, 38}},
        {{100, 50, 1000, 400}, {303, 23}, 2, {446, 38}},
        {{101, 50, 1000, 400}, {300, 21}, 1, {449, 40}},
        // tsIE7 and tsWinXP sit on top of the edge, 2 in from the left.
        {{100, 60, 1000, 400}, {300, 24}, 3, {102, 37}},
        {{100, 60, 1000, 400}, {300, 24}, 4, {102, 37}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Application::TabStripPosition(c.picture, c.strip, c.style), c.expected)
            << c.strip.width() << " " << c.style;

    QWidget dialog;
    QWidget picture(&dialog);
    QWidget strip(&dialog);
    picture.setGeometry(100, 60, 1000, 400);
    strip.resize(300, 24);
    Application::PlaceTabStrip(picture, strip, 0);
    EXPECT_EQ(strip.pos(), QPoint(448, 48));
}

TEST(TabStripSurround, OutlineAndShadowLinesLieWhereTheyShould) {
    const int W = 40;
    const int H = 30;
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        Application::DrawTabStripSurround(painter, image.size(), 0x0000FF); // red
    }
    const QRgb red = qRgb(255, 0, 0);
    const QRgb grey = qRgb(176, 176, 176);
    const QRgb white = qRgb(255, 255, 255);
    struct Probe {
        int x, y;
        QRgb color;
    };
    const Probe probes[] = {
        // Outline: top and left edges, the bottom line at H - 4, the right line at W - 4.
        {0, 0, red},
        {W - 4, 0, red},
        {0, H - 4, red},
        {W - 4, H - 5, red},
        {W / 2, H - 4, red},
        {0, H / 2, red},
        // The lines stop short of their end points.
        {W - 3, 0, white},
        {0, H - 3, white},
        // Shadow below: three rows starting 2 in.
        {2, H - 3, grey},
        {W - 3, H - 3, grey},
        {W - 1, H - 1, grey},
        {1, H - 1, white},
        // Shadow to the right: three columns starting 3 down.
        {W - 1, 3, grey},
        {W - 2, 3, grey},
        {W - 1, 2, white},
        // Inside stays as it was.
        {W / 2, H / 2, white},
        {1, 1, white},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixel(p.x, p.y), p.color) << p.x << "," << p.y;
}

// The menu helpers over an open index with its undo history.
class MenuHelpers : public MenuFixture, public tests::UndoFixture {};

TEST_F(MenuHelpers, UndoAndRedoItemsFollowTheHistory) {
    Application::UpdateUndoRedoMenu();
    platform::Tool& undoItem = *band("EditBand").FindTool(QStringLiteral("miUndo"));
    platform::Tool& redoItem = *band("EditBand").FindTool(QStringLiteral("miRedo"));
    EXPECT_EQ(undoItem.Caption(), QStringLiteral("Can't Undo"));
    EXPECT_FALSE(undoItem.Enabled());
    EXPECT_FALSE(redoItem.Enabled());

    AddRecords({QStringLiteral("Cats")});
    Application::UpdateUndoRedoMenu();
    EXPECT_EQ(undoItem.Caption(), QStringLiteral("Undo New Entry"));
    EXPECT_TRUE(undoItem.Enabled());

    undo().Undo_();
    Application::UpdateUndoRedoMenu();
    EXPECT_EQ(undoItem.Caption(), QStringLiteral("Can't Undo"));
    EXPECT_FALSE(undoItem.Enabled());
    EXPECT_EQ(redoItem.Caption(), QStringLiteral("Redo New Entry"));
    EXPECT_TRUE(redoItem.Enabled());
    // The toolbar's Undo button can no more run than the menu item.
    platform::Tool& undoButton = *band("tbStandard").FindTool(QStringLiteral("miUndo"));
    EXPECT_FALSE(undoButton.Enabled());
}

TEST_F(MenuHelpers, TheCaptionNamesTheOpenIndex) {
    EXPECT_EQ(Application::MainWindowCaption(),
              QStringLiteral("Birds.tr7 - Tarn Index Professional"));
    db->CloseDB();
    EXPECT_EQ(Application::MainWindowCaption(), QStringLiteral("Tarn Index Professional"));
    App::DB().reset();
    EXPECT_EQ(Application::MainWindowCaption(), QStringLiteral("Tarn Index Professional"));
}

TEST_F(MenuHelpers, TheConfigurationGoesToTheGivenDatabaseOrTheOpenIndex) {
    // The stored text; empty before the first save made the table.
    auto stored = [](platform::db::Database& database) {
        try {
            auto rs =
                database.OpenRecordset(QStringLiteral("SELECT [Data] FROM [Index_Configuration]"));
            return rs->EOF_() ? QString() : rs->Fields(QStringLiteral("Data")).Value().toString();
        } catch (const platform::Error&) {
            return QString();
        }
    };
    tests::ListPane pane;
    IndexSettings settings;
    settings.UserCodes = QStringLiteral("elsewhere");
    auto other = platform::db::DBEngine::CreateDatabase(home.File(QStringLiteral("Other.tr7")));
    Application::SaveIndexConfiguration(pane, settings, other.get());
    EXPECT_TRUE(stored(*other).contains(QStringLiteral("User Codes=elsewhere")));
    EXPECT_FALSE(stored(*db->DatabaseObject()).contains(QStringLiteral("elsewhere")));

    settings.UserCodes = QStringLiteral("here");
    Application::SaveIndexConfiguration(pane, settings);
    EXPECT_TRUE(stored(*db->DatabaseObject()).contains(QStringLiteral("User Codes=here")));

    App::DB().reset();
    EXPECT_EQ(tests::ErrorNumberOf([&] { Application::SaveIndexConfiguration(pane, settings); }),
              platform::errObjectNotSet);
}

} // namespace
