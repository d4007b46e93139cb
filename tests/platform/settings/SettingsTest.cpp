#include "platform/settings/Settings.h"
#include "platform/runtime/Error.h"
#include "platform/system/SpecialFolders.h"
#include "tests/support/TempHome.h"

#include "tests/support/ErrorNumberOf.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kApp = QStringLiteral("Tarn Index Pro v7.0");

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString settingsPath(const QString& app = kApp) {
    return TarnSettingsFolder() + u'/' + app + QStringLiteral(".ini");
}

class SettingsTest : public ::testing::Test {
protected:
    tests::TempHome home;
};

TEST_F(SettingsTest, MissingValuesGiveTheDefaultAndCreateNothing) {
    EXPECT_EQ(GetSetting(kApp, "Toolbars", "Show Toolbar", "True"), "True");
    EXPECT_EQ(GetSetting(kApp, "Toolbars", "Show Toolbar"), "");
    EXPECT_TRUE(GetAllSettings(kApp, "Toolbars").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(TarnSettingsFolder()));

    SaveSetting(kApp, "Toolbars", "Show Toolbar", "False");
    EXPECT_EQ(GetSetting(kApp, "Toolbars", "Show Sortbar", "True"), "True");
    EXPECT_EQ(GetSetting(kApp, "Tips", "Show Tips", "True"), "True");
    EXPECT_EQ(GetSetting("Another Program", "Toolbars", "Show Toolbar", "x"), "x");
}

// The store is one INI file per application under the settings folder.
TEST_F(SettingsTest, WritesOneFileNamedAfterTheApplication) {
    SaveSetting(kApp, "IndexerInfo", "Initials", "JS");
    EXPECT_TRUE(settingsPath().startsWith(home.Path()));
    EXPECT_TRUE(QFileInfo::exists(settingsPath()));
    EXPECT_EQ(QDir(TarnSettingsFolder()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(fileBytes(settingsPath()).contains("[IndexerInfo]"));
}

struct ValueCase {
    const char* label;
    QString value;
};

class SettingsValue : public SettingsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValue, RoundTripsExactly) {
    const QString& value = GetParam().value;
    SaveSetting(kApp, "Editing Options", "Promote Separator", value);
    EXPECT_EQ(GetSetting(kApp, "Editing Options", "Promote Separator", "default"), value);
    // Read back from disk through a copy that no cache has seen.
    const QString copy = settingsPath("Copy");
    ASSERT_TRUE(QFile::copy(settingsPath(), copy));
    EXPECT_EQ(GetSetting("Copy", "Editing Options", "Promote Separator", "default"), value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsValue,
    ::testing::Values(ValueCase{"Empty", ""}, ValueCase{"CommaSpace", ", "}, ValueCase{"Tab", "\t"},
                      ValueCase{"TabJoinedNames", "Red\tGreen\t\tBlue"},
                      ValueCase{"LeadingAndTrailingSpaces", "  two spaces  "},
                      ValueCase{"OnlySpaces", "   "},
                      ValueCase{"ColourList", "255, 65280, 16711680"},
                      ValueCase{"CommasNoSpace", "a,b,,c"}, ValueCase{"Percent", "100%"},
                      ValueCase{"PercentEscape", "%2F%25"}, ValueCase{"Ampersand", "Dup&Swap"},
                      ValueCase{"At", "@"}, ValueCase{"AtVariant", "@Variant(\\0\\0\\0\\x7f)"},
                      ValueCase{"AtByteArray", "@ByteArray(x)"}, ValueCase{"Equals", "a=b=c"},
                      ValueCase{"Semicolon", "; not a comment"},
                      ValueCase{"Hash", "# not a comment"}, ValueCase{"DoubleQuotes", "\"quoted\""},
                      ValueCase{"LoneQuote", "say \"hi"}, ValueCase{"SingleQuotes", "'x'"},
                      ValueCase{"Backslashes", "C:\\Users\\Me\\Index.tr7"},
                      ValueCase{"EscapeLike", "\\t\\n\\x41"}, ValueCase{"SectionLike", "[General]"},
                      ValueCase{"LineBreaks", "first\r\nsecond\nthird\r"},
                      ValueCase{"Latin", QString::fromUtf8("Grüße, café")},
                      ValueCase{"NonLatin", QString::fromUtf8("Мир 漢字")},
                      ValueCase{"OutsideBasicPlane", QString::fromUtf8("\xF0\x9F\x93\x96 book")},
                      ValueCase{"Number", "-2147483648"}, ValueCase{"TrueWord", "True"}),
    [](const auto& info) { return std::string(info.param.label); });

struct NameCase {
    const char* label;
    QString section;
    QString key;
};

class SettingsName : public SettingsTest, public ::testing::WithParamInterface<NameCase> {};

// A name with group separators or INI syntax stays one section and one key.
TEST_P(SettingsName, StaysOneName) {
    const NameCase& c = GetParam();
    SaveSetting(kApp, c.section, c.key, "2");
    SaveSetting(kApp, c.section, "Other", "3");
    EXPECT_EQ(GetSetting(kApp, c.section, c.key), "2");
    const auto all = GetAllSettings(kApp, c.section);
    ASSERT_EQ(all.size(), 2);
    EXPECT_TRUE(all.contains(qMakePair(c.key, QStringLiteral("2"))));
    EXPECT_TRUE(all.contains(qMakePair(QStringLiteral("Other"), QStringLiteral("3"))));
    EXPECT_EQ(GetSetting(kApp, c.section, c.key.left(c.key.size() / 2), "none"), "none");
    DeleteSetting(kApp, c.section, c.key);
    EXPECT_EQ(GetSetting(kApp, c.section, c.key, "gone"), "gone");
    EXPECT_EQ(GetSetting(kApp, c.section, "Other"), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Names, SettingsName,
    ::testing::Values(NameCase{"Slash", "Editing Options", "Find/Replace Options"},
                      NameCase{"SlashInSection", "Find/Replace", "Last"},
                      NameCase{"Backslash", "Paths", "C:\\Index"},
                      NameCase{"Percent", "Stats", "100%2F"},
                      NameCase{"Ampersand", "Editing Options", "Assign Ctrl+P to Dup&Swap"},
                      NameCase{"Punctuation", "Statistics", "No. Cross-Refs"},
                      NameCase{"IniSyntax", "[x]", "a=b;c"}, NameCase{"General", "General", "Key"},
                      NameCase{"NonAscii", QString::fromUtf8("Übersicht"),
                               QString::fromUtf8("Schlüssel")}),
    [](const auto& info) { return std::string(info.param.label); });

// Names compare without regard to case and keep the spelling they were first written with.
TEST_F(SettingsTest, NamesIgnoreCase) {
    SaveSetting(kApp, "Editing Options", "Seek Current", "True");
    EXPECT_EQ(GetSetting("TARN INDEX PRO V7.0", "editing options", "SEEK CURRENT"), "True");
    SaveSetting("tarn index pro v7.0", "EDITING OPTIONS", "seek current", "False");
    EXPECT_EQ(GetSetting(kApp, "Editing Options", "Seek Current"), "False");
    EXPECT_EQ(GetAllSettings(kApp, "editing options"),
              (QList<QPair<QString, QString>>{{"Seek Current", "False"}}));
    EXPECT_EQ(QDir(TarnSettingsFolder()).entryList(QDir::Files).size(), 1);
    DeleteSetting(kApp, "EDITING options", "seek CURRENT");
    EXPECT_EQ(GetSetting(kApp, "Editing Options", "Seek Current", "gone"), "gone");
}

TEST_F(SettingsTest, DeletesSectionsAndKeys) {
    SaveSetting(kApp, "Tips", "Last Tip", "4");
    SaveSetting(kApp, "Tips", "Show Tips", "False");
    SaveSetting(kApp, "Backup", "Name", "b.zip");
    DeleteSetting(kApp, "Tips", "Last Tip");
    EXPECT_EQ(GetSetting(kApp, "Tips", "Last Tip", "0"), "0");
    EXPECT_EQ(GetSetting(kApp, "Tips", "Show Tips"), "False");
    DeleteSetting(kApp, "tips");
    EXPECT_EQ(GetSetting(kApp, "Tips", "Show Tips", "True"), "True");
    EXPECT_TRUE(GetAllSettings(kApp, "Tips").isEmpty());
    EXPECT_EQ(GetSetting(kApp, "Backup", "Name"), "b.zip");
    // Deleting what is not there does nothing.
    DeleteSetting(kApp, "Tips");
    DeleteSetting(kApp, "Tips", "Last Tip");
    DeleteSetting(kApp, "Backup", "Missing");
    DeleteSetting("Never Written", "Tips");
    EXPECT_FALSE(QFileInfo::exists(settingsPath("Never Written")));
    EXPECT_EQ(GetSetting(kApp, "Backup", "Name"), "b.zip");
}

TEST_F(SettingsTest, EmptyNamesAreRefused) {
    EXPECT_EQ(tests::ErrorNumberOf([] { GetSetting("", "S", "K"); }), errInvalidProcedureCall);
    EXPECT_EQ(tests::ErrorNumberOf([] { GetSetting(kApp, "", "K"); }), errInvalidProcedureCall);
    EXPECT_EQ(tests::ErrorNumberOf([] { SaveSetting(kApp, "S", "", "v"); }),
              errInvalidProcedureCall);
    EXPECT_EQ(tests::ErrorNumberOf([] { DeleteSetting(kApp, ""); }), errInvalidProcedureCall);
    EXPECT_EQ(tests::ErrorNumberOf([] { GetAllSettings("", "S"); }), errInvalidProcedureCall);
}

// An application name is a file name inside the settings folder, never a path.
TEST_F(SettingsTest, ApplicationNameStaysInsideTheFolder) {
    SaveSetting("../../escaped/app", "S", "K", "v");
    EXPECT_EQ(GetSetting("../../escaped/app", "S", "K"), "v");
    const QStringList files =
        QDir(TarnSettingsFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    ASSERT_EQ(files.size(), 1);
    EXPECT_FALSE(files.first().contains(u'/'));
    EXPECT_FALSE(QFileInfo::exists(home.File("escaped")));
}

// A settings file with lines the store cannot read (typed by hand) is copied aside whole, once,
// and saving goes on: the values that could be read are kept and every later save succeeds.
TEST_F(SettingsTest, DamagedFileIsKeptAsideOnceAndSavingGoesOn) {
    QDir().mkpath(TarnSettingsFolder());
    const QByteArray damaged("garbage\x01\x02\n[Backup]\nName=kept\nstray line\n[Tips]\n"
                             "Show Tips=False\n");
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    EXPECT_EQ(GetSetting(kApp, "Tips", "Show Tips", "True"), "False");

    const QString copy = SaveSetting(kApp, "Tips", "Last Tip", "1");
    EXPECT_EQ(copy, settingsPath() + ".damaged");
    EXPECT_EQ(fileBytes(copy), damaged);
    EXPECT_EQ(GetSetting(kApp, "Tips", "Last Tip"), "1");
    EXPECT_EQ(GetSetting(kApp, "Tips", "Show Tips"), "False");
    EXPECT_EQ(GetSetting(kApp, "Backup", "Name"), "kept");

    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(SaveSetting(kApp, "Tips", "Last Tip", QString::number(i)), "") << i;
    EXPECT_EQ(DeleteSetting(kApp, "Tips"), "");
    EXPECT_EQ(GetSetting(kApp, "Backup", "Name"), "kept");

    // A file damaged again is kept under the next free name.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("[Broken\n");
    file.close();
    EXPECT_EQ(DeleteSetting(kApp, "Backup", "Name"), settingsPath() + ".damaged2");
    EXPECT_EQ(fileBytes(copy), damaged);
}

// One save writes many keys in one pass, finding sections and keys without regard to case, and
// leaves the file untouched when every key already holds its value.
TEST_F(SettingsTest, SaveSettingsWritesEveryValueInOnePass) {
    SaveSetting(kApp, "Editing Options", "Seek Current", "True");
    const QList<SettingValue> values = {
        {"EDITING OPTIONS", "seek current", "False"},
        {"Editing Options", "Find/Replace Options", "2"},
        {"Tips", "Last Tip", "7"},
        {"tips", "Show Tips", "  spaced, \"quoted\"\t"},
    };
    EXPECT_EQ(SaveSettings(kApp, values), "");
    EXPECT_EQ(GetSetting(kApp, "Editing Options", "Seek Current"), "False");
    EXPECT_EQ(GetSetting(kApp, "Editing Options", "Find/Replace Options"), "2");
    EXPECT_EQ(GetSetting(kApp, "Tips", "Show Tips"), "  spaced, \"quoted\"\t");
    EXPECT_EQ(GetAllSettings(kApp, "Tips").size(), 2);
    QStringList names; // a name keeps the spelling it was first written with
    for (const auto& [name, value] : GetAllSettings(kApp, "Editing Options"))
        names << name;
    EXPECT_EQ(names, QStringList({"Find/Replace Options", "Seek Current"}));

    // A rewrite would give the file a new time.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(SaveSettings(kApp, values), "");
    EXPECT_EQ(QFileInfo(settingsPath()).lastModified(), old);
    SaveSettings(kApp, {{"Tips", "Last Tip", "8"}});
    EXPECT_NE(QFileInfo(settingsPath()).lastModified(), old);
    EXPECT_EQ(tests::ErrorNumberOf([] {
                  SaveSettings(kApp, {{"Tips", "", "1"}});
              }),
              errInvalidProcedureCall);
}

TEST_F(SettingsTest, GetSettingsReadsManyKeysInTheirOrder) {
    const QList<SettingKey> keys = {{"UserFormat2", "Name"},
                                    {"userformat1", "NAME"},
                                    {"UserFormat1", "Missing"},
                                    {"No Such Section", "Name"},
                                    {"UserFormat1", "Main/Prefix"}};
    EXPECT_EQ(GetSettings(kApp, keys, "-"), QStringList({"-", "-", "-", "-", "-"}));
    SaveSettings(kApp, {{"UserFormat1", "Name", "Alpha"},
                        {"UserFormat1", "Main/Prefix", "\\nl"},
                        {"UserFormat2", "Name", "Beta"}});
    EXPECT_EQ(GetSettings(kApp, keys, "-"), QStringList({"Beta", "Alpha", "-", "-", "\\nl"}));
    EXPECT_EQ(GetSettings(kApp, {}), QStringList());
    EXPECT_EQ(tests::ErrorNumberOf([] {
                  GetSettings(kApp, {{"Tips", ""}});
              }),
              errInvalidProcedureCall);
}

TEST_F(SettingsTest, UnwritableFolderGivesAnError) {
    QDir().mkpath(QFileInfo(TarnSettingsFolder()).path());
    QFile blocker(TarnSettingsFolder()); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(tests::ErrorNumberOf([] { SaveSetting(kApp, "Tips", "Last Tip", "1"); }),
              errPathFileAccess);
    EXPECT_EQ(GetSetting(kApp, "Tips", "Last Tip", "0"), "0");
}

} // namespace
