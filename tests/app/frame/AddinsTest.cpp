#include "app/frame/Addins.h"

#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

// An add-ins folder of the test's own, with programs and descriptors made on demand.
class AddinsTest : public ::testing::Test {
protected:
    AddinsTest() : folder(home.File(QStringLiteral("Addins"))) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ExeGroup);
    }

    QString Write(const QString& name, const QByteArray& text, bool executable = false) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executable) permissions |= QFileDevice::ExeOwner;
        QFile::setPermissions(path, permissions);
        return path;
    }

    void Program(const QString& name) { Write(name, "#!/bin/sh\n", true); }

    QStringList Captions(Addins& addins) {
        addins.ParseAddins(folder);
        QStringList captions;
        for (int i = 1; i <= addins.Count(); ++i)
            captions << addins.App(i) + QLatin1Char('=') + addins.Caption(i);
        return captions;
    }

    tests::TempHome home;
    QString folder;
};

} // namespace

TEST_F(AddinsTest, DescriptorsFillTheEntries) {
    Program(QStringLiteral("Word Tools.exe"));
    Write(QStringLiteral("Word Tools.txt"),
          "NAME=Word &Tools\r\nmenu=IndexBand\r\n\r\nother=line\r\nshortcut=Ctrl+Shift+W\r\n"
          "description=first\r\nDescription=Counts words\r\n");
    Program(QStringLiteral("indexcheck"));
    Write(QStringLiteral("indexcheck.txt"), "name=Index Check\nmenu=ToolsBand\n");

    Addins addins;
    addins.ParseAddins(folder);
    // In the order of the folder listing.
    ASSERT_EQ(addins.Count(), 2);
    EXPECT_EQ(addins.App(1), QStringLiteral("Word Tools.exe"));
    EXPECT_EQ(addins.Caption(1), QStringLiteral("Word &Tools"));
    EXPECT_EQ(addins.Name(1), QStringLiteral("WordTools"));
    EXPECT_EQ(addins.Menu(1), QStringLiteral("IndexBand"));
    EXPECT_EQ(addins.Shortcut(1), QStringLiteral("Ctrl+Shift+W"));
    EXPECT_EQ(addins.Description(1), QStringLiteral("Counts words")); // the later line wins
    EXPECT_EQ(addins.Name(2), QStringLiteral("IndexCheck"));
    EXPECT_EQ(addins.Caption(0), QString());
    EXPECT_EQ(addins.Caption(3), QString());
}

TEST_F(AddinsTest, UntrustedFilesGetNoToolAndTheOthersStillLoad) {
    Program(QStringLiteral("a-missing-descriptor"));
    Program(QStringLiteral("b-group-writable"));
    Write(QStringLiteral("b-group-writable.txt"), "name=Group\nmenu=IndexBand\n");
    QFile::setPermissions(folder + QStringLiteral("/b-group-writable"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    Program(QStringLiteral("c-descriptor-writable"));
    Write(QStringLiteral("c-descriptor-writable.txt"), "name=Other\nmenu=IndexBand\n");
    QFile::setPermissions(folder + QStringLiteral("/c-descriptor-writable.txt"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::WriteOther);
    // A link that leads out of the folder.
    const QString outside = home.File(QStringLiteral("outside"));
    QFile program(outside);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    QFile::setPermissions(outside, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("/d-link")));
    Write(QStringLiteral("d-link.txt"), "name=Link\nmenu=IndexBand\n");
    Program(QStringLiteral("e-good"));
    Write(QStringLiteral("e-good.txt"), "name=Good\nmenu=IndexBand\n");

    Addins addins;
    EXPECT_EQ(Captions(addins), QStringList({"a-missing-descriptor=", "b-group-writable=",
                                             "c-descriptor-writable=", "d-link=", "e-good=Good"}));
    EXPECT_FALSE(addins.Start(QStringLiteral("b-group-writable")));
    QString why;
    EXPECT_FALSE(addins.Start(QStringLiteral("../outside"), &why));
    EXPECT_FALSE(addins.Start(QStringLiteral("d-link"), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("out of the add-ins folder")));
}

TEST_F(AddinsTest, AFolderOthersMayChangeGivesNoAddins) {
    Program(QStringLiteral("tool"));
    Write(QStringLiteral("tool.txt"), "name=Tool\nmenu=IndexBand\n");
    Addins addins;
    EXPECT_EQ(Captions(addins).size(), 1);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::WriteOther |
                                      QFileDevice::ExeOther);
    EXPECT_EQ(Captions(addins).size(), 0);
    // A folder that is a link is refused too.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString link = home.File(QStringLiteral("LinkedAddins"));
    ASSERT_TRUE(QFile::link(folder, link));
    addins.ParseAddins(link);
    EXPECT_EQ(addins.Count(), 0);
    // No folder at all.
    addins.ParseAddins(home.File(QStringLiteral("none")));
    EXPECT_EQ(addins.Count(), 0);
}

TEST_F(AddinsTest, StartsTheProgramWithoutAShell) {
    const QString marker = home.File(QStringLiteral("started"));
    Write(QStringLiteral("tool; touch injected"),
          QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marker).toUtf8(), true);
    Addins addins;
    addins.ParseAddins(folder);
    ASSERT_TRUE(addins.Start(QStringLiteral("tool; touch injected")));
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
        QThread::msleep(20);
    QFile started(marker);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll().trimmed(), QByteArray("0")); // no arguments
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/injected")));
}

TEST(AddinShortcuts, TheFirstStoredShortcutOfAToolWins) {
    Addins addins;
    addins.AddShortcut(QStringLiteral("addin_Tool"), QStringLiteral("Ctrl+T"));
    addins.AddShortcut(QStringLiteral("addin_Tool"), QStringLiteral("Ctrl+U"));
    EXPECT_EQ(addins.ShortcutCount(), 2);
    EXPECT_EQ(addins.ShortcutGivenName(QStringLiteral("addin_Tool")), QStringLiteral("Ctrl+T"));
    EXPECT_EQ(addins.ShortcutGivenName(QStringLiteral("addin_tool")), QString());
    addins.ClearShortcuts();
    EXPECT_EQ(addins.ShortcutCount(), 0);
}
