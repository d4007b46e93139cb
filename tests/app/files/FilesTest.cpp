#include "app/files/Files.h"
#include "tests/app/files/FileFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using TarnIndex::Files;

// Runs each test in a temporary current folder, so relative paths resolve into it.
class FilesTest : public tests::FileFolderFixture {
protected:
    void SetUp() override {
        FileFolderFixture::SetUp();
        previous = QDir::currentPath();
        QDir::setCurrent(root);
        cwd = root.mid(1) + u'/';
    }
    void TearDown() override {
        QDir::setCurrent(previous);
        FileFolderFixture::TearDown();
    }

    QString previous;
    QString cwd; // the current folder as Path shows it
};

TEST_F(FilesTest, SplitsAndChecksLinuxPaths) {
    struct Case {
        QString given;
        QString path; // "@" stands for the current folder
        QString filename;
        QString extension;
        qint32 status;
        QString fullPath;
    };
    const QString nul(QChar(u'\0'));
    const QString longName(255, u'n');
    const Case cases[] = {
        {"/work/Indexes/My Index.tr7", "work/Indexes/", "My Index", "tr7", 0,
         "/work/Indexes/My Index.tr7"},
        {"/work/Indexes/archive.2004.tr7", "work/Indexes/", "archive.2004", "tr7", 0,
         "/work/Indexes/archive.2004.tr7"},
        // No point is written after a name without one: "Readme." is another file.
        {"/work/Indexes/Readme", "work/Indexes/", "Readme", "", 0, "/work/Indexes/Readme"},
        {"/work/Indexes/Readme.", "work/Indexes/", "Readme", "", 0, "/work/Indexes/Readme."},
        {"Index.tr7", "@", "Index", "tr7", 0, "/@Index.tr7"},
        {"Indexes/Index.tr7", "@Indexes/", "Index", "tr7", 0, "/@Indexes/Index.tr7"},
        {"./Indexes//Index.tr7", "@Indexes/", "Index", "tr7", 0, "/@Indexes/Index.tr7"},
        {"//work//Indexes//Index.tr7", "work/Indexes/", "Index", "tr7", 0,
         "/work/Indexes/Index.tr7"},
        {"/work/.hidden", "work/", "", "hidden", 0, "/work/.hidden"},
        // Linux allows what Windows refuses: "\", "?", ":" and the like are name characters.
        {"/work/In?dex:es/a|b.t*7", "work/In?dex:es/", "a|b", "t*7", 0, "/work/In?dex:es/a|b.t*7"},
        {"/work/Indexes/a\\b.tr7", "work/Indexes/", "a\\b", "tr7", 0, "/work/Indexes/a\\b.tr7"},
        {"C:\\Indexes\\a.tr7", "@", "C:\\Indexes\\a", "tr7", 0, "/@C:\\Indexes\\a.tr7"},
        // What Linux refuses: NUL anywhere, a name over 255 bytes, a path over 4,095 bytes.
        {"/work/In" + nul + "dexes/a.tr7", "work/In" + nul + "dexes/", "a", "tr7", 5, ""},
        {"/work/Indexes/a" + nul + ".tr7", "work/Indexes/", "a" + nul, "tr7", 4, ""},
        {"/work/Indexes/a.t" + nul + "7", "work/Indexes/", "a", "t" + nul + "7", 3, ""},
        {"/work/" + longName, "work/", longName, "", 0, "/work/" + longName},
        {"/work/" + longName + "x", "work/", longName + "x", "", 4, ""},
        {"/work/" + QString(128, u'é'), "work/", QString(128, u'é'), "", 4, ""},
        {"/" + longName + "x/a.tr7", longName + "x/", "a", "tr7", 5, ""},
        {"/" + QString(4094, u'a'), "", QString(4094, u'a'), "", 4, ""},
        {"/" + (longName + "/").repeated(16) + "a", (longName + "/").repeated(16), "a", "", 1, ""},
        {"", "", "", "", 6, ""},
    };
    for (const Case& c : cases) {
        Files files;
        files.SetFilePath(c.given);
        const QString at = c.given.isEmpty() ? QString() : QStringLiteral("/");
        EXPECT_EQ(files.Status(), c.status) << c.given.left(80).toStdString();
        EXPECT_EQ(files.Drive(), at) << c.given.left(80).toStdString();
        EXPECT_EQ(files.Path(), QString(c.path).replace(u'@', cwd))
            << c.given.left(80).toStdString();
        EXPECT_EQ(files.Filename(), c.filename) << c.given.left(80).toStdString();
        EXPECT_EQ(files.Extension(), c.extension) << c.given.left(80).toStdString();
        EXPECT_EQ(files.FullPath(), QString(c.fullPath).replace(u'@', cwd))
            << c.given.left(80).toStdString();
        EXPECT_FALSE(files.IsNetworkPath());
    }
}

TEST_F(FilesTest, NameWithExtensionKeepsThePointOnlyWhenGiven) {
    const std::pair<QString, QString> cases[] = {
        {"/work/Readme", "Readme"},
        {"/work/Readme.", "Readme."},
        {"/work/a.b.tr7", "a.b.tr7"},
        {"/work/.profile", ".profile"},
    };
    Files files;
    for (const auto& [given, expected] : cases) {
        files.SetFilePath(given);
        EXPECT_EQ(files.FileNameWithExtension(), expected) << given.toStdString();
    }
}

TEST_F(FilesTest, LooksUpRegularFilesAndReportsAFailedLookUp) {
    const QString file = Make(QStringLiteral("Indexes/Book.tr7"));
    ASSERT_EQ(::symlink("Book.tr7", dir.filePath(QStringLiteral("Indexes/Link.tr7")).toUtf8()), 0);
    ASSERT_EQ(::symlink("loop", dir.filePath(QStringLiteral("loop")).toUtf8()), 0);
    struct Case {
        QString given;
        bool exists;
        qint32 status;
    };
    const Case cases[] = {
        {file, true, 0},
        {QStringLiteral("Indexes/Link.tr7"), true, 0},
        {QStringLiteral("Indexes/book.tr7"), false, 0}, // case counts
        {QStringLiteral("Indexes"), false, 0},          // a folder is no file
        {QStringLiteral("Indexes/Book.tr7/x"), false, 0},
        {QStringLiteral("loop/Book.tr7"), false, 5}, // the look-up itself fails
    };
    for (const Case& c : cases) {
        Files files;
        files.SetFilePath(c.given);
        EXPECT_EQ(files.FileExists(), c.exists) << c.given.toStdString();
        EXPECT_EQ(files.Status(), c.status) << c.given.toStdString();
        EXPECT_FALSE(files.FullPath().isEmpty()) << c.given.toStdString();
    }
}

TEST_F(FilesTest, ParsingResetsEveryPart) {
    Files files;
    files.SetFilePath(Make(QStringLiteral("a.tr7")));
    ASSERT_TRUE(files.FileExists());
    files.SetFilePath(QStringLiteral("/work/b") + QChar(u'\0'));
    EXPECT_FALSE(files.FileExists());
    EXPECT_EQ(files.FullPath(), QString());
    EXPECT_EQ(files.Extension(), QString());
    EXPECT_EQ(files.FileNameWithExtension(), QStringLiteral("b") + QChar(u'\0'));
}

TEST_F(FilesTest, AbbreviatesPathsForDisplay) {
    struct Case {
        QString path;
        int maxLength;
        QString base;
        QString expected;
    };
    const QString history = QStringLiteral("/home/writer/Documents/Indexes/History of Science.tr7");
    const QString longBook = QStringLiteral(
        "/home/ann/Documents/Tarn Index/An extraordinarily long title of a book.tr7");
    const Case cases[] = {
        {history, 40, "", "/...ments/Indexes/History of Science.tr7"},
        {history, 30, "", "/...xes/History of Science.tr7"},
        {history, 40, "/home/writer/documents/indexes", "History of Science.tr7"},
        {history, 40, "/home/writer/Documents/Indexes/", "History of Science.tr7"},
        {history, 53, "", history},
        {"/An extraordinarily long index file name for a test.tr7", 30, "",
         "/...x file name for a test.tr7"},
        {longBook, 40, "/home/ann/Documents/Tarn Index/",
         "...extraordinarily long title of a book.tr7"},
        {"/srv/projects/2026/client/The Book of Long Names.tr7", 40, "/home/ann/",
         "/...26/client/The Book of Long Names.tr7"},
        {"/home/ann/Indexes/Short.tr7", 40, "/home/ann/Indexes/", "/home/ann/Indexes/Short.tr7"},
        {"/home/ann/Readme", 12, "", "/...n/Readme"},
        {"/work/a" + QString(QChar(u'\0')) + ".tr7", 40, "", "<Invalid Path>"},
        {"", 40, "", "<Invalid Path>"},
    };
    for (const Case& c : cases) {
        Files files;
        const QString shown = files.AbbreviatePath(c.path, c.maxLength, c.base);
        EXPECT_EQ(shown, c.expected) << c.path.toStdString() << " " << c.maxLength;
        if (shown.startsWith(u'/')) EXPECT_EQ(shown.size(), qMin(c.path.size(), c.maxLength));
    }
    // The object describes the path it shortened.
    Files files;
    files.AbbreviatePath(history, 30, {});
    EXPECT_EQ(files.Filename(), QStringLiteral("History of Science"));
}

TEST_F(FilesTest, SameFileSeesThroughLinksAndDotDotButNotCase) {
    const QString book = Make(QStringLiteral("Indexes/Book.tr7"));
    Make(QStringLiteral("Indexes/Other.tr7"));
    ASSERT_EQ(::symlink("Indexes", dir.filePath(QStringLiteral("Linked")).toUtf8()), 0);
    ASSERT_EQ(::link(book.toUtf8(), dir.filePath(QStringLiteral("Hard.tr7")).toUtf8()), 0);
    struct Case {
        QString other;
        bool same;
    };
    const Case cases[] = {
        {book, true},
        {dir.filePath(QStringLiteral("Linked/Book.tr7")), true},
        {dir.filePath(QStringLiteral("Indexes/../Indexes/Book.tr7")), true},
        {QStringLiteral("Indexes/./Book.tr7"), true},
        {dir.filePath(QStringLiteral("Hard.tr7")), true},
        {dir.filePath(QStringLiteral("Indexes/book.tr7")), false},
        {dir.filePath(QStringLiteral("indexes/Book.tr7")), false},
        {dir.filePath(QStringLiteral("Indexes/Other.tr7")), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Files::SameFile(book, c.other), c.same) << c.other.toStdString();

    // Files that do not exist yet compare by their canonical paths.
    const QString missing = dir.filePath(QStringLiteral("Indexes/New.tr7"));
    EXPECT_TRUE(Files::SameFile(missing, dir.filePath(QStringLiteral("Linked/New.tr7"))));
    EXPECT_TRUE(
        Files::SameFile(missing, dir.filePath(QStringLiteral("Linked/../Indexes/New.tr7"))));
    EXPECT_FALSE(Files::SameFile(missing, dir.filePath(QStringLiteral("Linked/new.tr7"))));
    EXPECT_FALSE(Files::SameFile(missing, book));
}

} // namespace
