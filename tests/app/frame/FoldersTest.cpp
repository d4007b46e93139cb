#include "app/config/Folders.h"

#include "tests/support/TempHome.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace TarnIndex;

TEST(Folders, AllLieUnderTarnHomeAndEndWithASeparator) {
    tests::TempHome home;
    const QString root = QDir::cleanPath(home.Path());
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/shared")));
    EXPECT_EQ(Application::GetMyDocumentsFolder(), root + QStringLiteral("/Documents/"));
    EXPECT_EQ(Application::GetUserDataFolder(),
              root + QStringLiteral("/data/Tarn Software/Tarn Index 7.0/"));
    EXPECT_EQ(Application::GetLocalAppDataFolder(), root + QStringLiteral("/data/"));
    EXPECT_EQ(Application::GetCommonDataFolder(), root + QStringLiteral("/shared/"));
    EXPECT_EQ(Application::GetSpecialFolder(Application::CSIDL_PERSONAL),
              root + QStringLiteral("/Documents"));
    EXPECT_EQ(Application::GetSpecialFolder(43), QString());
}

TEST(Folders, ScreenFontsCountMatchesTheList) {
    Application::LoadScreenFonts();
    EXPECT_EQ(Application::ScreenFontCount, Application::ScreenFontList.size());
}
