#include "app/config/PreferenceStore.h"
#include "app/files/ui/RecentFilesMenu.h"
#include "app/frame/ui/AddinTools.h"
#include "app/frame/Addins.h"
#include "app/frame/ui/Preferences.h"
#include "app/frame/RecentFiles.h"
#include "app/frame/ui/ToolbarPreferences.h"
#include "app/frame/ui/Toolbars.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/settings/Settings.h"
#include "tests/support/ErrorNumberOf.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace TarnIndex;
using platform::Band;
using platform::BandType;
using platform::CommandBars;

namespace {

// The control as the main window builds it: menus with their commands and a few toolbars.
class Bars : public ::testing::Test {
protected:
    Bars() {
        Band& main = bars.AddBand(QStringLiteral("MainMenu"), BandType::MenuBar);
        for (const char* band : {"FileBand", "IndexBand", "ToolsBand"})
            bars.AddBand(QString::fromLatin1(band), BandType::Popup);
        for (const char* band : {"tbStandard", "tbSavedSearches", "tbAcronyms"})
            bars.AddBand(QString::fromLatin1(band), BandType::Toolbar);
        for (const char* name : {"miFile", "miIndex", "miNew", "miOpen", "miRecent1", "miRecentSep",
                                 "miExit", "miGenerate", "miPrint", "miResort"})
            bars.AddTool(0, QString::fromLatin1(name));
        main.Add(QStringLiteral("miFile"));
        main.Add(QStringLiteral("miIndex"));
        for (const char* name : {"miNew", "miOpen", "miRecent1", "miRecentSep", "miExit"})
            bars.BandByName(QStringLiteral("FileBand")).Add(QString::fromLatin1(name));
        for (const char* name : {"miGenerate", "miPrint", "miResort"})
            bars.BandByName(QStringLiteral("IndexBand")).Add(QString::fromLatin1(name));
        bars.BandByName(QStringLiteral("tbStandard")).Add(QStringLiteral("miNew"));
        bars.BandByName(QStringLiteral("tbStandard")).Add(QStringLiteral("miOpen"));
    }

    QStringList Enabled(const char* bandName) {
        QStringList states;
        Band& band = bars.BandByName(QString::fromLatin1(bandName));
        for (int i = 0; i < band.Count(); ++i)
            states << (band.ToolAt(i).Enabled() ? QStringLiteral("1") : QStringLiteral("0"));
        return states;
    }

    tests::TempHome home;
    CommandBars bars;
};

} // namespace

TEST_F(Bars, MenuStateSwitchesAMenuOffAndBack) {
    MenuState state;
    const QString band = QStringLiteral("IndexBand");
    bars.BandByName(band).ToolAt(1).SetEnabled(false);
    state.SaveState(bars, band);
    state.DisableAll(bars, band);
    EXPECT_EQ(Enabled("IndexBand"), QStringList({"0", "0", "0"}));
    state.RestoreState(bars, band);
    EXPECT_EQ(Enabled("IndexBand"), QStringList({"1", "0", "1"}));

    // A tool added since the save comes back disabled; a second save replaces the first.
    bars.AddTool(0, QStringLiteral("miExtra"));
    bars.BandByName(band).Add(QStringLiteral("miExtra"));
    state.RestoreState(bars, band);
    EXPECT_EQ(Enabled("IndexBand"), QStringList({"1", "0", "1", "0"}));
    state.DisableAll(bars, band);
    state.SaveState(bars, band);
    state.RestoreState(bars, band);
    EXPECT_EQ(Enabled("IndexBand"), QStringList({"0", "0", "0", "0"}));
    state.EnableAll(bars, band);
    EXPECT_EQ(Enabled("IndexBand"), QStringList({"1", "1", "1", "1"}));

    // Nothing saved: every tool ends disabled. An unknown band fails.
    MenuState fresh;
    fresh.RestoreState(bars, band);
    EXPECT_EQ(Enabled("IndexBand"), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(tests::ErrorNumberOf([&] { fresh.SaveState(bars, QStringLiteral("NoBand")); }), 5);

    // The accessor reaches the registered control only.
    Application::SetToolbars(&bars);
    EXPECT_EQ(&Application::GetToolbars(), &bars);
    Application::UnsetToolbars(&bars);
    EXPECT_EQ(tests::ErrorNumberOf([] { Application::GetToolbars(); }), 91);
}

TEST_F(Bars, KeyboardShortcutListRoundTrip) {
    bars.ToolByName(QStringLiteral("miNew")).SetShortcuts({QStringLiteral("Control+N")});
    bars.ToolByName(QStringLiteral("miPrint"))
        .SetShortcuts({QStringLiteral("Ctrl+P"), QStringLiteral("Ctrl+Shift+P")});
    const QString list = Preferences::KeyboardShortcutList(bars);
    EXPECT_EQ(list,
              QStringLiteral("miFile\tmiIndex\tmiNew::Ctrl+N\tmiOpen\tmiRecent1\tmiRecentSep\t"
                             "miExit\tmiGenerate\tmiPrint::Ctrl+P::Ctrl+Shift+P\tmiResort"));

    Addins addins;
    // A stored list clears every tool first; unknown tools and bad entries touch nothing else.
    Preferences::ApplyKeyboardShortcuts(
        bars,
        QStringLiteral("miOpen::Ctrl+O\tmiGone::Ctrl+G\tmiExit::Ctrl+Q::Ctrl+Nothing\t"
                       "addin_Tool::Ctrl+T::Ctrl+U\taddin_Bare\tmiResort::Ctrl+Ctrl"),
        addins);
    EXPECT_TRUE(bars.ToolByName(QStringLiteral("miNew")).Shortcuts().isEmpty());
    EXPECT_EQ(bars.ToolByName(QStringLiteral("miOpen")).Shortcuts(), QStringList{"Ctrl+O"});
    EXPECT_TRUE(bars.ToolByName(QStringLiteral("miExit")).Shortcuts().isEmpty());
    EXPECT_TRUE(bars.ToolByName(QStringLiteral("miResort")).Shortcuts().isEmpty());
    EXPECT_EQ(addins.ShortcutCount(), 1);
    EXPECT_EQ(addins.ShortcutGivenName(QStringLiteral("addin_Tool")), QStringLiteral("Ctrl+T"));

    // An empty list leaves every tool as it is.
    Preferences::ApplyKeyboardShortcuts(bars, {}, addins);
    EXPECT_EQ(bars.ToolByName(QStringLiteral("miOpen")).Shortcuts(), QStringList{"Ctrl+O"});
}

TEST_F(Bars, BandSettings) {
    Band& band = bars.BandByName(QStringLiteral("tbAcronyms"));
    band.SetValue(1, 2);
    band.SetValue(3, 40);
    band.SetValue(8, -7);
    band.SetVisible(false);
    EXPECT_EQ(Preferences::GetBandSettings(bars, QStringLiteral("tbAcronyms")),
              QStringLiteral("2\tFalse\t40\t0\t0\t0\t0\t-7"));

    struct Case {
        const char* text;
        int failure;
    };
    const Case bad[] = {{"1\tTrue\t3\t0\t5\t6\t7", 9}, {"x\tTrue\t3\t0\t5\t6\t7\t8", 13}};
    for (const Case& c : bad) {
        EXPECT_EQ(tests::ErrorNumberOf([&] {
                      Preferences::ApplyBandSettings(bars, QString::fromLatin1(c.text),
                                                     QStringLiteral("tbAcronyms"));
                  }),
                  c.failure)
            << c.text;
        EXPECT_EQ(band.Value(3), 40) << c.text;
    }
    // Docked: values 5 and 6 are not taken; floating: they are. Extra fields are ignored.
    Preferences::ApplyBandSettings(bars, QStringLiteral("1\tTrue\t3\t2\t5\t6\t7\t8\t9"),
                                   QStringLiteral("tbAcronyms"));
    EXPECT_TRUE(band.Visible());
    EXPECT_EQ(band.DockingState(), 2);
    EXPECT_EQ(band.Value(5), 0);
    EXPECT_EQ(band.Value(8), 8);
    Preferences::ApplyBandSettings(bars, QStringLiteral("1\tTrue\t3\t4\t5\t6\t7\t8"),
                                   QStringLiteral("tbAcronyms"));
    EXPECT_EQ(band.Value(5), 5);
    EXPECT_EQ(band.Value(6), 6);
    EXPECT_EQ(tests::ErrorNumberOf([&] {
                  Preferences::ApplyBandSettings(bars, QStringLiteral("1\tTrue\t3\t4\t5\t6\t7\t8"),
                                                 QStringLiteral("tbGone"));
              }),
              5);
    Preferences::ApplyBandSettings(bars, {}, QStringLiteral("tbGone")); // empty: nothing
}

TEST_F(Bars, LayoutFilesAreRewrittenForCustomisableBandsOnly) {
    const QString folder = home.File(QStringLiteral("data"));
    QDir().mkpath(folder);
    QFile old(folder + QStringLiteral("/tbOld.tb2"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    EXPECT_EQ(Preferences::SaveLayoutFiles(bars, folder, nullptr), 0);
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.tb2")}, QDir::Files),
              QStringList({"tbAcronyms.tb2", "tbSavedSearches.tb2", "tbStandard.tb2"}));

    bars.BandByName(QStringLiteral("tbStandard")).RemoveAll();
    EXPECT_EQ(Preferences::LoadLayoutFiles(bars, folder, nullptr), 0);
    EXPECT_EQ(bars.BandByName(QStringLiteral("tbStandard")).Count(), 2);

    // A file of a band that no longer exists is skipped and reported; the others load.
    QFile::copy(folder + QStringLiteral("/tbStandard.tb2"), folder + QStringLiteral("/tbGone.tb2"));
    QString failure;
    EXPECT_EQ(Preferences::LoadLayoutFiles(bars, folder, &failure), 5);
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(Preferences::LoadLayoutFiles(bars, home.File(QStringLiteral("empty")), nullptr), 0);
}

namespace {

// An add-ins folder with programs and descriptors.
class AddinTools : public Bars {
protected:
    AddinTools() : folder(home.File(QStringLiteral("Addins"))) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
    void Addin(const QString& program, const QByteArray& descriptor) {
        QFile exe(folder + QLatin1Char('/') + program);
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        exe.close();
        QFile::setPermissions(exe.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        QFile text(folder + QLatin1Char('/') + program.section(QLatin1Char('.'), 0, 0) +
                   QStringLiteral(".txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(descriptor);
    }
    QStringList ToolsOf(const char* bandName) {
        QStringList names;
        Band& band = bars.BandByName(QString::fromLatin1(bandName));
        for (int i = 0; i < band.Count(); ++i)
            names << band.ToolAt(i).Name();
        return names;
    }
    QString folder;
};

} // namespace

TEST_F(AddinTools, InstalledInTheirMenus) {
    bars.ToolByName(QStringLiteral("miPrint")).SetShortcuts({QStringLiteral("Ctrl+P")});
    Addin(QStringLiteral("a.exe"), "Name=Word &Tools\nmenu=IndexBand\nshortcut=Ctrl+P\n"
                                   "description=Counts\n");
    Addin(QStringLiteral("b.exe"), "name=WordTools\nmenu=IndexBand\n"); // same name: skipped
    Addin(QStringLiteral("c.exe"), "name=On Bar\nmenu=MainMenu\n");     // not a menu band
    Addin(QStringLiteral("d.exe"), "name=Lost\nmenu=NoSuchBand\n");
    Addin(QStringLiteral("e.exe"), "name=Checker\nmenu=ToolsBand\nshortcut=Control+K\n");
    Addin(QStringLiteral("f.exe"), "name=Stored\nmenu=ToolsBand\nshortcut=Ctrl+J\n");
    Addin(QStringLiteral("g.exe"), "name=Bad Key\nmenu=ToolsBand\nshortcut=Ctrl+Nowhere\n");

    Addins addins;
    addins.AddShortcut(QStringLiteral("addin_Stored"), QStringLiteral("Ctrl+P"));
    addins.ParseAddins(folder);
    InstallAddins(addins, bars);

    EXPECT_EQ(ToolsOf("IndexBand"),
              QStringList({"miGenerate", "miPrint", "miResort", "addin_WordTools"}));
    EXPECT_EQ(ToolsOf("ToolsBand"), QStringList({"addin_Checker", "addin_Stored", "addin_BadKey"}));
    EXPECT_EQ(ToolsOf("MainMenu"), QStringList({"miFile", "miIndex"}));
    EXPECT_EQ(bars.FindTool(QStringLiteral("addin_OnBar")), nullptr);

    platform::Tool& tool = bars.ToolByName(QStringLiteral("addin_WordTools"));
    EXPECT_EQ(tool.Caption(), QStringLiteral("Word &Tools"));
    EXPECT_EQ(tool.Description(), QStringLiteral("Counts"));
    EXPECT_EQ(tool.Tag(), QStringLiteral("a.exe"));
    EXPECT_EQ(tool.Category(), QStringLiteral("Add-ins"));
    // The descriptor's key is taken already; the user's stored one is given even so.
    EXPECT_TRUE(tool.Shortcuts().isEmpty());
    EXPECT_EQ(bars.ToolByName(QStringLiteral("addin_Checker")).Shortcuts(), QStringList{"Ctrl+K"});
    EXPECT_EQ(bars.ToolByName(QStringLiteral("addin_Stored")).Shortcuts(), QStringList{"Ctrl+P"});
    EXPECT_TRUE(bars.ToolByName(QStringLiteral("addin_BadKey")).Shortcuts().isEmpty());
}

TEST_F(Bars, RecentFilesMenuShowsTheList) {
    ProgramPreferences().IndexFolder = home.Path() + QStringLiteral("/");
    RecentFiles::CreateRecentFilesMenu(bars);
    Band& file = bars.BandByName(QStringLiteral("FileBand"));
    QStringList names;
    for (int i = 0; i < file.Count(); ++i)
        names << file.ToolAt(i).Name();
    EXPECT_EQ(names, QStringList({"miNew", "miOpen", "miRecent1", "miRecent2", "miRecent3",
                                  "miRecent4", "miRecent5", "miRecent6", "miRecent7", "miRecent8",
                                  "miRecent9", "miRecentSep", "miExit"}));
    // Made again (a second call) the menu holds the same tools once.
    RecentFiles::CreateRecentFilesMenu(bars);
    EXPECT_EQ(file.Count(), names.size());
    file.FindTool(QStringLiteral("miRecentSep"))->SetVisible(false);

    for (const char* name : {"First.tr7", "A book with a title long enough.tr7"}) {
        QFile index(home.File(QString::fromLatin1(name)));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.close();
        RecentFiles::AddRecentFile(bars, index.fileName());
    }
    EXPECT_EQ(file.FindTool(QStringLiteral("miRecent1"))->Caption(),
              QStringLiteral("&1 A book with a title long enough.tr7"));
    EXPECT_EQ(file.FindTool(QStringLiteral("miRecent2"))->Caption(),
              QStringLiteral("&2 First.tr7"));
    EXPECT_TRUE(file.FindTool(QStringLiteral("miRecent2"))->Visible());
    EXPECT_FALSE(file.FindTool(QStringLiteral("miRecent3"))->Visible());
    EXPECT_TRUE(file.FindTool(QStringLiteral("miRecentSep"))->Visible());

    QFile::remove(home.File(QStringLiteral("First.tr7")));
    RecentFiles::RemoveMissingFiles(bars);
    EXPECT_FALSE(file.FindTool(QStringLiteral("miRecent2"))->Visible());
    EXPECT_EQ(file.FindTool(QStringLiteral("miRecent2"))->Caption(), QString());
    TheRecentFileList().RemoveMissingFiles();
    QFile::remove(home.File(QStringLiteral("A book with a title long enough.tr7")));
    TheRecentFileList().RemoveMissingFiles();
}

namespace {

QString Stored(const char* section, const char* key) {
    return platform::GetSetting(kPreferencesAppName, QString::fromLatin1(section),
                                QString::fromLatin1(key), QStringLiteral("<missing>"));
}

} // namespace

TEST_F(Bars, PreferencesFirstRunThenRoundTrip) {
    TarnTextbox::TarnIndexColors colors;
    TarnTextbox::TarnIndexFonts fonts;
    Addins addins;
    int asked = 0;
    int smartQuotes = -1;
    Preferences::Targets targets;
    targets.Toolbars = &bars;
    targets.Colors = &colors;
    targets.Fonts = &fonts;
    targets.AddinsObject = &addins;
    targets.UserDataFolder = home.File(QStringLiteral("data/"));
    QDir().mkpath(targets.UserDataFolder);
    targets.AskUserName = [&] {
        ++asked;
        ProgramPreferences().IndexerName = QStringLiteral("Ann Bee");
        ProgramPreferences().Initials = QStringLiteral("AB");
    };
    targets.SetSmartQuotes = [&](bool on) { smartQuotes = on; };

    ProgramPreferences() = ProgramSettings();
    EXPECT_TRUE(Preferences::LoadPreferences(targets));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(smartQuotes, 0);
    EXPECT_TRUE(ProgramPreferences().ShowTips);
    EXPECT_EQ(bars.MenuAnimationStyle(), 1);

    bars.ToolByName(QStringLiteral("miOpen")).SetShortcuts({QStringLiteral("Ctrl+O")});
    bars.BandByName(QStringLiteral("tbSavedSearches")).SetVisible(false);
    bars.SetLargeIcons(true);
    ProgramPreferences().SmartQuotes = true;
    Preferences::SavePreferences(targets);
    EXPECT_EQ(Stored("Toolbars", "Keyboard Shortcuts").section(QLatin1Char('\t'), 3, 3),
              QStringLiteral("miOpen::Ctrl+O"));
    EXPECT_EQ(Stored("Toolbars", "Large Icons"), QStringLiteral("True"));
    EXPECT_EQ(Stored("IndexerInfo", "Initials"), QStringLiteral("AB"));
    EXPECT_EQ(Stored("Last Opened Files", "1"), QString());
    EXPECT_TRUE(QFile::exists(targets.UserDataFolder + QStringLiteral("tbStandard.tb2")));

    bars.ToolByName(QStringLiteral("miOpen")).SetShortcuts({});
    bars.BandByName(QStringLiteral("tbSavedSearches")).SetVisible(true);
    bars.SetLargeIcons(false);
    EXPECT_TRUE(Preferences::LoadPreferences(targets));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(smartQuotes, 1);
    EXPECT_EQ(bars.ToolByName(QStringLiteral("miOpen")).Shortcuts(), QStringList{"Ctrl+O"});
    EXPECT_FALSE(bars.BandByName(QStringLiteral("tbSavedSearches")).Visible());
    EXPECT_TRUE(bars.LargeIcons());
}

TEST_F(Bars, PreferencesReportTheLastFailureAndMoveOldFontKeys) {
    Preferences::Targets targets;
    TarnTextbox::TarnIndexFonts fonts;
    targets.Toolbars = &bars;
    targets.Fonts = &fonts;
    targets.UserDataFolder = home.File(QStringLiteral("data/"));
    targets.AskUserName = [] {};
    bool pushed = false;
    targets.SetSmartQuotes = [&](bool) { pushed = true; };
    platform::SaveSetting(kPreferencesAppName, QStringLiteral("Window State"),
                          QStringLiteral("Width"), QStringLiteral("wide"));
    platform::SaveSetting(kPreferencesAppName, QStringLiteral("Editing Options"),
                          QStringLiteral("FontName"), QStringLiteral("Georgia"));
    platform::SaveSetting(kPreferencesAppName, QStringLiteral("Open Indexes"),
                          QStringLiteral("OpenIndexes"), QStringLiteral("/a.tr7\t/b.tr7"));

    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    EXPECT_FALSE(Preferences::LoadPreferences(targets));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Warning"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
        QStringLiteral("The following error occured during loading the program's "
                       "configuration:\r\n\r\n(13) ")));
    EXPECT_FALSE(pushed);
    EXPECT_EQ(fonts.DefaultFont(), QStringLiteral("Georgia"));
    EXPECT_EQ(Stored("Editing Options", "FontName"), QStringLiteral("Arial"));
    // No other run of the program: the open-index list starts empty.
    EXPECT_TRUE(Preferences::OpenIndexList().isEmpty());
    EXPECT_EQ(Stored("Open Indexes", "OpenIndexes"), QString());
}
