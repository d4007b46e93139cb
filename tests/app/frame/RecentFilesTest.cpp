#include "app/frame/RecentFiles.h"
#include "app/files/Files.h"

#include "tests/support/ErrorNumberOf.h"
#include "tests/support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    QString Index(const QString& name) {
        const QString path = home.File(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    QStringList Slots() const {
        QStringList names;
        for (int n = 1; n <= RecentFileList::kSlots; ++n)
            names << list.RecentFile(n).section(QLatin1Char('/'), -1);
        return names;
    }

    tests::TempHome home;
    RecentFileList list;
};

} // namespace

TEST_F(RecentFilesTest, NineFilesNewestFirst) {
    for (int i = 1; i <= 10; ++i)
        list.AddRecentFile(Index(QStringLiteral("i%1.tr7").arg(i)));
    EXPECT_EQ(Slots(), QStringList({"i10.tr7", "i9.tr7", "i8.tr7", "i7.tr7", "i6.tr7", "i5.tr7",
                                    "i4.tr7", "i3.tr7", "i2.tr7"}));
    // Opening the fourth moves it to the top; the others keep their order.
    list.AddRecentFile(home.File(QStringLiteral("i7.tr7")));
    EXPECT_EQ(Slots(), QStringList({"i7.tr7", "i10.tr7", "i9.tr7", "i8.tr7", "i6.tr7", "i5.tr7",
                                    "i4.tr7", "i3.tr7", "i2.tr7"}));
    // A file that does not exist is never added; a path is kept full and clean.
    list.AddRecentFile(home.File(QStringLiteral("missing.tr7")));
    list.AddRecentFile(home.Path() + QStringLiteral("/./i9.tr7"));
    EXPECT_EQ(list.RecentFile(1), home.File(QStringLiteral("i9.tr7")));
    EXPECT_EQ(list.RecentFile(2).section(QLatin1Char('/'), -1), QStringLiteral("i7.tr7"));
    EXPECT_EQ(tests::ErrorNumberOf([&] { list.RecentFile(10); }), 9);
    EXPECT_EQ(tests::ErrorNumberOf([&] { list.RecentFile(0); }), 9);
}

TEST_F(RecentFilesTest, MissingFilesAreDroppedAndTheListStaysCompact) {
    for (const char* name : {"a.tr7", "b.tr7", "c.tr7", "d.tr7"})
        list.AddRecentFile(Index(QString::fromLatin1(name)));
    QFile::remove(home.File(QStringLiteral("c.tr7")));
    QFile::remove(home.File(QStringLiteral("b.tr7")));
    list.RemoveMissingFiles();
    EXPECT_EQ(Slots(), QStringList({"d.tr7", "a.tr7", "", "", "", "", "", "", ""}));
}

TEST_F(RecentFilesTest, PathsDifferingInCaseAreTwoEntries) {
    list.AddRecentFile(Index(QStringLiteral("Book.tr7")));
    list.AddRecentFile(Index(QStringLiteral("book.tr7")));
    EXPECT_EQ(Slots().mid(0, 3), QStringList({"book.tr7", "Book.tr7", ""}));
}

TEST(AbbreviatePath, ShortensForTheMenu) {
    struct Case {
        const char* path;
        const char* base;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/ann/Indexes/Short.tr7", "/home/ann/Indexes/", "/home/ann/Indexes/Short.tr7"},
        {"/home/ann/Documents/Tarn Index/A rather long book.tr7", "/home/ann/Documents/Tarn Index/",
         "A rather long book.tr7"},
        {"/home/ann/Documents/Tarn Index/A rather long book.tr7", "/home/ann/documents/tarn index",
         "A rather long book.tr7"},
        {"/home/ann/Documents/Tarn Index/An extraordinarily long title of a book.tr7",
         "/home/ann/Documents/Tarn Index/", "...extraordinarily long title of a book.tr7"},
        {"/srv/projects/2026/client/The Book of Long Names.tr7", "/home/ann/",
         "/...26/client/The Book of Long Names.tr7"},
    };
    for (const Case& c : cases) {
        const QString shown =
            Files().AbbreviatePath(QString::fromUtf8(c.path), 40, QString::fromUtf8(c.base));
        EXPECT_EQ(shown, QString::fromUtf8(c.expected)) << c.path;
        EXPECT_LE(shown.size(), 43);
    }
}
