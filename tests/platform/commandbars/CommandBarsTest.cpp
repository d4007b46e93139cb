#include "platform/commandbars/CommandBars.h"

#include "platform/runtime/Error.h"
#include "tests/support/ErrorNumberOf.h"
#include "tests/support/TempHome.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

// A window with a menu bar, the "FileBand" popup and a toolbar sharing "miNew" and "miOpen".
class CommandBarsTest : public ::testing::Test {
protected:
    CommandBarsTest() : bars(&window), clicks(&bars, &CommandBars::ToolClick) {
        for (const char* name : {"miFile", "miNew", "miOpen", "miSave"})
            bars.AddTool(0, QString::fromLatin1(name)).SetCaption(QString::fromLatin1(name + 2));
        bars.ToolByName(QStringLiteral("miFile")).SetSubBand(QStringLiteral("FileBand"));
        bars.AddBand(QStringLiteral("MainMenu"), BandType::MenuBar).Add(QStringLiteral("miFile"));
        Band& file = bars.AddBand(QStringLiteral("FileBand"), BandType::Popup);
        for (const char* name : {"miNew", "miOpen", "miSave"})
            file.Add(QString::fromLatin1(name));
        Band& standard = bars.AddBand(QStringLiteral("tbStandard"), BandType::Toolbar);
        standard.Add(QStringLiteral("miNew"));
        standard.Add(QStringLiteral("miOpen"));
    }

    // Shows the window and presses a key in it; the shortcuts fire on the active window only.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        if (!window.isVisible()) {
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        QTest::keyClick(&window, key, modifiers);
    }

    QStringList Clicked() {
        QStringList names;
        for (const auto& call : clicks)
            names << call.at(0).toString();
        clicks.clear();
        return names;
    }

    QMainWindow window;
    CommandBars bars;
    QSignalSpy clicks;
};

} // namespace

TEST(ShortcutText, ParsesTheFormsTheStoredListsHold) {
    struct Case {
        const char* text;
        QKeySequence expected;
    };
    const Case cases[] = {
        {"Control+Shift+N", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        {"Ctrl+Shift+N", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        {"control+n", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Alt+F4", QKeySequence(Qt::ALT | Qt::Key_F4)},
        {"F5", QKeySequence(Qt::Key_F5)},
        {"Ctrl+Alt+Shift+Del", QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_Delete)},
        {"Alt+Control+H", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H)},
        {"Control+Insert", QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {"Control+F9", QKeySequence(Qt::CTRL | Qt::Key_F9)},
        {"F4", QKeySequence(Qt::Key_F4)},
        {"", QKeySequence()},
        {"Control+", QKeySequence()},
        {"Ctrl+Bogus", QKeySequence()},
        {"Ctrl+A, Ctrl+B", QKeySequence()}, // one key combination per shortcut
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseShortcut(QString::fromLatin1(c.text)), c.expected) << c.text;
    EXPECT_EQ(ShortcutText(ParseShortcut(QStringLiteral("Control+Shift+N"))),
              QStringLiteral("Ctrl+Shift+N"));
}

TEST_F(CommandBarsTest, NamesCompareWithoutCaseAndUnknownNamesFail) {
    EXPECT_EQ(&bars.ToolByName(QStringLiteral("MINEW")), bars.FindTool(QStringLiteral("miNew")));
    EXPECT_EQ(tests::ErrorNumberOf([&] { bars.BandByName(QStringLiteral("NoBand")); }), 5);
    EXPECT_EQ(tests::ErrorNumberOf([&] { bars.ToolByName(QStringLiteral("miNone")); }), 5);
    EXPECT_EQ(tests::ErrorNumberOf([&] { bars.AddTool(1, QStringLiteral("minew")); }), 457);
    EXPECT_EQ(tests::ErrorNumberOf([&] { bars.BandByName(QStringLiteral("FileBand")).ToolAt(3); }),
              9);
    // Numeric ids need not be unique: everything goes by name.
    EXPECT_NO_THROW(bars.AddTool(0, QStringLiteral("addin_Other")));
}

TEST_F(CommandBarsTest, ControlWideChangesReachEveryCopyAndCopiesKeepTheirOwn) {
    Band& file = bars.BandByName(QStringLiteral("FileBand"));
    Band& standard = bars.BandByName(QStringLiteral("tbStandard"));
    Tool& menuCopy = *file.FindTool(QStringLiteral("miOpen"));
    Tool& barCopy = *standard.FindTool(QStringLiteral("miOpen"));

    bars.ToolByName(QStringLiteral("miOpen")).SetCaption(QStringLiteral("&Open..."));
    EXPECT_EQ(menuCopy.Caption(), QStringLiteral("&Open..."));
    EXPECT_EQ(barCopy.Caption(), QStringLiteral("&Open..."));

    menuCopy.SetEnabled(false);
    EXPECT_FALSE(menuCopy.Enabled());
    EXPECT_TRUE(barCopy.Enabled());
    EXPECT_TRUE(bars.ToolByName(QStringLiteral("miOpen")).Enabled());

    bars.ToolByName(QStringLiteral("miOpen")).SetEnabled(true);
    EXPECT_TRUE(menuCopy.Enabled());

    // Identity, tag and shortcuts read the same through every copy.
    menuCopy.SetTag(QStringLiteral("tool.exe"));
    EXPECT_EQ(barCopy.Tag(), QStringLiteral("tool.exe"));
    EXPECT_EQ(&barCopy.ControlTool(), &bars.ToolByName(QStringLiteral("miOpen")));

    // The widgets follow: the menu's action shows the caption and the first shortcut, the
    // toolbar's button the caption alone.
    bars.ToolByName(QStringLiteral("miOpen")).SetShortcuts({QStringLiteral("Control+O")});
    auto* menu = qobject_cast<QMenu*>(file.Widget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("&Open...\tCtrl+O"));
    auto* toolbar = qobject_cast<QToolBar*>(standard.Widget());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->actions().at(standard.IndexOf(QStringLiteral("miOpen")))->text(),
              QStringLiteral("&Open..."));
    menuCopy.SetVisible(false);
    EXPECT_FALSE(menu->actions().at(1)->isVisible());
}

TEST_F(CommandBarsTest, SettingTheStateAToolHasStillBringsEveryCopyBack) {
    struct Case {
        const char* state;
        bool held; // what the control-wide tool holds from the start
        void (Tool::*set)(bool);
        bool (Tool::*read)() const;
        bool (QAction::*shown)() const;
    };
    const Case cases[] = {
        {"enabled", true, &Tool::SetEnabled, &Tool::Enabled, &QAction::isEnabled},
        {"visible", true, &Tool::SetVisible, &Tool::Visible, &QAction::isVisible},
        {"checked", false, &Tool::SetChecked, &Tool::Checked, &QAction::isChecked},
    };
    Band& file = bars.BandByName(QStringLiteral("FileBand"));
    Band& standard = bars.BandByName(QStringLiteral("tbStandard"));
    Tool& master = bars.ToolByName(QStringLiteral("miOpen"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Tool& menuCopy = *file.FindTool(QStringLiteral("miOpen"));
        Tool& barCopy = *standard.FindTool(QStringLiteral("miOpen"));
        QAction* menuAction = file.Widget()->actions().at(1);
        QAction* barAction = standard.Widget()->actions().at(1);
        (menuCopy.*c.set)(!c.held);
        EXPECT_EQ((menuAction->*c.shown)(), !c.held);
        EXPECT_EQ((barAction->*c.shown)(), c.held);
        // The control-wide tool already holds the state; the copy that left it comes back.
        (master.*c.set)(c.held);
        EXPECT_EQ((menuCopy.*c.read)(), c.held);
        EXPECT_EQ((menuAction->*c.shown)(), c.held);
        EXPECT_EQ((barCopy.*c.read)(), c.held);
        EXPECT_EQ((barAction->*c.shown)(), c.held);
        // A copy taken out no longer follows, and the others still do.
        file.Remove(1);
        (master.*c.set)(!c.held);
        EXPECT_EQ((barAction->*c.shown)(), !c.held);
        (master.*c.set)(c.held);
        EXPECT_EQ((barAction->*c.shown)(), c.held);
        file.Insert(1, QStringLiteral("miOpen"));
        EXPECT_EQ((file.Widget()->actions().at(1)->*c.shown)(), c.held);
    }

    // A checkable item the user ticked shows the tool's state again when it is set unchanged.
    master.SetChecked(true);
    master.SetChecked(false);
    QAction* menuAction = file.Widget()->actions().at(1);
    menuAction->trigger();
    ASSERT_TRUE(menuAction->isChecked());
    master.SetChecked(false);
    EXPECT_FALSE(menuAction->isChecked());

    // A caption set on a copy gives way to the control-wide caption set again.
    file.FindTool(QStringLiteral("miOpen"))->SetCaption(QStringLiteral("Elsewhere"));
    master.SetCaption(master.Caption());
    EXPECT_EQ(menuAction->text(), QStringLiteral("Open"));

    // A hosted control its owner hid or disabled shows as its tool says again.
    Band& status = bars.AddBand(QStringLiteral("StatusBar"), BandType::StatusBar);
    QWidget gauge;
    Tool& gaugeTool = bars.AddTool(0, QStringLiteral("ctrGauge"));
    gaugeTool.SetControl(&gauge);
    status.Add(QStringLiteral("ctrGauge"));
    gauge.hide();
    gauge.setEnabled(false);
    gaugeTool.SetVisible(true);
    EXPECT_FALSE(gauge.isHidden());
    gaugeTool.SetEnabled(true);
    EXPECT_TRUE(gauge.isEnabled());
    status.RemoveAll();
}

TEST_F(CommandBarsTest, InsertAndRemoveKeepTheBandOrder) {
    Band& file = bars.BandByName(QStringLiteral("FileBand"));
    bars.AddTool(1002, QStringLiteral("miRecent2"));
    file.Insert(1, QStringLiteral("miRecent2"));
    QStringList names;
    for (int i = 0; i < file.Count(); ++i)
        names << file.ToolAt(i).Name();
    EXPECT_EQ(names, QStringList({"miNew", "miRecent2", "miOpen", "miSave"}));
    auto* menu = qobject_cast<QMenu*>(file.Widget());
    EXPECT_EQ(menu->actions().at(1)->objectName(), QStringLiteral("miRecent2"));
    file.Remove(1);
    EXPECT_EQ(file.IndexOf(QStringLiteral("miRecent2")), -1);
    EXPECT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(tests::ErrorNumberOf([&] { file.Insert(0, QStringLiteral("miMissing")); }), 5);
}

TEST_F(CommandBarsTest, ShortcutsFireOnlyRunnableToolsAndOneToolPerKey) {
    Tool& newTool = bars.ToolByName(QStringLiteral("miNew"));
    newTool.SetShortcuts({QStringLiteral("Control+Shift+N")});
    EXPECT_EQ(newTool.Shortcuts(), QStringList{QStringLiteral("Ctrl+Shift+N")});
    EXPECT_EQ(tests::ErrorNumberOf([&] { newTool.SetShortcuts({QStringLiteral("Ctrl+Nothing")}); }),
              380);
    EXPECT_EQ(newTool.Shortcuts(), QStringList{QStringLiteral("Ctrl+Shift+N")});

    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clicked(), QStringList{QStringLiteral("miNew")});

    // Disabled control-wide, or in one band (its menu switched off), or hidden: no click.
    newTool.SetEnabled(false);
    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    newTool.SetEnabled(true);
    bars.BandByName(QStringLiteral("FileBand"))
        .FindTool(QStringLiteral("miNew"))
        ->SetEnabled(false);
    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(bars.Click(*bars.BandByName(QStringLiteral("FileBand")).FindTool("miNew")));
    bars.BandByName(QStringLiteral("FileBand")).FindTool(QStringLiteral("miNew"))->SetEnabled(true);
    newTool.SetVisible(false);
    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Clicked().isEmpty());
    newTool.SetVisible(true);

    // A key given to a second tool moves there: one tool fires, never both nor neither.
    bars.ToolByName(QStringLiteral("miSave")).SetShortcuts({QStringLiteral("Ctrl+Shift+N")});
    EXPECT_TRUE(newTool.Shortcuts().isEmpty());
    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clicked(), QStringList{QStringLiteral("miSave")});
    newTool.SetShortcuts({QStringLiteral("Control+Shift+N")});
    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clicked(), QStringList{QStringLiteral("miNew")});
}

// Two tools that swap keys (a preference moving Ctrl+A and Ctrl+Insert between them) end with
// one key each, whichever is assigned first, and a tool's earlier keys are replaced.
TEST_F(CommandBarsTest, KeysSwappedBetweenToolsEndWithOneKeyEach) {
    Tool& newTool = bars.ToolByName(QStringLiteral("miNew"));
    Tool& saveTool = bars.ToolByName(QStringLiteral("miSave"));
    newTool.SetShortcuts({QStringLiteral("Control+A")});
    saveTool.SetShortcuts({QStringLiteral("Control+Insert")});
    for (bool newFirst : {true, false}) {
        if (newFirst) {
            newTool.SetShortcuts({QStringLiteral("Control+Insert")});
            saveTool.SetShortcuts({QStringLiteral("Control+A")});
        } else {
            saveTool.SetShortcuts({QStringLiteral("Control+Insert")});
            newTool.SetShortcuts({QStringLiteral("Control+A")});
        }
        const QString newKey = newFirst ? QStringLiteral("Ctrl+Ins") : QStringLiteral("Ctrl+A");
        const QString saveKey = newFirst ? QStringLiteral("Ctrl+A") : QStringLiteral("Ctrl+Ins");
        EXPECT_EQ(newTool.Shortcuts(), QStringList{newKey});
        EXPECT_EQ(saveTool.Shortcuts(), QStringList{saveKey});
        Press(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(Clicked(),
                  QStringList{newFirst ? QStringLiteral("miSave") : QStringLiteral("miNew")});
        Press(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(Clicked(),
                  QStringList{newFirst ? QStringLiteral("miNew") : QStringLiteral("miSave")});
    }
}

// The shortcuts version tells a caller that every tool still holds the keys it set: it moves
// with each key that moves and only then.
TEST_F(CommandBarsTest, TheShortcutsVersionMovesWhenAKeyMoves) {
    const struct {
        const char* tool;
        QStringList keys;
        bool moves;
    } steps[] = {
        {"miNew", {"Control+N"}, true},
        {"miNew", {"Ctrl+N"}, false},    // the same key in another form
        {"miOpen", {"Control+N"}, true}, // taken from miNew
        {"miNew", {}, false},            // miNew has none left
        {"miOpen", {"Control+O", "Ctrl+O"}, true},
        {"miOpen", {"Control+O"}, false},
        {"miOpen", {"Control+Bogus"}, false}, // refused: nothing changes
    };
    std::vector<quint64> seen{bars.ShortcutsVersion()};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys.join(u',').toStdString());
        const quint64 before = bars.ShortcutsVersion();
        try {
            bars.ToolByName(QString::fromLatin1(step.tool)).SetShortcuts(step.keys);
        } catch (const Error&) {
        }
        EXPECT_EQ(bars.ShortcutsVersion() != before, step.moves);
        seen.push_back(bars.ShortcutsVersion());
    }
    // Another control never shows a version this one had.
    CommandBars other;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), other.ShortcutsVersion()), 0);
}

TEST_F(CommandBarsTest, MenuClicksGoThroughTheCopy) {
    Band& file = bars.BandByName(QStringLiteral("FileBand"));
    auto* menu = qobject_cast<QMenu*>(file.Widget());
    menu->actions().at(2)->trigger();
    EXPECT_EQ(Clicked(), QStringList{QStringLiteral("miSave")});
    file.FindTool(QStringLiteral("miSave"))->SetEnabled(false);
    menu->actions().at(2)->trigger();
    EXPECT_TRUE(Clicked().isEmpty());
    // The menu title opens its popup band and runs nothing itself.
    auto* menuBar = window.menuBar();
    EXPECT_EQ(menuBar->actions().at(0)->menu(), menu);
    menuBar->actions().at(0)->trigger();
    EXPECT_TRUE(Clicked().isEmpty());
}

TEST_F(CommandBarsTest, StatusPanelsClickAndHostControls) {
    Band& status = bars.AddBand(QStringLiteral("StatusBar"), BandType::StatusBar);
    bars.AddTool(0, QStringLiteral("lblStatus")).SetCaption(QStringLiteral("Ready"));
    QWidget gauge;
    Tool& gaugeTool = bars.AddTool(0, QStringLiteral("ctrGauge"));
    gaugeTool.SetControl(&gauge);
    status.Add(QStringLiteral("lblStatus"));
    status.Add(QStringLiteral("ctrGauge"));
    auto* label = window.statusBar()->findChild<QLabel*>(QStringLiteral("lblStatus"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Ready"));
    EXPECT_EQ(gauge.parentWidget(), static_cast<QWidget*>(window.statusBar()));
    window.show();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(Clicked(), QStringList{QStringLiteral("lblStatus")});
    status.RemoveAll();
    gauge.setParent(nullptr);
}

TEST_F(CommandBarsTest, StatusPanelsTakeWidthStretchAndLateControls) {
    Band& status = bars.AddBand(QStringLiteral("StatusBar"), BandType::StatusBar);
    for (const char* name : {"lblStatus", "ctrGauge", "lblRecords", "lblSortMode"}) {
        bars.AddTool(0, QString::fromLatin1(name)).SetCaption(QString::fromLatin1(name));
        status.Add(QString::fromLatin1(name));
    }
    auto panels = [&] {
        QStringList shown;
        for (int i = 0; i < status.Count(); ++i) {
            Tool& tool = status.ToolAt(i);
            QWidget* panel = tool.Control() ? tool.Control()
                                            : window.statusBar()->findChild<QWidget*>(tool.Name());
            shown << (panel && !panel->isHidden() ? tool.Name() : QStringLiteral("-"));
        }
        return shown.join(u' ');
    };
    window.resize(800, 300);
    window.show();

    // A control given after the band was built takes the text panel's place.
    QWidget gauge;
    Tool& gaugeTool = *status.FindTool(QStringLiteral("ctrGauge"));
    gaugeTool.SetControl(&gauge);
    EXPECT_EQ(window.statusBar()->findChild<QLabel*>(QStringLiteral("ctrGauge")), nullptr);
    EXPECT_EQ(gauge.parentWidget(), static_cast<QWidget*>(window.statusBar()));
    EXPECT_EQ(panels(), QStringLiteral("lblStatus ctrGauge lblRecords lblSortMode"));

    // Widths are twips; a stretched panel takes the free width whatever its width.
    Tool& records = *status.FindTool(QStringLiteral("lblRecords"));
    records.SetWidth(1500);
    gaugeTool.SetStretch(true);
    gaugeTool.SetWidth(300);
    QApplication::processEvents();
    auto* recordsPanel = window.statusBar()->findChild<QLabel*>(QStringLiteral("lblRecords"));
    ASSERT_NE(recordsPanel, nullptr);
    EXPECT_EQ(recordsPanel->width(), 100);
    EXPECT_GT(gauge.width(), 400);
    EXPECT_EQ(panels(), QStringLiteral("lblStatus ctrGauge lblRecords lblSortMode"));

    // Hiding or removing one panel leaves the others as their tools say.
    gaugeTool.SetVisible(false);
    gaugeTool.SetStretch(false);
    EXPECT_EQ(panels(), QStringLiteral("lblStatus - lblRecords lblSortMode"));
    status.Remove(status.IndexOf(QStringLiteral("lblStatus")));
    EXPECT_EQ(panels(), QStringLiteral("- lblRecords lblSortMode"));
    status.Remove(status.IndexOf(QStringLiteral("ctrGauge")));
    EXPECT_EQ(gauge.parentWidget(), nullptr); // back to its owner
    EXPECT_EQ(panels(), QStringLiteral("lblRecords lblSortMode"));
}

TEST_F(CommandBarsTest, SavedLayoutRoundTrip) {
    tests::TempHome home;
    const QString path = home.File(QStringLiteral("tbStandard.tb2"));
    Band& standard = bars.BandByName(QStringLiteral("tbStandard"));
    EXPECT_EQ(standard.Kind(), 0);
    EXPECT_EQ(standard.Flags() & kBandFlagCustomizable, kBandFlagCustomizable);
    standard.Add(QStringLiteral("miSave"));
    standard.Remove(0);
    standard.FindTool(QStringLiteral("miSave"))->SetVisible(false);
    standard.SetDockingState(dockLeft);
    standard.SetValue(1, 2);
    standard.SetValue(8, -40);
    standard.SetVisible(false);
    bars.SaveLayout(QStringLiteral("tbStandard"), path, 1);

    // Back to the designed layout, then load the saved one.
    standard.RemoveAll();
    standard.Add(QStringLiteral("miNew"));
    standard.SetDockingState(dockTop);
    standard.SetValue(1, 0);
    standard.SetValue(8, 0);
    standard.SetVisible(true);
    bars.LoadLayout(QStringLiteral("tbStandard"), path, 1);

    ASSERT_EQ(standard.Count(), 2);
    EXPECT_EQ(standard.ToolAt(0).Name(), QStringLiteral("miOpen"));
    EXPECT_EQ(standard.ToolAt(1).Name(), QStringLiteral("miSave"));
    EXPECT_FALSE(standard.ToolAt(1).Visible());
    EXPECT_EQ(standard.DockingState(), dockLeft);
    EXPECT_EQ(standard.Value(1), 2);
    EXPECT_EQ(standard.Value(8), -40);
    EXPECT_FALSE(standard.Visible());
    EXPECT_EQ(window.toolBarArea(static_cast<QToolBar*>(standard.Widget())), Qt::LeftToolBarArea);

    // A file that is no layout, or a missing one, changes nothing and fails.
    QFile damaged(home.File(QStringLiteral("bad.tb2")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("TarnBandLayout=1\r\nDocking=left\r\nTool=miNew\r\n");
    damaged.close();
    EXPECT_EQ(tests::ErrorNumberOf([&] { bars.LoadLayout("tbStandard", damaged.fileName(), 1); }),
              13);
    EXPECT_EQ(tests::ErrorNumberOf([&] { bars.LoadLayout("tbStandard", home.File("none"), 1); }),
              53);
    EXPECT_EQ(standard.Count(), 2);
    EXPECT_EQ(tests::ErrorNumberOf([&] { standard.Value(2); }), 380);
}

TEST_F(CommandBarsTest, ALayoutNamingToolsThatNoLongerExistLoadsTheRest) {
    tests::TempHome home;
    QFile file(home.File(QStringLiteral("tbStandard.tb2")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("TarnBandLayout=1\nVisible=True\nTool=addin_Gone\tTrue\nTool=miSave\tTrue\n");
    file.close();
    bars.LoadLayout(QStringLiteral("tbStandard"), file.fileName(), 1);
    Band& standard = bars.BandByName(QStringLiteral("tbStandard"));
    ASSERT_EQ(standard.Count(), 1);
    EXPECT_EQ(standard.ToolAt(0).Name(), QStringLiteral("miSave"));
}

namespace {

// What the user does with the bands comes out as their events; what code does raises none.
TEST_F(CommandBarsTest, BandAndToolEventsComeFromTheUser) {
    window.show();
    QStringList events;
    auto note = [&events](const char* what, const QString& name) {
        events << QString::fromLatin1(what) + u' ' + name;
    };
    QObject::connect(&bars, &CommandBars::BandOpen, [&](Band& b) { note("open", b.Name()); });
    QObject::connect(&bars, &CommandBars::BandClose, [&](Band& b) { note("close", b.Name()); });
    QObject::connect(&bars, &CommandBars::MenuItemEnter, [&](Tool& t) { note("enter", t.Name()); });
    QObject::connect(&bars, &CommandBars::MenuItemExit, [&](Tool& t) { note("exit", t.Name()); });
    QObject::connect(&bars, &CommandBars::ToolPressed, [&](Tool& t) { note("press", t.Name()); });
    QObject::connect(&bars, &CommandBars::ToolPressAbandoned,
                     [&](Tool& t) { note("abandon", t.Name()); });
    QObject::connect(&bars, &CommandBars::KeyDown, [&](int key, int shift) {
        events << QStringLiteral("key %1 %2").arg(key).arg(shift);
    });

    Band& standard = bars.BandByName(QStringLiteral("tbStandard"));
    auto* bar = qobject_cast<QToolBar*>(standard.Widget());
    standard.SetVisible(false);
    standard.SetVisible(true);
    EXPECT_TRUE(events.isEmpty());
    bar->toggleViewAction()->trigger();
    EXPECT_FALSE(standard.Visible());
    bar->toggleViewAction()->trigger();
    EXPECT_TRUE(standard.Visible());

    auto* menu = qobject_cast<QMenu*>(bars.BandByName(QStringLiteral("FileBand")).Widget());
    emit menu->aboutToShow();
    emit menu->hovered(menu->actions().at(1));
    QTest::keyClick(menu, Qt::Key_F1, Qt::ShiftModifier);
    emit menu->aboutToHide();

    // A button pressed and released on itself clicks; released elsewhere, it is abandoned.
    QWidget* newButton = bar->widgetForAction(bar->actions().at(0));
    QTest::mouseClick(newButton, Qt::LeftButton);
    QTest::mousePress(newButton, Qt::LeftButton);
    QTest::mouseRelease(newButton, Qt::LeftButton, {}, QPoint(-30, -30));
    EXPECT_EQ(events,
              QStringList({"close tbStandard", "open tbStandard", "open FileBand", "enter miOpen",
                           "key 16 1", "key 112 1", "exit miOpen", "close FileBand", "press miNew",
                           "press miNew", "abandon miNew"}));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(CommandBarsTest, CaptionsSeparatorsAndTheFreeArea) {
    Band& file = bars.BandByName(QStringLiteral("FileBand"));
    file.SetCaption(QStringLiteral("&File"));
    EXPECT_EQ(qobject_cast<QMenu*>(file.Widget())->title(), QStringLiteral("&File"));
    bars.AddTool(0, QStringLiteral("miSeparator")).SetSeparator(true);
    file.Add(QStringLiteral("miSeparator"));
    EXPECT_TRUE(file.Widget()->actions().last()->isSeparator());

    QSignalSpy freeArea(&bars, &CommandBars::FreeAreaChanged);
    auto* central = new QWidget;
    window.setCentralWidget(central);
    window.resize(640, 480);
    window.show();
    QApplication::processEvents();
    ASSERT_GE(freeArea.count(), 1);
    const QRect area = central->geometry();
    EXPECT_EQ(bars.ClientArea(), area);
    EXPECT_EQ(freeArea.last(),
              QVariantList({area.left(), area.top(), area.width(), area.height()}));
}

} // namespace
