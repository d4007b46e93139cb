#include "app/main/ToolbarEvents.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/MenuHelp.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/MainBands.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Error.h"
#include "platform/system/Help.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <numeric>

using namespace TarnIndex;
using platform::Band;
using platform::CommandBars;

namespace {

struct HelpLog : platform::HelpHandler {
    void ShowPDFHelp(const QString& Topic) override { calls << QStringLiteral("pdf:") + Topic; }
    void ShowHtmlHelp(qint32 ContextId) override {
        calls << QStringLiteral("html:%1").arg(ContextId);
    }
    QStringList calls;
};

// The main window's control with its layout, shown, and the events connected to it; every menu
// class's refresh is recorded.
class ToolbarEventsTest : public ::testing::Test {
protected:
    ToolbarEventsTest() {
        ProgramPreferences() = ProgramSettings{};
        MainBands::Build(bars);
        Application::SetToolbars(&bars);
        for (int menu = 0; menu < Application::MenuClassCount; ++menu)
            Application::SetMenuRefresh(Application::MenuClass(menu),
                                        [this, menu] { refreshed.push_back(menu); });
        platform::SetHelpHandler(help);
        window.resize(800, 600);
        window.show();
    }
    ~ToolbarEventsTest() override {
        for (int menu = 0; menu < Application::MenuClassCount; ++menu)
            Application::SetMenuRefresh(Application::MenuClass(menu), {});
        platform::SetHelpHandler(nullptr);
        Application::SetHelpOnMenu(0);
        Application::UnsetToolbars(&bars);
    }

    Band& band(const char* name) { return bars.BandByName(QString::fromLatin1(name)); }
    bool checked(const char* item) { return bars.ToolByName(QString::fromLatin1(item)).Checked(); }
    QMenu& menu(const char* name) { return *qobject_cast<QMenu*>(band(name).Widget()); }
    // The user shows or hides a toolbar from the window's toolbar menu.
    void userToggles(const char* toolbar) {
        qobject_cast<QToolBar*>(band(toolbar).Widget())->toggleViewAction()->trigger();
    }
    QWidget& button(const char* toolbar, const QString& tool) {
        Band& b = band(toolbar);
        auto* bar = qobject_cast<QToolBar*>(b.Widget());
        return *bar->widgetForAction(bar->actions().at(b.IndexOf(tool)));
    }

    QMainWindow window;
    CommandBars bars{&window};
    ToolbarEvents events{bars};
    std::vector<int> refreshed;
    std::shared_ptr<HelpLog> help = std::make_shared<HelpLog>();
};

TEST_F(ToolbarEventsTest, ShowingOrHidingAToolbarKeepsItsCheckMarkAndPreference) {
    struct Case {
        const char* toolbar;
        const char* item;
        bool ProgramSettings::*preference;
    };
    const Case cases[] = {
        {"tbSavedSearches", "miShowSavedSearches", &ProgramSettings::ShowSearches},
        {"tbAcronyms", "miShowAcronyms", &ProgramSettings::ShowAcronyms},
        {"tbMacros", "miShowMacros", &ProgramSettings::ShowMacros},
        {"tbQuickAccess", "miShowSortbar", &ProgramSettings::ShowSortbar},
        {"tbStandard", "miShowToolbar", &ProgramSettings::ShowToolbar},
        {"tbEdit", "miShowEditToolbar", &ProgramSettings::ShowEditToolbar},
    };
    std::vector<int> everyMenu(Application::MenuClassCount);
    std::iota(everyMenu.begin(), everyMenu.end(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toolbar);
        refreshed.clear();
        events.SetMenuIsOpen(false);
        userToggles(c.toolbar); // shown at first: hides it
        EXPECT_FALSE(band(c.toolbar).Visible());
        EXPECT_FALSE(checked(c.item));
        EXPECT_FALSE(ProgramPreferences().*c.preference);
        EXPECT_FALSE(events.MenuIsOpen());
        EXPECT_TRUE(refreshed.empty());

        userToggles(c.toolbar);
        EXPECT_TRUE(band(c.toolbar).Visible());
        EXPECT_TRUE(checked(c.item));
        EXPECT_TRUE(ProgramPreferences().*c.preference);
        EXPECT_TRUE(events.MenuIsOpen());
        EXPECT_EQ(refreshed, everyMenu);
    }
    // The label selector has no band: nothing here touches it.
    EXPECT_FALSE(checked("miLabelSelector"));

    // The window closing hides its toolbars without the user hiding them: the preferences
    // saved at shut-down keep them shown.
    window.hide();
    for (const Case& c : cases) {
        EXPECT_TRUE(checked(c.item)) << c.item;
        EXPECT_TRUE(ProgramPreferences().*c.preference) << c.item;
    }
}

TEST_F(ToolbarEventsTest, AMenuDroppingDownRefreshesEveryMenuAndNoCheckMark) {
    bars.ToolByName(QStringLiteral("miShowMacros")).SetChecked(true);
    ProgramPreferences().ShowMacros = true;
    emit menu("FileBand").aboutToShow();
    EXPECT_TRUE(events.MenuIsOpen());
    EXPECT_EQ(refreshed.size(), size_t(Application::MenuClassCount));
    emit menu("FileBand").aboutToHide();
    EXPECT_TRUE(events.MenuIsOpen());
    EXPECT_EQ(refreshed.size(), size_t(Application::MenuClassCount));
    EXPECT_TRUE(checked("miShowMacros"));
    EXPECT_TRUE(ProgramPreferences().ShowMacros);

    // With the browse pane open the menus are switched off and not refreshed.
    refreshed.clear();
    Application::Browse().ShowBrowsePane = true;
    emit menu("EditBand").aboutToShow();
    Application::Browse().ShowBrowsePane = false;
    EXPECT_TRUE(refreshed.empty());
}

// A menu refresh that fails while a menu drops down is reported, and the window goes on.
TEST_F(ToolbarEventsTest, AFailingMenuRefreshIsReportedAndTheMenuStillOpens) {
    Application::SetMenuRefresh(Application::MenuClass::FileMenu, [] {
        platform::Raise(platform::errInvalidProcedureCall, QStringLiteral("FileMenu"),
                        QStringLiteral("No tool \"miGone\""));
    });
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    emit menu("FileBand").aboutToShow();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(QStringLiteral("No tool \"miGone\"")));
    EXPECT_TRUE(events.MenuIsOpen());
}

TEST_F(ToolbarEventsTest, F1OnAHighlightedMenuItemOpensTheHelp) {
    struct Case {
        bool highlighted;
        int key;
        int shift;
        bool pdfHelp;
        const char* opens;
    };
    const Case cases[] = {
        {true, 112, 0, false, "html:-1"}, {true, 112, 0, true, "pdf:Contents"},
        {true, 112, 1, false, ""},        {true, 112, 2, false, ""},
        {true, 112, 4, true, ""},         {false, 112, 0, false, ""},
        {true, 113, 0, false, ""},
    };
    QMenu& file = menu("FileBand");
    QAction* open = file.actions().at(band("FileBand").IndexOf(QStringLiteral("miOpen")));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.highlighted << c.key << c.shift << c.pdfHelp);
        help->calls.clear();
        ProgramPreferences().PDFHelp = c.pdfHelp;
        if (c.highlighted) emit file.hovered(open);
        EXPECT_EQ(Application::HelpOnMenu() != 0, c.highlighted);
        emit bars.KeyDown(c.key, c.shift);
        EXPECT_EQ(help->calls.join(u','), QString::fromLatin1(c.opens));
        emit file.aboutToHide(); // the highlight leaves with the menu
        EXPECT_EQ(Application::HelpOnMenu(), 0);
    }

    // The key reaches the handler from the open menu itself.
    help->calls.clear();
    ProgramPreferences().PDFHelp = false;
    emit file.hovered(open);
    QTest::keyClick(&file, Qt::Key_F1);
    EXPECT_EQ(help->calls, QStringList{QStringLiteral("html:-1")});
}

TEST_F(ToolbarEventsTest, ContextHelpOpensTheHtmlHelpUnlessPdfHelpIsSet) {
    emit bars.ContextHelp(&band("tbStandard"), nullptr, 1234);
    ProgramPreferences().PDFHelp = true;
    emit bars.ContextHelp(&band("tbStandard"), nullptr, 99);
    EXPECT_EQ(help->calls, QStringList{QStringLiteral("html:1234")});
}

// Pressing a tool made at run time (an acronym's button) holds back one grid refresh per press
// until the click is dispatched; the layout's own tools hold back nothing.
TEST_F(ToolbarEventsTest, PressingARunTimeToolHoldsBackGridRefreshes) {
    bars.AddTool(0, QStringLiteral("acronym_UN")).SetCaption(QStringLiteral("UN"));
    band("tbAcronyms").Add(QStringLiteral("acronym_UN"));
    QWidget& acronym = button("tbAcronyms", QStringLiteral("acronym_UN"));
    QWidget& layoutTool = button("tbAcronyms", QStringLiteral("stNewAcronym"));

    QTest::mousePress(&acronym, Qt::LeftButton);
    QTest::mousePress(&acronym, Qt::LeftButton);
    EXPECT_EQ(events.RefreshSkipCount(), 2);
    QTest::mousePress(&layoutTool, Qt::LeftButton);
    QTest::mouseRelease(&layoutTool, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(events.RefreshSkipCount(), 2);
    // A press that ends away from the button clears the count.
    QTest::mouseRelease(&acronym, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(events.RefreshSkipCount(), 0);
}

TEST_F(ToolbarEventsTest, ThePaneHolderFollowsTheFreeArea) {
    auto* central = new QWidget;
    window.setCentralWidget(central);
    auto* holder = new QWidget(&window);
    auto* tasks = new QWidget(&window);
    tasks->show();
    events.SetPaneHolder(holder, tasks);

    const char* toolbars[] = {"tbStandard",      "tbEdit",     "tbMacros",
                              "tbSavedSearches", "tbAcronyms", "tbQuickAccess"};
    for (const char* toolbar : toolbars)
        band(toolbar).SetVisible(false);
    QApplication::processEvents();
    EXPECT_FALSE(tasks->isVisible());
    EXPECT_EQ(holder->geometry(), central->geometry());
    EXPECT_EQ(holder->geometry(), bars.ClientArea());

    const QRect before = holder->geometry();
    for (const char* toolbar : toolbars)
        band(toolbar).SetVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(holder->geometry(), central->geometry());
    EXPECT_LT(before.top(), holder->geometry().top());
}

} // namespace
