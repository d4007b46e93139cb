#include "app/config/InitFileLocations.h"

#include "app/config/Folders.h"
#include "app/config/PreferenceStore.h"
#include "platform/settings/Settings.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

const QString kSection = QStringLiteral("File Locations");

QString Stored(const QString& key) {
    return platform::GetSetting(kPreferencesAppName, kSection, key, QStringLiteral("<missing>"));
}

class InitFileLocations : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramPreferences() = ProgramSettings{};
        Application::MyDocumentsFolder = Application::GetMyDocumentsFolder();
        m_workingFolder = QDir::currentPath();
    }
    void TearDown() override {
        EXPECT_EQ(QDir::currentPath(), m_workingFolder);
        Application::MyDocumentsFolder.clear();
        ProgramPreferences() = ProgramSettings{};
    }

    QString Documents() const { return Application::MyDocumentsFolder; }

    tests::TempHome home;
    QString m_workingFolder;
};

} // namespace

TEST_F(InitFileLocations, FirstRunSetsUpTheFoldersAndDictionary) {
    // The documents folder itself does not exist yet: every parent is made.
    ASSERT_FALSE(QFileInfo::exists(Documents()));
    Initializers::InitFileLocations(false);

    const QString indexes = Documents() + QStringLiteral("Tarn Index/");
    const ProgramSettings& settings = ProgramPreferences();
    EXPECT_EQ(settings.IndexFolder, indexes);
    EXPECT_EQ(settings.BackupFolder, indexes + QStringLiteral("Backups/"));
    EXPECT_EQ(settings.TemplateFolder, indexes + QStringLiteral("Templates/"));
    EXPECT_EQ(settings.UserDictionary, indexes + QStringLiteral("Templates/UserDictionary.dic"));
    for (const QString& folder :
         {settings.IndexFolder, settings.BackupFolder, settings.TemplateFolder})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    const QFileInfo dictionary(settings.UserDictionary);
    EXPECT_TRUE(dictionary.isFile());
    EXPECT_EQ(dictionary.size(), 0);

    EXPECT_EQ(Stored(QStringLiteral("Indexes")), settings.IndexFolder);
    EXPECT_EQ(Stored(QStringLiteral("Backups")), settings.BackupFolder);
    EXPECT_EQ(Stored(QStringLiteral("Templates")), settings.TemplateFolder);
    EXPECT_EQ(Stored(QStringLiteral("UserDictionary")), settings.UserDictionary);
    EXPECT_EQ(Stored(QStringLiteral("Initialized")), QStringLiteral("True"));
}

TEST_F(InitFileLocations, SecondRunOnlyRecreatesMissingFolders) {
    Initializers::InitFileLocations(false);
    const ProgramSettings first = ProgramPreferences();
    QFile dictionary(first.UserDictionary);
    ASSERT_TRUE(dictionary.open(QIODevice::WriteOnly));
    dictionary.write("word\n");
    dictionary.close();
    ASSERT_TRUE(QDir(first.BackupFolder).removeRecursively());

    // The user moved the index folder: a later first-run call keeps that choice.
    ProgramPreferences().IndexFolder = home.File(QStringLiteral("Elsewhere/Indexes/"));
    Initializers::InitFileLocations(false);
    EXPECT_EQ(ProgramPreferences().IndexFolder, home.File(QStringLiteral("Elsewhere/Indexes/")));
    EXPECT_FALSE(QFileInfo::exists(first.BackupFolder));

    Initializers::InitFileLocations(true);
    EXPECT_TRUE(QFileInfo(first.BackupFolder).isDir());
    EXPECT_TRUE(QFileInfo(home.File(QStringLiteral("Elsewhere/Indexes"))).isDir());
    EXPECT_EQ(QFileInfo(first.UserDictionary).size(), 5);
}

TEST_F(InitFileLocations, ExistingDictionaryIsLeftAlone) {
    const QString templates = Documents() + QStringLiteral("Tarn Index/Templates/");
    ASSERT_TRUE(QDir().mkpath(templates));
    QFile dictionary(templates + QStringLiteral("UserDictionary.dic"));
    ASSERT_TRUE(dictionary.open(QIODevice::WriteOnly));
    dictionary.write("kept\n");
    dictionary.close();
    Initializers::InitFileLocations(false);
    EXPECT_EQ(QFileInfo(dictionary).size(), 5);
}

TEST_F(InitFileLocations, InitializedThatIsNoBooleanCountsAsDone) {
    platform::SaveSetting(kPreferencesAppName, kSection, QStringLiteral("Initialized"),
                          QStringLiteral("maybe"));
    Initializers::InitFileLocations(false);
    EXPECT_TRUE(ProgramPreferences().IndexFolder.isEmpty());
    EXPECT_EQ(Stored(QStringLiteral("Indexes")), QStringLiteral("<missing>"));
    EXPECT_FALSE(QFileInfo::exists(Documents() + QStringLiteral("Tarn Index")));
}

TEST_F(InitFileLocations, FoldersDeepBelowMissingOnesAreMade) {
    ProgramSettings& settings = ProgramPreferences();
    settings.IndexFolder = home.File(QStringLiteral("a/b/c/"));
    settings.BackupFolder = home.File(QStringLiteral("missing/two/levels/"));
    settings.TemplateFolder.clear();
    Initializers::InitFileLocations(true);
    EXPECT_TRUE(QFileInfo(settings.IndexFolder).isDir());
    EXPECT_TRUE(QFileInfo(settings.BackupFolder).isDir());
}
