#include "app/config/PreferenceStore.h"

#include "core/text/TarnIndexColors.h"
#include "platform/settings/Settings.h"
#include "platform/system/SpecialFolders.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

PreferenceEnvironment Environment() {
    PreferenceEnvironment environment;
    environment.ScreenWidth = 1920 * 15;
    environment.ScreenHeight = 1081 * 15;
    environment.MyDocumentsFolder = QStringLiteral("/home/ann/Documents/");
    return environment;
}

void Store(const char* section, const char* key, const QString& value) {
    platform::SaveSetting(kPreferencesAppName, QString::fromLatin1(section),
                          QString::fromLatin1(key), value);
}

QString Stored(const char* section, const char* key) {
    return platform::GetSetting(kPreferencesAppName, QString::fromLatin1(section),
                                QString::fromLatin1(key), QStringLiteral("<missing>"));
}

class PreferenceStore : public ::testing::Test {
protected:
    tests::TempHome home;
};

} // namespace

TEST_F(PreferenceStore, EmptyStoreGivesEveryDefault) {
    ProgramSettings settings;
    PreferenceReader reader;
    LoadProgramSettings(settings, reader, Environment());
    EXPECT_FALSE(reader.Failure().has_value());
    EXPECT_EQ(settings, DefaultProgramSettings(Environment()));

    EXPECT_EQ(settings.WindowTop, 225);
    EXPECT_EQ(settings.WindowLeft, 225);
    EXPECT_EQ(settings.WindowWidth, 23040);
    EXPECT_EQ(settings.WindowHeight, 12972); // 12972.0 from 16215 * 0.8
    EXPECT_TRUE(settings.ShowToolbar && settings.ShowEditToolbar && settings.ShowAcronyms &&
                settings.ShowMacros && settings.ShowSortbar);
    EXPECT_FALSE(settings.ShowLabelSelector || settings.ShowSearches);
    EXPECT_EQ(settings.ExportDelimiter, QStringLiteral("\t"));
    EXPECT_EQ(settings.FindReplaceOptions, 2);
    EXPECT_EQ(settings.PDFHelpZoom, 100.0f);
    EXPECT_EQ(settings.SplitSeparator, QStringLiteral(", "));
    EXPECT_EQ(settings.LastViewMode, 1);
    EXPECT_EQ(settings.IndexFolder, QStringLiteral("/home/ann/Documents/Tarn Index/"));
    EXPECT_EQ(settings.BackupFolder, QStringLiteral("/home/ann/Documents/Tarn Index/Backups/"));
    EXPECT_EQ(settings.TemplateFolder, QStringLiteral("/home/ann/Documents/Tarn Index/Templates/"));
    EXPECT_EQ(settings.UserDictionary,
              QStringLiteral("/home/ann/Documents/Tarn Index/Templates/UserDictionary.dic"));
    EXPECT_EQ(settings.StatColumnWidth, 40);
    EXPECT_EQ(settings.ErrScanMaxLocs, 5);
    EXPECT_TRUE(settings.ShowTips);

    // Reading creates nothing.
    EXPECT_EQ(Stored("Toolbars", "Show Toolbar"), QStringLiteral("<missing>"));
}

TEST_F(PreferenceStore, DefaultsOfDerivedFoldersIgnoreTheStoredIndexFolder) {
    Store("File Locations", "Indexes", QStringLiteral("/srv/indexes/"));
    ProgramSettings settings;
    PreferenceReader reader;
    LoadProgramSettings(settings, reader, Environment());
    EXPECT_EQ(settings.IndexFolder, QStringLiteral("/srv/indexes/"));
    EXPECT_EQ(settings.BackupFolder, QStringLiteral("/home/ann/Documents/Tarn Index/Backups/"));
}

TEST_F(PreferenceStore, SaveThenLoadKeepsAwkwardValues) {
    ProgramSettings saved = DefaultProgramSettings(Environment());
    saved.ExportDelimiter = QStringLiteral("\t");
    saved.ImportDelimiter = QStringLiteral(";");
    saved.PromoteSeparator = QStringLiteral(", ");
    saved.DemoteSeparator = QStringLiteral("  leading");
    saved.SplitSeparator = QStringLiteral("trailing  ");
    saved.WordProcessorOpenString = QStringLiteral("\"%ProgramFiles%\\wp.exe\" \"%1\" & @x");
    saved.WordProcessorPrintString = QStringLiteral("lp -d \"office\" %1; # [x]=y");
    saved.Macros = QStringLiteral("line1\r\nline2\ttab<::>");
    saved.RecentDirectories = QStringLiteral("/a/b\\c;/d e/");
    saved.Initials = QStringLiteral("@@");
    saved.IndexerName = QStringLiteral("Zo\u00EB O'Brien-\u4E2D");
    saved.FindReplaceOptions = 0;
    saved.AssignCtrlPToDupSwap = true;
    saved.WindowLeft = -120;
    saved.PDFHelpZoom = 87.5f;
    saved.SplitCount = -3;
    saved.ShowTips = false;
    SaveProgramSettings(saved);

    ProgramSettings loaded;
    PreferenceReader reader;
    LoadProgramSettings(loaded, reader, Environment());
    EXPECT_FALSE(reader.Failure().has_value());
    EXPECT_EQ(loaded, saved);

    // Stored forms.
    EXPECT_EQ(Stored("Editing Options", "Find/Replace Options"), QStringLiteral("0"));
    EXPECT_EQ(Stored("Editing Options", "Assign Ctrl+P to Dup&Swap"), QStringLiteral("True"));
    EXPECT_EQ(Stored("Tips", "Show Tips"), QStringLiteral("False"));
    EXPECT_EQ(Stored("Editing Options", "PDF Help Zoom"), QStringLiteral("87.5"));
    EXPECT_EQ(Stored("Window State", "Left"), QStringLiteral("-120"));
    // The key with "/" stays one key of its section.
    bool found = false;
    for (const auto& [key, value] :
         platform::GetAllSettings(kPreferencesAppName, QStringLiteral("Editing Options")))
        found = found || key == QStringLiteral("Find/Replace Options");
    EXPECT_TRUE(found);
}

TEST_F(PreferenceStore, ValueForms) {
    using Member = std::function<double(const ProgramSettings&)>;
    const Member showTips = [](const ProgramSettings& s) { return double(s.ShowTips); };
    const Member lastTip = [](const ProgramSettings& s) { return double(s.LastTip); };
    const Member previewSize = [](const ProgramSettings& s) { return double(s.PreviewSize); };
    const Member zoom = [](const ProgramSettings& s) { return double(s.PDFHelpZoom); };
    struct Case {
        const char* section;
        const char* key;
        const char* text;
        const Member& member;
        double expected; // the default when the text does not convert
        int failure;     // 0 when it converts
    };
    const Case cases[] = {
        {"Tips", "Show Tips", "1", showTips, 1, 0},
        {"Tips", "Show Tips", "0", showTips, 0, 0},
        {"Tips", "Show Tips", "fALSE", showTips, 0, 0},
        {"Tips", "Show Tips", "yes", showTips, 1, platform::errTypeMismatch},
        {"Tips", "Show Tips", "", showTips, 1, platform::errTypeMismatch},
        {"Tips", "Last Tip", "2.5", lastTip, 2, 0},
        {"Tips", "Last Tip", "3.5", lastTip, 4, 0},
        {"Tips", "Last Tip", "40000", lastTip, 0, platform::errOverflow},
        {"Tips", "Last Tip", "seven", lastTip, 0, platform::errTypeMismatch},
        {"Toolbars", "Preview Size", "40000", previewSize, 40000, 0},
        {"Toolbars", "Preview Size", "3000000000", previewSize, 66, platform::errOverflow},
        {"Editing Options", "PDF Help Zoom", "1.25", zoom, 1.25, 0},
        {"Editing Options", "PDF Help Zoom", "big", zoom, 100, platform::errTypeMismatch},
    };
    for (const Case& c : cases) {
        Store(c.section, c.key, QString::fromLatin1(c.text));
        ProgramSettings settings;
        PreferenceReader reader;
        LoadProgramSettings(settings, reader, Environment());
        EXPECT_EQ(reader.Failure() ? reader.Failure()->Number() : 0, c.failure) << c.text;
        EXPECT_EQ(c.member(settings), c.expected) << c.key << " " << c.text;
        platform::DeleteSetting(kPreferencesAppName, QString::fromLatin1(c.section),
                                QString::fromLatin1(c.key));
    }
}

TEST_F(PreferenceStore, UnreadableValueFallsBackToItsDefaultAndIsReported) {
    Store("Window State", "Width", QStringLiteral("wide"));
    Store("Window State", "Height", QStringLiteral("9000"));
    ProgramSettings settings;
    PreferenceReader reader;
    LoadProgramSettings(settings, reader, Environment());
    EXPECT_EQ(settings.WindowWidth, 23040);
    EXPECT_EQ(settings.WindowHeight, 9000);

    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    EXPECT_FALSE(reader.ShowLoadWarning());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbOKOnly);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("The following error occured during loading the program's "
                             "configuration:\r\n\r\n(13) Type mismatch\r\nProgram operation may "
                             "not be as expected."));
    // The failure is forgotten once reported.
    EXPECT_TRUE(reader.ShowLoadWarning());
}

TEST_F(PreferenceStore, LabelListsOfTheBuiltInTable) {
    const TarnTextbox::TarnIndexColors colors;
    EXPECT_EQ(LabelColorList(colors),
              QStringLiteral("14602187, 16760226, 7457516, 16777152, 12648384, 12648447, 12640511, "
                             "10533564, 12632256"));
    EXPECT_EQ(LabelNameList(colors),
              QStringLiteral("Label 1\tLabel 2\tLabel 3\tLabel 4\tLabel 5\tLabel 6\tLabel 7\t"
                             "Label 8\tLabel 9"));
}

TEST_F(PreferenceStore, ColorTableRoundTrip) {
    TarnTextbox::TarnIndexColors saved;
    saved.SetHiddenColor(0x123456);
    saved.SetNoteColor(0);
    // Labels 1 and 2 swap their colours: each is stored as read.
    const quint32 first = saved.LabelColor(1);
    saved.Labels()->StoreColor(1, saved.LabelColor(2));
    saved.Labels()->StoreColor(2, first);
    saved.SetLabelName(3, QString());
    saved.SetLabelName(4, QStringLiteral(" urgent, see p. 5 & 6 "));
    saved.SetActiveLabelIndex(7);
    SaveColorPreferences(saved);

    TarnTextbox::TarnIndexColors loaded;
    PreferenceReader reader;
    LoadColorPreferences(loaded, reader);
    EXPECT_FALSE(reader.Failure().has_value());
    EXPECT_EQ(loaded.HiddenColor(), 0x123456u);
    EXPECT_EQ(loaded.NoteColor(), 0u);
    EXPECT_EQ(loaded.IgnoredColor(), saved.IgnoredColor());
    EXPECT_EQ(LabelColorList(loaded), LabelColorList(saved));
    EXPECT_EQ(LabelNameList(loaded), LabelNameList(saved));
    EXPECT_EQ(loaded.ActiveLabelIndex(), 7);
}

TEST_F(PreferenceStore, ShortLabelListsSetTheLabelsTheyCover) {
    Store("Editing Options", "Label Colors", QStringLiteral("1, 2, x"));
    Store("Editing Options", "Label Names", QStringLiteral("One\tTwo"));
    const TarnTextbox::TarnIndexColors builtIn;
    TarnTextbox::TarnIndexColors colors;
    PreferenceReader reader;
    LoadColorPreferences(colors, reader);
    EXPECT_EQ(colors.LabelColor(1), 1u);
    EXPECT_EQ(colors.LabelColor(2), 2u);
    for (int i = 3; i <= 9; ++i)
        EXPECT_EQ(colors.LabelColor(i), builtIn.LabelColor(i)) << i;
    EXPECT_EQ(colors.LabelName(2), QStringLiteral("Two"));
    EXPECT_EQ(colors.LabelName(3), builtIn.LabelName(3));
    ASSERT_TRUE(reader.Failure().has_value());
    EXPECT_EQ(reader.Failure()->Number(), platform::errSubscriptOutOfRange);
}

// A hand-edited settings file with a line the store cannot read: the first preference save keeps
// a copy of it, says where in one "Warning" box and saves; later saves go on without a word.
TEST_F(PreferenceStore, DamagedSettingsFileIsKeptAsideOnceWithANotice) {
    const QString path = platform::TarnSettingsFolder() + u'/' + kPreferencesAppName + ".ini";
    QDir().mkpath(platform::TarnSettingsFolder());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Tips]\nLast Tip=3\nthis line is no setting\n");
    file.close();

    ProgramSettings saved = DefaultProgramSettings(Environment());
    saved.IndexerName = QStringLiteral("Ann");
    {
        tests::ScriptedPrompts prompts;
        prompts.ExpectMessage();
        SaveProgramSettings(saved);
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Warning"));
        EXPECT_TRUE(prompts.Messages()[0].prompt.contains(path + ".damaged"));
    }
    EXPECT_TRUE(QFileInfo::exists(path + ".damaged"));
    saved.IndexerName = QStringLiteral("Bea");
    SaveProgramSettings(saved); // no prompt expected
    ProgramSettings loaded;
    PreferenceReader reader;
    LoadProgramSettings(loaded, reader, Environment());
    EXPECT_EQ(loaded, saved);
}

// A store that cannot be written is reported by the first failing save only, until a save
// succeeds again; the saves themselves never fail.
TEST_F(PreferenceStore, AFailedSaveIsReportedOnce) {
    const ProgramSettings settings = DefaultProgramSettings(Environment());
    const TarnTextbox::TarnIndexColors colors;
    const auto block = [] {
        QDir(platform::TarnSettingsFolder()).removeRecursively();
        QDir().mkpath(QFileInfo(platform::TarnSettingsFolder()).path());
        QFile blocker(platform::TarnSettingsFolder()); // a file where the folder should be
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    };
    block();
    for (int round = 0; round < 2; ++round) {
        tests::ScriptedPrompts prompts;
        prompts.ExpectMessage();
        SaveProgramSettings(settings);
        SaveColorPreferences(colors);
        SaveProgramSettings(settings);
        ASSERT_EQ(prompts.Messages().size(), 1u) << round;
        EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
            "The following error occured during saving the program's configuration:\r\n\r\n(75) "));
        EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Warning"));

        QFile::remove(platform::TarnSettingsFolder());
        SaveProgramSettings(settings); // succeeds without a word
        EXPECT_EQ(Stored("Tips", "Show Tips"), QStringLiteral("True"));
        block();
    }
}

// Two running instances share the store: a save writes only the keys this instance changed,
// so the other instance's new macros and saved searches survive it.
TEST_F(PreferenceStore, TwoInstancesSavingKeepEachOthersChanges) {
    SaveProgramSettings(DefaultProgramSettings(Environment()));
    ProgramSettings first;
    PreferenceReader reader;
    LoadProgramSettings(first, reader, Environment());

    // The other instance saves its macros and searches while this one runs.
    Store("Editing Options", "Macros", QStringLiteral("F2<::>other"));
    Store("Editing Options", "SavedSearches", QStringLiteral("<SD>other"));
    Store("Tips", "Last Tip", QStringLiteral("7"));

    first.Initials = QStringLiteral("AB");
    first.LastTip = 3;
    SaveProgramSettings(first);
    EXPECT_EQ(Stored("Editing Options", "Macros"), QStringLiteral("F2<::>other"));
    EXPECT_EQ(Stored("Editing Options", "SavedSearches"), QStringLiteral("<SD>other"));
    EXPECT_EQ(Stored("IndexerInfo", "Initials"), QStringLiteral("AB"));
    EXPECT_EQ(Stored("Tips", "Last Tip"), QStringLiteral("3")); // changed here: this one wins

    // A value saved once is not written again, and a key removed from the store comes back.
    Store("IndexerInfo", "Initials", QStringLiteral("XY"));
    platform::DeleteSetting(kPreferencesAppName, QStringLiteral("Tips"));
    SaveProgramSettings(first);
    EXPECT_EQ(Stored("IndexerInfo", "Initials"), QStringLiteral("XY"));
    EXPECT_EQ(Stored("Tips", "Last Tip"), QStringLiteral("3"));
    EXPECT_EQ(Stored("Tips", "Show Tips"), QStringLiteral("True"));
}

// An unreadable stored value is replaced at the next save even when the setting kept its
// default.
TEST_F(PreferenceStore, UnreadableValueIsRewrittenBySave) {
    Store("Tips", "Show Tips", QStringLiteral("maybe"));
    ProgramSettings settings;
    PreferenceReader reader;
    LoadProgramSettings(settings, reader, Environment());
    SaveProgramSettings(settings);
    EXPECT_EQ(Stored("Tips", "Show Tips"), QStringLiteral("True"));
}

TEST(WindowPlacement, SavedPlacementIsKeptOnTheScreens) {
    PreferenceEnvironment environment = Environment();
    const QRect left(0, 0, 1920 * 15, 1040 * 15);
    const QRect right(1920 * 15, 0, 1280 * 15, 1024 * 15);
    struct Case {
        const char* what;
        QList<QRect> screens;
        QRect saved; // left, top, width, height in twips
        QRect expected;
    };
    const Case cases[] = {
        {"on the first screen", {left}, {3000, 1500, 15000, 9000}, {3000, 1500, 15000, 9000}},
        {"slightly off the left edge", {left}, {-120, 0, 15000, 9000}, {-120, 0, 15000, 9000}},
        {"on the second screen", {left, right}, {30000, 600, 9000, 9000}, {30000, 600, 9000, 9000}},
        {"second screen removed", {left}, {30000, 600, 9000, 9000}, {225, 225, 9000, 9000}},
        {"above the screen", {left}, {3000, -9000, 9000, 6000}, {225, 225, 9000, 6000}},
        {"caption one pixel on screen",
         {left},
         {-14985, 600, 15000, 6000},
         {225, 225, 15000, 6000}},
        {"larger than the screen", {right}, {30000, 0, 40000, 20000}, {30000, 0, 15360, 12288}},
    };
    for (const Case& c : cases) {
        ProgramSettings settings;
        settings.WindowLeft = c.saved.x();
        settings.WindowTop = c.saved.y();
        settings.WindowWidth = c.saved.width();
        settings.WindowHeight = c.saved.height();
        KeepWindowOnScreen(settings, c.screens, environment);
        EXPECT_EQ(QRect(settings.WindowLeft, settings.WindowTop, settings.WindowWidth,
                        settings.WindowHeight),
                  c.expected)
            << c.what;
    }
}
