#include "platform/system/SpecialFolders.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace platform;

TEST(SpecialFolders, AllLieUnderTarnHomeWhenItIsSet) {
    tests::TempHome home;
    const QString root = QDir::cleanPath(home.Path());
    ASSERT_TRUE(QDir().mkpath(root + "/shared"));
    struct Case {
        Folder folder;
        QString path;
    } cases[] = {
        {Folder::Documents, root + "/Documents"},
        {Folder::UserData, root + "/data"},
        {Folder::Settings, root + "/config"},
        {Folder::SharedData, root + "/shared"},
        {Folder::Temp, root + "/tmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpecialFolder(c.folder), c.path);
    EXPECT_TRUE(QFileInfo(root + "/tmp").isDir());
    EXPECT_EQ(TarnUserDataFolder(), root + "/data/Tarn Software/Tarn Index 7.0");
    EXPECT_EQ(TarnSettingsFolder(), root + "/config/Tarn Software");
}

TEST(SpecialFolders, WithoutTarnHomeTheUsersFoldersAreUsed) {
    const QByteArray saved = qgetenv("TARN_HOME");
    const bool had = qEnvironmentVariableIsSet("TARN_HOME");
    qunsetenv("TARN_HOME");
    EXPECT_TRUE(SpecialFolder(Folder::UserData).startsWith(QDir::homePath()) ||
                !qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
    EXPECT_FALSE(SpecialFolder(Folder::Temp).isEmpty());
    EXPECT_TRUE(TarnUserDataFolder().endsWith("/Tarn Software/Tarn Index 7.0"));
    if (had) qputenv("TARN_HOME", saved);
}

// A home without shared data of its own reads the tips and presets installed with the program.
TEST(SpecialFolders, AHomeWithoutSharedDataReadsTheInstalledData) {
    tests::TempHome home;
    const QString shared = SpecialFolder(Folder::SharedData);
    EXPECT_FALSE(shared.startsWith(QDir::cleanPath(home.Path())));
    EXPECT_TRUE(QFileInfo(shared + "/Tips.ini").isFile()) << shared.toStdString();
    EXPECT_TRUE(QFileInfo(shared + "/Output Formats.ini").isFile()) << shared.toStdString();
}
