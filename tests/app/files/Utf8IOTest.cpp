#include "app/files/UTF8_IO.h"
#include "tests/support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

using TarnIndex::UTF8_IO;

namespace {

class Utf8Files : public ::testing::Test {
protected:
    QString Make(const QByteArray& bytes) {
        const QString path = home.File(QStringLiteral("f.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    QByteArray Bytes(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Every line ReadLine gives until EOF_.
    QStringList Lines(const QByteArray& bytes) {
        UTF8_IO io;
        EXPECT_TRUE(io.OpenForReading(Make(bytes)));
        QStringList lines;
        for (int guard = 0; !io.EOF_() && guard < 10000; ++guard)
            lines << io.ReadLine();
        io.Close_();
        return lines;
    }
    tests::TempHome home;
};

TEST_F(Utf8Files, ReadLineFindsEachLineEnd) {
    const QByteArray straddle = QByteArray(511, 'x') + "\xC3\xA9\xE2\x82\xAC\r\nz";
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"\xEF\xBB\xBF", {QStringLiteral("\uFEFF")}},
        {"one\r\ntwo", {"one", "two"}},
        // A CR LF anywhere in the buffered text wins over an earlier LF.
        {"a\nb\r\nc", {"a\nb", "c"}},
        {"a\rb\vc", {"a", "b", "c"}},
        {"a\vb", {"a", "b"}},
        {"last\r\n", {"last"}},
        {straddle, {QString(511, u'x') + QStringLiteral("é€"), "z"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes.left(40).toStdString();
}

TEST_F(Utf8Files, ReadAllKeepsTheMarkAndGivesTheSameTextAsTheLines) {
    const QByteArray straddle = "\xEF\xBB\xBF" + QByteArray(509, 'x') + "\xE2\x82\xAC";
    UTF8_IO io;
    ASSERT_TRUE(io.OpenForReading(Make(straddle)));
    EXPECT_EQ(io.ReadAll(), QStringLiteral("\uFEFF") + QString(509, u'x') + QStringLiteral("€"));
    EXPECT_EQ(io.ReadLine(), QStringLiteral("\uFEFF") + QString(509, u'x') + QStringLiteral("€"))
        << "ReadAll leaves the line reader at the start";
    EXPECT_TRUE(io.EOF_());
    io.Close_();

    ASSERT_TRUE(io.OpenForReading(Make("")));
    EXPECT_TRUE(io.EOF_());
    EXPECT_EQ(io.ReadAll(), QString());
    EXPECT_EQ(io.ReadLine(), QString());
    EXPECT_FALSE(io.OpenForReading(home.File(QStringLiteral("missing.txt"))));
}

// Bytes that are not UTF-8 where the line reader's first block ends read as ReadAll reads them.
TEST_F(Utf8Files, BytesThatAreNotUtf8AtABlockEndReadAsReadAllReadsThem) {
    const char* tails[] = {"\xF6\xD5abc",  "\xE2\x82y",       "\xC3", "\x80\x80z", "\xEF\xBB\xBFq",
                           "\xF0\x9F\x98", "\xD5\xD5\xD5\xD5"};
    for (const char* tail : tails) {
        for (int at = 508; at <= 512; ++at) {
            const QByteArray bytes = QByteArray(at, 'x') + tail + "end";
            SCOPED_TRACE(QByteArray(tail).toHex().toStdString() + " at " + std::to_string(at));
            UTF8_IO io;
            ASSERT_TRUE(io.OpenForReading(Make(bytes)));
            const QString all = io.ReadAll();
            EXPECT_EQ(io.ReadLine(), all);
            EXPECT_TRUE(io.EOF_());
            io.Close_();
        }
    }
}

TEST_F(Utf8Files, WritingGivesTheMarkThenUtf8LinesAndReplacesAnOldFileWhole) {
    const QString path = Make(QByteArray(100, 'o'));
    UTF8_IO io;
    ASSERT_TRUE(io.OpenForWriting(path));
    io.WriteLine(QStringLiteral("é"));
    io.WriteText(QStringLiteral("𝄞"));
    io.WriteText(QString());
    io.WriteLine(QString());
    io.Close_();
    // Nothing of the longer old file is left after the new bytes.
    EXPECT_EQ(Bytes(path), QByteArray("\xEF\xBB\xBF\xC3\xA9\r\n\xF0\x9D\x84\x9E\r\n"));
    EXPECT_FALSE(io.OpenForWriting(home.File(QStringLiteral("no folder/f.txt"))));
}

TEST(Utf8Conversions, EmptyAndSurrogatesAndMarks) {
    EXPECT_EQ(UTF8_IO::StrConvToUTF8(QString()), QByteArray());
    EXPECT_EQ(UTF8_IO::StrConvFromUTF8(QByteArray()), QString());
    EXPECT_EQ(UTF8_IO::StrConvToUTF8(QStringLiteral("𝄞")), QByteArray("\xF0\x9D\x84\x9E"));
    EXPECT_EQ(UTF8_IO::StrConvFromUTF8("\xEF\xBB\xBF"
                                       "a"),
              QStringLiteral("\uFEFFa"));
}

} // namespace
