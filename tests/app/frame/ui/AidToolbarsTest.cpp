// The toolbars of the acronyms, macros and saved searches, on the main window's band layout.
#include "app/aids/ui/AidToolbars.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/frame/ui/Toolbars.h"
#include "app/main/MainBands.h"
#include "platform/commandbars/CommandBars.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

namespace {

using namespace TarnIndex;

class AidToolbars : public ::testing::Test {
protected:
    void SetUp() override {
        saved = ProgramPreferences();
        MainBands::Build(bars);
        Application::SetToolbars(&bars);
    }
    void TearDown() override {
        Application::UnsetToolbars(&bars);
        ProgramPreferences() = saved;
    }
    platform::Band& Band(const char* name) { return bars.BandByName(QString::fromLatin1(name)); }
    // The band's tools as "name:caption", with "-" for a hidden and "!" for a disabled tool.
    QStringList Tools(const char* name) {
        QStringList tools;
        platform::Band& band = Band(name);
        for (int i = 0; i < band.Count(); ++i) {
            const platform::Tool& tool = band.ToolAt(i);
            tools << tool.Name() + u':' + tool.Caption() + (tool.Visible() ? "" : "-") +
                         (tool.Enabled() ? "" : "!");
        }
        return tools;
    }

    tests::TempHome home;
    ProgramSettings saved;
    platform::CommandBars bars;
};

TEST_F(AidToolbars, TheAcronymBarHoldsOneButtonPerDistinctAcronymUpTo41) {
    ProgramPreferences().ShowAcronyms = true;
    Initializers::FillAcronymToolbar({});
    EXPECT_EQ(Tools("tbAcronyms"), QStringList{QStringLiteral("stAcronym:<Add/Edit Acronym>")});
    EXPECT_EQ(bars.ToolByName(QStringLiteral("stAcronym")).TipText(),
              QStringLiteral("Define a new Acronym"));

    std::vector<std::pair<QString, QString>> acronyms;
    acronyms.emplace_back(QStringLiteral("AT&T"), QStringLiteral("American Telephone"));
    acronyms.emplace_back(QStringLiteral("UN"), QStringLiteral("United Nations"));
    acronyms.emplace_back(QStringLiteral("UN"), QStringLiteral("Universal Newt")); // repeated
    for (int n = 3; n <= 50; ++n)
        acronyms.emplace_back(QStringLiteral("A%1").arg(n), QStringLiteral("Expansion %1").arg(n));
    for (int build = 0; build < 2; ++build) { // a rebuild gives the same tools, not a doubled set
        Initializers::FillAcronymToolbar(acronyms);
        const QStringList tools = Tools("tbAcronyms");
        ASSERT_EQ(tools.size(), 42);
        EXPECT_EQ(tools[1], QStringLiteral("acronym_AT&T:AT&&T"));
        EXPECT_EQ(tools[2], QStringLiteral("acronym_UN:UN"));
        EXPECT_EQ(tools[3], QStringLiteral("acronym_A3:A3"));
        EXPECT_EQ(tools[41], QStringLiteral("acronym_A41:A41"));
    }
    EXPECT_EQ(bars.ToolByName(QStringLiteral("acronym_UN")).TipText(),
              QStringLiteral("United Nations"));
    EXPECT_EQ(bars.ToolByName(QStringLiteral("acronym_A41")).ToolID(), 1041);
    EXPECT_EQ(bars.FindTool(QStringLiteral("acronym_A42")), nullptr);
    EXPECT_TRUE(Band("tbAcronyms").Visible());
    EXPECT_TRUE(bars.ToolByName(QStringLiteral("miShowAcronyms")).Checked());

    Application::ResetToolbarBand(QStringLiteral("tbAcronyms"));
    EXPECT_EQ(Tools("tbAcronyms"), QStringList{QStringLiteral("stAcronym:<Add/Edit Acronym>!")});
}

TEST_F(AidToolbars, MacroButtonsShowTheLetterAndHintOrHideWithoutKeys) {
    ProgramPreferences().ShowMacros = false;
    QStringList keys, hints;
    for (int n = 1; n <= 26; ++n) {
        keys << QString();
        hints << QString();
    }
    keys[17] = QStringLiteral("%{F11}");
    hints[17] = QStringLiteral("Refresh Grid");
    hints[2] = QStringLiteral("a hint but no keys");
    keys[25] = QStringLiteral("+{HOME}Tom & Jerry");
    hints[25] = QStringLiteral("Tom & Jerry");
    Initializers::FillMacroToolbar(keys, hints);
    const QStringList tools = Tools("tbMacros");
    ASSERT_EQ(tools.size(), 27);
    EXPECT_EQ(tools[0], QStringLiteral("stNewMacro:<Add/Edit Macro>"));
    EXPECT_EQ(tools[3], QStringLiteral("stMacro3:Macro 3-!"));
    EXPECT_EQ(tools[18], QStringLiteral("stMacro18:R=Refresh Grid"));
    EXPECT_EQ(tools[26], QStringLiteral("stMacro26:Z=Tom && Jerry"));
    EXPECT_EQ(bars.ToolByName(QStringLiteral("stMacro18")).TipText(), QStringLiteral("%{F11}"));
    EXPECT_EQ(bars.ToolByName(QStringLiteral("stMacro26")).TipText(), keys[25]);
    EXPECT_FALSE(Band("tbMacros").Visible());
    EXPECT_FALSE(bars.ToolByName(QStringLiteral("miShowMacros")).Checked());

    Application::ResetToolbarBand(QStringLiteral("tbMacros"));
    const QStringList reset = Tools("tbMacros");
    ASSERT_EQ(reset.size(), 27);
    EXPECT_EQ(reset[0], QStringLiteral("stNewMacro:<Add/Edit Macro>!"));
    for (int n = 1; n <= 26; ++n)
        EXPECT_TRUE(reset[n].endsWith(QStringLiteral("-!"))) << reset[n].toStdString();
}

TEST_F(AidToolbars, SavedSearchButtonsFollowTheirSlots) {
    ProgramPreferences().ShowSearches = true;
    std::vector<std::optional<QString>> names(20, QString());
    names[0] = QStringLiteral("Birds & Bees");
    names[4] = std::nullopt; // not found: left as it is
    Initializers::FillSavedSearchToolbar(names);
    const QStringList tools = Tools("tbSavedSearches");
    ASSERT_EQ(tools.size(), 21);
    EXPECT_EQ(tools[1], QStringLiteral("stSearch1:1. Birds && Bees"));
    EXPECT_EQ(bars.ToolByName(QStringLiteral("stSearch1")).TipText(),
              QStringLiteral("Birds & Bees"));
    EXPECT_EQ(tools[2], QStringLiteral("stSearch2:Saved Search 2-!"));
    EXPECT_EQ(tools[5], QStringLiteral("stSearch5:Saved Search 5"));
    EXPECT_TRUE(Band("tbSavedSearches").Visible());

    // With no index open only the add/edit tool changes, and visibility follows the preference.
    ProgramPreferences().ShowSearches = false;
    Band("tbSavedSearches").ToolAt(0).SetEnabled(false);
    Initializers::BuildSavedSearchToolbar();
    QStringList expected = tools;
    EXPECT_EQ(Tools("tbSavedSearches"), expected);
    EXPECT_FALSE(Band("tbSavedSearches").Visible());
    EXPECT_FALSE(bars.ToolByName(QStringLiteral("miShowSavedSearches")).Checked());
}

} // namespace
