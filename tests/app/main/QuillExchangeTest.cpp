// The exchange module: argument checks, command lines, the folder check and link-safe, bounded
// reading and replacing writes.
#include "client/QuillExchange.h"
#include "client/QuillArguments.h"
#include "platform/system/SpecialFolders.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Quill10;

namespace {

TEST(QuillArguments, WholeNumbersAreDigitsWithAnOptionalMinusWithin32Bits) {
    const struct {
        const char* text;
        std::optional<qint32> value;
    } cases[] = {
        {"5", 5},
        {"-12", -12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5a", std::nullopt},
        {"1.5", std::nullopt},
        {"abc", std::nullopt},
        {"\xef\xbc\x95", std::nullopt}, // a full-width digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWholeNumber(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(QuillArguments, ListsBooleansAndLabels) {
    EXPECT_EQ(ParseWholeNumberList(u"1, 2 ,\t3"), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(ParseWholeNumberList(u"-4"), (QList<qint32>{-4}));
    for (const char16_t* bad : {u"", u"1,,2", u"1,", u"1,abc", u"1 2", u"1,99999999999"})
        EXPECT_FALSE(ParseWholeNumberList(bad)) << QString::fromUtf16(bad).toStdString();

    const struct {
        const char16_t* text;
        std::optional<bool> value;
    } booleans[] = {{u"True", true},        {u"TRUE", true},     {u"false", false},
                    {u"0", false},          {u"-1", true},       {u"2", true},
                    {u"yes", std::nullopt}, {u"", std::nullopt}, {u" True", std::nullopt}};
    for (const auto& c : booleans)
        EXPECT_EQ(ParseBoolean(c.text), c.value) << QString::fromUtf16(c.text).toStdString();

    EXPECT_EQ(ParseLabel(u"0"), qint16(0));
    EXPECT_EQ(ParseLabel(u"9"), qint16(9));
    for (const char16_t* bad : {u"10", u"-1", u"abc", u"", u"3.0"})
        EXPECT_FALSE(ParseLabel(bad)) << QString::fromUtf16(bad).toStdString();
}

// The kept lines of a command file: leading empty lines skipped, a final line ending adding no
// empty argument, empty lines in between kept.
TEST(QuillExchange, CommandLinesFollowTheFinalLineEndingRule) {
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"GotoRecord\r\n5\r\n", {"GotoRecord", "5"}},
        {"GotoRecord\r\n5", {"GotoRecord", "5"}},
        {"GotoRecord\n5\n", {"GotoRecord", "5"}},
        {"\r\nSetFilter\r\n\r\n", {"SetFilter", ""}},
        {"AddRow\r\n\r\n12\r\n", {"AddRow", "", "12"}},
        {"", {}},
        {"\r\n\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommandLines(DecodeExchangeText(c.text)), c.lines);
    }
    // Text that is not UTF-8 is read as Windows-1252, as the Windows version wrote it.
    EXPECT_EQ(CommandLines(DecodeExchangeText("PutEntry\r\nCaf\xe9\r\n")),
              (QStringList{"PutEntry", QStringLiteral("Caf\u00e9")}));
}

class ExchangeFolderTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    void WriteRaw(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadRaw(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QTemporaryDir outside;
    ExchangeFolder folder{dir.path()};
};

TEST_F(ExchangeFolderTest, OnlyTheUsersOwnClosedFolderIsUsable) {
    EXPECT_EQ(CheckExchangeFolder(dir.path()).State, FolderState::Usable);
    EXPECT_TRUE(CheckExchangeFolder(dir.path()).Reason.isEmpty());

    const QString link = Path("link");
    ASSERT_TRUE(QFile::link(outside.path(), link));
    EXPECT_EQ(CheckExchangeFolder(link).State, FolderState::Link);
    EXPECT_EQ(CheckExchangeFolder(Path("none")).State, FolderState::Missing);
    WriteRaw(Path("file"), "x");
    EXPECT_EQ(CheckExchangeFolder(Path("file")).State, FolderState::NotAFolder);

    for (mode_t mode : {0770, 0702, 0777}) {
        const QString open = Path("open");
        ASSERT_TRUE(QDir().mkdir(open));
        ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), mode), 0);
        const FolderCheck check = CheckExchangeFolder(open);
        EXPECT_EQ(check.State, FolderState::OpenToOthers) << mode;
        EXPECT_TRUE(check.Reason.contains(QStringLiteral("other users")))
            << check.Reason.toStdString();
        ASSERT_TRUE(QDir(open).removeRecursively());
    }
    // Another user's folder (only root can make one here).
    if (::geteuid() == 0) {
        const QString foreign = Path("foreign");
        ASSERT_TRUE(QDir().mkdir(foreign));
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        EXPECT_EQ(CheckExchangeFolder(foreign).State, FolderState::NotOwned);
    }
}

TEST_F(ExchangeFolderTest, TheUserDataFolderIsMadeForTheUserAlone) {
    tests::TempHome home;
    const QString made = platform::MakeTarnUserDataFolder();
    ASSERT_EQ(made, platform::TarnUserDataFolder());
    for (const QString& level : {made, QFileInfo(made).path()}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(level).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << level.toStdString();
    }
    EXPECT_TRUE(PrepareExchangeFolder().Usable());
    // Made once: a second call finds it.
    EXPECT_EQ(platform::MakeTarnUserDataFolder(), made);
}

TEST_F(ExchangeFolderTest, ReadingTakesOnlyTheUsersRegularFilesWithinTheBounds) {
    const QString command = folder.Path(ExchangeFile::Command);
    WriteRaw(command, "GotoRecord\r\n5\r\n");
    ReadResult read = folder.Read(ExchangeFile::Command);
    EXPECT_EQ(read.Status, ReadStatus::Ok);
    EXPECT_EQ(read.Bytes, "GotoRecord\r\n5\r\n");
    EXPECT_EQ(folder.Read(ExchangeFile::Response).Status, ReadStatus::Missing);

    // A link to a file outside is not followed.
    QFile::remove(command);
    const QString secret = outside.filePath(QStringLiteral("secret"));
    WriteRaw(secret, "GotoRecord\r\n1\r\n");
    ASSERT_TRUE(QFile::link(secret, command));
    read = folder.Read(ExchangeFile::Command);
    EXPECT_EQ(read.Status, ReadStatus::NotRegular);
    EXPECT_TRUE(read.Bytes.isEmpty());
    EXPECT_TRUE(folder.Exists(ExchangeFile::Command));
    EXPECT_TRUE(folder.Remove(ExchangeFile::Command));
    EXPECT_FALSE(folder.Exists(ExchangeFile::Command));
    EXPECT_EQ(ReadRaw(secret), "GotoRecord\r\n1\r\n");

    // A FIFO with no writer would block an ordinary open: it is refused at once.
    ASSERT_EQ(::mkfifo(QFile::encodeName(command).constData(), 0600), 0);
    EXPECT_EQ(folder.Read(ExchangeFile::Command).Status, ReadStatus::NotRegular);
    ASSERT_TRUE(folder.Remove(ExchangeFile::Command));

    // Over the file bound (a sparse file), and a line over the line bound.
    {
        QFile big(command);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kMaxExchangeFileBytes + 1));
    }
    EXPECT_EQ(folder.Read(ExchangeFile::Command).Status, ReadStatus::TooLarge);
    WriteRaw(command, "PutEntry\r\n" + QByteArray(kMaxExchangeLineBytes + 2, 'a') + "\r\n");
    EXPECT_EQ(folder.Read(ExchangeFile::Command).Status, ReadStatus::TooLarge);
    WriteRaw(command, "PutEntry\r\n" + QByteArray(kMaxExchangeLineBytes, 'a') + "\r\n");
    EXPECT_EQ(folder.Read(ExchangeFile::Command).Status, ReadStatus::Ok);
}

TEST_F(ExchangeFolderTest, WritingReplacesTheFileAndNeverFollowsALink) {
    const QString response = folder.Path(ExchangeFile::Response);
    const QString target = outside.filePath(QStringLiteral("target"));
    WriteRaw(target, "untouched");
    ASSERT_TRUE(QFile::link(target, response));
    ASSERT_TRUE(folder.WriteLines(ExchangeFile::Response, {QStringLiteral("True"), QString()}));
    EXPECT_EQ(ReadRaw(response), "True\r\n\r\n");
    EXPECT_FALSE(QFileInfo(response).isSymLink());
    EXPECT_EQ(ReadRaw(target), "untouched");
    ASSERT_TRUE(folder.Write(ExchangeFile::ResponseReady, {}));
    EXPECT_EQ(folder.Read(ExchangeFile::ResponseReady).Status, ReadStatus::Ok);
    // Nothing is left under a temporary name, and only the user can read what was written.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              (QStringList{"Response.Quill", "ResponseReady.Quill"}));
    EXPECT_EQ(QFileInfo(response).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
    // A folder that cannot be written gets no file and leaves nothing behind.
    ExchangeFolder missing(dir.filePath(QStringLiteral("none")));
    EXPECT_FALSE(missing.Write(ExchangeFile::Response, "x"));
}

} // namespace
